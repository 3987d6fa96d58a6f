// The notice cards: queued once each, shown one at a time, logged as they come and go.
#include "game/ui/Notices.h"

#include <algorithm>
#include <cstdint>

#include "engine/CleanText.h"
#include "engine/CodePoints.h"
#include "engine/Services.h"
#include "game/art/PhraseText.h"
#include "game/ui/Hud.h"
#include "game/ui/ScreenStack.h"

namespace {

// The card is this share of the screen's width, and at most this many times its height.
constexpr float kWidthShare = 0.9f;
constexpr float kHeightsWide = 1.2f;
constexpr std::uint8_t kDimAlpha = 96;  // of 255: the game shows, quieter, around the card

}  // namespace

// The limit counts code points, not bytes, and the ellipsis comes on top of it. It is added only
// when one more character turns up: with a limit of 3, "abc" stays whole and "abcd" becomes
// "abc…". Control characters, line breaks among them, turn into spaces.
std::string noticeText(const std::string& text, std::size_t limit) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = nextCodePoint(text, at);
        if (characters++ == limit) return out + "\u2026";
        if (isControlCharacter(c))
            out += ' ';
        else if (c == 0xFFFD)
            out += "\uFFFD";
        else
            out.append(text, start, at - start);
    }
    return out;
}

// One black pixel, which layOut stretches over the whole screen.
Notices::Notices(Services& services) : services_(services) {
    dim_.name = "notice-dim";
    dim_.width = dim_.height = 1;
    dim_.rgba = {0, 0, 0, kDimAlpha};
}

// Cards may be posted before there is a stack; one already waiting goes on it now.
void Notices::attach(ScreenStack& screens) {
    screens_ = &screens;
    if (showing()) screens.push(*this);
}

// Looks through dismissed cards too, as they stay in cards_ before shown_, so a text posted this
// way is not shown a second time.
void Notices::post(const Phrase& text) {
    if (text.empty()) return;
    for (const Card& card : cards_)
        if (card.text == text) return;
    const bool wasShowing = showing();
    cards_.push_back({text});
    // A card queued behind another is brought up by dismiss when its turn comes.
    if (!wasShowing) cameOnScreen();
}

void Notices::postAgain(const Phrase& text) {
    if (text.empty()) return;
    // Starts at the card now showing: a dismissed text may come back, but one showing or still
    // waiting is not doubled.
    for (std::size_t i = shown_; i < cards_.size(); ++i)
        if (cards_[i].text == text) return;
    const bool wasShowing = showing();
    cards_.push_back({text});
    if (!wasShowing) cameOnScreen();
}

std::string Notices::text() const {
    return showing() ? shownText(cards_[shown_].text) : std::string();
}

const Texture* Notices::image() {
    const std::string shown = text();
    // The text is compared as shown in the current language, so a language change gives a new
    // texture as well as a new card does. The emptiness check is needed because painted_ may equal
    // the text before anything was made.
    if (images_.empty() || shown != painted_) {
        Texture& t = images_.emplace_back();
        t.name = "notice";
        t.width = kCardWidth;
        t.height = kCardHeight;
        t.letGoWhenHidden = true;
        // The painter and the text are captured by value, so a later paint does not depend on what
        // shows by then.
        if (painter) t.paint = [paint = painter, shown](Texture& into) { paint(into, shown); };
        painted_ = shown;
    }
    return &images_.back();
}

void Notices::dismiss() {
    if (!showing()) return;
    services_.log.info("Notice dismissed");
    // Moves on before asking showing() again. With two cards, the first dismissal brings up the
    // second and the next one takes this screen off the stack.
    ++shown_;
    if (showing())
        cameOnScreen();
    else if (screens_)
        screens_->remove(*this);
}

// Call only while a card is showing, since it reads cards_[shown_]. The log gets the English words
// whatever the player's language.
void Notices::cameOnScreen() {
    services_.log.info("Notice: " + englishText(cards_[shown_].text));
    changed();
    // When one card follows another this is still on the stack, and must not be pushed twice.
    if (screens_ && !screens_->showing(*this)) screens_->push(*this);
}

// Can be called repeatedly: post drops a trouble it has already queued.
void Notices::watchStore() {
    for (const PrefsTrouble& trouble :
         {services_.prefs.setAsideNotice(), services_.prefs.notKept()}) {
        if (trouble.message.empty()) continue;
        std::vector<Phrase> texts;
        for (const std::string& t : trouble.texts) texts.push_back(verbatim(t));
        post(phrase(trouble.message.c_str(), texts, trouble.numbers));
    }
}

// The dim goes in before the card, so that the card lies over it. Leaving early without a rect
// also keeps a zero screen width out of the divisions below.
void Notices::layOut(Layout& layout, const LayoutUnits& /*units*/) {
    const std::optional<Rect> r = rect();
    if (!r) return;
    const Screen& screen = services_.screen;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    LayoutElement dim;
    dim.kind = "image";
    dim.name = dim_.name;
    dim.rect = Rect{0, 0, Hud::kGuiWidth, static_cast<float>(screen.height) / scale};
    dim.image = &dim_;
    dim.container = true;
    layout.add(dim);
    // Laid out again when the language changes, and the card painted again in it.
    LayoutElement card;
    card.kind = "image";
    card.name = "notice";
    card.rect = *r;
    card.image = image();
    card.container = true;
    layout.add(card);
}

// A press anywhere, on the card or the dim around it, dismisses the card and counts as handled.
bool Notices::pressed(const std::string& /*on*/) {
    dismiss();
    return true;
}

std::optional<Rect> Notices::rect() const {
    const Screen& screen = services_.screen;
    if (!showing() || screen.width <= 0 || screen.height <= 0) return std::nullopt;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float scale = w / Hud::kGuiWidth;
    // Worked out in pixels, then turned into GUI units. A 1000 by 2000 screen gives min(900, 2400)
    // = 900 pixels; a 2000 by 1000 one gives min(1800, 1200) = 1200, so the height limits the card
    // on wide screens.
    const float width = std::min(w * kWidthShare, h * kHeightsWide) / scale;
    const float height = width * static_cast<float>(kCardHeight) / static_cast<float>(kCardWidth);
    return Rect{(Hud::kGuiWidth - width) * 0.5f, (h / scale - height) * 0.5f, width, height};
}
