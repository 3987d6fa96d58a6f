// The game's text: the embedded font packed once into an alpha atlas (glyphs oversampled so
// they stay sharp when scaled), laid out as textured quads; the same font renders the text of
// the help images. In the menu labels' font the character "h" is a small padlock. Text is UTF-8:
// printable ASCII and the translations' letters are drawn, any other character as "?". A
// language whose letters the font lacks (Japanese, say) brings a font of its own, at the same
// em size: its letters are packed into a further part of the atlas while it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GlyphSource.h"
#include "engine/Math.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/QuadVertex.h"

class Log;

class FontAtlas : public GlyphSource {
public:
    // ASCII and the padlock fill the top square as they always have; the translations' letters
    // are packed into the square below it, and the shown language's own font's letters into
    // two more below those, which the atlas has only while such a language is shown.
    static constexpr int kAtlasSize = 1024;  // wide
    static constexpr int kAtlasHeight = 2 * kAtlasSize;
    static constexpr int kAtlasHeightWithLanguage = 4 * kAtlasSize;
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

    // Reads the font and packs printable ASCII, the padlock and the translations' letters; false
    // (logged) on a bad font. The languages' own fonts are read as they are shown.
    bool build(const unsigned char* ttf, unsigned long size, Log& log,
               const std::vector<LanguageFont>& languageFonts = {});
    bool ready() const { return ready_; }

    // A language's own font that came after the build (the page fetches it when the language is
    // chosen), kept for the run; false (logged) when it cannot be read. Packed when the language
    // is next shown, at once when it shows already.
    bool addLanguageFont(const std::string& code, std::vector<unsigned char> ttf, Log& log);

    // Packs the letters of the language `code`'s own font, or lets those of the last one go when
    // it has none; true when the atlas's pixels changed (they are to be uploaded again). A
    // language font that cannot be read is logged once, and its letters draw as "?".
    bool showLanguage(const std::string& code, Log& log);
    const std::string& languageShown() const { return languageShown_; }

    // One alpha byte per texel, kAtlasSize wide and height() high, row 0 at the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Once the atlas is on the GPU its pixels may go (2 MB, 4 with a language's own font);
    // the glyphs' places stay. restorePixels() packs them again, as they were, before another
    // upload; showLanguage() does so itself. False (logged) where the fonts cannot be packed.
    void releasePixels();
    bool restorePixels(Log& log);
    bool pixelsReleased() const { return released_; }
    int height() const { return height_; }

    // The glyph for a character; one no font has draws as the replacement mark.
    const Glyph& atlasGlyph(char32_t ch, bool padlockForH) const;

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
    struct FontInfo;
    struct LanguageFace;

    void paintPadlock(int left, int top, float emPixels);
    bool packOthers(const unsigned char* ttf);
    bool packLanguage(const LanguageFace& face);
    bool switchLanguage(const std::string& code, Log& log);
    void setHeight(int height);
    // The font that draws `codepoint` and its scale for a line `lineHeight` pixels high: the
    // game's font, else the shown language's, else another language's that has it.
    std::pair<const FontInfo*, float> faceFor(int codepoint, float lineHeight) const;
    // `codepoint`, or the replacement mark where no font has it (painted as the atlas draws).
    int drawable(int codepoint) const;
    const LanguageFace* languageFace(const std::string& code) const;

    // What build() was given, for packing the pixels again.
    const unsigned char* ttf_ = nullptr;
    unsigned long ttfSize_ = 0;
    std::vector<LanguageFont> languageFonts_;
    bool released_ = false;
    std::unique_ptr<FontInfo> info_;
    std::vector<std::unique_ptr<LanguageFace>> languages_;
    bool ready_ = false;
    int height_ = kAtlasHeight;
    std::vector<std::uint8_t> pixels_;
    std::array<Glyph, 95> ascii_{};  // ' ' to '~'
    std::map<char32_t, Glyph> others_;
    std::map<char32_t, Glyph> languageGlyphs_;
    std::string languageShown_;
    Glyph padlock_;
    float ascent_ = 0, capHeight_ = 0;  // baked pixels
    float emPerLine_ = 1;               // the game font's em, in line heights
};
