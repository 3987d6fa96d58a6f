// The GUI pass's command list and button hit test.
#include "engine/Gui.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Screen.h"

// Each widget call records a command for the renderer, and buttons also answer at once whether
// they were pressed. They test against input captured here, so this must run before a pass's
// widgets.
void Gui::beginPass(const Input& input, const Screen& screen) {
    commands_.clear();
    scale_ = {1, 1};
    skin_ = nullptr;
    screen_ = "";
    nextName_.clear();
    pressed_ = input.pressedThisFrame();
    // Flips y to run down: on a 1920-pixel-high screen, 1900 becomes 20.
    pointerPixels_ = {input.position().x, static_cast<float>(screen.height) - input.position().y};
    // Presses last one pass, even if no button shows their texture.
    keyPresses_ = std::move(queuedKeyPresses_);
    queuedKeyPresses_.clear();
}

bool Gui::imageButton(Rect rect, const Texture* texture) {
    return imageButton(rect, texture, rect);
}

bool Gui::imageButton(Rect rect, const Texture* texture, Rect touch) {
    record({GuiCommand::Kind::Button, rect, scale_, texture, skin_, {}, touch, "", {}});
    // Pixels to GUI units: at scale 2, pixel 300 is unit 150.
    Vec2 p{pointerPixels_.x / scale_.x, pointerPixels_.y / scale_.y};
    if (pressed_ && touch.contains(p)) return true;
    // A button without a texture never matches a queued key.
    return texture &&
           std::find(keyPresses_.begin(), keyPresses_.end(), texture) != keyPresses_.end();
}

void Gui::drawTexture(Rect rect, const Texture* texture) {
    record({GuiCommand::Kind::Image, rect, scale_, texture, skin_, {}, rect, "", {}});
}

void Gui::label(Rect rect, const std::string& text) {
    record({GuiCommand::Kind::Label, rect, scale_, nullptr, skin_, text, rect, "", {}});
}

void Gui::record(GuiCommand command) {
    command.screen = screen_;
    if (!nextName_.empty()) command.name = std::move(nextName_);
    nextName_.clear();
    commands_.push_back(std::move(command));
}
