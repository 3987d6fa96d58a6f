// Where the editor's parts sit on the screen, in GUI units (origin top left): the top bar (back,
// title, undo, redo), the grid, its size buttons, the paint mixer and palette, the tools, the
// action buttons and the live panel's place. On a tall screen one column, the grid over the
// controls; on a wide one the grid on the left of them, and the panel beside them where it has
// no room under them. Every button is at least the touch size.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Gui.h"
#include "rules/Int2.h"

// The editor's buttons by name, as the table of controls names them.
inline constexpr const char* kEditorButtons[] = {
    "editor-back",      "editor-undo",        "editor-redo",        "editor-rows-less",
    "editor-rows-more", "editor-cols-less",   "editor-cols-more",   "editor-red-less",
    "editor-red-more",  "editor-yellow-less", "editor-yellow-more", "editor-blue-less",
    "editor-blue-more", "editor-test",        "editor-save",        "editor-share",
    "editor-tool-dot",  "editor-tool-hole",   "editor-tool-clear",
};
inline constexpr int kPaletteSize = 8;  // "editor-paint-1" to "editor-paint-8"

struct EditorLayout {
    float font = 0;       // the words on the controls and beside them
    float titleFont = 0;  // the title's
    float line = 0;       // the smallest line of words still read with ease
    Rect title;           // empty where the top bar has no room for it
    Rect rowsLabel, colsLabel;
    std::array<Rect, 3> mixerLabels;  // red, yellow, blue amounts
    Rect swatch;
    Rect panel;  // the live panel's lines and the message line under them
    float gridX = 0, gridY = 0, cell = 0;
    int rows = 0, cols = 0;
    std::vector<std::pair<std::string, Rect>> buttons;

    std::optional<Rect> button(const std::string& name) const;
    Rect cellRect(Int2 cell) const;
    // The cell under a point in GUI units, if one is.
    std::optional<Int2> cellAt(Vec2 p) const;
};

// Within `safe` (the screen less its margins), neighbours `gap` apart, every button at least
// `touch` a side, for a grid of `rows` x `cols`.
EditorLayout editorLayout(const Rect& safe, float touch, float gap, int rows, int cols);
