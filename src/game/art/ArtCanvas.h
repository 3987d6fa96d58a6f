// A small painter for the game's own images: antialiased discs, rings, arcs, thick lines,
// rounded boxes, convex polygons and text, composited one over the other, then handed over as
// a texture. Coordinates are pixels, origin top-left, y down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GlyphSource.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "game/art/TextFit.h"

class ArtCanvas {
public:
    ArtCanvas(int width, int height, Color background = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }

    void disc(Vec2 centre, float radius, Color color);
    void ring(Vec2 centre, float radius, float thickness, Color color);
    // Part of a ring from angle `from` to `to` (radians, 0 = right, growing clockwise on screen),
    // with round ends.
    void arc(Vec2 centre, float radius, float thickness, float from, float to, Color color);
    // A line `thickness` wide with round ends.
    void line(Vec2 a, Vec2 b, float thickness, Color color);
    void roundedBox(Vec2 topLeft, Vec2 bottomRight, float radius, Color color);
    // Corners in either winding order.
    void convexPolygon(const std::vector<Vec2>& corners, Color color);

    // One line of text whose middle (half the capital height above the baseline) is at `centre`.
    void text(const GlyphSource& font, const std::string& text, Vec2 centre, float lineHeight,
              Color color);
    float textWidth(const GlyphSource& font, const std::string& text, float lineHeight) const;
    // Lines already fitted (TextFit), centred, the first line's top at `top`.
    void lines(const GlyphSource& font, const TextFit& fit, Vec2 top, Color color);

    // Straight (not premultiplied) RGBA8, row 0 at the top.
    void toTexture(Texture& texture) const;

private:
    // Fills where the signed distance (pixels, negative inside) says, within the box.
    template <class Distance>
    void fill(Vec2 from, Vec2 to, Distance distance, Color color);
    void blend(int x, int y, Color color, float coverage);
    void baselineText(const GlyphSource& font, const std::string& text, Vec2 pen, float lineHeight,
                      Color color);

    int width_, height_;
    std::vector<float> pixels_;  // premultiplied RGBA
};
