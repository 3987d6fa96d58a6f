// Packing the embedded fonts with stb_truetype, the padlock glyph, and text layout.
#include "platform/gl/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/CatalogueTable.h"
#include "engine/CodePoints.h"
#include "engine/Log.h"
#include "engine/Translate.h"
#include "platform/gl/NameLetters.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace {

constexpr int kFirstChar = 32;
// 32 + 95 = 127, so the packed run is ' ' (32) to '~' (126). It has to agree with the 95 entries
// of `ascii_` in the header, which is indexed by character minus kFirstChar.
constexpr int kCharCount = 95;
constexpr int kOversample = 2;
constexpr int kLanguageOversample = 1;  // a language font's many letters at their plain size
constexpr int kPadlockStrip = 160;      // atlas rows kept below the packed glyphs for the padlock
constexpr int kNamedOversample = 1;     // the letters only names use, at their plain size
constexpr int kReplacement = kReplacementMark;
constexpr unsigned char kFallback = '?';  // where even the replacement mark is missing

// Projects the point onto the line from a to b and clamps the position to 0..1, so past either end
// the distance is to the nearer endpoint. The two ends must differ, since the squared length is
// the divisor.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float abx = bx - ax, aby = by - ay, apx = px - ax, apy = py - ay;
    float t = std::clamp((apx * abx + apy * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return std::hypot(apx - abx * t, apy - aby * t);
}

// Signed distance to a box centred at (cx, cy) with half extents hx, hy and corner radius r:
// negative inside, zero on the edge. The box is first shrunk by r, then the result is lowered by
// r, which rounds the corners. For the padlock's body (half extents 0.26 and 0.20, r 0.05) the
// centre gives min(-0.15, 0) - 0.05 = -0.20, the way to its nearest edge.
float roundedBoxDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
    float qx = std::fabs(px - cx) - (hx - r), qy = std::fabs(py - cy) - (hy - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

}  // namespace

// Wraps the stb type so that the header can name it by a forward declaration and need not include
// stb_truetype.
struct FontAtlas::FontInfo {
    stbtt_fontinfo font;
};

// `info` keeps pointing into the font's bytes, so those must live as long as the face. For a font
// given to build() they stay the caller's; for one from addLanguageFont() they are in `owned`, and
// `data` points there.
struct FontAtlas::LanguageFace {
    std::string code;
    const unsigned char* data = nullptr;
    std::vector<unsigned char> owned;  // the bytes of a font that came after the build
    FontInfo info;
};

namespace {

// stb_truetype takes no length, so a null pointer and a buffer under 12 bytes are turned away
// before it reads anything. The first font of a collection is taken, which matches the index 0
// passed to the packing calls.
bool readFont(stbtt_fontinfo& font, const unsigned char* ttf, unsigned long size) {
    return ttf && size >= 12 && stbtt_GetNumberOfFonts(ttf) >= 1 &&
           stbtt_InitFont(&font, ttf, stbtt_GetFontOffsetForIndex(ttf, 0));
}

}  // namespace

FontAtlas::FontAtlas() : info_(std::make_unique<FontInfo>()) {}
FontAtlas::~FontAtlas() = default;

bool FontAtlas::build(const unsigned char* ttf, unsigned long size, Log& log,
                      const std::vector<LanguageFont>& languageFonts) {
    // ready_ stays false until the last step, so after a failure anywhere below layout() adds
    // nothing and glyph() returns an empty image.
    ready_ = false;
    released_ = false;
    ttf_ = ttf;
    ttfSize_ = size;
    // restorePixels() passes languageFonts_ itself, which needs no copying.
    if (&languageFonts != &languageFonts_) languageFonts_ = languageFonts;
    languages_.clear();
    languageGlyphs_.clear();
    languageShown_.clear();
    height_ = kAtlasHeight;
    if (!readFont(info_->font, ttf, size)) {
        log.error("The embedded font cannot be read: text will not show");
        return false;
    }
    for (const LanguageFont& f : languageFonts) {
        auto face = std::make_unique<LanguageFace>();
        face->code = f.code;
        face->data = f.data;
        if (readFont(face->info.font, f.data, f.size))
            languages_.push_back(std::move(face));
        else
            log.error(std::string("The font of the language ") + f.code +
                      " cannot be read: its letters will show as replacement marks");
    }
    // The first scale is 1 / (ascent - descent) and the second 1 / (units per em), so the quotient
    // is the em as a share of the line height. With 1000 units per em and 1250 from ascent to
    // descent it is 0.8: a 64 pixel line has an em of 51.2 pixels.
    emPerLine_ = stbtt_ScaleForPixelHeight(&info_->font, 1) /
                 stbtt_ScaleForMappingEmToPixels(&info_->font, 1);
    pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasHeight, 0);
    stbtt_pack_context pack;
    std::array<stbtt_packedchar, kCharCount> packed{};
    // The packer is told of 1024 - 160 = 864 rows, so no glyph can land in the strip where the
    // padlock is painted from row 872. One texel of padding keeps neighbours from bleeding into
    // each other when the texture is filtered.
    bool ok = stbtt_PackBegin(&pack, pixels_.data(), kAtlasSize, kAtlasSize - kPadlockStrip,
                              kAtlasSize, 1, nullptr);
    if (ok) {
        stbtt_PackSetOversampling(&pack, kOversample, kOversample);
        ok = stbtt_PackFontRange(&pack, ttf, 0, kBakeLineHeight, kFirstChar, kCharCount,
                                 packed.data());
        stbtt_PackEnd(&pack);
    }
    if (!ok) {
        log.error("The font atlas is too small for the embedded font: text will not show");
        return false;
    }
    for (int i = 0; i < kCharCount; ++i) {
        float x = 0, y = 0;
        stbtt_aligned_quad q;
        // The full kAtlasHeight is given although the glyphs lie in the upper square, because the
        // texture coordinates must be fractions of the whole texture. The pen starts at 0, so the
        // x that comes back is the glyph's advance. The last argument 0 leaves the quad unsnapped
        // to whole pixels, as it will be scaled later.
        stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasHeight, i, &x, &y, &q, 0);
        ascii_[static_cast<std::size_t>(i)] = {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
    }
    if (!packOthers(ttf)) {
        log.error("The font atlas is too small for the translations' letters: text will not show");
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, kBakeLineHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale;
    int x0, y0, x1, y1;
    // The top of 'H' above the baseline serves as the capital height, by which layout() centres
    // text vertically.
    stbtt_GetCodepointBox(&info_->font, 'H', &x0, &y0, &x1, &y1);
    capHeight_ = static_cast<float>(y1) * scale;
    const float emPixels = scale / stbtt_ScaleForMappingEmToPixels(&info_->font, 1);
    // Has to follow the ASCII loop, since the padlock takes its advance from the digit '0'.
    paintPadlock(8, kAtlasSize - kPadlockStrip + 8, emPixels);
    ready_ = true;
    return true;
}

// A padlock as tall as a digit and as wide as one: a rounded body with a keyhole under a
// shackle. Drawn straight into the atlas at the oversampled scale.
void FontAtlas::paintPadlock(int left, int top, float emPixels) {
    // The atlas holds kOversample texels per baked pixel, so sizes here are in texels and are
    // divided by kOversample again for the quad.
    const float em = emPixels * kOversample;  // atlas pixels per em
    const float width = 0.58f * em, height = 0.70f * em;
    // The 2 extra texels leave a margin of one on each side for the soft edge. With an em of 51.2
    // baked pixels, em is 102.4, the shape 59.4 by 71.7 and the painted area 62 by 74 texels,
    // which ends at row 946 of 1024.
    const int w = static_cast<int>(std::ceil(width)) + 2,
              h = static_cast<int>(std::ceil(height)) + 2;
    // Shape coordinates in em, origin at the glyph's bottom-left, y up.
    auto distance = [](float x, float y) {
        // Every part is a signed distance in em, negative inside, so that parts can be joined with
        // min and cut with max.
        float body = roundedBoxDistance(x, y, 0.29f, 0.20f, 0.26f, 0.20f, 0.05f);
        float shackle;
        // The arch is a half ring of radius 0.155 about (0.29, 0.45). The legs below stand at 0.29
        // - 0.155 = 0.135 and 0.29 + 0.155 = 0.445 with the same half thickness of 0.045, so the
        // two halves meet without a step at y = 0.45. The legs run down to 0.3, inside the body,
        // whose top is at 0.40.
        if (y >= 0.45f)
            shackle = std::fabs(std::hypot(x - 0.29f, y - 0.45f) - 0.155f) - 0.045f;
        else
            shackle = std::min(segmentDistance(x, y, 0.135f, 0.45f, 0.135f, 0.3f),
                               segmentDistance(x, y, 0.445f, 0.45f, 0.445f, 0.3f)) -
                      0.045f;
        float keyhole = std::min(std::hypot(x - 0.29f, y - 0.24f) - 0.05f,
                                 roundedBoxDistance(x, y, 0.29f, 0.16f, 0.022f, 0.07f, 0.01f));
        // min joins body and shackle; max with the negated keyhole cuts the keyhole out of them.
        return std::max(std::min(body, shackle), -keyhole);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The texel's centre is at x + 0.5 and the margin takes 1 off, hence x - 0.5. Rows run
            // downwards while the shape's y grows upwards, so y is subtracted from the height.
            float ex = (static_cast<float>(x) - 0.5f) / em,
                  ey = (height - (static_cast<float>(y) - 0.5f)) / em;
            // The distance times em is in texels, which gives an edge one texel wide: a centre
            // right on the outline gets 0.5, stored as 128, and one half a texel inside is fully
            // opaque.
            float coverage = std::clamp(0.5f - distance(ex, ey) * em, 0.0f, 1.0f);
            pixels_[static_cast<std::size_t>(top + y) * kAtlasSize +
                    static_cast<std::size_t>(left + x)] =
                static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    const Glyph& zero = ascii_['0' - kFirstChar];
    // Half of what the digit's advance leaves over goes on each side, so the padlock sits in the
    // middle of a digit's cell. The quad then starts one texel further left, for the margin.
    const float side = (zero.advance - width / kOversample) * 0.5f;
    padlock_.x0 = side - 1.0f / kOversample;
    padlock_.x1 = padlock_.x0 + static_cast<float>(w) / kOversample;
    // Puts the bottom of the shape on the baseline: of the h rows, one margin row and the shape's
    // height lie above it, and the rest hangs below. In the example, (74 - 1 - 71.68) / 2 = 0.66
    // baked pixels.
    padlock_.y1 = (static_cast<float>(h) - 1 - height) / kOversample;
    padlock_.y0 = padlock_.y1 - static_cast<float>(h) / kOversample;
    padlock_.s0 = static_cast<float>(left) / kAtlasSize;
    padlock_.s1 = static_cast<float>(left + w) / kAtlasSize;
    // Divided by kAtlasHeight, not kAtlasSize, since the texture is taller than wide. setHeight()
    // rescales these with the other glyphs when the height changes.
    padlock_.t0 = static_cast<float>(top) / kAtlasHeight;
    padlock_.t1 = static_cast<float>(top + h) / kAtlasHeight;
    padlock_.advance = zero.advance;
}

// The letters beyond ASCII, packed into the atlas's lower square: the translations' at the
// oversampling ASCII has, then the other letters a name may hold (NameLetters.h) at their plain
// size.
bool FontAtlas::packOthers(const unsigned char* ttf) {
    others_.clear();
    std::vector<int> translated, named;
    // Shared by both lists, so each letter is packed once. The translations go first, which gives
    // a letter in both lists the finer oversampling.
    std::set<int> seen;
    for (std::size_t i = 0; i < kCatalogueLetterCount; ++i) {
        const int c = static_cast<int>(kCatalogueLetters[i]);
        // Glyph index 0 means the font lacks the letter. Leaving it out lets atlasGlyph() go on to
        // the language's own font or to the replacement mark, where a packed entry would show the
        // font's missing-glyph box.
        if (stbtt_FindGlyphIndex(&info_->font, c) != 0 && seen.insert(c).second)
            translated.push_back(c);
    }
    for (const auto& [first, last] : kNameLetters)
        for (int c = first; c <= last; ++c)
            if (stbtt_FindGlyphIndex(&info_->font, c) != 0 && seen.insert(c).second)
                named.push_back(c);
    // The two arrays go together by index: list k is packed at oversampling[k].
    std::vector<int>* const lists[] = {&translated, &named};
    const int oversampling[] = {kOversample, kNamedOversample};
    std::vector<stbtt_packedchar> packed[2];
    stbtt_pack_context pack;
    // The packer gets the lower square as if it were a texture of its own, so its rows count from
    // 0 at atlas row 1024.
    std::uint8_t* lower = pixels_.data() + static_cast<std::size_t>(kAtlasSize) * kAtlasSize;
    if (!stbtt_PackBegin(&pack, lower, kAtlasSize, kAtlasHeight - kAtlasSize, kAtlasSize, 1,
                         nullptr))
        return false;
    bool ok = true;
    // Both lists go through one packing context, so the second is fitted around the first. The
    // oversampling is set before each, as it holds for what is packed after it.
    for (int k = 0; k < 2 && ok; ++k) {
        std::vector<int>& codePoints = *lists[k];
        if (codePoints.empty()) continue;
        packed[k].resize(codePoints.size());
        stbtt_pack_range range{};
        range.font_size = kBakeLineHeight;
        range.array_of_unicode_codepoints = codePoints.data();
        range.num_chars = static_cast<int>(codePoints.size());
        range.chardata_for_range = packed[k].data();
        stbtt_PackSetOversampling(&pack, static_cast<unsigned>(oversampling[k]),
                                  static_cast<unsigned>(oversampling[k]));
        ok = stbtt_PackFontRanges(&pack, ttf, 0, &range, 1) != 0;
    }
    stbtt_PackEnd(&pack);
    if (!ok) return false;
    // Moves the rows of the lower square to their place in the whole atlas. A glyph at row 100 of
    // that square gives 100 / 2048, and adding 0.5 makes it 1124 / 2048.
    const float below = static_cast<float>(kAtlasSize) / kAtlasHeight;
    for (int k = 0; k < 2; ++k)
        for (std::size_t i = 0; i < lists[k]->size(); ++i) {
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(packed[k].data(), kAtlasSize, kAtlasHeight, static_cast<int>(i), &x,
                                &y, &q, 0);
            others_[static_cast<char32_t>((*lists[k])[i])] = {
                q.x0, q.y0, q.x1, q.y1, q.s0, q.t0 + below, q.s1, q.t1 + below, x};
        }
    return true;
}

bool FontAtlas::addLanguageFont(const std::string& code, std::vector<unsigned char> ttf, Log& log) {
    auto face = std::make_unique<LanguageFace>();
    face->code = code;
    face->owned = std::move(ttf);
    // Taken after the move, so that it points at the bytes the face owns and not at the argument.
    face->data = face->owned.data();
    if (!readFont(face->info.font, face->data, face->owned.size())) {
        log.error("The font of the language " + code + " cannot be read");
        return false;
    }
    // The old face of this language goes once the new one has been read, so a font that cannot be
    // read leaves the earlier one in use.
    languages_.erase(std::remove_if(languages_.begin(), languages_.end(),
                                    [&code](const auto& f) { return f->code == code; }),
                     languages_.end());
    languages_.push_back(std::move(face));
    // Without this, showLanguage() would take the language as already shown and return before
    // packing the new font.
    if (languageShown_ == code) languageShown_.clear();  // packed again at the next showLanguage
    return true;
}

// Null means that the language has no readable font of its own, which switchLanguage() and
// faceFor() treat as an ordinary case.
const FontAtlas::LanguageFace* FontAtlas::languageFace(const std::string& code) const {
    for (const auto& face : languages_)
        if (face->code == code) return face.get();
    return nullptr;
}

void FontAtlas::releasePixels() {
    if (!ready_) return;
    // Swapping with an empty vector frees the memory, where clear() would keep the capacity. The
    // glyph tables and height_ are untouched, so layout() still works against the uploaded
    // texture.
    std::vector<std::uint8_t>().swap(pixels_);
    released_ = true;
}

// Packing is deterministic: the same fonts give every glyph the place it had.
bool FontAtlas::restorePixels(Log& log) {
    // With nothing released there is nothing to pack, and the answer is whether the atlas was
    // built at all.
    if (!released_) return ready_;
    // A font that could not be read was said to be so when the atlas was first built.
    class Quiet : public Log {
    public:
        void info(const std::string&) override {}
        void warning(const std::string&) override {}
        void error(const std::string&) override {}
    } quiet;
    // A copy, because build() empties languageShown_.
    const std::string shown = languageShown_;
    if (!build(ttf_, ttfSize_, quiet, languageFonts_)) {
        log.error("The font atlas could not be packed again: text will not show");
        return false;
    }
    if (!shown.empty()) switchLanguage(shown, quiet);
    return true;
}

bool FontAtlas::showLanguage(const std::string& code, Log& log) {
    if (!ready_ || code == languageShown_) return false;
    // Remembered here because a successful restorePixels() resets released_. The pixels must be
    // back before the switch, which writes into them and resizes them.
    const bool wasReleased = released_;
    if (wasReleased && !restorePixels(log)) return false;
    const bool changed = switchLanguage(code, log);
    if (wasReleased && !changed) releasePixels();  // nothing to upload: they may go again
    return changed;
}

bool FontAtlas::switchLanguage(const std::string& code, Log& log) {
    // Recorded even when the packing below fails, so that asking for the same language again
    // returns early in showLanguage() and does not pack and log anew.
    languageShown_ = code;
    // A taller atlas means that another language's part is there. Read before setHeight() changes
    // it, this makes a switch between two languages without fonts of their own report no change
    // and need no upload.
    const bool hadLetters = height_ != kAtlasHeight;
    languageGlyphs_.clear();
    if (const LanguageFace* face = languageFace(code)) {
        if (packLanguage(*face)) return true;
        languageGlyphs_.clear();
        log.error("The font atlas is too small for the letters of " + code +
                  ": they will show as replacement marks");
    }
    // Also undoes the growth when packLanguage() made the atlas taller and then failed.
    setHeight(kAtlasHeight);
    return hadLetters;
}

// The atlas grows or shrinks at its foot; what is packed above keeps its rows.
void FontAtlas::setHeight(int height) {
    if (height == height_) return;
    // Texture coordinates are fractions of the height, so they change with it although the texels
    // stay. From 2048 to 4096 rows k is 0.5: row 512 goes from t = 0.25 to 0.125. Every table of
    // glyphs must be rescaled here, or its letters would sample the wrong rows.
    const float k = static_cast<float>(height_) / static_cast<float>(height);
    const auto rescale = [k](Glyph& g) {
        g.t0 *= k;
        g.t1 *= k;
    };
    for (Glyph& g : ascii_) rescale(g);
    for (auto& entry : others_) rescale(entry.second);
    for (auto& entry : languageGlyphs_) rescale(entry.second);
    rescale(padlock_);
    height_ = height;
    // The width stays the same, so resizing keeps the upper rows in place and adds zeroed ones
    // below. It may move the buffer, so pointers into pixels_ must be taken afterwards.
    pixels_.resize(static_cast<std::size_t>(kAtlasSize) * static_cast<std::size_t>(height), 0);
    pixels_.shrink_to_fit();
}

// The letters of the language's translations that the game's font lacks and its own font has,
// packed below the translations' square, at the game font's em size.
bool FontAtlas::packLanguage(const LanguageFace& face) {
    std::vector<int> codePoints;
    for (std::size_t k = 0; k < kCatalogueCount; ++k) {
        const Catalogue& catalogue = kCatalogues[k];
        if (face.code != catalogue.code) continue;
        for (std::size_t i = 0; i < catalogue.letterCount; ++i) {
            const int c = static_cast<int>(catalogue.letters[i]);
            // A letter the game's font has is left to that font, whose glyphs atlasGlyph() looks
            // up first anyway.
            if (stbtt_FindGlyphIndex(&info_->font, c) == 0 &&
                stbtt_FindGlyphIndex(&face.info.font, c) != 0)
                codePoints.push_back(c);
        }
    }
    setHeight(kAtlasHeightWithLanguage);
    const std::size_t top = static_cast<std::size_t>(kAtlasHeight) * kAtlasSize;
    // setHeight() does nothing when the last language had the tall atlas too, so that language's
    // letters are wiped here. This comes before the return for an empty list, where the packer
    // would not clear them.
    std::fill(pixels_.begin() + static_cast<long>(top), pixels_.end(), std::uint8_t{0});
    if (codePoints.empty()) return true;
    std::vector<stbtt_packedchar> packed(codePoints.size());
    stbtt_pack_range range{};
    // STBTT_POINT_SIZE makes stb read the size as pixels per em, not from ascent to descent. Fonts
    // differ in how much line they put around the em, so matching line heights would give letters
    // of unequal size. With emPerLine_ 0.8 the em is 51.2 pixels, as in the game's font.
    range.font_size = STBTT_POINT_SIZE(kBakeLineHeight * emPerLine_);
    range.array_of_unicode_codepoints = codePoints.data();
    range.num_chars = static_cast<int>(codePoints.size());
    range.chardata_for_range = packed.data();
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels_.data() + top, kAtlasSize,
                         kAtlasHeightWithLanguage - kAtlasHeight, kAtlasSize, 1, nullptr))
        return false;
    stbtt_PackSetOversampling(&pack, kLanguageOversample, kLanguageOversample);
    const bool ok = stbtt_PackFontRanges(&pack, face.data, 0, &range, 1) != 0;
    stbtt_PackEnd(&pack);
    if (!ok) return false;
    // As in packOthers(), the rows were counted from the top of this part: 2048 / 4096 = 0.5 moves
    // them below the translations' square.
    const float below = static_cast<float>(kAtlasHeight) / kAtlasHeightWithLanguage;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        float x = 0, y = 0;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasHeightWithLanguage,
                            static_cast<int>(i), &x, &y, &q, 0);
        languageGlyphs_[static_cast<char32_t>(codePoints[i])] = {
            q.x0, q.y0, q.x1, q.y1, q.s0, q.t0 + below, q.s1, q.t1 + below, x};
    }
    return true;
}

// The reference points into the atlas's own tables, so it is good until the next build or change
// of language. The search ends at '?', which is in the ASCII table, so there is a glyph for any
// character.
const FontAtlas::Glyph& FontAtlas::atlasGlyph(char32_t ch, bool padlockForH) const {
    if (padlockForH && ch == 'h') return padlock_;
    if (ch >= kFirstChar && ch < kFirstChar + kCharCount)
        return ascii_[static_cast<std::size_t>(ch - kFirstChar)];
    const auto other = others_.find(ch);
    if (other != others_.end()) return other->second;
    const auto language = languageGlyphs_.find(ch);
    if (language != languageGlyphs_.end()) return language->second;
    const auto replacement = others_.find(kReplacement);
    if (replacement != others_.end()) return replacement->second;
    return ascii_[static_cast<std::size_t>(kFallback - kFirstChar)];
}

// Adds up the advances in baked pixels, without kerning, and scales the sum once at the end.
// layout() steps its pen by the same advances, which is what makes its centring exact. The loop
// relies on nextCodePoint() to move `at` forward.
float FontAtlas::textWidth(const std::string& text, float lineHeight, bool padlockForH) const {
    float w = 0;
    for (std::size_t at = 0; at < text.size();)
        w += atlasGlyph(nextCodePoint(text, at), padlockForH).advance;
    return w * lineHeight / kBakeLineHeight;
}

void FontAtlas::layout(std::vector<QuadVertex>& out, const std::string& text, Vec2 centre, float z,
                       float lineHeight, bool yUp, bool padlockForH) const {
    if (!ready_) return;
    const float k = lineHeight / kBakeLineHeight;
    const float sign = yUp ? -1.0f : 1.0f;  // baked glyphs grow downwards
    float penX = centre.x - textWidth(text, lineHeight, padlockForH) * 0.5f;
    // Puts the baseline half a capital's height below the centre, whichever way y grows. With
    // capHeight_ 46 and a line height of 32, k is 0.5 and the baseline lies 11.5 from the centre:
    // added where y grows down, subtracted where it grows up.
    const float baseline = centre.y + sign * capHeight_ * k * 0.5f;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph& g = atlasGlyph(nextCodePoint(text, at), padlockForH);
        // A glyph without width adds no quad, yet the pen still moves on by its advance.
        if (g.x1 > g.x0)
            addQuad(out, penX + g.x0 * k, baseline + sign * g.y0 * k, penX + g.x1 * k,
                    baseline + sign * g.y1 * k, z, g.s0, g.t0, g.s1, g.t1);
        penX += g.advance * k;
    }
}

// The pointer belongs to the atlas and lasts until its faces are replaced. When no font has the
// character the game's font is returned, so glyph() and advance() pass the character through
// drawable() first.
std::pair<const FontAtlas::FontInfo*, float> FontAtlas::faceFor(int codepoint,
                                                                float lineHeight) const {
    if (stbtt_FindGlyphIndex(&info_->font, codepoint) == 0) {
        const LanguageFace* face = languageFace(Language::current());
        if (!face || stbtt_FindGlyphIndex(&face->info.font, codepoint) == 0) {
            // Dropped when the current language's font lacks the character too; the loop then
            // takes the first face in `languages_` that has it.
            face = nullptr;
            for (const auto& other : languages_)
                if (!face && stbtt_FindGlyphIndex(&other->info.font, codepoint) != 0)
                    face = other.get();
        }
        // Scaled by em, as packLanguage() does, so that letters painted into images match the size
        // of those in the atlas.
        if (face)
            return {&face->info,
                    stbtt_ScaleForMappingEmToPixels(&face->info.font, lineHeight * emPerLine_)};
    }
    return {info_.get(), stbtt_ScaleForPixelHeight(&info_->font, lineHeight)};
}

int FontAtlas::drawable(int codepoint) const {
    if (stbtt_FindGlyphIndex(&info_->font, codepoint) != 0) return codepoint;
    for (const auto& face : languages_)
        if (stbtt_FindGlyphIndex(&face->info.font, codepoint) != 0) return codepoint;
    return stbtt_FindGlyphIndex(&info_->font, kReplacement) != 0 ? kReplacement : kFallback;
}

GlyphImage FontAtlas::glyph(int codepoint, float lineHeight) const {
    GlyphImage image;
    if (!ready_) return image;
    // Replaced before the font is chosen, so that font and character belong together. advance()
    // does it again below with the same result, since drawable() returns its own results
    // unchanged.
    codepoint = drawable(codepoint);
    const auto [face, scale] = faceFor(codepoint, lineHeight);
    // Rendered from the outline at the wanted size and not copied from the atlas, so it works
    // after releasePixels() too.
    unsigned char* bitmap = stbtt_GetCodepointBitmap(
        &face->font, scale, scale, codepoint, &image.width, &image.height, &image.left, &image.top);
    // stb returns null for a glyph with no outline, such as a space. The size is then set to zero
    // to agree with the empty coverage, while the advance is still filled in.
    if (bitmap) {
        image.coverage.assign(bitmap, bitmap + image.width * image.height);
        stbtt_FreeBitmap(bitmap, nullptr);
    } else {
        image.width = image.height = 0;
    }
    image.advance = advance(codepoint, lineHeight);
    return image;
}

float FontAtlas::advance(int codepoint, float lineHeight) const {
    if (!ready_) return 0;
    codepoint = drawable(codepoint);
    const auto [face, scale] = faceFor(codepoint, lineHeight);
    int advanceWidth = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->font, codepoint, &advanceWidth, &bearing);
    return static_cast<float>(advanceWidth) * scale;
}
