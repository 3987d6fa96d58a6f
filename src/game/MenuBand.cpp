// The band over the menu's top, where only the background shows.
#include "game/MenuBand.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Services.h"
#include "game/Game.h"

// Works out which areas at the menu's top show only the background and hands them to the camera.
// corners() boxes the top buttons on the right and, when they have a size, the page's controls on
// the left, whose pixels it divides by the gui scale. areas() widens these to one full band if the
// title lies below them, and apply() turns the result into fractions of the view. Until that last
// step, rectangles are in gui units with y running down from the top.
std::vector<Rect> MenuBand::corners() const {
    const float margin = Hud::kEdgeMargin;
    const Rect sound = g.hud.topButtonRect(Hud::TopButton::Sound);
    const Rect marks = g.hud.topButtonRect(Hud::TopButton::Marks);
    const float left = std::min(sound.x, marks.x) - margin;
    const float bottom = std::max(sound.y + sound.height, marks.y + marks.height) + margin;
    std::vector<Rect> out{Rect{left, 0, Hud::kGuiWidth - left, bottom}};
    if (pageControls && pageControls->width > 0 && pageControls->height > 0) {
        const float scale = g.hud.guiScale();
        out.push_back(Rect{0, 0, (pageControls->x + pageControls->width) / scale + margin,
                           (pageControls->y + pageControls->height) / scale + margin});
    }
    return out;
}

float MenuBand::depth() const {
    float d = 0;
    for (const Rect& r : corners()) d = std::max(d, r.y + r.height);
    return d;
}

std::vector<Rect> MenuBand::areas() const {
    const Camera* camera = g.rig.cameraRef;
    const Screen& screen = g.services().screen;
    if (!camera || screen.width <= 0 || screen.height <= 0) return corners();
    // The menu's top, its title, at rest: the menu root at 0, under the camera where the menu
    // puts it.
    const float top = LevelMenu::topAtRest();
    const Vec3 at = Camera::worldToScreen({0, 0, camera->position().z}, camera->orthographicSize,
                                          screen, {0, top, 0});
    const float topFromAbove = (static_cast<float>(screen.height) - at.y) / g.hud.guiScale();
    const float d = depth();
    // A full band would cover a title that starts higher than d. With the title 50 units from the
    // top, a depth of 40 gives the band and a depth of 60 only the corners.
    if (topFromAbove >= d) return {Rect{0, 0, Hud::kGuiWidth, d}};
    return corners();
}

void MenuBand::apply() {
    Camera* camera = g.rig.cameraRef;
    if (!camera) return;
    const SceneObject* menu = g.levelMenu.menu;
    const Screen& screen = g.services().screen;
    if (!menu || !menu->activeInHierarchy() || screen.width <= 0 || screen.height <= 0) {
        // Without this the areas set for the menu would stay in force after it is hidden.
        camera->backgroundOnly.clear();
        return;
    }
    const float scale = g.hud.guiScale();
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // View fractions count y up from the bottom: an area from 0 to 60 units at scale 2 on 1000
    // pixels gets y 0.88 and height 0.12.
    std::vector<ViewRect> shares;
    for (const Rect& a : areas())
        shares.push_back(ViewRect{a.x * scale / w, 1 - (a.y + a.height) * scale / h,
                                  a.width * scale / w, a.height * scale / h});
    camera->backgroundOnly = std::move(shares);
}
