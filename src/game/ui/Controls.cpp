// The table of controls.
#include "game/ui/Controls.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"
#include "game/maker/EditorLayout.h"
#include "game/maker/MyLevelsList.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/History.h"
#include "game/play/PaintAid.h"
#include "game/play/PlayFlow.h"
#include "game/store/Progress.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/PlayControls.h"
#include "rules/Levels.h"

namespace {

using Parts = ControlParts;

// Joins keys and buttons to what they do, in one table that the lookups further down read. The
// functions at the top take the running game's parts: some say whether a button is live or has its
// place, the others carry out a press and return whether it was used. makeControls puts them into
// rows with chords, texts and images, and adds rows for buttons that are only tapped. controls()
// builds the table at its first call and keeps it. The order of rows matters: it settles which
// chord wins and how buttons and menu focus are ordered.
bool waiting(const Parts& g) { return g.flow.gameState == States::WAITING_INPUT && g.flow.board; }
bool canUndo(const Parts& g) { return waiting(g) && g.history.undoDepth() > 0; }
bool canRedo(const Parts& g) { return waiting(g) && g.history.redoDepth() > 0; }
bool always(const Parts&) { return true; }
bool undo(const Parts& g) { return g.controls.undo(); }
bool redo(const Parts& g) { return g.controls.redo(); }
bool restart(const Parts& g) { return g.controls.restart(); }
bool hint(const Parts& g) { return g.controls.hint(); }

// Made anew over the preferences at each use, so nothing here holds a copy between calls.
Progress progress(const Parts& g) { return Progress(g.host.services().prefs); }
// Next goes to a solved level's successor, previous to any level but the first; neither
// during generated play.
bool canGoNext(const Parts& g) {
    // Levels are counted from 0: with 30 levels, index 28 can lead on to 29, and 29 stops there,
    // as 30 < 30 fails.
    const int i = g.flow.currentLevelI;
    return !g.generated.active() && progress(g).isSolved(i) && i + 1 < Levels::levelCount();
}
// Unlike next, this asks nothing about solving; index 0 is the first level and has none before it.
bool canGoBack(const Parts& g) { return !g.generated.active() && g.flow.currentLevelI >= 1; }
// A generated level has Share where previous was, endless play Skip where next was.
bool shareHasPlace(const Parts& g) { return g.generated.active(); }
bool skipHasPlace(const Parts& g) { return g.generated.source == LevelSource::Endless; }
bool soundOn(const Parts& g) { return !progress(g).soundOff(); }
bool marksOn(const Parts& g) { return g.aid.marksOn(); }
bool menu(const Parts& g) {
    g.host.services().log.info("Menu");
    g.levelMenu.enableMenu();
    return true;
}
bool next(const Parts& g) {
    // Asked again at the press, since the key can come while the button is dimmed; false tells the
    // caller that nothing was done.
    if (!canGoNext(g)) return false;
    g.flow.skipToNextLevel();
    return true;
}
bool previous(const Parts& g) {
    if (!canGoBack(g)) return false;
    g.flow.backToPreviousLevel();
    return true;
}
// The menu's toggles take the press from the menu, which does not scroll with it.
bool sound(const Parts& g) {
    // The old state is also the new setting: with the sound off, `off` is true and setSound(true)
    // turns it on; with the sound on, setSound(false) turns it off. It has to be read before the
    // setting changes.
    const bool off = progress(g).soundOff();
    g.flow.guiClicked();
    g.levelMenu.stopScrolling();
    progress(g).setSound(off);
    return true;
}
bool marks(const Parts& g) {
    g.flow.guiClicked();
    g.levelMenu.stopScrolling();
    g.aid.toggleMarks();
    return true;
}

// Front ends are bits, so one key can serve several. Rows with this mask leave the page out, as
// the one for Tab does, which the browser keeps.
constexpr unsigned kWindowAndReplay = kWindowKeys | kReplayKeys;

// Rows are filled by position, so the values must follow the order of Control's fields, and a row
// that ends early leaves the rest at their defaults, as most keys without a button do after their
// texts. Two neighbouring texts or images put the wrong way round would still compile.
std::vector<Control> makeControls() {
    using B = ControlButton;
    auto key = [](const char* chord, unsigned frontEnds = kEveryFrontEnd) {
        return ControlKey{chord, frontEnds};
    };
    // Within one kind, buttons come out in the order of these rows. An empty text stands where a
    // neighbour's row already speaks for the key: "P / N" in the row of next covers prev, and
    // "Arrows" in that of left covers the other three. An empty chord list means a row that no key
    // reaches.
    std::vector<Control> table{
        {"menu",
         B::Top,
         GameKey::Menu,
         KeyOutcome::Taken,
         {key("escape")},
         false,
         "Esc",
         "menu button; while a stripe is drawn by keys, lets go of it (no mistake)",
         false,
         &GameAssets::menuTexture,
         &GameAssets::menuTexture,
         always,
         menu},
        {"next",
         B::Top,
         GameKey::Next,
         KeyOutcome::Taken,
         {key("n")},
         false,
         "P / N, PageUp / PageDown",
         "previous / next level during play (when those buttons are live)",
         false,
         &GameAssets::nextTexture,
         &GameAssets::nextDisabledTexture,
         canGoNext,
         next,
         skipHasPlace},
        {"prev",
         B::Top,
         GameKey::Previous,
         KeyOutcome::Taken,
         {key("p")},
         false,
         "",
         "",
         false,
         &GameAssets::prevTexture,
         &GameAssets::prevDisabledTexture,
         canGoBack,
         previous,
         shareHasPlace},
        {"sound",
         B::MenuTop,
         GameKey::SoundToggle,
         KeyOutcome::Taken,
         {key("m")},
         false,
         "M",
         "sound on / off (in the menu, like its toggle)",
         true,
         &GameAssets::audioOnTexture,
         &GameAssets::audioOffTexture,
         soundOn,
         sound},
        {"marks",
         B::MenuTop,
         GameKey::PaintMarksToggle,
         KeyOutcome::Taken,
         {key("c")},
         false,
         "C",
         "paint marks on / off (in the menu, like its toggle)",
         true,
         &GameAssets::marksOnTexture,
         &GameAssets::marksOffTexture,
         marksOn,
         marks},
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
        {"speech",
         B::Screen,
         GameKey::SpeechToggle,
         KeyOutcome::Taken,
         {key("a", kWindowAndReplay)},
         false,
         "A",
         "in the window: speech on / off (kept; in the menu, like its plate): what a screen "
         "reader would be told is said aloud through speech-dispatcher",
         true},
        {"board-text",
         B::None,
         GameKey::BoardText,
         KeyOutcome::Taken,
         {key("b")},
         false,
         "B",
         "the board as text: every dot, hole, painted cell and laid stripe said (on the page, "
         "its list opens)"},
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
         "puzzle of the day, endless play, its size, its difficulty, the language, Make a level, "
         "My levels, Statistics, Enter a code and the levels"},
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
        {"language", B::MenuEntry, GameKey::None, KeyOutcome::Taken, {}, false, "", "", true},
        {"make-level",
         B::Screen,
         GameKey::MakeLevel,
         KeyOutcome::Taken,
         {key("e")},
         false,
         "E",
         "in the menu: make a level (the level editor)",
         true},
        {"editor-stripe",
         B::None,
         GameKey::EditorStripe,
         KeyOutcome::Taken,
         {key("d")},
         false,
         "D",
         "in the editor: mark the dot under the cursor, then draw a stripe from it to the cursor "
         "(the arrows move the cursor, Space / Enter taps its cell)"},
        {"editor-tool",
         B::None,
         GameKey::EditorTool,
         KeyOutcome::Taken,
         {key("x")},
         false,
         "X",
         "in the editor: the next tool for Space / Enter and taps on the grid (dot, hole, clear)"},
        {"editor-test",
         B::Editor,
         GameKey::EditorTest,
         KeyOutcome::Taken,
         {key("t")},
         false,
         "T / Ctrl+S / L",
         "in the editor: Test play / Save to My levels / Share the level's link"},
        {"editor-save",
         B::Editor,
         GameKey::EditorSave,
         KeyOutcome::Taken,
         {key("ctrl+s")},
         false,
         "",
         ""},
        {"editor-share",
         B::Editor,
         GameKey::EditorShare,
         KeyOutcome::Taken,
         {key("l")},
         false,
         "",
         ""},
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
         B::Screen,
         GameKey::None,
         KeyOutcome::Taken,
         {key("o")},
         false,
         "O",
         "in the menu: enter a level code (the window takes typed letters and digits, Enter "
         "opens the level, Esc goes back, Ctrl+V pastes; the page opens a text field)",
         true},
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
    // The editor's and My levels' buttons, for taps alone.
    auto tapOnly = [](std::string name) {
        // Only name, kind and action are set. The chord list stays empty, so controlForChord
        // cannot find these rows, while controlNamed and buttonsOf do.
        Control c;
        c.name = std::move(name);
        c.button = ControlButton::Editor;
        c.action = GameKey::None;
        return c;
    };
    auto screenTap = [&](std::string name) {
        Control c = tapOnly(std::move(name));
        // The kind decides who lists the button: menuFocusNames looks through Screen but not
        // Editor, so a row left as tapOnly makes it could not take the menu's focus.
        c.button = ControlButton::Screen;
        return c;
    };
    for (const char* name : {"my-levels", "statistics", "statistics-back"}) {
        table.push_back(screenTap(name));
        // The focus can rest on the two that are reached from the menu, but not on the way back.
        // The row's name is a std::string, so this compares letters and not pointers.
        table.back().menuFocus = table.back().name != "statistics-back";
    }
    // A name that already has a full row, as editor-test does, is passed over: a second row would
    // list it twice in buttonNames and buttonsOf.
    for (const char* name : kEditorButtons)
        if (!std::any_of(table.begin(), table.end(),
                         [&](const Control& c) { return c.name == name; }))
            table.push_back(tapOnly(name));
    // Numbered from 1 up to and including kPaletteSize, so the number in a name is one more than
    // an index counted from 0.
    for (int i = 1; i <= kPaletteSize; ++i)
        table.push_back(tapOnly("editor-paint-" + std::to_string(i)));
    for (const char* name : {"my-level-play", "my-level-rename", "my-level-delete", "my-level-back",
                             "my-level-undo", "my-level-key-erase"})
        table.push_back(tapOnly(name));
    // The names mark places in the list as shown, not the levels kept, and kRowsShown alone sets
    // how many there are.
    for (int i = 1; i <= MyLevelsList::kRowsShown; ++i)
        table.push_back(tapOnly("my-level-row-" + std::to_string(i)));
    return table;
}

// Alt and Meta are not compared, so the caller has to turn them away first, as controlForChord
// does; otherwise Alt+Z would undo.
bool sameChord(const KeyChord& written, const KeyChord& pressed) {
    if (written.name != pressed.name || written.ctrl != pressed.ctrl) return false;
    // Shift+Z is Z; Shift+Tab and Ctrl+Shift+Z are keys of their own.
    const bool shiftCounts = written.ctrl || written.shift || written.name == "tab";
    // With Z written, Shift+Z passes, as Shift does not count there. With Ctrl+Z written it
    // counts, so Ctrl+Shift+Z fails and is left for redo. Tab counts it too, or Shift+Tab would
    // move the focus forwards.
    return !shiftCounts || written.shift == pressed.shift;
}

}  // namespace

const std::vector<Control>& controls() {
    // Const once built: controlForChord, controlNamed and buttonsOf hand out pointers to its rows,
    // which would dangle if the vector grew afterwards.
    static const std::vector<Control> table = makeControls();
    return table;
}

// Gives the first row in table order with a chord that matches and is meant for the front end in
// `from`, or null. Ctrl+Shift+Z passes by undo, whose "ctrl+z" differs in Shift and "z" in Ctrl,
// and stops at redo's second chord. Tab from the page finds nothing.
const Control* controlForChord(const KeyChord& chord, unsigned from) {
    if (chord.alt || chord.meta) return nullptr;
    for (const Control& c : controls())
        for (const ControlKey& k : c.keys) {
            // Fresh for each chord, so no modifier read from the one before is left in it. A chord
            // that does not parse is passed over.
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
    // No row written out above carries this name, so it is added by hand; a caller that passes
    // these names on to controlNamed has to expect null.
    names.push_back("notice");
    return names;
}

const std::vector<const Control*>& playButtons() { return buttonsOf(ControlButton::Play); }

// Grouped once: the frames ask for these many times each.
const std::vector<const Control*>& buttonsOf(ControlButton kind) {
    static const auto byKind = [] {
        std::array<std::vector<const Control*>, kControlButtonKinds> kinds;
        // The kind's value is the index, so kControlButtonKinds has to be above the highest value
        // of ControlButton: a new kind needs the count raised, or this writes past the array. Rows
        // of kind None get a list as well.
        for (const Control& c : controls()) kinds[static_cast<std::size_t>(c.button)].push_back(&c);
        return kinds;
    }();
    return byKind[static_cast<std::size_t>(kind)];
}

const Control* controlNamed(const std::string& name) {
    for (const Control& c : controls())
        if (c.name == name) return &c;
    return nullptr;
}

// `image` and `dimmed` are pointers to members of GameAssets, so the table can name a texture
// without having any assets; the texture itself is looked up here in `assets`.
void pressButtonOf(Gui& gui, const GameAssets& assets, const Control& control) {
    if (!control.image) return;
    // Both pictures are tried, as the button may be showing either. Menu and restart have one
    // picture for both states, and the test for a difference keeps them from being pressed twice.
    gui.pressButtonShowing(&(assets.*(control.image)));
    if (control.dimmed && control.dimmed != control.image)
        gui.pressButtonShowing(&(assets.*(control.dimmed)));
}

std::vector<std::string> menuFocusNames() {
    // In the order they sit: the toggles along the top, the menu's plates, the row of screens
    // under them (Enter a code among them; KeyboardPlay takes the row's own order).
    std::vector<std::string> names;
    // The kinds are the outer loop, so names come grouped by kind and in table order within each:
    // make-level and enter-code before my-levels and statistics, whose rows are added later. A
    // kind missing from this list gives no names, whatever its rows say.
    for (ControlButton kind : {ControlButton::MenuTop, ControlButton::MenuEntry,
                               ControlButton::Screen, ControlButton::Overlay})
        for (const Control& c : controls())
            if (c.menuFocus && c.button == kind) names.push_back(c.name);
    return names;
}

// Lists chords, not controls: undo gives both "ctrl+z" and "z". F11 and Ctrl+Q are left out, as
// their rows name the window's keys alone.
std::vector<std::string> replayKeyNames() {
    std::vector<std::string> names;
    for (const Control& c : controls())
        for (const ControlKey& k : c.keys)
            if (k.frontEnds & kReplayKeys) names.push_back(k.chord);
    return names;
}
