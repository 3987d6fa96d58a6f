// The game's own field for typing a level code (the window and the replays; the page has an
// input of its own): a card over the menu showing what was typed, with Open and Cancel.
// Letters and digits are typed, Backspace erases, Enter opens, Esc closes, Ctrl+V pastes.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/Gui.h"
#include "engine/Keys.h"
#include "game/art/PanelArt.h"

struct Services;

class CodeEntry {
public:
    explicit CodeEntry(Services& services) : services_(services) {}

    // A code's eight symbols; a few more are kept so a mistyped one says what is wrong.
    static constexpr std::size_t kMaxTyped = 12;

    std::function<void(Texture&, const PanelText&)> painter;

    bool isOpen() const { return open_; }
    void open();
    void close();
    const std::string& typed() const { return typed_; }
    // Keeps the letters and digits of `text` (upper case), as far as kMaxTyped.
    void type(const std::string& text);
    void erase();

    // What a key does while the entry is open.
    enum class Action { None, Open, Close, Paste };
    Action key(const KeyChord& chord);

    void afterGuiPass();
    std::optional<Rect> rect() const;
    // "entry-open" or "entry-cancel", in GUI units.
    std::optional<Rect> buttonRect(const std::string& name) const;
    enum class Press { Outside, Card, Open, Cancel };
    Press pressAt(Vec2 gui) const;

private:
    void changed();

    Services& services_;
    bool open_ = false;
    std::string typed_;
    std::deque<Texture> images_;  // one per text shown, as the solved card keeps them
};
