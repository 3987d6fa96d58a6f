// The table of controls.
#include "game/ui/Controls.h"

#include "game/Game.h"

namespace {

bool waiting(const Game& g) { return g.flow.gameState == States::WAITING_INPUT && g.flow.board; }
bool canUndo(const Game& g) { return waiting(g) && g.history.undoDepth() > 0; }
bool canRedo(const Game& g) { return waiting(g) && g.history.redoDepth() > 0; }
bool always(const Game&) { return true; }
bool undo(Game& g) { return g.controls.undo(); }
bool redo(Game& g) { return g.controls.redo(); }
bool restart(Game& g) { return g.controls.restart(); }
bool hint(Game& g) { return g.controls.hint(); }

constexpr unsigned kWindowAndReplay = kWindowKeys | kReplayKeys;

std::vector<Control> makeControls() {
    using B = ControlButton;
    auto key = [](const char* chord, unsigned frontEnds = kEveryFrontEnd) {
        return ControlKey{chord, frontEnds};
    };
    std::vector<Control> table{
        {"menu",
         B::Top,
         GameKey::Menu,
         KeyOutcome::Taken,
         {key("escape")},
         false,
         "Esc",
         "menu button; while a stripe is drawn by keys, lets go of it (no mistake)"},
        {"next",
         B::Top,
         GameKey::Next,
         KeyOutcome::Taken,
         {key("n")},
         false,
         "P / N, PageUp / PageDown",
         "previous / next level during play (when those buttons are live)"},
        {"prev", B::Top, GameKey::Previous, KeyOutcome::Taken, {key("p")}, false, "", ""},
        {"sound",
         B::Top,
         GameKey::SoundToggle,
         KeyOutcome::Taken,
         {key("m")},
         false,
         "M",
         "sound on / off (in the menu, like its toggle)",
         true},
        {"marks",
         B::Top,
         GameKey::PaintMarksToggle,
         KeyOutcome::Taken,
         {key("c")},
         false,
         "C",
         "paint marks on / off (in the menu, like its toggle)",
         true},
        {"motion",
         B::None,
         GameKey::MotionToggle,
         KeyOutcome::Taken,
         {key("v")},
         false,
         "V",
         "less motion on / off (kept): cuts in place of the slides, glides and the shake"},
        {"undo",
         B::Play,
         GameKey::Undo,
         KeyOutcome::Taken,
         {key("ctrl+z"), key("z")},
         false,
         "Ctrl+Z or Z",
         "undo the newest stripe (or a restart)",
         false,
         &GameAssets::undo,
         &GameAssets::undoDisabled,
         canUndo,
         undo},
        {"redo",
         B::Play,
         GameKey::Redo,
         KeyOutcome::Taken,
         {key("ctrl+y"), key("ctrl+shift+z"), key("y")},
         false,
         "Ctrl+Y, Ctrl+Shift+Z or Y",
         "redo",
         false,
         &GameAssets::redo,
         &GameAssets::redoDisabled,
         canRedo,
         redo},
        {"restart",
         B::Play,
         GameKey::Restart,
         KeyOutcome::Taken,
         {key("r")},
         false,
         "R",
         "restart the level (itself undoable)",
         false,
         &GameAssets::restart,
         &GameAssets::restart,
         always,
         restart},
        {"hint",
         B::Play,
         GameKey::Hint,
         KeyOutcome::Taken,
         {key("h")},
         false,
         "H",
         "hint: a ghost of the next stripe, or the laid stripe to take back",
         false,
         &GameAssets::hint,
         &GameAssets::hintDisabled,
         waiting,
         hint},
        {"left",
         B::None,
         GameKey::Left,
         KeyOutcome::Taken,
         {key("left")},
         true,
         "Arrows",
         "move the cell cursor; while drawing, run the stripe to the next dot that way"},
        {"right", B::None, GameKey::Right, KeyOutcome::Taken, {key("right")}, true, "", ""},
        {"up", B::None, GameKey::Up, KeyOutcome::Taken, {key("up")}, true, "", ""},
        {"down", B::None, GameKey::Down, KeyOutcome::Taken, {key("down")}, true, "", ""},
        {"select",
         B::None,
         GameKey::Select,
         KeyOutcome::Taken,
         {key("space"), key("enter")},
         false,
         "Space / Enter",
         "begin or lay a stripe at the cursor; dismiss a help screen; skip the pause after a "
         "solved level"},
        {"pageup",
         B::None,
         GameKey::PageUp,
         KeyOutcome::Taken,
         {key("pageup")},
         false,
         "Arrows, PageUp / PageDown, Home / End, Enter",
         "in the menu: move the focus over the levels, open one (Home: back to the top; Enter "
         "with nothing focused: the first open level not yet solved)"},
        {"pagedown",
         B::None,
         GameKey::PageDown,
         KeyOutcome::Taken,
         {key("pagedown")},
         false,
         "",
         ""},
        {"home", B::None, GameKey::Home, KeyOutcome::Taken, {key("home")}, false, "", ""},
        {"end", B::None, GameKey::End, KeyOutcome::Taken, {key("end")}, false, "", ""},
        // The browser keeps Tab for its own focus (the page's progress buttons among it).
        {"focus-next",
         B::None,
         GameKey::FocusNext,
         KeyOutcome::Taken,
         {key("tab", kWindowAndReplay)},
         false,
         "Tab / Shift+Tab",
         "in the window's menu: the focus to the next / previous of sound, paint marks, the "
         "puzzle of the day, endless play, its size, its difficulty and the levels"},
        {"focus-previous",
         B::None,
         GameKey::FocusPrevious,
         KeyOutcome::Taken,
         {key("shift+tab", kWindowAndReplay)},
         false,
         "",
         ""},
        {"wheel",
         B::None,
         GameKey::None,
         KeyOutcome::Taken,
         {},
         false,
         "Mouse wheel",
         "scroll the menu"},
        {"daily", B::MenuEntry, GameKey::None, KeyOutcome::Taken, {}, false, "", "", true},
        {"endless", B::MenuEntry, GameKey::None, KeyOutcome::Taken, {}, false, "", "", true},
        {"endless-size", B::MenuEntry, GameKey::None, KeyOutcome::Taken, {}, false, "", "", true},
        {"endless-difficulty",
         B::MenuEntry,
         GameKey::None,
         KeyOutcome::Taken,
         {},
         false,
         "",
         "",
         true},
        // Tapped alone: the keyboard's focus order through the menu stays as it was.
        {"language", B::MenuEntry, GameKey::None, KeyOutcome::Taken, {}, false, "", "", false},
        {"share",
         B::Overlay,
         GameKey::None,
         KeyOutcome::Taken,
         {key("s")},
         false,
         "S",
         "share the puzzle of the day, an endless or a code's level (in play or on its solved "
         "card): the page offers its link to share or copies it, the window copies its code"},
        {"skip",
         B::Overlay,
         GameKey::None,
         KeyOutcome::Taken,
         {key("k")},
         false,
         "K",
         "endless play: skip to a new puzzle (counted as skipped)"},
        {"enter-code",
         B::Overlay,
         GameKey::None,
         KeyOutcome::Taken,
         {key("e")},
         false,
         "E",
         "in the menu: enter a level code (the window takes typed letters and digits, Enter "
         "opens the level, Esc goes back, Ctrl+V pastes; the page opens a text field)"},
        {"erase",
         B::None,
         GameKey::None,
         KeyOutcome::Taken,
         {key("backspace", kWindowAndReplay)},
         true,
         "Backspace",
         "in the window's code entry: erase the last character"},
        {"solved-share", B::Overlay, GameKey::None, KeyOutcome::Taken, {}, false, "", ""},
        {"solved-next",
         B::Overlay,
         GameKey::None,
         KeyOutcome::Taken,
         {},
         false,
         "Space / Enter",
         "on a solved card: Next (the card goes; tapping beside it does too)"},
        {"entry-open", B::Overlay, GameKey::None, KeyOutcome::Taken, {}, false, "", ""},
        {"entry-cancel", B::Overlay, GameKey::None, KeyOutcome::Taken, {}, false, "", ""},
        {"fullscreen",
         B::None,
         GameKey::None,
         KeyOutcome::FullScreen,
         {key("f11", kWindowKeys)},
         false,
         "F11",
         "full screen"},
        {"quit",
         B::None,
         GameKey::None,
         KeyOutcome::Quit,
         {key("ctrl+q", kWindowKeys)},
         false,
         "Ctrl+Q",
         "quit the window"},
    };
    return table;
}

bool sameChord(const KeyChord& written, const KeyChord& pressed) {
    if (written.name != pressed.name || written.ctrl != pressed.ctrl) return false;
    // Shift+Z is Z; Shift+Tab and Ctrl+Shift+Z are keys of their own.
    const bool shiftCounts = written.ctrl || written.shift || written.name == "tab";
    return !shiftCounts || written.shift == pressed.shift;
}

}  // namespace

const std::vector<Control>& controls() {
    static const std::vector<Control> table = makeControls();
    return table;
}

const Control* controlForChord(const KeyChord& chord, unsigned from) {
    if (chord.alt || chord.meta) return nullptr;
    for (const Control& c : controls())
        for (const ControlKey& k : c.keys) {
            KeyChord written;
            if ((k.frontEnds & from) && parseChord(k.chord, written) && sameChord(written, chord))
                return &c;
        }
    return nullptr;
}

std::vector<std::string> buttonNames() {
    std::vector<std::string> names;
    for (const Control& c : controls())
        if (c.button != ControlButton::None) names.push_back(c.name);
    names.push_back("notice");
    return names;
}

std::vector<const Control*> playButtons() {
    std::vector<const Control*> buttons;
    for (const Control& c : controls())
        if (c.button == ControlButton::Play) buttons.push_back(&c);
    return buttons;
}

std::vector<std::string> menuFocusNames() {
    std::vector<std::string> names;
    for (const Control& c : controls())
        if (c.menuFocus) names.push_back(c.name);
    return names;
}

std::vector<std::string> replayKeyNames() {
    std::vector<std::string> names;
    for (const Control& c : controls())
        for (const ControlKey& k : c.keys)
            if (k.frontEnds & kReplayKeys) names.push_back(k.chord);
    return names;
}
