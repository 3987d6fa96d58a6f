// The browser's key values as chord names.
#include "platform/web/WebKeys.h"

#include <cctype>
#include <utility>

KeyChord webKeyChord(const WebKeyPress& press) {
    static const std::pair<const char*, const char*> kNamed[] = {
        {"Escape", "escape"},  {"PageUp", "pageup"},  {"PageDown", "pagedown"}, {"Home", "home"},
        {"End", "end"},        {"ArrowLeft", "left"}, {"ArrowRight", "right"},  {"ArrowUp", "up"},
        {"ArrowDown", "down"}, {" ", "space"},        {"Enter", "enter"},       {"Tab", "tab"},
    };
    KeyChord chord;
    chord.ctrl = press.ctrl;
    chord.shift = press.shift;
    chord.alt = press.alt;
    chord.meta = press.meta;
    chord.repeat = press.repeat;
    for (const auto& [value, name] : kNamed)
        if (press.key == value) chord.name = name;
    if (!chord.name.empty()) return chord;
    // Letters and digits as themselves, in lower case; F1 to F12 as "f1".."f12".
    const bool functionKey = press.key.size() >= 2 && press.key[0] == 'F' &&
                             std::isdigit(static_cast<unsigned char>(press.key[1]));
    if (press.key.size() == 1 && std::isalnum(static_cast<unsigned char>(press.key[0])))
        chord.name = std::string(
            1, static_cast<char>(std::tolower(static_cast<unsigned char>(press.key[0]))));
    // Appended, not "f" + ...: GCC 12's release build misreads that as overlapping copies.
    else if (functionKey)
        chord.name.append("f").append(press.key, 1, std::string::npos);
    else
        chord.name.append("(").append(press.key).append(")");  // no control's
    return chord;
}
