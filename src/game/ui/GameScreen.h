// What every screen over the game is: it opens and closes, steps, lays itself out (only when
// its size, the language or what it shows changed), draws its GUI from that layout, takes the
// keys and taps meant for it, says what a screen reader announces, and says whether it stands
// still. The game keeps them on one stack (ScreenStack); only the top one takes input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Keys.h"
#include "game/ui/Layout.h"

class GameScreen {
public:
    virtual ~GameScreen() = default;

    // Its name in the layout dump and the log ("statistics").
    virtual const char* name() const = 0;
    // It comes on top of the stack, or leaves it.
    virtual void opened() {}
    virtual void closed() {}
    // Each frame while it is on top.
    virtual void step(float /*dt*/) {}
    // Places its elements in `layout` (begun empty) from `units`; their names are what taps and
    // the layout dump name. Called again only after changed(), a resize or a language change.
    virtual void layOut(Layout& layout, const LayoutUnits& units) = 0;
    // A tap on the element `name` (a plate or button of its layout); true when it did
    // something.
    virtual bool tap(const std::string& /*name*/) { return false; }
    // A key while it is on top; true when it took it.
    virtual bool key(GameKey /*key*/) { return false; }
    // The sentence a screen reader says when it opens or changes: by default its title and the
    // words of its other labels, in their order.
    virtual std::string announcement(const Layout& layout) const;
    // False while something on it moves; a change stands still once it has been drawn.
    virtual bool still() const { return true; }

    // A card over the game (a help screen, the solved card, a notice): the game and the screen
    // under it go on running and showing, and it is drawn over them after the frame's GUI pass.
    virtual bool overGame() const { return false; }
    // Where a card lies among the cards: one of a higher layer stays over it, whichever came
    // first.
    virtual int layer() const { return 0; }
    // A press on a card as it comes down: `on` is the element under it that takes taps, else
    // the card's own element under it, else empty (outside the card). True when the touch is the
    // card's and the game sees none of it; a tap on an element reaches tap() when it lifts.
    virtual bool pressed(const std::string& /*on*/) { return true; }

    // What it shows, as a number that changes whenever that does (changed()).
    std::uint64_t content() const { return content_; }

protected:
    // The sentences of `now` not in `before`, joined; with `sayLastAgain`, the last (what an
    // action told) too, even in the same words.
    static std::string newSentences(const std::vector<std::string>& before,
                                    const std::vector<std::string>& now, bool sayLastAgain);

    // What it shows changed: it is laid out and drawn again, and the game does not sleep
    // before it is.
    void changed() { ++content_; }

private:
    std::uint64_t content_ = 0;
};
