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
#include "game/ui/GameScreen.h"
#include "rules/Phrase.h"

class ScreenStack;
struct Services;

class Notices : public GameScreen {
public:
    explicit Notices(Services& services);

    // The stack the cards show on, once the game is on the scene; a card waiting then shows.
    void attach(ScreenStack& screens);

    // The card's image size in pixels.
    static constexpr int kCardWidth = kNoticeCardWidth;
    static constexpr int kCardHeight = kNoticeCardHeight;

    // Paints a card saying the text into a Texture of the card's size; unset in runs that draw
    // nothing, where a card is its rectangle and its text alone.
    std::function<void(Texture&, const std::string&)> painter;

    // A card saying `text`, after the ones waiting; a text shown before in this run is not shown
    // again. It is logged in English and shown in the language chosen when it is drawn, so a
    // card on screen follows a change of language at once.
    void post(const Phrase& text);
    // The same, but shown again when shown before and gone: news of something that can happen
    // again (a file that could not be fetched). Not while the same card shows or waits.
    void postAgain(const Phrase& text);
    bool showing() const { return shown_ < cards_.size(); }
    // The text of the card on screen in the language shown; empty when none shows.
    std::string text() const;
    // The card on screen goes, and the next one waiting comes.
    void dismiss();

    // After every frame's GUI pass: a store that set a damaged file aside or says it will not
    // keep what is set gets its card.
    void watchStore();
    // Where the card is in GUI units, when one shows.
    std::optional<Rect> rect() const;

    // Over everything, the screen under it dimmed.
    const char* name() const override { return "notice"; }
    bool overGame() const override { return true; }
    int layer() const override { return kLayer; }
    static constexpr int kLayer = 2;
    void layOut(Layout& layout, const LayoutUnits& units) override;
    // Any press takes the card away, and the touch is its own.
    bool pressed(const std::string& on) override;
    std::string announcement(const Layout& /*layout*/) const override { return text(); }

private:
    struct Card {
        Phrase text;
    };

    void cameOnScreen();
    // The image of the card on screen, painted again when its text in the language shown is
    // not what it was painted with.
    const Texture* image();

    Services& services_;
    ScreenStack* screens_ = nullptr;
    // Every card of the run, in order; those before `shown_` were dismissed. They stay, so no
    // card's image ever takes the address of another's that a renderer may still hold.
    std::deque<Card> cards_;
    std::size_t shown_ = 0;
    // Every image painted this run; a renderer may still hold any of their addresses.
    std::deque<Texture> images_;
    std::string painted_;  // the text the last image says
    Texture dim_;          // laid over the screen under the card
};

// Text from outside (a pasted code) as a card shows it: controls as blanks, cut after `limit`
// characters with "…".
std::string noticeText(const std::string& text, std::size_t limit);
