// What a front end does with a generated level's code: shares or copies it, reads the
// clipboard, opens its own code entry. A front end leaves a hook unset where it has no such
// thing (the headless runs have no clipboard and no page).
#pragma once

#include <functional>
#include <string>

struct LevelLinks {
    enum class Outcome { Shared, Copied, Failed };
    // The page hands a link to the level to the browser's share sheet where it offers one and
    // copies the link otherwise; the window copies the code. Unset: nothing is copied.
    std::function<Outcome(const std::string& code)> share;
    // Whether share() passes on a link (the page's address with the code) or the code alone.
    bool sharesLink = false;
    // The clipboard's text, for pasting into the code entry.
    std::function<std::string()> paste;
    // The page's own text field over the canvas; unset, the game's own entry takes typed keys.
    std::function<void()> openEntry;
};
