// Chords written as text and read back.
#include "engine/Keys.h"

#include <cctype>

// Writes a chord with its modifiers in one fixed order and reads such text back with them in any
// order, so "shift+ctrl+z" is read and written again as "ctrl+shift+z". The text carries no
// `repeat` flag.
std::string chordText(const KeyChord& chord) {
    std::string text;
    if (chord.ctrl) text += "ctrl+";
    if (chord.alt) text += "alt+";
    if (chord.meta) text += "meta+";
    if (chord.shift) text += "shift+";
    return text + chord.name;
}

bool parseChord(const std::string& text, KeyChord& chord) {
    // Filled apart from `chord`, which stays untouched when the text is rejected.
    KeyChord read;
    std::string rest = text;
    for (;;) {
        const auto plus = rest.find('+');
        // A lone "+" is no key name here; "ctrl++" neither.
        if (plus == std::string::npos) break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "ctrl")
            read.ctrl = true;
        else if (modifier == "shift")
            read.shift = true;
        else if (modifier == "alt")
            read.alt = true;
        else if (modifier == "meta")
            read.meta = true;
        else
            return false;
        rest = rest.substr(plus + 1);
    }
    // A modifier alone is no key.
    if (rest.empty() || rest == "ctrl" || rest == "shift" || rest == "alt" || rest == "meta")
        return false;
    // Names are lower-case letters and digits only, so "ctrl+Z" is refused rather than taken for
    // "ctrl+z".
    for (char c : rest)
        if (!std::isalnum(static_cast<unsigned char>(c)) ||
            std::isupper(static_cast<unsigned char>(c)))
            return false;
    read.name = rest;
    chord = read;
    return true;
}
