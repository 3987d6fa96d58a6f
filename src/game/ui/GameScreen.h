// What every screen over the game is: it opens and closes, steps, lays itself out (only when
// its size, the language or what it shows changed), draws its GUI from that layout, takes the
// keys and taps meant for it, says what a screen reader announces, and says whether it stands
// still. The game keeps them on one stack (ScreenStack); only the top one takes input.
#pragma once

#include <cstdint>
#include <string>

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

    // What it shows, as a number that changes whenever that does (changed()).
    std::uint64_t content() const { return content_; }

protected:
    // What it shows changed: it is laid out and drawn again, and the game does not sleep
    // before it is.
    void changed() { ++content_; }

private:
    std::uint64_t content_ = 0;
};
