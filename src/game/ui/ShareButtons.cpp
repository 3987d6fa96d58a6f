// Where the share and skip pills and the code entry's plate take presses, and when.
#include "game/ui/ShareButtons.h"

#include "game/art/Assets.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"

namespace {

constexpr const char* kNames[] = {"share", "skip", "enter-code"};

}  // namespace

bool ShareButtons::inPlay() const {
    return generated_.active() &&
           (flow_.gameState == States::WAITING_INPUT || flow_.gameState == States::DRAGGING ||
            flow_.gameState == States::FAIL_ANIMATION);
}

bool ShareButtons::inMenu() const { return hud_.menuOnTop(); }

std::optional<Rect> ShareButtons::rect(const std::string& name) const {
    // In the previous and next buttons' places, which a generated level never uses (and
    // which the board's fit keeps clear).
    if (name == kNames[0] && inPlay()) return hud_.topButtonRect(Hud::TopButton::Prev);
    if (name == kNames[1] && inPlay() && generated_.source == LevelSource::Endless)
        return hud_.topButtonRect(Hud::TopButton::Next);
    // The code entry's plate is the menu's row's; the overlay takes its press.
    if (name == kNames[2] && inMenu()) return hud_.buttonRect(name);
    return std::nullopt;
}

std::optional<Rect> ShareButtons::touchRect(const std::string& name) const {
    const std::optional<Rect> drawn = rect(name);
    if (!drawn) return std::nullopt;
    std::optional<Rect> area;
    if (name == kNames[0]) area = hud_.touchRect("prev");
    if (name == kNames[1]) area = hud_.touchRect("next");
    if (name == kNames[2]) area = hud_.touchRect(name);
    return area.value_or(*drawn);
}

std::string ShareButtons::at(Vec2 gui) const {
    for (const char* name : kNames) {
        const std::optional<Rect> r = touchRect(name);
        if (r && r->contains(gui)) return name;
    }
    return {};
}

void ShareButtons::guiPass(Gui& gui) const {
    const std::pair<const char*, const Texture*> pills[] = {{kNames[0], &assets_.shareButton},
                                                            {kNames[1], &assets_.skipButton}};
    for (const auto& [name, texture] : pills)
        if (const std::optional<Rect> r = rect(name)) gui.drawTexture(*r, texture);
}
