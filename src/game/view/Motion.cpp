// The reduced-motion setting and the cuts it makes.
#include "game/view/Motion.h"

#include "engine/Prefs.h"
#include "game/view/Easing.h"

// Reads and flips the stored setting, joins it with the flag for this run, and from the result
// either eases the menu open or shows it fully open.
bool Motion::stored() const { return prefs && prefs->has(kKey) && prefs->get(kKey) == 1; }

bool Motion::reduced() const { return asked || stored(); }

// Flips the stored value alone, so with `asked` set reduced() stays true even when this returns
// false. Without a store nothing is kept, and each call returns true.
bool Motion::toggleStored() {
    const bool on = !stored();
    if (prefs) prefs->set(kKey, on ? 1 : 0);
    return on;
}

// The elastic curve is skipped for every t when reduced, including t = 0, so the menu stands at
// its full height from the first frame.
float Motion::menuRise(float t) const { return reduced() ? 1 : Easing::easeOutElastic(t); }
