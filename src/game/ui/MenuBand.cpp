// The band over the menu's top, where only the background shows.
#include "game/ui/MenuBand.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuEntries.h"
#include "game/view/CameraRig.h"

// Works out which parts of the screen show only background over the open menu, and hands them to
// the camera. Rectangles of the toggles and the page's controls become corners in GUI units;
// areas() turns these into one full-width strip or separate patches, and apply() converts the
// result to shares of the screen. The corners are kept until the frame, screen size, camera size
// or page corner changes, so a returned reference holds its contents only until a later call
// rebuilds them.
const std::vector<Rect>& MenuBand::corners() const {
    const Services& s = host_.services();
    const std::optional<Rect> page = pageCorner();
    auto samePage = [&](const std::optional<Rect>& a) {
        return a.has_value() == page.has_value() &&
               (!a || (a->width == page->width && a->height == page->height));
    };
    const float size = rig_.cameraRef ? rig_.cameraRef->orthographicSize : 0;
    if (cornersFor_.frame == s.time.frameCount && cornersFor_.width == s.screen.width &&
        cornersFor_.height == s.screen.height && cornersFor_.size == size &&
        samePage(cornersFor_.page))
        return corners_;
    cornersFor_ = {s.time.frameCount, s.screen.width, s.screen.height, size, page};
    const float margin = Hud::kEdgeMargin;
    // The toggles and the wider areas a tap reaches them in.
    std::vector<Rect> toggles{hud_.topButtonRect(Hud::TopButton::Sound),
                              hud_.topButtonRect(Hud::TopButton::Marks)};
    for (const Rect& r : hud_.menuTouchRects()) toggles.push_back(r);
    // The toggles' box runs to the right edge and up to the top, so only its left and bottom edges
    // are searched for.
    float left = Hud::kGuiWidth, bottom = 0;
    for (const Rect& r : toggles) {
        left = std::min(left, r.x - margin);
        bottom = std::max(bottom, r.y + r.height + margin);
    }
    corners_.assign(1, Rect{left, 0, Hud::kGuiWidth - left, bottom});
    if (page) corners_.push_back(*page);
    return corners_;
}

std::optional<Rect> MenuBand::pageCorner() const {
    // Written as !(x > 0) so that a NaN size also counts as no controls.
    if (!pageControls || !(pageControls->width > 0) || !(pageControls->height > 0))
        return std::nullopt;
    const float scale = hud_.guiScale();
    if (!(scale > 0)) return std::nullopt;
    const float margin = Hud::kEdgeMargin;
    // Pixels become GUI units by dividing by the scale: controls at x 10, 90 wide, at scale 2
    // reach to 50, plus the margin.
    return Rect{0, 0, (pageControls->x + pageControls->width) / scale + margin,
                (pageControls->y + pageControls->height) / scale + margin};
}

bool MenuBand::pageControlsCoverTheMenuAt(float size) const {
    const std::optional<Rect> page = pageCorner();
    // The camera is checked first because worldPerGui reads its size whenever `size` is not
    // positive.
    return page && rig_.cameraRef && coversTheMenuAtRest(*page, size);
}

float MenuBand::depth() const {
    float d = 0;
    for (const Rect& r : corners()) d = std::max(d, r.y + r.height);
    return d;
}

std::vector<Rect> MenuBand::areas() const {
    const Camera* camera = rig_.cameraRef;
    const Screen& screen = host_.services().screen;
    if (!camera || screen.width <= 0 || screen.height <= 0) return corners();
    // The menu's top, its title, at rest: the menu root at 0, under the camera where the menu
    // puts it.
    const float top = LevelMenu::topAtRest();
    const Vec3 at = Camera::worldToScreen({0, 0, camera->position().z}, camera->orthographicSize,
                                          screen, {0, top, 0});
    const float topFromAbove = (static_cast<float>(screen.height) - at.y) / hud_.guiScale();
    const float d = depth();
    // The title starts at or below the band's lower edge, so a strip across the whole width hides
    // nothing at rest.
    if (topFromAbove >= d) return {Rect{0, 0, Hud::kGuiWidth, d}};
    // Beside the title, the corners alone.
    std::vector<Rect> out = corners();
    for (Rect& r : out) {
        const Rect widened = widenedToAGap(r);
        if (!coversTheMenuAtRest(widened)) r = widened;
    }
    return out;
}

// orthographicSize is half the view's height, so size 5 on a 1000 by 2000 screen sees 10 units
// high and 5 wide, shared over the GUI's width. With `size` 0 the camera must exist.
float MenuBand::worldPerGui(float size) const {
    const Screen& screen = host_.services().screen;
    return 2 * (size > 0 ? size : rig_.cameraRef->orthographicSize) *
           static_cast<float>(screen.width) / static_cast<float>(screen.height) / Hud::kGuiWidth;
}

Rect MenuBand::widenedToAGap(const Rect& corner) const {
    const float perGui = worldPerGui();
    // The page's corner starts at x 0, so a positive x marks the toggles' corner, whose inner edge
    // is its left one.
    const bool onTheRight = corner.x > 0;
    const float inner = onTheRight ? corner.x : corner.x + corner.width;
    const float innerX = (inner - Hud::kGuiWidth / 2) * perGui;
    for (int column = 0; column < LevelMenu::kMenuColumns; ++column) {
        const float middle = levelMenu_.columnX(column);
        // An edge exactly one radius from the middle only touches the discs: with a column at 1.5,
        // an edge at 1.2 cuts it and one at 2.0 does not.
        if (std::fabs(innerX - middle) >= LevelMenu::kDiscRadius) continue;
        // Half-way to the next column, on the far side of this one.
        const float gap =
            (onTheRight ? middle - rig_.gridSpacing / 2 : middle + rig_.gridSpacing / 2) / perGui +
            Hud::kGuiWidth / 2;
        if (onTheRight) return Rect{gap, corner.y, corner.x + corner.width - gap, corner.height};
        return Rect{corner.x, corner.y, gap - corner.x, corner.height};
    }
    return corner;
}

bool MenuBand::coversTheMenuAtRest(const Rect& area, float size) const {
    const float perGui = worldPerGui(size);
    const Screen& screen = host_.services().screen;
    const float guiHeight = static_cast<float>(screen.height) / hud_.guiScale();
    // GUI y counts down from the top and world y up from the middle, so the area's lower edge, y
    // plus height, gives the box's bottom.
    const WorldBox a{
        (area.x - Hud::kGuiWidth / 2) * perGui, (guiHeight / 2 - area.y - area.height) * perGui,
        (area.x + area.width - Hud::kGuiWidth / 2) * perGui, (guiHeight / 2 - area.y) * perGui};
    std::vector<WorldBox> shown = entries_.boxesAtRest();
    shown.push_back(levelMenu_.firstRowAtRest());
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return std::any_of(shown.begin(), shown.end(), [&](const WorldBox& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    });
}

void MenuBand::apply() {
    Camera* camera = rig_.cameraRef;
    if (!camera) return;
    const SceneObject* menu = levelMenu_.menu;
    const Screen& screen = host_.services().screen;
    if (!menu || !menu->activeInHierarchy() || screen.width <= 0 || screen.height <= 0) {
        // Without this, the shares of the open menu would stay on the camera after it closes.
        camera->backgroundOnly.clear();
        return;
    }
    const std::optional<Rect> page = pageCorner();
    const bool same =
        page.has_value() == sizedFor_.has_value() &&
        (!page || (page->width == sizedFor_->width && page->height == sizedFor_->height));
    // Sizing comes before areas(), which measures with the camera's size. sizedFor_ starts empty,
    // so a menu without page controls is not sized again here.
    if (!same) {
        sizedFor_ = page;
        rig_.setCameraSize(true, levelMenu_.openingSize());
    }
    const float scale = hud_.guiScale();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    std::vector<ViewRect> shares;
    // Shares count y from the bottom: an area 50 deep at the top, at scale 2 on a 1000-pixel-high
    // screen, gets y 0.9 and height 0.1.
    for (const Rect& a : areas())
        shares.push_back(ViewRect{a.x * scale / w, 1 - (a.y + a.height) * scale / h,
                                  a.width * scale / w, a.height * scale / h});
    camera->backgroundOnly = std::move(shares);
}
