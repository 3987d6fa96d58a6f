// Draws the GUI pass's command list over the scene: images stretched into their rectangles,
// image buttons (darkened while the pointer holds them), skinned labels; and the local ad card.
#pragma once

#include <vector>

#include "engine/Gui.h"
#include "platform/gl/GlHeaders.h"
#include "platform/gl/QuadVertex.h"
#include "platform/gl/TextLayouts.h"

class FontAtlas;
class Input;
class TexturedQuads;
struct Screen;

class GuiRenderer {
public:
    GuiRenderer(TexturedQuads& quads, const FontAtlas& font, GLuint fontTexture)
        : quads_(quads), font_(font), fontTexture_(fontTexture), layouts_(font) {}

    // `screen` is the size the GUI pass laid out for; the framebuffer may be larger (supersampled
    // screenshots), and everything scales with it.
    void draw(const std::vector<GuiCommand>& commands, const Input& input, const Screen& screen,
              int width, int height);
    // The stand-in ad card over everything, showing the whole `seconds` left.
    void drawAdCard(int seconds, int width, int height);
    // After each frame: lines of text this frame did not draw are let go.
    void endFrame() { layouts_.endFrame(); }

private:
    void begin(int width, int height);
    void text(const std::string& text, Vec2 centre, float lineHeight, Color color, bool shadow);
    void panel(float x0, float y0, float x1, float y1, Color color);

    TexturedQuads& quads_;
    const FontAtlas& font_;
    GLuint fontTexture_;
    Vec3 scale_, offset_;
    TextLayouts layouts_;
    std::vector<QuadVertex> scratch_;
};
