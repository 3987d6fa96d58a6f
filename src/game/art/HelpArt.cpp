// The help screens: a small board picture above a short text, on a light card.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/Translate.h"
#include "game/art/Colours.h"
#include "game/art/GameArt.h"
#include "game/art/TextFit.h"
#include "rules/Pixel.h"

namespace {

constexpr int kHelpSize = kHelpImageSize;
constexpr float kCardMargin = 36;
constexpr float kCardRadius = 56;
constexpr Color kCard{kCardPaper.r, kCardPaper.g, kCardPaper.b, 0.97f};
constexpr Color kBoard{0.19f, 0.30f, 0.47f, 1};
constexpr Color kEmptyDot{0.60f, 0.63f, 0.67f, 1};
constexpr Color kText = kCardText;
constexpr Color kHint = kCardHint;
constexpr Color kPointer{1, 1, 1, 0.9f};
constexpr Color kGood{0.20f, 0.70f, 0.35f, 1};
constexpr Color kBad{0.85f, 0.22f, 0.20f, 1};
constexpr float kCell = 150;   // picture pixels between cell centres
constexpr float kDot = 56;     // colour dot radius
constexpr float kEmpty = 9;    // empty cell marker radius
constexpr float kStripe = 76;  // stripe width

Color paint(const RYB& ryb) { return paintColor(ryb); }
const RYB kRed{1, 0, 0}, kYellow{0, 1, 0}, kBlue{0, 0, 1};

// Board cell (column, row) of a picture whose top-left cell centre is at `origin`.
Vec2 cell(Vec2 origin, float column, float row) {
    return {origin.x + column * kCell, origin.y + row * kCell};
}

void stripe(ArtCanvas& c, Vec2 a, Vec2 b, Color color) {
    // Square ends, as on the board.
    float h = kStripe * 0.5f;
    if (std::fabs(a.y - b.y) < 0.5f)
        c.roundedBox({std::min(a.x, b.x), a.y - h}, {std::max(a.x, b.x), a.y + h}, 0, color);
    else
        c.roundedBox({a.x - h, std::min(a.y, b.y)}, {a.x + h, std::max(a.y, b.y)}, 0, color);
}

void boardTile(ArtCanvas& c, Vec2 topLeft, Vec2 bottomRight) {
    c.roundedBox(topLeft, bottomRight, 40, kBoard);
}

void pointer(ArtCanvas& c, Vec2 at) {
    c.disc(at, 34, {1, 1, 1, 0.35f});
    c.ring(at, 34, 7, kPointer);
}

void tick(ArtCanvas& c, Vec2 at) {
    c.disc(at, 40, kGood);
    c.line({at.x - 18, at.y + 1}, {at.x - 4, at.y + 15}, 10, {1, 1, 1, 1});
    c.line({at.x - 4, at.y + 15}, {at.x + 20, at.y - 14}, 10, {1, 1, 1, 1});
}

void cross(ArtCanvas& c, Vec2 at) {
    c.disc(at, 40, kBad);
    c.line({at.x - 15, at.y - 15}, {at.x + 15, at.y + 15}, 10, {1, 1, 1, 1});
    c.line({at.x + 15, at.y - 15}, {at.x - 15, at.y + 15}, 10, {1, 1, 1, 1});
}

ArtCanvas card() {
    ArtCanvas c(kHelpSize, kHelpSize);
    c.roundedBox({kCardMargin, kCardMargin}, {kHelpSize - kCardMargin, kHelpSize - kCardMargin},
                 kCardRadius, kCard);
    return c;
}

void caption(ArtCanvas& c, const GlyphSource* font, const std::string& text,
             TextPlace place = TextPlace::HelpCaption) {
    if (!font) return;
    c.lines(*font, fitText(*font, place, text), {kHelpSize * 0.5f, kHelpCaptionTop}, kText);
    const std::string hint = tr("Tap to continue");
    c.text(*font, hint, {kHelpSize * 0.5f, kHelpHintY},
           fitText(*font, TextPlace::HelpHint, hint).lineHeight, kHint);
}

// The play screen's undo, restart and hint, each its button's symbol on a small badge and its
// name, with its key where the keyboard is used, in a row under the text: this help shows after
// a first wrong stripe, when they help most.
void playControls(ArtCanvas& c, const GlyphSource* font, const HelpKeys* keys) {
    constexpr float kRowY = kHelpControlsY;
    constexpr float kBadge = 30;
    constexpr float kGap = 12;
    constexpr float kSpacing = kHelpControlSpacing;
    struct Shown {
        PlaySymbol symbol;
        const std::string* key;
        const char* name;
    };
    const Shown shown[] = {{PlaySymbol::Undo, keys ? &keys->undo : nullptr, N_("Undo")},
                           {PlaySymbol::Restart, keys ? &keys->restart : nullptr, N_("Restart")},
                           {PlaySymbol::Hint, keys ? &keys->hint : nullptr, N_("Hint")}};
    float x = kHelpSize * 0.5f - kSpacing;
    for (const auto& [symbol, key, name] : shown) {
        const std::string label = key ? std::string(tr(name)) + " " + *key : tr(name);
        const float line = font ? fitText(*font, TextPlace::HelpControl, label).lineHeight : 0;
        const float width = font ? c.textWidth(*font, label, line) : 0;
        // The badge and its label centred together on x.
        const float left = x - (2 * kBadge + kGap + width) * 0.5f;
        const Vec2 centre{left + kBadge, kRowY};
        c.disc(centre, kBadge, kBoard);
        paintPlaySymbol(c, symbol, centre, 2 * kBadge);
        if (font)
            c.text(*font, label, {left + 2 * kBadge + kGap + width * 0.5f, kRowY}, line, kText);
        x += kSpacing;
    }
}

// Press on a dot and drag to the next dot of its row.
void paintHowToDraw(Texture& texture, const GlyphSource* font) {
    ArtCanvas c = card();
    boardTile(c, {112, 150}, {912, 470});
    Vec2 o{187, 310};
    for (float col : {1.0f, 2.0f}) c.disc(cell(o, col, 0), kEmpty, kEmptyDot);
    stripe(c, cell(o, 0, 0), cell(o, 2.35f, 0), paint(kRed));
    c.disc(cell(o, 0, 0), kDot, paint(kRed));
    c.disc(cell(o, 4, 0), kDot, paint(kRed));
    c.disc(cell(o, 3, 0), kEmpty, kEmptyDot);
    pointer(c, cell(o, 2.35f, 0));
    // The way still to go.
    for (float col : {2.75f, 3.0f, 3.25f}) c.disc(cell(o, col, -0.62f), 6, {1, 1, 1, 0.8f});
    c.line(cell(o, 3.25f, -0.62f), {cell(o, 3.25f, -0.62f).x - 14, cell(o, 3.25f, -0.62f).y - 12},
           5, {1, 1, 1, 0.8f});
    c.line(cell(o, 3.25f, -0.62f), {cell(o, 3.25f, -0.62f).x - 14, cell(o, 3.25f, -0.62f).y + 12},
           5, {1, 1, 1, 0.8f});
    caption(c, font, tr("Press on a dot and drag along its row or column to the next dot."));
    c.toTexture(texture);
}

// A blue stripe crossing a yellow one turns green there and carries green on.
void paintStripesMix(Texture& texture, const GlyphSource* font) {
    ArtCanvas c = card();
    boardTile(c, {262, 84}, {762, 584});
    Vec2 o{362, 184};
    const RYB green = Pixel::mixTwoColors(kYellow, kBlue);
    stripe(c, cell(o, 0, 1), cell(o, 2, 1), paint(kYellow));
    stripe(c, cell(o, 1, 0), cell(o, 1, 0.5f), paint(kBlue));
    stripe(c, cell(o, 1, 0.5f), cell(o, 1, 2), paint(green));
    c.disc(cell(o, 0, 1), kDot, paint(kYellow));
    c.disc(cell(o, 2, 1), kDot, paint(kYellow));
    c.disc(cell(o, 1, 0), kDot, paint(kBlue));
    c.disc(cell(o, 1, 2), kDot, paint(green));
    for (auto [col, row] : {std::pair{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}, {2.0f, 2.0f}})
        c.disc(cell(o, col, row), kEmpty, kEmptyDot);
    if (font) {
        c.text(*font, "1", {cell(o, 0.5f, 1.5f).x - 10, cell(o, 0.5f, 1.5f).y - 20}, 56,
               {1, 1, 1, 0.9f});
        c.text(*font, "2", {cell(o, 1.5f, 0.5f).x - 20, cell(o, 1.5f, 0.5f).y - 10}, 56,
               {1, 1, 1, 0.9f});
    }
    caption(c, font, tr("Stripes mix where they cross and the mix flows on, so order matters."));
    c.toTexture(texture);
}

// The colour that arrives must match the far dot.
void paintMatchTheDot(Texture& texture, const GlyphSource* font, const HelpKeys* keys) {
    ArtCanvas c = card();
    boardTile(c, {112, 110}, {912, 560});
    Vec2 o{212, 225};
    const RYB orange = Pixel::mixTwoColors(kRed, kYellow);
    // Row 0: red crossing an earlier yellow stripe arrives orange at an orange dot.
    stripe(c, cell(o, 1, -0.6f), cell(o, 1, 0.6f), paint(kYellow));
    stripe(c, cell(o, 0, 0), cell(o, 0.5f, 0), paint(kRed));
    stripe(c, cell(o, 0.5f, 0), cell(o, 3, 0), paint(orange));
    c.disc(cell(o, 0, 0), kDot, paint(kRed));
    c.disc(cell(o, 3, 0), kDot, paint(orange));
    c.disc(cell(o, 2, 0), kEmpty, kEmptyDot);
    tick(c, {cell(o, 3, 0).x + 90, cell(o, 3, 0).y - 60});
    // Row 1: red arrives red at a blue dot.
    stripe(c, cell(o, 0, 1.45f), cell(o, 3, 1.45f), paint(kRed));
    c.disc(cell(o, 0, 1.45f), kDot, paint(kRed));
    c.disc(cell(o, 3, 1.45f), kDot, paint(kBlue));
    for (float col : {1.0f, 2.0f}) c.disc(cell(o, col, 1.45f), kEmpty, kEmptyDot);
    cross(c, {cell(o, 3, 1.45f).x + 90, cell(o, 3, 1.45f).y - 60});
    caption(c, font, tr("A stripe stays only if the colour arriving matches the far dot."),
            TextPlace::HelpCaptionAboveControls);
    playControls(c, font, keys);
    c.toTexture(texture);
}

}  // namespace

void paintHelpScreens(GameAssets& a, const GlyphSource* font, const HelpKeys& keys) {
    using Painter = std::function<void(Texture&, const GlyphSource*)>;
    const std::pair<Texture*, Painter> screens[] = {
        {&a.help1, paintHowToDraw},
        {&a.help2, paintStripesMix},
        {&a.help3, [keys](Texture& t, const GlyphSource* f) { paintMatchTheDot(t, f, &keys); }},
        {&a.help3NoKeys,
         [](Texture& t, const GlyphSource* f) { paintMatchTheDot(t, f, nullptr); }}};
    for (const auto& [texture, painter] : screens) {
        texture->width = texture->height = kHelpSize;
        texture->paint = [painter = painter, font](Texture& into) { painter(into, font); };
        texture->letGoWhenHidden = true;
    }
}
