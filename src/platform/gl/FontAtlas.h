// The game's text: the embedded font packed once into an alpha atlas (glyphs oversampled so
// they stay sharp when scaled), laid out as textured quads; the same font renders the text of
// the help images. In the menu labels' font the character "h" is a small padlock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GlyphSource.h"
#include "engine/Math.h"
#include "platform/gl/QuadVertex.h"

class Log;

class FontAtlas : public GlyphSource {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakeLineHeight = 64;  // pixels from ascent to descent

    // A glyph's quad relative to the pen on the baseline, in baked pixels (y down), and its
    // place in the atlas.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
        float advance = 0;
    };

    FontAtlas();
    ~FontAtlas() override;
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Reads the font and packs printable ASCII and the padlock; false (logged) on a bad font.
    bool build(const unsigned char* ttf, unsigned long size, Log& log);
    bool ready() const { return ready_; }

    // One alpha byte per texel, kAtlasSize square, row 0 at the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // The glyph for a character; unknown characters draw as "?".
    const Glyph& atlasGlyph(unsigned char ch, bool padlockForH) const;

    float textWidth(const std::string& text, float lineHeight, bool padlockForH = false) const;
    // Appends the quads of one line of text whose middle (half the capital height above the
    // baseline, half the advance across) is at `centre`. With `yUp` y grows upwards (world),
    // otherwise downwards (GUI pixels).
    void layout(std::vector<QuadVertex>& out, const std::string& text, Vec2 centre, float z,
                float lineHeight, bool yUp, bool padlockForH) const;

    // GlyphSource, for painting text into images.
    GlyphImage glyph(int codepoint, float lineHeight) const override;
    float ascent(float lineHeight) const override { return ascent_ * lineHeight / kBakeLineHeight; }
    float capHeight(float lineHeight) const override {
        return capHeight_ * lineHeight / kBakeLineHeight;
    }
    float advance(int codepoint, float lineHeight) const override;

private:
    void paintPadlock(int left, int top, float emPixels);

    struct FontInfo;
    std::unique_ptr<FontInfo> info_;
    bool ready_ = false;
    std::vector<std::uint8_t> pixels_;
    std::array<Glyph, 95> ascii_{};  // ' ' to '~'
    Glyph padlock_;
    float ascent_ = 0, capHeight_ = 0;  // baked pixels
};
