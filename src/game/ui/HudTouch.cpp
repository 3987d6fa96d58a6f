// The touch areas of the on-screen buttons: the menu's toggles and the play screen's buttons.
#include "engine/Camera.h"
#include "engine/Services.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Controls.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuEntries.h"
#include "game/ui/MenuRow.h"
#include "game/ui/PlayControls.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/TouchTargets.h"
#include "game/view/CameraRig.h"

namespace {

// What the menu shows at rest, with room around it for the band over the toggles.
Rect widened(const WorldBox& b, float perGui, float guiHeight, float margin) {
    // World x runs from the middle of the screen, GUI x from its left edge, so half the width is
    // added. With perGui 0.02 a left side at -5 lands at -250 + 500 = 250, and a margin of 40
    // moves it out to 210.
    const float left = b.left / perGui + Hud::kGuiWidth / 2;
    // World y grows upwards and GUI y downwards, so the box's top is taken from half the height: 3
    // at perGui 0.02 on a height of 600 gives 300 - 150 = 150.
    const float top = guiHeight / 2 - b.top / perGui;
    return Rect{left - margin, top - margin, (b.right - b.left) / perGui + 2 * margin,
                (b.top - b.bottom) / perGui + 2 * margin};
}

}  // namespace

std::vector<Rect> Hud::menuTouchRects() const {
    const Screen& screen = g.host.services().screen;
    const float scale = guiScale();
    // No screen size yet means no areas; topButtons then falls back to the drawn rectangles.
    if (!(scale > 0) || screen.height <= 0) return {};
    const float guiHeight = static_cast<float>(screen.height) / scale;
    TouchLayout layout;
    // Sound first, marks second: namedTouchAreas names the results by this order.
    layout.buttons = {topButtonRect(TopButton::Sound), topButtonRect(TopButton::Marks)};
    layout.screen = Rect{0, 0, kGuiWidth, guiHeight};
    layout.side = touchSideInGui(screen, scale);
    if (const Camera* camera = g.rig.cameraRef) {
        // The menu at rest under the camera at the origin.
        const float perGui = 2 * camera->orthographicSize * static_cast<float>(screen.width) /
                             static_cast<float>(screen.height) / kGuiWidth;
        // Boxes at rest are used, not scrolled ones, so the toggles' areas stay put while the menu
        // moves under them.
        std::vector<WorldBox> shown = g.entries.boxesAtRest();
        shown.push_back(g.levelMenu.firstRowAtRest());
        for (const WorldBox& b : shown)
            layout.keepOut.push_back(widened(b, perGui, guiHeight, 2 * kEdgeMargin));
    }
    return touchAreas(layout);
}

std::vector<Rect> Hud::playTouchRects() const {
    const Screen& screen = g.host.services().screen;
    const float scale = guiScale();
    if (!(scale > 0) || screen.height <= 0) return {};
    TouchLayout layout;
    layout.buttons = playScreenButtonRects();
    layout.screen = Rect{0, 0, kGuiWidth, static_cast<float>(screen.height) / scale};
    layout.side = touchSideInGui(screen, scale);
    // Without a board rectangle nothing is kept out.
    if (const std::optional<Rect> board = g.controls.boardRect()) layout.keepOut.push_back(*board);
    return touchAreas(layout);
}

const NamedTouchAreas& Hud::namedTouchAreas() const {
    const Services& s = g.host.services();
    const Camera* camera = g.rig.cameraRef;
    // The frame alone isn't enough of a key: a press can change the state within a frame, and
    // buttons asked for afterwards need the new state's areas.
    const AreasFor now{s.time.frameCount, static_cast<int>(g.flow.gameState), s.screen.width,
                       s.screen.height, camera ? camera->orthographicSize : 0};
    if (now.frame == areasFor_.frame && now.state == areasFor_.state &&
        now.width == areasFor_.width && now.height == areasFor_.height &&
        now.size == areasFor_.size)
        return areas_;
    // The returned reference is to the one cached list, which the next recomputation overwrites,
    // so a caller who needs the areas for longer must copy them.
    areasFor_ = now;
    NamedTouchAreas& named = areas_;
    named.clear();
    const bool menu = g.flow.gameState == States::MENU || g.flow.gameState == States::LOAD_MENU;
    if (menu) {
        const std::vector<Rect> areas = menuTouchRects();
        // With no screen size the list is empty rather than two long; the check keeps the indexing
        // valid and leaves no named areas.
        if (areas.size() == 2) named = {{"sound", areas[0]}, {"marks", areas[1]}};
        return named;
    }
    // These names must follow the order of playScreenButtonRects, since areas are matched to them
    // by index alone. A name added to one list and not the other would shift the areas after it.
    std::vector<std::string> names{"menu", "prev", "next"};
    for (const Control* c : playButtons()) names.push_back(c->name);
    const std::vector<Rect> areas = playTouchRects();
    // Stops at the shorter list, so an empty result from playTouchRects names nothing.
    for (std::size_t i = 0; i < names.size() && i < areas.size(); ++i)
        named.emplace_back(names[i], areas[i]);
    return named;
}

std::optional<Rect> Hud::touchRect(const std::string& name) const {
    // The menu's row keeps its own areas, with the menu's plates.
    const Control* c = controlNamed(name);
    // A Screen control belongs to the menu's row just while no layout is up; otherwise its name is
    // looked up among the shared areas.
    if (c && c->button == ControlButton::Screen && !g.screens.layout())
        return g.menuRow.touchRect(name);
    return areaNamed(namedTouchAreas(), name);
}
