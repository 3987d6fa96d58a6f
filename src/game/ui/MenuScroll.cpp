// The menu's wheel and its keyboard focus: both move the menu the fling's way.
#include <algorithm>

#include "engine/Services.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuBand.h"
#include "game/view/CameraRig.h"
#include "rules/Levels.h"

namespace {

// The fling speed one wheel step gives, in world units per 60th of a second.
constexpr float kWheelStepSpeed = 0.12f;
// A focused disc is kept this far inside the screen's top and bottom.
constexpr float kFocusMargin = 1.2f;

}  // namespace

void LevelMenu::wheel(float steps) {
    if (scrolling || !menu || g.flow.gameState != States::MENU) return;
    scrollDelta -= steps * kWheelStepSpeed;
}

void LevelMenu::showLevel(int levelI) {
    Camera* camera = g.rig.cam();
    if (!menu || !camera) return;
    const float y = discPosition(levelI).y;
    const float bottom = camera->position().y - camera->orthographicSize + kFocusMargin;
    // Kept below the band over the menu's top, as far as the screen's height allows.
    const Screen& screen = g.host.services().screen;
    const float guiHeight = static_cast<float>(screen.height) / g.hud.guiScale();
    const float band = g.band.depth() * 2 * camera->orthographicSize / guiHeight;
    const float top =
        std::max(camera->position().y + camera->orthographicSize - band - kFocusMargin, bottom);
    float root = menu->position().y;
    if (y > top) root -= y - top;
    if (y < bottom) root += bottom - y;
    const int lastRow = Levels::levelCount() / LevelMenu::kMenuColumns;
    root = std::clamp(root, 0.0f, static_cast<float>(lastRow) * g.rig.gridSpacing);
    scrollDelta = 0;
    menu->setPosition({0, root, 0});
}

void LevelMenu::showTop() {
    if (!menu) return;
    scrollDelta = 0;
    menu->setPosition({0, 0, 0});
}
