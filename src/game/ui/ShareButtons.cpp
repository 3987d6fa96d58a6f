// Where the share, skip and code-entry pills sit and when they show.
#include "game/ui/ShareButtons.h"

#include <algorithm>

#include "game/art/Assets.h"
#include "game/art/PanelArt.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"

namespace {

constexpr float kGap = 16;  // GUI units between the pills and their neighbours
constexpr const char* kNames[] = {"share", "skip", "enter-code"};

}  // namespace

bool ShareButtons::inPlay() const {
    return generated_.active() && (flow_.gameState == States::WAITING_INPUT ||
                                   flow_.gameState == States::DRAGGING ||
                                   flow_.gameState == States::FAIL_ANIMATION);
}

bool ShareButtons::inMenu() const { return flow_.gameState == States::MENU; }

// Slot 0 right of the menu button, slot 1 beside it: as wide as the room between the menu
// and previous buttons allows, at most three buttons' sides.
Rect ShareButtons::slot(int index) const {
    const Rect menu = hud_.topButtonRect(Hud::TopButton::Menu);
    const Rect prev = hud_.topButtonRect(Hud::TopButton::Prev);
    const float left = menu.x + menu.width + kGap, right = prev.x - kGap;
    const float height = menu.height;
    const float width = std::min(height * kPillWidth / kPillHeight, (right - left - kGap) / 2);
    return Rect{left + static_cast<float>(index) * (width + kGap), menu.y, width, height};
}

std::optional<Rect> ShareButtons::rect(const std::string& name) const {
    if (name == kNames[0] && inPlay()) return slot(0);
    if (name == kNames[1] && inPlay() && generated_.source == LevelSource::Endless)
        return slot(1);
    if (name == kNames[2] && inMenu()) {
        // Beside the menu's toggles, at the right, where the play screen's pills are not.
        const Rect marks = hud_.topButtonRect(Hud::TopButton::Marks);
        Rect r = slot(1);
        r.x = marks.x - kGap - r.width;
        return r;
    }
    return std::nullopt;
}

std::string ShareButtons::at(Vec2 gui) const {
    for (const char* name : kNames) {
        const std::optional<Rect> r = rect(name);
        if (r && r->contains(gui)) return name;
    }
    return {};
}

void ShareButtons::guiPass(Gui& gui) const {
    const std::pair<const char*, const Texture*> pills[] = {
        {kNames[0], &assets_.shareButton},
        {kNames[1], &assets_.skipButton},
        {kNames[2], &assets_.codeButton}};
    for (const auto& [name, texture] : pills)
        if (const std::optional<Rect> r = rect(name)) gui.drawTexture(*r, texture);
}
