// The embedded font: packed, laid out around its middle, and "h" as a padlock only when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "GlTestGame.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/NameLetters.h"
#include "platform/gl/TextLayouts.h"

// The second argument of atlasGlyph asks for the padlock in place of the letter. The test takes
// 'h' both ways from one atlas and compares their places, then checks that the flag leaves another
// letter alone.
TEST(FontAtlas, PacksTheEmbeddedFontWithAPadlockForH) {
    LinesLog log;
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log));
    // References into the font's own glyphs, not copies, so both are read from the same build.
    const FontAtlas::Glyph& letter = font.atlasGlyph('h', false);
    const FontAtlas::Glyph& padlock = font.atlasGlyph('h', true);
    // s0 is the left edge in the atlas, so different values mean two separate pictures.
    EXPECT_NE(letter.s0, padlock.s0);
    EXPECT_EQ(padlock.advance, font.atlasGlyph('0', false).advance)
        << "the padlock is as wide as a digit";
    EXPECT_EQ(font.atlasGlyph('A', true).s0, font.atlasGlyph('A', false).s0) << "only h changes";
    // Padlock texels lie in the atlas, below the packed glyphs.
    EXPECT_GT(padlock.t0, font.atlasGlyph('g', false).t1);
    // Texture coordinates run from 0 to 1 over the atlas, so a bottom edge above 1 would sample
    // outside it.
    EXPECT_LE(padlock.t1, 1.0f);
}

// A name a player gives draws its letters: Latin, Romanian, Greek, Cyrillic, and a letter no
// font has draws the replacement mark, which no one takes for a letter (nor for a "?").
TEST(FontAtlas, PacksTheLettersANameMayHoldAndMarksAnyOther) {
    LinesLog log;
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log));
    // A letter the font lacks gets a reference to this very glyph, so the tests below compare
    // addresses: the same address means the mark was drawn, another address means the letter has a
    // glyph of its own.
    const FontAtlas::Glyph* mark = &font.atlasGlyph(kReplacementMark, false);
    ASSERT_NE(mark, &font.atlasGlyph('?', false));
    // An empty quad would also pass the address checks below, yet show the player nothing.
    EXPECT_GT(mark->x1 - mark->x0, 0) << "the mark is drawn";
    // The letter is cast to a number for the failure message, which then gives the code point in
    // decimal.
    for (const char32_t letter : {U'ø', U'Ł', U'ğ', U'ő', U'ș', U'Ω', U'ώ', U'Ђ', U'ї', U'€', U'–'})
        EXPECT_NE(&font.atlasGlyph(letter, false), mark) << static_cast<unsigned>(letter);
    // An Armenian, a Hebrew and a Thai letter, and an emoji. The last lies above U+FFFF, so it
    // also shows that a code point too large for 16 bits reaches the mark.
    for (const char32_t missing : {U'\u0531', U'\u05D0', U'\u0E01', U'\U0001F600'})
        EXPECT_EQ(&font.atlasGlyph(missing, false), mark) << static_cast<unsigned>(missing);
    // Painted into an image (a card, a help screen) it is the same mark.
    const GlyphImage painted = font.glyph(0x0531, 56), wanted = font.glyph(kReplacementMark, 56);
    EXPECT_TRUE(painted.coverage == wanted.coverage && painted.width == wanted.width);
    EXPECT_GT(painted.width, 0);
    // The advance must match as well as the picture, or text after the mark would be placed
    // differently from what was measured.
    EXPECT_EQ(font.advance(0x0531, 56), font.advance(kReplacementMark, 56));
}

// Lays out two digits around (100, 50) at line height 40 and measures the box their vertices fill,
// so the check does not depend on the order of the vertices.
TEST(FontAtlas, LaysTextOutAroundItsMiddle) {
    LinesLog log;
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log));
    std::vector<QuadVertex> quads;
    font.layout(quads, "90", {100, 50}, 0, 40, true, false);
    // Each glyph is two triangles of three vertices, so two digits give 2 * 6 = 12. A wrong count
    // ends the test before the bounds are taken.
    ASSERT_EQ(quads.size(), 12u);
    // The bounds start inside out, so the first vertex replaces all four.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const QuadVertex& v : quads) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        bottom = std::min(bottom, v.y);
        top = std::max(top, v.y);
    }
    // The middle may be 2 off, since the drawn shapes need not fill their advances evenly: a box
    // from 80 to 122 has its middle at 101 and passes.
    EXPECT_NEAR((left + right) * 0.5f, 100, 2);
    EXPECT_NEAR((bottom + top) * 0.5f, 50, 2);
    EXPECT_NEAR(top - bottom, font.capHeight(40), 3) << "digits are about as tall as capitals";
    // Only the first 4 bytes are offered, too few for a font. The build must return false and log
    // one error, and the count of 1 also proves that the good build above logged none.
    EXPECT_FALSE(font.build(kEmbeddedFont, 4, log));
    EXPECT_EQ(log.count("error"), 1);
}

// TextLayouts hands back kept quads, so the danger is a stale layout. Each answer is compared with
// one laid out afresh by the font, over two frames.
TEST(TextLayouts, GiveTheFontsLayoutAndFollowEveryChangeOfTextSizeOrPlace) {
    LinesLog log;
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log));
    TextLayouts layouts(font);
    // The reference answer: a new vector on each call, with the same depth of 0.5 and the same
    // flags as the calls to TextLayouts.
    auto direct = [&](const std::string& text, Vec2 at, float size) {
        std::vector<QuadVertex> quads;
        font.layout(quads, text, at, 0.5f, size, true, true);
        return quads;
    };
    // Compares exactly, without a tolerance, because both sides come from the same font with the
    // same input. The size is checked first, so the loop cannot read past the shorter vector.
    auto same = [](const std::vector<QuadVertex>& a, const std::vector<QuadVertex>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z || a[i].u != b[i].u ||
                a[i].v != b[i].v)
                return false;
        return true;
    };
    struct Case {
        std::string text;
        Vec2 at;
        float size;
    };
    // Each of the first four cases differs from the one before in a single thing: the text, then
    // the place (y from 2 to 3), then the size (0.5 to 0.7). A layout that ignored one of them
    // would give back the previous quads.
    const Case cases[] = {{"level 4", {1, 2}, 0.5f},
                          {"level 5", {1, 2}, 0.5f},
                          {"level 5", {1, 3}, 0.5f},
                          {"level 5", {1, 3}, 0.7f},
                          {"h1", {0, 0}, 1}};
    // The second round asks for the same five again after endFrame, so layouts kept from the first
    // round are checked too.
    for (int frame = 0; frame < 2; ++frame) {
        for (const Case& c : cases)
            EXPECT_TRUE(same(layouts.layout(c.text, c.at, 0.5f, c.size, true, true),
                             direct(c.text, c.at, c.size)))
                << c.text << " in frame " << frame;
        layouts.endFrame();
    }
    // Kept while asked for each frame, so the same quads come back.
    const auto* kept = &layouts.layout("level 4", {1, 2}, 0.5f, 0.5f, true, true);
    layouts.endFrame();
    // The same address shows that the vector itself was kept over endFrame and not laid out again.
    // The text, place and size are those of the first case, asked for in the frame before.
    EXPECT_EQ(&layouts.layout("level 4", {1, 2}, 0.5f, 0.5f, true, true), kept);
}

// The font compiled in is cut to printable ASCII, the letters of names and the translations'; it
// draws exactly what the whole font draws.
TEST(FontAtlas, TheCutFontDrawsWhatTheWholeFontDraws) {
    std::ifstream in(STRIPEMIX_FULL_FONT, std::ios::binary);
    if (!in) GTEST_SKIP() << "no " << STRIPEMIX_FULL_FONT;
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function called whole.
    const std::vector<unsigned char> whole((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The cut font must be under a tenth of the whole file. Otherwise the comparisons below could
    // pass simply because both are the same font.
    EXPECT_LT(kEmbeddedFontSize, whole.size() / 10) << "the compiled-in font was not cut";
    LinesLog log;
    FontAtlas cut, full;
    ASSERT_TRUE(cut.build(kEmbeddedFont, kEmbeddedFontSize, log));
    ASSERT_TRUE(full.build(whole.data(), whole.size(), log));
    // Compared inside EXPECT_TRUE, so a difference prints the short message and not the contents
    // of the vectors.
    EXPECT_TRUE(cut.pixels() == full.pixels()) << "the atlases differ";
    EXPECT_EQ(cut.ascent(56), full.ascent(56));
    EXPECT_EQ(cut.capHeight(56), full.capHeight(56));
    // 32 to 126 are the printable ASCII characters, from the space to '~'.
    for (int c = 32; c < 127; ++c)
        for (float line : {38.0f, 56.0f}) {
            const GlyphImage a = cut.glyph(c, line), b = full.glyph(c, line);
            EXPECT_TRUE(a.coverage == b.coverage && a.left == b.left && a.top == b.top &&
                        a.width == b.width)
                << "'" << static_cast<char>(c) << "' at " << line;
            EXPECT_EQ(cut.advance(c, line), full.advance(c, line)) << static_cast<char>(c);
        }
}

namespace {

// The braces hold two pointers, which are no LanguageFont, so they are taken as the range to copy.
// With a count of 0 the list is empty.
std::vector<LanguageFont> languageFonts() {
    return {kLanguageFonts, kLanguageFonts + kLanguageFontCount};
}

bool hasLanguageFont(const std::string& code) {
    for (const LanguageFont& f : languageFonts())
        if (code == f.code) return true;
    return false;
}

// The whole font file a language's cut font was made from.
std::vector<unsigned char> wholeLanguageFont(const std::string& code) {
    // The list has the form "ja=a.otf,ko=b.otf". For "ko" the code is found at 9 and the path
    // starts at 9 + 2 + 1 = 12.
    const std::string files = STRIPEMIX_LANGUAGE_FONT_FILES;
    const std::size_t at = files.find(code + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + code.size() + 1;
    // The last entry has no comma after it. The length is then npos - from, still far beyond the
    // end, and substr stops at the end of the string.
    std::ifstream in(files.substr(from, files.find(',', from) - from), std::ios::binary);
    // A file that cannot be opened gives an empty vector, as an unlisted code does, so callers
    // need only check for empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A language the game's font cannot write has its letters packed below the others while it is
// shown, at the game font's size; the rest of the atlas stays as it was.
TEST(FontAtlas, ALanguagesOwnLettersArePackedWhileItIsShown) {
    if (!hasLanguageFont("ja") || !hasLanguageFont("ko")) GTEST_SKIP() << "no ja or ko font";
    LinesLog log;
    FontAtlas font;
    // The language fonts are handed over here, but their letters are packed only when showLanguage
    // names the language.
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log, languageFonts()));
    const FontAtlas::Glyph* fallback = &font.atlasGlyph(kReplacementMark, false);
    // Copies, not references: showLanguage changes both the pixels and the glyph's coordinates,
    // and the old values are compared later.
    const std::vector<std::uint8_t> latin = font.pixels();
    const FontAtlas::Glyph a = font.atlasGlyph('A', false);
    // showLanguage returns true when the atlas changed and must be uploaded again, false when it
    // stayed as it was.
    EXPECT_FALSE(font.showLanguage("de", log)) << "German needs nothing more";
    EXPECT_EQ(font.height(), FontAtlas::kAtlasHeight);
    EXPECT_EQ(&font.atlasGlyph(U'日', false), fallback);

    ASSERT_TRUE(font.showLanguage("ja", log));
    EXPECT_FALSE(font.showLanguage("ja", log)) << "packed once";
    ASSERT_EQ(font.height(), FontAtlas::kAtlasHeightWithLanguage);
    // One byte for each texel.
    ASSERT_EQ(font.pixels().size(), static_cast<std::size_t>(FontAtlas::kAtlasSize) *
                                        FontAtlas::kAtlasHeightWithLanguage);
    // Rows are stored from the top, so the old atlas must be the beginning of the new one. The
    // size asserted just above makes sure the new one is long enough to compare.
    EXPECT_TRUE(std::equal(latin.begin(), latin.end(), font.pixels().begin()));
    // t is a fraction of the height, so a glyph at 0.25 moves to 0.125 when the height doubles.
    // Halving a float is exact here, so no tolerance is needed.
    EXPECT_EQ(font.atlasGlyph('A', false).t0, a.t0 / 2)
        << "the same texels, the atlas twice as high";
    const FontAtlas::Glyph& day = font.atlasGlyph(U'日', false);
    ASSERT_NE(&day, fallback);
    // The first half holds the unchanged atlas, so a language's letter must start at 0.5 or below
    // it.
    EXPECT_GE(day.t0, 0.5f);
    const float capital = font.capHeight(FontAtlas::kBakeLineHeight);
    EXPECT_GT(day.y1 - day.y0, 0.9f * capital) << "as tall as a capital, or a little taller";
    EXPECT_LT(day.y1 - day.y0, 1.5f * capital);
    EXPECT_NEAR(day.advance, font.textWidth("日", FontAtlas::kBakeLineHeight), 1e-3f);
    EXPECT_NE(&font.atlasGlyph(U'ス', false), fallback);
    EXPECT_NE(&font.atlasGlyph(U'。', false), fallback);

    ASSERT_TRUE(font.showLanguage("ko", log));
    // Only one language is packed at a time: Korean takes the place of Japanese, whose letters
    // fall back to the mark again.
    EXPECT_EQ(&font.atlasGlyph(U'ス', false), fallback) << "the last language's letters let go";
    EXPECT_NE(&font.atlasGlyph(U'퍼', false), fallback);

    // True this time, though the same call returned false above: the answer depends on what is
    // packed now, and here the Korean letters have to go.
    ASSERT_TRUE(font.showLanguage("de", log));
    EXPECT_EQ(font.height(), FontAtlas::kAtlasHeight);
    EXPECT_TRUE(font.pixels() == latin);
    EXPECT_EQ(font.atlasGlyph('A', false).t0, a.t0);
    EXPECT_EQ(&font.atlasGlyph(U'퍼', false), fallback);
    EXPECT_EQ(log.count("error"), 0);

    // The help images paint a language's letters from its font whichever is shown.
    const GlyphImage painted = font.glyph(U'퍼', 56);
    EXPECT_GT(painted.width, 10);
    EXPECT_GT(font.advance(U'퍼', 56), 0.8f * font.advance('M', 56));
}

// Once uploaded the pixels may go; packed again they are what they were, glyphs in place, and a
// language shown meanwhile brings them back as a fresh atlas showing it would have them.
TEST(FontAtlas, ReleasedPixelsComeBackAsTheyWere) {
    if (!hasLanguageFont("ja") || !hasLanguageFont("ko")) GTEST_SKIP() << "no ja or ko font";
    LinesLog log;
    // Gives the pixels of a newly built atlas showing one language, the standard for the restored
    // ones. It uses EXPECT because ASSERT cannot be used in a function that returns a value, and
    // ignores showLanguage's result, which is false for "de" on a new atlas.
    const auto shown = [&](const std::string& code) {
        FontAtlas fresh;
        EXPECT_TRUE(fresh.build(kEmbeddedFont, kEmbeddedFontSize, log, languageFonts()));
        fresh.showLanguage(code, log);
        return fresh.pixels();
    };
    FontAtlas font;
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log, languageFonts()));
    ASSERT_TRUE(font.showLanguage("ja", log));
    // Taken before the release, since pixels() is empty afterwards.
    const std::vector<std::uint8_t> japanese = font.pixels();
    const FontAtlas::Glyph day = font.atlasGlyph(U'日', false), a = font.atlasGlyph('A', false);

    font.releasePixels();
    EXPECT_TRUE(font.pixels().empty());
    EXPECT_EQ(font.atlasGlyph(U'日', false).t0, day.t0) << "the glyphs keep their places";
    ASSERT_TRUE(font.restorePixels(log));
    EXPECT_TRUE(font.pixels() == japanese);
    EXPECT_EQ(font.atlasGlyph(U'日', false).s0, day.s0);
    EXPECT_EQ(font.atlasGlyph('A', false).t0, a.t0);

    font.releasePixels();
    // With the pixels released there is no Latin part to keep, so showing a language has to pack
    // the whole atlas again, not just the new letters.
    ASSERT_TRUE(font.showLanguage("ko", log)) << "to be uploaded";
    EXPECT_TRUE(font.pixels() == shown("ko"));
    font.releasePixels();
    ASSERT_TRUE(font.showLanguage("de", log)) << "the atlas shrinks: to be uploaded";
    EXPECT_TRUE(font.pixels() == shown("de"));
    font.releasePixels();
    EXPECT_FALSE(font.showLanguage("fr", log)) << "nothing changes on the GPU";
    EXPECT_TRUE(font.pixels().empty()) << "so the pixels stay released";
    // The copy of 'A' was taken while Japanese was shown and the atlas was twice as high, so the
    // fraction is now doubled.
    EXPECT_EQ(font.atlasGlyph('A', false).t0, a.t0 * 2)
        << "the same texels, the atlas half as high";
    EXPECT_EQ(log.count("error"), 0);
}

TEST(FontAtlas, ALanguageFontThatCannotBeReadLeavesItsLettersAsReplacementMarks) {
    LinesLog log;
    FontAtlas font;
    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Sixteen bytes that are no font. The game's own font is good, so the build still succeeds and
    // only the language goes without its letters.
    ASSERT_TRUE(font.build(kEmbeddedFont, kEmbeddedFontSize, log, {{"ja", junk, sizeof junk}}));
    EXPECT_EQ(log.count("error"), 1) << "said once, at the start";
    EXPECT_FALSE(font.showLanguage("ja", log));
    EXPECT_EQ(font.height(), FontAtlas::kAtlasHeight);
    EXPECT_EQ(&font.atlasGlyph(U'日', false), &font.atlasGlyph(kReplacementMark, false));
    EXPECT_EQ(font.textWidth("abc", 40), font.textWidth("abc", 40));
    font.releasePixels();
    EXPECT_TRUE(font.restorePixels(log));
    EXPECT_EQ(log.count("error"), 1) << "not said again when the pixels are packed again";
}

// Each language's font is cut to its letters; they draw exactly what the whole font draws.
TEST(FontAtlas, TheCutLanguageFontsDrawWhatTheWholeFontsDraw) {
    for (const LanguageFont& cut : languageFonts()) {
        SCOPED_TRACE(cut.code);
        const std::vector<unsigned char> whole = wholeLanguageFont(cut.code);
        // Also catches a language missing from the list of files, which gives an empty vector. It
        // ends the whole test, not just this language's turn.
        ASSERT_FALSE(whole.empty());
        EXPECT_LT(cut.size, whole.size() / 20) << "the compiled-in font was not cut";
        LinesLog log;
        FontAtlas fromCut, fromWhole;
        // Each atlas gets only the one language font, so a difference can come from nothing but
        // the cut.
        ASSERT_TRUE(fromCut.build(kEmbeddedFont, kEmbeddedFontSize, log, {cut}));
        // The font is given as a pointer into whole, which is declared before the atlases and so
        // outlives them.
        ASSERT_TRUE(fromWhole.build(kEmbeddedFont, kEmbeddedFontSize, log,
                                    {{cut.code, whole.data(), whole.size()}}));
        ASSERT_TRUE(fromCut.showLanguage(cut.code, log));
        ASSERT_TRUE(fromWhole.showLanguage(cut.code, log));
        EXPECT_TRUE(fromCut.pixels() == fromWhole.pixels()) << "the atlases differ";
        EXPECT_EQ(log.count("error"), 0);
    }
}
