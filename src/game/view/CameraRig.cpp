// Camera sizing, the grid-to-world mapping and the resting and parking places.
#include "game/view/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"

namespace {

// Sizes and moves the camera and converts between grid cells and world positions, with cell (0, 0)
// at the world origin and rows running towards negative y. Board geometry is read from the current
// level, so a level must be set before asking for it. For a board, setCameraSize passes a first
// guess to boardFitSize, which calls back into boardRectInGui with trial sizes; that method must
// therefore depend on the size it is given and not on the camera's present state.
constexpr float kBoardCameraZ = -10;
constexpr float kParkFactor = 1.55f;
constexpr float kNarrowScreenRatio = 0.5f;
constexpr float kNarrowScreenExtra = 2;
constexpr float kArrivalDistance = 0.01f;
// A pointer far off the board maps to a cell this far out at most, so that cell arithmetic
// stays well inside an int.
constexpr float kFarthestCell = 1e6f;

// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(float v) {
    // Capped before the cast, since converting a float beyond int's range is undefined. A NaN
    // becomes -1e6, which is off the board, because fmax returns its other operand.
    return static_cast<int>(std::nearbyint(std::fmin(std::fmax(v, -kFarthestCell), kFarthestCell)));
}

}  // namespace

Camera* CameraRig::cam() {
    if (!cameraRef) {
        // Only a successful lookup is kept; while there is no camera, each call searches and logs
        // again and returns null.
        cameraRef = fit_.host.object().getComponent<Camera>();
        if (!cameraRef) fit_.host.services().log.error("Camera not found!");
    }
    return cameraRef;
}

void CameraRig::setCameraSize(bool force, float overrideSize) {
    const Screen& screen = fit_.host.services().screen;
    bool changed = screenWidth != screen.width || screenHeight != screen.height;
    if (!force && !changed) return;
    screenWidth = screen.width;
    screenHeight = screen.height;

    Camera* camera = cam();
    float size = overrideSize;
    if (!(overrideSize > 0)) {
        const PixelGrid& grid = fit_.flow.currentLevel->levelData;
        // The longer side decides: 6 rows by 4 columns at a spacing of 1.5 give 9.
        size = gridSpacing * static_cast<float>(std::max(grid.rows(), grid.cols()));
    }
    float o = size;
    float r = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (r < kNarrowScreenRatio) o += kNarrowScreenExtra;
    // On a wide screen the size is scaled down by the aspect: 9 at 1920 by 1080 becomes about
    // 5.06.
    if (r > 1) o = o * static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // That sizes by one side of the screen; where what it frames would not show whole there,
    // the camera grows just enough. The menu passes its own sizes, a board none.
    o = overrideSize > 0 ? levelMenu_.sizeToShowWhole(o) : boardFitSize(fit_, o);
    camera->orthographicSize = o;
    // Computed after the fit so that the background follows the final size; on a wide screen the
    // ratio widens it to match.
    const Vec3 scale = r > 1 ? Vec3{o, o, o} * r : Vec3{o, o, o};
    if (backgroundTexture) backgroundTexture->localScale = scale * 2;
}

int CameraRig::getGridX(float worldX) const { return roundHalfEven(worldX / gridSpacing); }
// The inverse of cellCentre: world y -3 at a spacing of 1.5 is row 2.
int CameraRig::getGridY(float worldY) const { return roundHalfEven(-worldY / gridSpacing); }
Int2 CameraRig::getGrid(Vec3 worldPos) const {
    return Int2(getGridX(worldPos.x), getGridY(worldPos.y));
}

bool CameraRig::inGrid(int x, int y) const {
    const PixelGrid& grid = fit_.flow.currentLevel->levelData;
    return x >= 0 && y >= 0 && x < grid.cols() && y < grid.rows();
}

Vec3 CameraRig::cellCentre(Int2 cell, float z) const {
    return {gridSpacing * static_cast<float>(cell.x), -gridSpacing * static_cast<float>(cell.y), z};
}

// Halfway between the first and last cell centres: 5 columns by 4 rows at 1.5 give (3, -2.25).
Vec3 CameraRig::boardCameraPosition() const {
    const PixelGrid& grid = fit_.flow.currentLevel->levelData;
    return {gridSpacing * static_cast<float>(grid.cols() - 1) * 0.5f,
            gridSpacing * static_cast<float>(1 - grid.rows()) * 0.5f, kBoardCameraZ};
}

Rect CameraRig::boardRectInGui(float size, float margin) const {
    const Screen& screen = fit_.host.services().screen;
    const PixelGrid& grid = fit_.flow.currentLevel->levelData;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    const Vec3 topLeft{-margin, margin, 0};
    const Vec3 bottomRight{gridSpacing * static_cast<float>(grid.cols() - 1) + margin,
                           -gridSpacing * static_cast<float>(grid.rows() - 1) - margin, 0};
    const Vec3 cameraAt = boardCameraPosition();
    const Vec3 a = Camera::worldToScreen(cameraAt, size, screen, topLeft);
    const Vec3 b = Camera::worldToScreen(cameraAt, size, screen, bottomRight);
    const auto h = static_cast<float>(screen.height);
    // Screen y runs up and GUI y down, so y is flipped; both axes share the width's scale.
    return Rect{a.x / scale, (h - a.y) / scale, (b.x - a.x) / scale, (a.y - b.y) / scale};
}

// Uses the camera's present size, so call it after setCameraSize; a size of 9 parks 13.95 away on
// a tall screen.
float CameraRig::parkingOffset() {
    float offset = kParkFactor * cam()->orthographicSize;
    const Screen& screen = fit_.host.services().screen;
    float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    return ratio > 1 ? offset * ratio : offset;
}

bool CameraRig::glideTo(float targetX, float share) {
    Camera* camera = cam();
    Vec3 p = camera->position();
    Vec3 target{targetX, p.y, p.z};
    camera->setPosition(p + (target - p) * share);
    // Steps shrink as the target nears, so arrival means within 0.01, not exactly on it.
    return std::fabs(camera->position().x - targetX) < kArrivalDistance;
}
