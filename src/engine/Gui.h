// The immediate-mode GUI: a pass sets a scale matrix and a skin, then asks for image buttons,
// images and labels. Rectangles are in GUI units (origin top-left). The pass records what it
// drew as a command list that a backend renders; a button reports a press inside its rectangle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

class Input;
struct Screen;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

// An image; pixels are RGBA8, row 0 at the top. Headless runs may leave them empty. An image
// may come without pixels but with a painter that fills a Texture of its size; the renderer
// paints it when it first draws it and keeps only what it uploaded, and lets a large, seldom
// shown one (`letGoWhenHidden`) go again after a frame without it. A painted image that holds
// words is painted again after a change of language, and says its words (a line each) for the
// layout dump in the language shown now.
struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::function<void(Texture&)> paint;
    std::function<std::string()> words;
    bool letGoWhenHidden = false;
};

struct GuiSkin {
    std::string name;
    float labelFontSize = 60;  // GUI units
    Color labelColor{1, 1, 1, 1};
    // Where in a label's rectangle the text's middle goes (0..1 across, 0..1 down).
    Vec2 labelAlignment{0.5f, 0.5f};
};

struct GuiCommand {
    enum class Kind { Image, Button, Label };
    Kind kind = Kind::Image;
    Rect rect;   // GUI units
    Vec2 scale;  // the matrix in force: pixels per GUI unit
    const Texture* texture = nullptr;
    const GuiSkin* skin = nullptr;
    std::string text;
    // For a button, where a tap reaches it (its rectangle unless it was given a larger one).
    Rect touch;
    // The screen that drew it ("menu", "editor"...) and the name it was given, if any; what a
    // layout dump lists it by.
    const char* screen = "";
    std::string name;
};

class Gui {
public:
    void beginPass(const Input& input, const Screen& screen);
    void setMatrix(float sx, float sy) { scale_ = {sx, sy}; }
    Vec2 matrix() const { return scale_; }
    void setSkin(const GuiSkin* skin) { skin_ = skin; }
    const GuiSkin* skin() const { return skin_; }
    // The screen the commands that follow belong to, until the next pass; a static name.
    void setScreen(const char* screen) { screen_ = screen; }
    const char* screen() const { return screen_; }
    // The name of the next command only (a button's control name, "title"...).
    void nameNext(std::string name) { nextName_ = std::move(name); }

    // True when the pointer was pressed this frame inside the rectangle, or when a key press
    // queued for a button showing this texture reached this pass.
    bool imageButton(Rect rect, const Texture* texture);
    // The same drawn at `rect` and pressed anywhere in `touch`, which holds it.
    bool imageButton(Rect rect, const Texture* texture, Rect touch);
    // Presses, in the next pass, the button drawn with `texture` (desktop keys for buttons).
    void pressButtonShowing(const Texture* texture) { queuedKeyPresses_.push_back(texture); }
    void drawTexture(Rect rect, const Texture* texture);
    void label(Rect rect, const std::string& text);

    const std::vector<GuiCommand>& commands() const { return commands_; }
    void clearCommands() { commands_.clear(); }

private:
    void record(GuiCommand command);

    Vec2 scale_{1, 1};
    const GuiSkin* skin_ = nullptr;
    const char* screen_ = "";
    std::string nextName_;
    std::vector<GuiCommand> commands_;
    bool pressed_ = false;
    Vec2 pointerPixels_;  // origin top-left
    std::vector<const Texture*> queuedKeyPresses_, keyPresses_;
};
