// How much the game moves things: as it always has, or, for a player who asks for less motion,
// with cuts in place of the slides and glides, the elastic menu, the hop and the shake. The
// times things take stay as they are either way; only what moves during them stands still.
#pragma once

class Prefs;

class Motion {
public:
    // The stored setting: 1 is less motion; anything else, or none, is the full motion.
    static constexpr const char* kKey = "reduced_motion";

    // The store the setting lives in; none leaves only `asked`.
    Prefs* prefs = nullptr;
    // Less motion for this run whatever is stored: the page's `prefers-reduced-motion`, or the
    // window's --reduced-motion.
    bool asked = false;

    bool reduced() const;
    bool stored() const;
    // Turns the stored setting over; returns the new one.
    bool toggleStored();

    // A glide's share of the remaining way for this frame: all of it when reduced.
    float glideShare(float share) const { return reduced() ? 1 : share; }
    // A board's offset in a hop or a shake: none when reduced.
    float offset(float amount) const { return reduced() ? 0 : amount; }
    // How far up the menu has come at `t` (0 to 1) of its opening: there at once when reduced.
    float menuRise(float t) const;
};
