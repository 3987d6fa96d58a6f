// The game's own field for typing a level code (the window and the replays; the page has an
// input of its own): a card over the menu showing what was typed, with Open and Cancel.
// It takes both kinds of code the game makes: a level code ("1NB4-KABP", any case, shown in
// capitals with its dash) and a full-level code (16 or more symbols of letters, digits, '-'
// and '_', whose case matters and is kept). Letters (Shift for capitals), digits, '-' and '_'
// are typed, Backspace erases, Enter opens, Esc closes, Ctrl+V pastes.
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

    // Past any full-level code the editor makes (a whole 9 x 9 level), so that a pasted one is
    // never cut short; what is kept beyond a real code says what is wrong when opened.
    static constexpr std::size_t kMaxTyped = 400;
    // A long code shows its last symbols, after an ellipsis, so that it stays readable.
    static constexpr std::size_t kShownTail = 11;

    std::function<void(Texture&, const PanelText&)> painter;

    bool isOpen() const { return open_; }
    void open();
    void close();
    // The symbols as typed, case and dashes kept.
    const std::string& typed() const { return typed_; }
    // What Open hands on: a level code's eight symbols in capitals without dashes; a longer
    // code as typed.
    std::string code() const;
    // Keeps the letters, digits, '-' and '_' of `text`, as far as kMaxTyped.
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
