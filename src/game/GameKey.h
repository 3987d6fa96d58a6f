// The keys a front end hands the game: those that act as on-screen buttons, and those of
// keyboard play (the cell cursor, the menu focus).
#pragma once

enum class GameKey {
    Menu,
    Previous,
    Next,
    SoundToggle,
    PaintMarksToggle,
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
};
