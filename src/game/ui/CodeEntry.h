// The game's own field for typing a level code (the window and the replays; the page has an
// input of its own): a card on the stack of screens over the menu showing what was typed, with
// Open and Cancel; a press outside it closes it.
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
#include "game/ui/GameScreen.h"

class ScreenStack;
struct Services;

class CodeEntry : public GameScreen {
public:
    explicit CodeEntry(Services& services) : services_(services) {}

    // Past any full-level code the editor makes (a whole 9 x 9 level), so that a pasted one is
    // never cut short; what is kept beyond a real code says what is wrong when opened.
    static constexpr std::size_t kMaxTyped = 400;
    // A long code shows its last symbols, after an ellipsis, so that it stays readable.
    static constexpr std::size_t kShownTail = 11;

    std::function<void(Texture&, const PanelText&)> painter;

    // The stack it shows on, and what a tap on its buttons does ("entry-open", "entry-cancel");
    // given once the game is on the scene.
    void attach(ScreenStack& screens, std::function<void(const std::string&)> pressButton);

    bool isOpen() const { return open_; }
    void open();
    void leave();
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
    Action keyChord(const KeyChord& chord);

    std::optional<Rect> rect() const;
    // "entry-open" or "entry-cancel", in GUI units, as painted into the card.
    std::optional<Rect> buttonRect(const std::string& name) const;

    const char* name() const override { return "code-entry"; }
    bool overGame() const override { return true; }
    int layer() const override { return kLayer; }
    static constexpr int kLayer = 1;  // as the solved card, which it takes the place of
    void layOut(Layout& layout, const LayoutUnits& units) override;
    // On the card its own; outside, the entry closes.
    bool pressed(const std::string& on) override;
    bool tap(const std::string& name) override;
    // When it opens its title, hint, buttons and what is typed; then what is typed, as it
    // changes.
    std::string announcement(const Layout& layout) const override;

private:
    void repaint();
    PanelText text(const std::string& field) const;

    Services& services_;
    ScreenStack* screens_ = nullptr;
    std::function<void(const std::string&)> pressButton_;
    bool open_ = false;
    std::uint64_t openedAs_ = 0;  // the content it opened with, said whole
    std::string typed_;
    std::deque<Texture> images_;  // one per text shown, as the solved card keeps them
};
