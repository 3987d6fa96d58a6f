// Cards that tell the player what otherwise only the log would: a level code that cannot be
// played, progress the store will not keep. One shows at a time, centred over everything; a tap
// or a key takes it away and does nothing else. Each text shows once a run.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/Gui.h"
#include "game/art/GameArt.h"

struct Services;

class Notices {
public:
    explicit Notices(Services& services);

    // The card's image size in pixels, and how many characters of text it takes at most.
    static constexpr int kCardWidth = kNoticeCardWidth;
    static constexpr int kCardHeight = kNoticeCardHeight;
    static constexpr std::size_t kMaxText = 200;

    // Paints a card saying the text into a Texture of the card's size; unset in runs that draw
    // nothing, where a card is its rectangle and its text alone.
    std::function<void(Texture&, const std::string&)> painter;

    // A card saying `text` (printable ASCII, cut to kMaxText), after the ones waiting; a text
    // shown before in this run is not shown again.
    void post(const std::string& text);
    bool showing() const { return shown_ < cards_.size(); }
    // The text of the card on screen; empty when none shows.
    std::string text() const;
    // The card on screen goes, and the next one waiting comes.
    void dismiss();

    // After every frame's GUI pass: a store that set a damaged file aside or says it will not
    // keep what is set gets its card, and the card on screen is drawn over everything the pass
    // drew.
    void afterGuiPass();
    // Where the card is in GUI units, when one shows.
    std::optional<Rect> rect() const;

private:
    struct Card {
        std::string text;
        Texture texture;
    };

    void cameOnScreen();

    Services& services_;
    // Every card of the run, in order; those before `shown_` were dismissed. They stay, so no
    // card's image ever takes the address of another's that a renderer may still hold.
    std::deque<Card> cards_;
    std::size_t shown_ = 0;
    Texture dim_;  // laid over the screen under the card
};

// `text` as the card's font draws it: printable ASCII, a '?' for each other character, blanks for
// controls, cut at `limit` characters with "...".
std::string noticeText(const std::string& text, std::size_t limit);
