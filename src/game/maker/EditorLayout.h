// Where the editor's parts sit on the screen, in GUI units (1000 across, origin top left): the
// grid, its size buttons, the paint mixer and palette, the tools, the live panel and the action
// buttons.
// One column on a tall screen, the grid on the left of the rest on a wide one.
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
inline constexpr int kPanelLines = 7;

struct EditorLayout {
    float unit = 1;  // how much the rows and their words were squeezed to fit (1: not at all)
    float titleScale = 1;
    Rect title, message;
    Rect rowsLabel, colsLabel;
    std::array<Rect, 3> mixerLabels;  // red, yellow, blue amounts
    Rect swatch;
    std::array<Rect, kPanelLines> panel;
    float gridX = 0, gridY = 0, cell = 0;
    int rows = 0, cols = 0;
    std::vector<std::pair<std::string, Rect>> buttons;

    std::optional<Rect> button(const std::string& name) const;
    Rect cellRect(Int2 cell) const;
    // The cell under a point in GUI units, if one is.
    std::optional<Int2> cellAt(Vec2 p) const;
};

// On a screen `guiWidth` x `guiHeight` GUI units, with every button at least `touch` a side.
EditorLayout editorLayout(float guiWidth, float guiHeight, int rows, int cols, float touch = 0);
