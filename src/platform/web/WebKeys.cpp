// The page's keys, as on the desktop: Esc menu (or letting go of a stripe drawn by keys), P/N
// and PageUp/PageDown previous/next level, M sound, C paint marks, Ctrl+Z or Z undo, Ctrl+Y,
// Ctrl+Shift+Z or Y redo, R restart, H hint, the arrows and Space/Enter for the cursor and the
// menu focus, Home/End in the menu.
#include "platform/web/WebKeys.h"

#include <cctype>
#include <utility>

namespace {

std::optional<GameKey> plainKey(const std::string& key) {
    static const std::pair<const char*, GameKey> kNamed[] = {
        {"Escape", GameKey::Menu},       {"PageUp", GameKey::PageUp},
        {"PageDown", GameKey::PageDown}, {"Home", GameKey::Home},
        {"End", GameKey::End},           {"ArrowLeft", GameKey::Left},
        {"ArrowRight", GameKey::Right},  {"ArrowUp", GameKey::Up},
        {"ArrowDown", GameKey::Down},    {" ", GameKey::Select},
        {"Enter", GameKey::Select},
    };
    for (const auto& [name, gameKey] : kNamed)
        if (key == name) return gameKey;
    if (key.size() != 1) return std::nullopt;
    switch (std::tolower(static_cast<unsigned char>(key[0]))) {
        case 'p':
            return GameKey::Previous;
        case 'n':
            return GameKey::Next;
        case 'm':
            return GameKey::SoundToggle;
        case 'c':
            return GameKey::PaintMarksToggle;
        case 'z':
            return GameKey::Undo;
        case 'y':
            return GameKey::Redo;
        case 'r':
            return GameKey::Restart;
        case 'h':
            return GameKey::Hint;
        default:
            return std::nullopt;
    }
}

bool isArrow(GameKey key) {
    return key == GameKey::Left || key == GameKey::Right || key == GameKey::Up ||
           key == GameKey::Down;
}

}  // namespace

std::optional<WebKeyAction> webKeyAction(const WebKeyPress& press) {
    // Alt and Meta combinations are the browser's and the system's.
    if (press.alt || press.meta) return std::nullopt;
    std::optional<GameKey> key;
    if (press.ctrl) {
        // Of the Ctrl keys only undo and redo are the game's.
        const std::string& k = press.key;
        if (k == "z" || k == "Z")
            key = press.shift ? GameKey::Redo : GameKey::Undo;
        else if (k == "y" || k == "Y")
            key = GameKey::Redo;
        else
            return std::nullopt;
    } else {
        key = plainKey(press.key);
        if (!key) return std::nullopt;
    }
    // Held arrows repeat, so the cursor runs on; the other keys act once a press.
    return WebKeyAction{*key, !press.repeat || isArrow(*key)};
}
