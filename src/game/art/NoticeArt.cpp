// The notice card: the help screens' light card, wider than high, a round amber badge with an
// exclamation mark, the message in lines, and how to go on.
#include <string>

#include "engine/Translate.h"
#include "game/art/GameArt.h"

namespace {

constexpr float kWidth = kNoticeCardWidth;
constexpr float kHeight = kNoticeCardHeight;
constexpr float kCardMargin = 36;
constexpr float kCardRadius = 56;
constexpr float kShadowDrop = 10;
constexpr Color kShadow{0, 0, 0, 0.18f};
constexpr Color kCard = kCardPaper;
constexpr Color kBadge{1, 184 / 255.0f, 20 / 255.0f, 1};  // the colour of a level still to play
constexpr Color kMark{1, 1, 1, 1};
constexpr Color kText = kCardText;
constexpr Color kHint = kCardHint;
constexpr float kBadgeY = 122;
constexpr float kBadgeRadius = 46;
constexpr float kTextTop = kNoticeTextTop;
constexpr float kHintY = kNoticeHintY;

void badge(ArtCanvas& c) {
    const Vec2 centre{kWidth * 0.5f, kBadgeY};
    c.disc(centre, kBadgeRadius, kBadge);
    c.line({centre.x, centre.y - 24}, {centre.x, centre.y + 6}, 12, kMark);
    c.disc({centre.x, centre.y + 25}, 7, kMark);
}

}  // namespace

void paintNoticeCard(Texture& texture, const GlyphSource* font, const std::string& text) {
    ArtCanvas c(static_cast<int>(kWidth), static_cast<int>(kHeight));
    c.roundedBox({kCardMargin, kCardMargin + kShadowDrop},
                 {kWidth - kCardMargin, kHeight - kCardMargin + kShadowDrop}, kCardRadius, kShadow);
    c.roundedBox({kCardMargin, kCardMargin}, {kWidth - kCardMargin, kHeight - kCardMargin},
                 kCardRadius, kCard);
    badge(c);
    if (font) {
        c.lines(*font, fitText(*font, TextPlace::NoticeText, text), {kWidth * 0.5f, kTextTop},
                kText);
        const std::string hint = tr("Tap or press a key to continue");
        c.text(*font, hint, {kWidth * 0.5f, kHintY},
               fitText(*font, TextPlace::NoticeHint, hint).lineHeight, kHint);
    }
    c.toTexture(texture);
}
