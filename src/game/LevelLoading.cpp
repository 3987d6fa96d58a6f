// Level loading, camera sizing and the grid-to-world mapping.
#include <algorithm>
#include <cmath>

#include "game/Colours.h"
#include "game/Game.h"
#include "engine/Services.h"
#include "game/Mesh.h"
#include "rules/Levels.h"
#include "game/SolverLog.h"

namespace {

// Prepares a level for play, fits the camera to it and maps between cells and world positions.
// loadLevelWithData() resets the play state, draws the discs, sizes the camera and parks it beside
// the board before the state becomes LEVEL_STARTING. Cell (0, 0) sits at the world origin, columns
// run along positive x and rows along negative y, gridSpacing apart. Most of the helpers read
// currentLevel without a test, so a level must be set before they are called.
constexpr float kBoardCameraZ = -10;
constexpr float kParkFactor = 1.55f;
constexpr float kStartDiscSize = 1;
constexpr float kEmptyDiscSize = 0.15f;
constexpr int kDiscSides = 64;
constexpr Color kMidGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kNarrowScreenRatio = 0.5f;
constexpr float kNarrowScreenExtra = 2;

// Cells further off the board than this all count as this far: the board is at most 9 cells
// across, and a step or two from such a cell stays well inside an int.
constexpr float kFarthestCell = 1e6f;

// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(float v) {
    // The limits are applied before the cast because converting a float beyond int's range is
    // undefined. fmax() prefers a number to NaN, so NaN becomes -kFarthestCell. In the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(std::fmin(std::fmax(v, -kFarthestCell), kFarthestCell)));
}

}  // namespace

// levelI must be a valid index into the level set; it is not checked here.
void Game::loadLevel(int levelI, bool fromLeft) {
    reporter->screen("Level-" + std::to_string(levelI));
    currentLevelI = levelI;
    clickToContinueFromHelp = levelI == 0 || levelI == 3;
    loadLevelWithData(Levels::levelSet1()[static_cast<std::size_t>(levelI)], fromLeft);
}

void Game::loadLevelWithData(Level& level, bool fromLeft) {
    disableMenu();
    levelCompletedWaitDelta = 0;
    levelPlayTime = 0;
    mesh->clear();
    mesh_animated->clear();
    solveLogged(level, services().log);
    // Must be set before the camera calls below, which take the board's size from it.
    currentLevel = &level;
    zIndex = zIndexDelta;
    stripes.clear();
    fails = 0;

    PixelGrid& grid = level.levelData;
    cellDiscs.assign(static_cast<std::size_t>(grid.rows() * grid.cols()), CellDisc{});
    const Color emptyDisc = Color::lerp(toColor(level.backgroundColor), kMidGrey, 0.5f);
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            Pixel& c = grid(i, j);
            // Discs are stored row by row: on a board 5 columns wide, row 1, column 2 is entry 7.
            CellDisc& disc = cellDiscs[static_cast<std::size_t>(i * grid.cols() + j)];
            c.resetLists();
            c.location = Int2(j, i);
            // Set before the disabled test, so that skipped cells have a position too.
            disc.position = {gridSpacing * static_cast<float>(j), -gridSpacing * static_cast<float>(i), 0};
            if (c.isDisabled) continue;
            if (c.isStartColor) {
                disc.colorVertices = mesh->drawCircle(disc.position, kStartDiscSize, toColor(c.color()), kDiscSides);
                Int2 cell(j, i);
                mesh->drawHelpers(disc.position, kStartDiscSize, toColor(c.color()),
                                  isValidDirection(cell, Int2(0, -1)), isValidDirection(cell, Int2(1, 0)),
                                  isValidDirection(cell, Int2(0, 1)), isValidDirection(cell, Int2(-1, 0)));
            } else {
                mesh->drawCircle(disc.position, kEmptyDiscSize, emptyDisc, kDiscSides);
            }
        }
    mesh->render();
    // Forced, because a new board can need another size on an unchanged screen. It must precede
    // parkingOffset(), which works from the resulting camera size.
    setCameraSize(true, -1);

    Camera* camera = cam();
    const Vec3 shift{parkingOffset(), 0, 0};
    const Vec3 centre = boardCameraPosition();
    // With fromLeft the camera starts to the right of the board, which puts the board off to the
    // left of the view.
    camera->setPosition(fromLeft ? centre + shift : centre - shift);
    gameState = States::LEVEL_STARTING;
}

void Game::loadNextLevel(bool fromLeft) {
    const int n = static_cast<int>(Levels::levelSet1().size());
    if (currentLevelI + 1 < n) {
        currentLevelI += 1;
        loadLevel(currentLevelI, fromLeft);
    } else {
        // After the last level the same one is loaded again, with the camera parked on the
        // opposite side.
        loadLevel(currentLevelI, !fromLeft);
    }
}

void Game::setCameraSize(bool force, float overrideSize) {
    const Screen& screen = services().screen;
    bool changed = screenWidth != screen.width || screenHeight != screen.height;
    if (!force && !changed) return;
    screenWidth = screen.width;
    screenHeight = screen.height;

    Camera* camera = cam();
    float size = overrideSize;
    if (!(overrideSize > 0)) {
        const PixelGrid& grid = currentLevel->levelData;
        // This is half the view's height, so a 5 by 7 board gets a view 14 spacings high. At a
        // width-to-height ratio of 0.5 that is 7 spacings wide, just the longer side; narrower
        // screens get the extra below.
        size = gridSpacing * static_cast<float>(std::max(grid.rows(), grid.cols()));
    }
    camera->orthographicSize = size;
    float r = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (r < kNarrowScreenRatio) camera->orthographicSize += kNarrowScreenExtra;
    float o;
    Vec3 scale;
    if (r > 1) {
        // In landscape the size becomes the half width instead: size 7 on a 1600 by 800 screen
        // gives a half height of 3.5, and 3.5 times the ratio 2 is 7 again.
        camera->orthographicSize =
            camera->orthographicSize * static_cast<float>(screen.height) / static_cast<float>(screen.width);
        o = camera->orthographicSize;
        scale = Vec3{o, o, o} * r;
    } else {
        o = camera->orthographicSize;
        scale = {o, o, o};
    }
    // The scale so far is a half extent, so doubling it spans the view's longer side.
    if (backgroundTexture) backgroundTexture->localScale = scale * 2;
}

int Game::getGridX(float worldX) const { return roundHalfEven(worldX / gridSpacing); }
// The sign flips because rows grow towards negative y: -2.4 spacings is row 2. The result can lie
// off the board, which inGrid() tells.
int Game::getGridY(float worldY) const { return roundHalfEven(-worldY / gridSpacing); }
Int2 Game::getGrid(Vec3 worldPos) const { return Int2(getGridX(worldPos.x), getGridY(worldPos.y)); }

Vec3 Game::boardCameraPosition() const {
    const PixelGrid& grid = currentLevel->levelData;
    return {gridSpacing * static_cast<float>(grid.cols() - 1) * 0.5f,
            gridSpacing * static_cast<float>(1 - grid.rows()) * 0.5f, kBoardCameraZ};
}

// Scales half the view's longer side by kParkFactor: a half height of 3.5 at ratio 2 gives 1.55 *
// 3.5 * 2 = 10.85, against a half width of 7.
float Game::parkingOffset() {
    float offset = kParkFactor * cam()->orthographicSize;
    const Screen& screen = services().screen;
    float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    return ratio > 1 ? offset * ratio : offset;
}

bool Game::inGrid(int x, int y) const {
    return x >= 0 && y >= 0 && x < currentLevel->levelData.cols() && y < currentLevel->levelData.rows();
}

Camera* Game::cam() {
    // A found camera is kept; a failed search is logged and tried again on the next call, and the
    // caller gets null.
    if (!cameraRef) {
        cameraRef = object().getComponent<Camera>();
        if (!cameraRef) services().log.error("Camera not found!");
    }
    return cameraRef;
}
