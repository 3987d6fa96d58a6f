// The embedded font: packed, laid out around its middle, and "h" as a padlock only when asked.
#include <gtest/gtest.h>

#include "GlTestGame.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/FontAtlas.h"

TEST(FontAtlas, PacksTheEmbeddedFontWithAPadlockForH) {
    LinesLog log;
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log));
    const FontAtlas::Glyph& letter = font.atlasGlyph('h', false);
    const FontAtlas::Glyph& padlock = font.atlasGlyph('h', true);
    EXPECT_NE(letter.s0, padlock.s0);
    EXPECT_EQ(padlock.advance, font.atlasGlyph('0', false).advance)
        << "the padlock is as wide as a digit";
    EXPECT_EQ(font.atlasGlyph('A', true).s0, font.atlasGlyph('A', false).s0) << "only h changes";
    // Padlock texels lie in the atlas, below the packed glyphs.
    EXPECT_GT(padlock.t0, font.atlasGlyph('g', false).t1);
    EXPECT_LE(padlock.t1, 1.0f);
    EXPECT_EQ(&font.atlasGlyph(200, false), &font.atlasGlyph('?', false));
}

TEST(FontAtlas, LaysTextOutAroundItsMiddle) {
    LinesLog log;
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log));
    std::vector<QuadVertex> quads;
    font.layout(quads, "90", {100, 50}, 0, 40, true, false);
    ASSERT_EQ(quads.size(), 12u);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const QuadVertex& v : quads) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        bottom = std::min(bottom, v.y);
        top = std::max(top, v.y);
    }
    EXPECT_NEAR((left + right) * 0.5f, 100, 2);
    EXPECT_NEAR((bottom + top) * 0.5f, 50, 2);
    EXPECT_NEAR(top - bottom, font.capHeight(40), 3) << "digits are about as tall as capitals";
    EXPECT_FALSE(font.build(kEmbeddedFont, 4, log));
    EXPECT_EQ(log.count("error"), 1);
}
