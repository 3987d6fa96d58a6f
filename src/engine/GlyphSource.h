// The glyphs a backend's font hands the game's painters, so the art need not know the font.
#pragma once

#include <cstdint>
#include <vector>

// One rendered glyph: coverage 0..255, placed `left`/`top` pixels from the pen on the baseline.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage;
};

// Where text for the images comes from (the GL backend's embedded font).
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // For a font whose line (ascent plus descent) is `lineHeight` pixels.
    virtual GlyphImage glyph(int codepoint, float lineHeight) const = 0;
    virtual float ascent(float lineHeight) const = 0;
    virtual float capHeight(float lineHeight) const = 0;
    virtual float advance(int codepoint, float lineHeight) const = 0;
};
