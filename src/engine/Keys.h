// The keys a front end hands the game: a pressed key by its name and modifiers (a chord), the
// front end it came from, and the game's own key actions the controls table maps chords to.
#pragma once

#include <string>

// What a key does in the game: the on-screen buttons' actions and those of keyboard play (the
// cell cursor, the menu focus).
enum class GameKey {
    Menu,
    Previous,
    Next,
    SoundToggle,
    PaintMarksToggle,
    MotionToggle,
    Undo,
    Redo,
    Restart,
    Hint,
    Up,
    Down,
    Left,
    Right,
    Select,  // Space or Enter
    Cancel,  // Esc while a stripe is drawn by keys
    PageUp,
    PageDown,
    Home,
    End,
    FocusNext,      // Tab
    FocusPrevious,  // Shift+Tab
    MakeLevel,      // the menu's "Make a level"
    EditorStripe,   // the editor: mark a stripe's dot, then draw it to the cursor
    EditorTest,     // the editor's Test play, Save and Share
    EditorSave,
    EditorShare,
    EditorTool,    // the editor: the next tool for a tap on a cell
    SpeechToggle,  // the desktop's speech of what a screen reader is told
    BoardText,     // the board as text, said (on the page: its list opened)
    None,          // a control whose button (or the window) does it all
};

// The front ends, as bits: a key may belong to some of them only (F11 to the window, none of
// the browser's own shortcuts to the page).
enum KeyFrontEnd : unsigned {
    kWindowKeys = 1,
    kPageKeys = 2,
    kReplayKeys = 4,
    kEveryFrontEnd = kWindowKeys | kPageKeys | kReplayKeys,
};

// One key press as every front end names it: `name` is a lower-case letter or digit ("z"), or
// "escape", "space", "enter", "tab", "left", "right", "up", "down", "pageup", "pagedown", "home",
// "end", "f11"... A held key's repeats come with `repeat`.
struct KeyChord {
    std::string name;
    bool ctrl = false, shift = false, alt = false, meta = false;
    bool repeat = false;
};

// What became of a key press.
enum class KeyOutcome {
    NotTaken,    // no key of the game: the front end (a browser) may use it
    Taken,       // the game's (acted on, or a repeat of a key that acts once a press)
    FullScreen,  // the window's own: full screen on or off
    Quit,        // the window's own: close
};

// "ctrl+shift+z", as a replay script writes a chord and the help lists it.
std::string chordText(const KeyChord& chord);
// The same read back; false when `text` names no key ("ctrl+", "shift").
bool parseChord(const std::string& text, KeyChord& chord);
