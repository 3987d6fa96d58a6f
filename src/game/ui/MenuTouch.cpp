// The menu plates' touch areas, grown in the menu mesh's frame and kept until what they
// depend on changes.
#include "game/ui/MenuTouch.h"

#include "engine/Camera.h"
#include "engine/Services.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuRow.h"
#include "game/ui/TouchTargets.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"

namespace {

// The Rect's y holds the bottom edge here, as y grows upwards in the mesh's frame, unlike a GUI
// Rect. A box with left 1, bottom 2, right 4, top 3 becomes x 1, y 2, width 3, height 1, and asBox
// turns it back.
Rect asRect(const WorldBox& b) {
    return Rect{b.left, b.bottom, b.right - b.left, b.top - b.bottom};
}
WorldBox asBox(const Rect& r) { return WorldBox{r.x, r.y, r.x + r.width, r.y + r.height}; }

constexpr float kFar = 1e6f;  // the menu scrolls: no edge above or below limits an area

}  // namespace

std::vector<WorldBox> touchBoxes(const std::vector<WorldBox>& plates,
                                 const std::vector<WorldBox>& keepOut, const WorldBox& bounds,
                                 float side) {
    TouchLayout layout;
    for (const WorldBox& b : plates) layout.buttons.push_back(asRect(b));
    for (const WorldBox& b : keepOut) layout.keepOut.push_back(asRect(b));
    layout.screen = asRect(bounds);
    layout.side = side;
    std::vector<WorldBox> out;
    for (const Rect& r : touchAreas(layout)) out.push_back(asBox(r));
    return out;
}

// Returns the kept list itself, so the reference shows new areas after a later call rebuilds it.
// With no camera the size counts as 0, so the camera's arrival changes the key and the areas are
// worked out again.
const std::vector<std::pair<std::string, WorldBox>>& MenuTouch::boxes() const {
    const Screen& screen = host_.services().screen;
    const Camera* camera = rig_.cameraRef;
    const float size = camera ? camera->orthographicSize : 0;
    const std::vector<std::string>& row = row_.shown();
    if (key_ && key_->same(screen, size, row)) return boxes_;
    Key key{screen, size, row};
    boxes_.clear();
    // Filled in step with boxes_, so that index i means the same plate in both when the grown
    // areas are written back below.
    std::vector<WorldBox> plates;
    for (const auto& [name, box] : MenuEntries::plateBoxes()) {
        boxes_.emplace_back(name, box);
        plates.push_back(box);
    }
    for (const auto& [name, box] : row_.plateBoxes(key.row)) {
        boxes_.emplace_back(name, box);
        plates.push_back(box);
    }
    // The first row's discs, which the row of screens sits just above.
    std::vector<WorldBox> discs;
    // The first row's discs have their middles at y 0 of the mesh's frame. Taking off the mesh's
    // offset brings a column's x into that frame too.
    const float r = LevelMenu::kDiscRadius;
    for (int column = 0; column < LevelMenu::kMenuColumns; ++column) {
        const float x = levelMenu_.columnX(column) - LevelMenu::kMenuMeshOffset.x;
        discs.push_back(WorldBox{x - r, -r, x + r, r});
    }
    // These stand when there is no screen or camera size yet, which also keeps the division by the
    // height from meeting a zero.
    float side = 0;
    WorldBox bounds{-kFar, -kFar, kFar, kFar};
    if (screen.height > 0 && screen.width > 0 && key.size > 0) {
        // The orthographic size is half the view's height: with size 8 and 1600 pixels a pixel is
        // 0.01 units, so 90 touch pixels ask for a side of 0.9.
        const float perPixel = 2 * key.size / static_cast<float>(screen.height);
        side = screen.touchPixels * perPixel;
        // The screen's sides, with the camera over the menu's middle.
        const float half = perPixel * static_cast<float>(screen.width) / 2;
        bounds.left = -half - LevelMenu::kMenuMeshOffset.x;
        bounds.right = half - LevelMenu::kMenuMeshOffset.x;
    }
    const std::vector<WorldBox> areas = touchBoxes(plates, discs, bounds, side);
    // Replaces each drawn box by its grown one; the names stay.
    for (std::size_t i = 0; i < areas.size(); ++i) boxes_[i].second = areas[i];
    key_ = std::move(key);
    return boxes_;
}

std::optional<WorldBox> MenuTouch::box(const std::string& name) const {
    for (const auto& [n, b] : boxes())
        if (n == name) return b;
    return std::nullopt;
}

// Edges count as inside, so a point on an edge two areas share goes to the one listed first, and
// the plates of MenuEntries come before the row's.
std::string MenuTouch::at(Vec3 p) const {
    for (const auto& [n, b] : boxes())
        if (p.x >= b.left && p.x <= b.right && p.y >= b.bottom && p.y <= b.top) return n;
    return {};
}

// Does not ask for the game's state or whether the band covers the plate; MenuRow::touchRect
// checks that through its own rect first.
std::optional<Rect> MenuTouch::rect(const std::string& name) const {
    Camera* camera = rig_.cameraRef;
    const LevelMenu& menu = levelMenu_;
    if (!camera || !menu.menu || !menu.menu_mesh || !menu.menu->activeInHierarchy())
        return std::nullopt;
    const std::optional<WorldBox> b = box(name);
    if (!b) return std::nullopt;
    const Vec3 mesh = menu.menu_mesh->object().position();
    const Vec3 a = camera->worldToScreenPoint({mesh.x + b->left, mesh.y + b->top, 0});
    const Vec3 c = camera->worldToScreenPoint({mesh.x + b->right, mesh.y + b->bottom, 0});
    const float scale = hud_.guiScale();
    const auto h = static_cast<float>(host_.services().screen.height);
    // Screen y is turned over to count from the top: with a height of 1600, scale 2, a.y 1200 and
    // c.y 1100, the area starts at y 200 and is 50 high.
    return Rect{a.x / scale, (h - a.y) / scale, (c.x - a.x) / scale, (a.y - c.y) / scale};
}
