// Signed-distance painting with one pixel of antialiasing, and glyph compositing.
#include "game/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/CodePoints.h"
#include "engine/Words.h"

namespace {

// Paints shapes by turning a signed distance, in pixels, into coverage. Each shape method hands
// fill a bounding box and a distance function; fill samples that function at pixel centres, and
// blend composites the colour over a premultiplied float buffer. Text takes another path and
// blends glyph coverage directly. Later calls land on top of earlier ones, and toTexture converts
// the buffer to 8-bit at the end.
constexpr float kPi = 3.14159265f;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = sub(b, a), ap = sub(p, a);
    float l2 = dot(ab, ab);
    // Clamping t to the segment measures from the nearer end beyond it, which gives lines their
    // round ends. When a equals b there is no direction to divide by, so t is 0 and the result is
    // the distance to that point.
    float t = l2 > 0 ? std::clamp(dot(ap, ab) / l2, 0.0f, 1.0f) : 0;
    return length(sub(ap, {ab.x * t, ab.y * t}));
}

}  // namespace

ArtCanvas::ArtCanvas(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 4) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        // The colour comes in straight and is stored multiplied by its alpha, the form blend's
        // formula needs.
        pixels_[i] = background.r * background.a;
        pixels_[i + 1] = background.g * background.a;
        pixels_[i + 2] = background.b * background.a;
        pixels_[i + 3] = background.a;
    }
}

void ArtCanvas::blend(int x, int y, Color c, float coverage) {
    // Glyph pixels reach here unclipped, so this test is what keeps text that overhangs the canvas
    // from writing outside the buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    float a = c.a * std::min(coverage, 1.0f);
    float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // The new colour is weighted by its alpha and the old value is already premultiplied. White at
    // alpha 0.5 over opaque black gives 1 * 0.5 + 0 * 0.5 = 0.5, with alpha 0.5 + 1 * 0.5 = 1.
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

template <class Distance>
void ArtCanvas::fill(Vec2 from, Vec2 to, Distance distance, Color color) {
    // The extra pixel on each side leaves room for the soft edge. A shape wholly off the canvas
    // ends up with x0 > x1 or y0 > y1, so the loops do nothing.
    int x0 = std::max(0, static_cast<int>(std::floor(from.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(from.y)) - 1);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(to.x)) + 1);
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(to.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // Coverage falls from 1 to 0 across one pixel centred on the outline: d = -0.5 is
            // full, d = 0 is half and d = 0.5 is none.
            blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

void ArtCanvas::disc(Vec2 c, float r, Color color) {
    fill(
        {c.x - r, c.y - r}, {c.x + r, c.y + r}, [&](Vec2 p) { return length(sub(p, c)) - r; },
        color);
}

void ArtCanvas::ring(Vec2 c, float r, float thickness, Color color) {
    float h = thickness * 0.5f, outer = r + h;
    fill(
        {c.x - outer, c.y - outer}, {c.x + outer, c.y + outer},
        [&](Vec2 p) { return std::fabs(length(sub(p, c)) - r) - h; }, color);
}

void ArtCanvas::arc(Vec2 c, float r, float thickness, float from, float to, Color color) {
    float h = thickness * 0.5f, outer = r + h;
    Vec2 a{c.x + r * std::cos(from), c.y + r * std::sin(from)};
    Vec2 b{c.x + r * std::cos(to), c.y + r * std::sin(to)};
    float span = to - from;
    fill(
        {c.x - outer, c.y - outer}, {c.x + outer, c.y + outer},
        [&](Vec2 p) {
            Vec2 v = sub(p, c);
            float angle = std::atan2(v.y, v.x) - from;
            // Wraps the angle past `from` into one positive turn so it compares with span. With
            // from = -pi/4 and a pixel at -pi/2, the difference -pi/4 becomes 7pi/4, which is
            // outside a span of pi/2.
            angle -= std::floor(angle / (2 * kPi)) * 2 * kPi;
            if (angle <= span) return std::fabs(length(v) - r) - h;
            // Outside the span, the distance to the nearer end point less half the thickness draws
            // the round caps.
            return std::min(length(sub(p, a)), length(sub(p, b))) - h;
        },
        color);
}

void ArtCanvas::line(Vec2 a, Vec2 b, float thickness, Color color) {
    float h = thickness * 0.5f;
    fill(
        {std::min(a.x, b.x) - h, std::min(a.y, b.y) - h},
        {std::max(a.x, b.x) + h, std::max(a.y, b.y) + h},
        [&](Vec2 p) { return segmentDistance(p, a, b) - h; }, color);
}

void ArtCanvas::roundedBox(Vec2 tl, Vec2 br, float r, Color color) {
    Vec2 centre{(tl.x + br.x) * 0.5f, (tl.y + br.y) * 0.5f};
    // The box is shrunk by r here and the distance reduced by r below, which rounds the corners
    // while the straight sides stay at tl and br.
    Vec2 half{(br.x - tl.x) * 0.5f - r, (br.y - tl.y) * 0.5f - r};
    fill(
        tl, br,
        [&](Vec2 p) {
            float qx = std::fabs(p.x - centre.x) - half.x, qy = std::fabs(p.y - centre.y) - half.y;
            float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
            // Outside the shrunk box the first term counts, inside it the second. For a box from
            // (30, 52) to (50, 76) with r = 3, the centre gives 0 - 7 - 3 = -10, its distance to
            // the left and right sides.
            return outside + std::min(std::max(qx, qy), 0.0f) - r;
        },
        color);
}

void ArtCanvas::convexPolygon(const std::vector<Vec2>& corners, Color color) {
    if (corners.size() < 3) return;
    Vec2 lo = corners[0], hi = corners[0];
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2& p = corners[i];
        const Vec2& q = corners[(i + 1) % corners.size()];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        area += p.x * q.y - q.x * p.y;
    }
    // The shoelace sum is twice the signed area, and its sign tells the winding order. Multiplying
    // by it makes the inside negative for either order.
    const float winding = area > 0 ? 1.0f : -1.0f;
    fill(
        lo, hi,
        [&](Vec2 p) {
            float d = -1e9f;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
                Vec2 e = sub(b, a);
                float l = length(e);
                // A repeated corner makes an edge of no length, which would divide by zero.
                if (l <= 0) continue;
                // Distance to the edge's line, positive outside.
                d = std::max(d, -winding * (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / l);
            }
            // The largest edge distance decides: a point is inside when it is behind every edge.
            // This holds for convex corners only.
            return d;
        },
        color);
}

float ArtCanvas::textWidth(const GlyphSource& font, const std::string& text,
                           float lineHeight) const {
    float w = 0;
    for (std::size_t at = 0; at < text.size();)
        w += font.advance(static_cast<int>(nextCodePoint(text, at)), lineHeight);
    return w;
}

void ArtCanvas::baselineText(const GlyphSource& font, const std::string& text, Vec2 pen,
                             float lineHeight, Color color) {
    // The loop has no step of its own; nextCodePoint moves `at` past the character it reads.
    for (std::size_t at = 0; at < text.size();) {
        GlyphImage g = font.glyph(static_cast<int>(nextCodePoint(text, at)), lineHeight);
        // Rounding is applied to the drawn position while the pen keeps its fraction, so errors do
        // not add up. Advances of 10.4 from 0 draw at 0, 10, 21 and 31.
        int x0 = static_cast<int>(std::lround(pen.x)) + g.left;
        int y0 = static_cast<int>(std::lround(pen.y)) + g.top;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                blend(x0 + x, y0 + y, color,
                      g.coverage[static_cast<std::size_t>(y * g.width + x)] / 255.0f);
        pen.x += g.advance;
    }
}

void ArtCanvas::text(const GlyphSource& font, const std::string& text, Vec2 centre,
                     float lineHeight, Color color) {
    float capHeight = font.capHeight(lineHeight);
    // With y growing downwards, the baseline lies half a capital height below the centre. The
    // horizontal centring relies on the font's advance matching the glyph advances that move the
    // pen.
    Vec2 pen{centre.x - textWidth(font, text, lineHeight) * 0.5f, centre.y + capHeight * 0.5f};
    baselineText(font, text, pen, lineHeight, color);
}

void ArtCanvas::lines(const GlyphSource& font, const TextFit& fit, Vec2 top, Color color) {
    const float spacing = fit.lineHeight * 1.15f;
    float y = top.y;
    // y is the top of each line, so the ascent is added to reach the baseline. Each line is
    // measured and centred by itself.
    for (const std::string& l : fit.lines) {
        baselineText(
            font, l,
            {top.x - textWidth(font, l, fit.lineHeight) * 0.5f, y + font.ascent(fit.lineHeight)},
            fit.lineHeight, color);
        y += spacing;
    }
}

void ArtCanvas::toTexture(Texture& texture) const {
    texture.width = width_;
    texture.height = height_;
    texture.rgba.resize(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        float a = pixels_[i + 3];
        for (int k = 0; k < 3; ++k) {
            // Dividing by alpha undoes the premultiplication; a fully transparent pixel would be 0
            // / 0, so it becomes black.
            float straight = a > 0 ? pixels_[i + k] / a : 0;
            texture.rgba[i + k] =
                static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
        }
        texture.rgba[i + 3] =
            static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
}
