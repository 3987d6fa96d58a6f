// The panel cards and pill buttons: the notice card's light card, dark text, amber buttons.
#include "game/art/PanelArt.h"

#include "game/art/ArtCanvas.h"
#include "game/art/GameArt.h"

namespace {

constexpr float kWidth = kPanelWidth;
constexpr float kHeight = kPanelHeight;
constexpr float kMargin = 36;
constexpr float kRadius = 56;
constexpr float kShadowDrop = 10;
constexpr Color kShadow{0, 0, 0, 0.18f};
constexpr Color kCard = kCardPaper;
constexpr Color kTitle = kCardText;
constexpr Color kLine{0.30f, 0.31f, 0.35f, 1};
// The colour of a level still to play, with dark text on it (white on it reads poorly).
constexpr Color kButton{1, 184 / 255.0f, 20 / 255.0f, 1};
constexpr Color kButtonText{0.13f, 0.12f, 0.10f, 1};
constexpr float kTitleY = 120;
constexpr float kTitleLine = 64;
constexpr float kLinesTop = 180;
constexpr float kLineHeight = 46;
constexpr float kLineGap = 12;
// 640 - 36 - 40 - 100 = 464, so the buttons end at 564, 40 pixels above the card's lower edge at
// 604.
constexpr float kButtonTop = kHeight - kMargin - 40 - 100;
constexpr float kButtonHeight = 100;
constexpr float kButtonGap = 40;
constexpr float kButtonSide = 100;  // from the card's edge
constexpr float kButtonLabel = 48;
constexpr float kPillLabel = 34;
constexpr float kFieldTop = 170, kFieldHeight = 110, kFieldSide = 150;
constexpr float kFieldText = 76;
constexpr float kFieldBorder = 4;
constexpr Color kFieldEdge{0.54f, 0.55f, 0.59f, 1};
constexpr Color kFieldFill{1, 1, 1, 1};

// A corner radius of half the height makes both ends semicircles, provided the box is at least as
// wide as it is high.
void pillShape(ArtCanvas& c, Rect box, Color color) {
    c.roundedBox({box.x, box.y}, {box.x + box.width, box.y + box.height}, box.height / 2, color);
}

}  // namespace

// The order follows the card from top to bottom. The field counts only when hasField is set, even
// if it holds text. An empty title leaves no line break at the start, but an empty entry after
// other words leaves a blank line.
std::string panelWords(const PanelText& text) {
    std::string out = text.title;
    auto line = [&out](const std::string& words) {
        out.append(out.empty() ? "" : "\n").append(words);
    };
    if (text.hasField) line(text.field);
    for (const std::string& l : text.lines) line(l);
    for (const std::string& b : text.buttons) line(b);
    return out;
}

// The buttons share the 752 pixels from x = 136 to 888. With two, each is (752 - 40) / 2 = 356
// wide, at 136 and 532. A count below one is treated as one, which avoids dividing by zero; index
// is not checked against count.
Rect panelButtonBox(int index, int count) {
    const float left = kMargin + kButtonSide, right = kWidth - kMargin - kButtonSide;
    const float n = static_cast<float>(count < 1 ? 1 : count);
    const float width = (right - left - kButtonGap * (n - 1)) / n;
    return Rect{left + static_cast<float>(index) * (width + kButtonGap), kButtonTop, width,
                kButtonHeight};
}

void paintPanel(Texture& texture, const GlyphSource* font, const PanelText& text) {
    ArtCanvas c(kPanelWidth, kPanelHeight);
    // Later shapes cover earlier ones, so the shadow comes before the card and shows only below
    // its edge.
    c.roundedBox({kMargin, kMargin + kShadowDrop},
                 {kWidth - kMargin, kHeight - kMargin + kShadowDrop}, kRadius, kShadow);
    c.roundedBox({kMargin, kMargin}, {kWidth - kMargin, kHeight - kMargin}, kRadius, kCard);
    const int count = static_cast<int>(text.buttons.size());
    for (int i = 0; i < count; ++i) pillShape(c, panelButtonBox(i, count), kButton);
    const float fieldBottom = kFieldTop + kFieldHeight;
    if (text.hasField) {
        // The border is the rim of the larger box left showing around the fill; the inner radius
        // is 20 - 4 = 16, which keeps the rim even at the corners.
        c.roundedBox({kFieldSide, kFieldTop}, {kWidth - kFieldSide, fieldBottom}, 20, kFieldEdge);
        c.roundedBox({kFieldSide + kFieldBorder, kFieldTop + kFieldBorder},
                     {kWidth - kFieldSide - kFieldBorder, fieldBottom - kFieldBorder}, 16,
                     kFieldFill);
    }
    if (font) {
        c.text(*font, text.title, {kWidth * 0.5f, kTitleY}, kTitleLine, kTitle);
        if (text.hasField)
            c.text(*font, text.field, {kWidth * 0.5f, kFieldTop + kFieldHeight * 0.5f}, kFieldText,
                   kTitle);
        // Lines start at 280 + 24 = 304 under a field, otherwise at 180, and advance 58 pixels
        // each. Above the buttons at 464 there is room for five lines without a field and two with
        // one.
        float y = text.hasField ? fieldBottom + kLineGap * 2 : kLinesTop;
        for (const std::string& line : text.lines) {
            c.text(*font, line, {kWidth * 0.5f, y + kLineHeight * 0.5f}, kLineHeight, kLine);
            y += kLineHeight + kLineGap;
        }
        // Labels take their boxes from the same function as the pills drawn earlier, so both move
        // together when the layout changes.
        for (int i = 0; i < count; ++i) {
            const Rect box = panelButtonBox(i, count);
            c.text(*font, text.buttons[static_cast<std::size_t>(i)],
                   {box.x + box.width * 0.5f, box.y + box.height * 0.5f}, kButtonLabel,
                   kButtonText);
        }
    }
    c.toTexture(texture);
}

void paintPill(Texture& texture, const GlyphSource* font, const std::string& label) {
    ArtCanvas c(kPillWidth, kPillHeight);
    constexpr float kInset = 4;
    // The inset leaves a 280 x 88 pill with a clear rim inside the 288 x 96 image.
    pillShape(c, {kInset, kInset, kPillWidth - 2 * kInset, kPillHeight - 2 * kInset}, kButton);
    if (font)
        c.text(*font, label, {kPillWidth * 0.5f, kPillHeight * 0.5f}, kPillLabel, kButtonText);
    c.toTexture(texture);
}
