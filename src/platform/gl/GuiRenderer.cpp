// The GUI overlay in pixel coordinates, origin top-left.
#include "platform/gl/GuiRenderer.h"

#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Translate.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/TexturedQuads.h"

namespace {

// Draws the overlay as textured quads given in framebuffer pixels, which a scale and an offset
// carry into clip space. Both entry points, the command list and the ad card, call begin() first,
// because text() and panel() rely on the blend state and the transform it sets. There is no depth
// test, so later quads cover earlier ones and the order of calls is the stacking order.
constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr Color kShadow{0, 0, 0, 0.35f};
constexpr float kShadowShift = 0.035f;  // of the line height
constexpr Color kAdDim{0.02f, 0.03f, 0.05f, 0.88f};
constexpr Color kAdCard{0.96f, 0.96f, 0.95f, 1};
constexpr Color kAdTitle{0.16f, 0.17f, 0.20f, 1};
constexpr Color kAdText{0.38f, 0.40f, 0.44f, 1};
constexpr Color kAdAccent{1, 184 / 255.0f, 20 / 255.0f, 1};

}  // namespace

void GuiRenderer::begin(int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // This blend adds the source as it is, so colours must reach it already multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Maps pixels to the range -1 to 1 with y flipped: at a width of 800, x = 400 gives 400 * 2 /
    // 800 - 1 = 0, and y = 0 gives 1, the top edge.
    scale_ = {2.0f / static_cast<float>(width), -2.0f / static_cast<float>(height), 0};
    offset_ = {-1, 1, 0};
}

void GuiRenderer::text(const std::string& s, Vec2 centre, float lineHeight, Color color,
                       bool shadow) {
    if (shadow) {
        // Shifted right and down in proportion to the text, 1.4 pixels at a line height of 40, and
        // drawn first so the text lies over it. Its alpha follows the text's, so both fade
        // together.
        float d = lineHeight * kShadowShift;
        quads_.draw(layouts_.layout(s, {centre.x + d, centre.y + d}, 0, lineHeight, false, false),
                    fontTexture_, {kShadow.r, kShadow.g, kShadow.b, kShadow.a * color.a}, true,
                    scale_, offset_);
    }
    quads_.draw(layouts_.layout(s, centre, 0, lineHeight, false, false), fontTexture_, color, true,
                scale_, offset_);
}

void GuiRenderer::panel(float x0, float y0, float x1, float y1, Color color) {
    scratch_.clear();
    addQuad(scratch_, x0, y0, x1, y1, 0, 0, 0, 1, 1);
    quads_.draw(scratch_, quads_.white(), color, false, scale_, offset_);
}

void GuiRenderer::draw(const std::vector<GuiCommand>& commands, const Input& input,
                       const Screen& screen, int width, int height) {
    begin(width, height);
    // Converts the screen units of the commands to framebuffer pixels; a screen without width
    // falls back to 1.
    const float k =
        screen.width > 0 ? static_cast<float>(width) / static_cast<float>(screen.width) : 1;
    // Input counts y from the bottom, the rectangles from the top.
    const Vec2 pointer{input.position().x, static_cast<float>(screen.height) - input.position().y};
    for (const GuiCommand& c : commands) {
        const float x0 = c.rect.x * c.scale.x, y0 = c.rect.y * c.scale.y;
        const float x1 = x0 + c.rect.width * c.scale.x, y1 = y0 + c.rect.height * c.scale.y;
        if (c.kind == GuiCommand::Kind::Label) {
            if (!c.skin) continue;
            Vec2 align = c.skin->labelAlignment;
            // A line wider than its rectangle is drawn smaller, so it is never cut.
            float line = c.skin->labelFontSize * c.scale.y * k;
            const float room = (x1 - x0) * k, width = font_.textWidth(c.text, line);
            // Width grows linearly with line height, so one scaling is enough: 300 pixels of text
            // in a room of 200 gets two thirds of the height. A rectangle without width leaves the
            // size alone.
            if (room > 0 && width > room) line *= room / width;
            // The alignment picks a point as a fraction of the rectangle, and the text is centred
            // on that point.
            text(c.text, {(x0 + (x1 - x0) * align.x) * k, (y0 + (y1 - y0) * align.y) * k}, line,
                 c.skin->labelColor, true);
            continue;
        }
        // Compared in screen units, before k is applied. The right and bottom edges are excluded,
        // so buttons that touch are not both held.
        bool held = c.kind == GuiCommand::Kind::Button && input.isDown() && pointer.x >= x0 &&
                    pointer.x < x1 && pointer.y >= y0 && pointer.y < y1;
        scratch_.clear();
        addQuad(scratch_, x0 * k, y0 * k, x1 * k, y1 * k, 0, 0, 0, 1, 1);
        quads_.draw(scratch_, quads_.texture(c.texture), held ? kPressedTint : Color{1, 1, 1, 1},
                    false, scale_, offset_);
    }
}

void GuiRenderer::drawAdCard(int seconds, int width, int height) {
    begin(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    panel(0, 0, w, h, kAdDim);
    // Sized by the shorter edge to fit either orientation: 1000 by 600 gives a side of 504 and a
    // card 403.2 high, with x0 = 248 and y0 = 98.4.
    const float side = std::min(w, h) * 0.84f;
    const float x0 = (w - side) * 0.5f, y0 = (h - side * 0.8f) * 0.5f;
    const float x1 = x0 + side, y1 = y0 + side * 0.8f;
    panel(x0, y0, x1, y1, kAdCard);
    // Must follow the card, as it paints over its top edge.
    panel(x0, y0, x1, y0 + side * 0.03f, kAdAccent);
    const float cx = w * 0.5f, line = side * 0.045f, room = side * 0.9f;
    // Each line as large as its place, or smaller where a language makes it wider than the card.
    const auto fitted = [&](const std::string& t, float height) {
        const float width = font_.textWidth(t, height);
        return width > room ? height * room / width : height;
    };
    const std::string lines[] = {tr("Advertisement"), tr("This card stands in for a video ad."),
                                 tr("Nothing is fetched and nothing is sent.")};
    text(lines[0], {cx, y0 + side * 0.17f}, fitted(lines[0], line * 2.0f), kAdTitle, false);
    text(lines[1], {cx, y0 + side * 0.34f}, fitted(lines[1], line), kAdText, false);
    text(lines[2], {cx, y0 + side * 0.44f}, fitted(lines[2], line), kAdText, false);
    // The number is put in before fitting, so the width measured is that of the final text.
    const std::string go = withNumbers(tr("Click to continue (%d)"), {seconds});
    text(go, {cx, y0 + side * 0.64f}, fitted(go, line * 1.1f), kAdTitle, false);
}
