// The editor's layout: a top bar, the grid as large as it can be, and the rows of controls.
#include "game/maker/EditorLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMargin = 20;
constexpr float kTopButton = 96;   // the HUD's button side (64 at a UI scale of 1.5)
constexpr float kTopShare = 0.2f;  // of a short screen's height at most, for the top bar
constexpr float kGap = 10;
constexpr float kRowHeight = 70, kActionHeight = 90, kPanelLine = 34, kMessageHeight = 40;
constexpr float kMinGrid = 240;
// The words beside a mixer's buttons need this much room (times the unit), or the three
// paints go one under the other.
constexpr float kMixerLabel = 190;
// A screen less tall than this (in GUI units) puts the controls beside the grid.
constexpr float kTallEnough = 1100;
// A column of controls at least this wide beside the grid splits in two where one would be
// squeezed below kSplitUnder.
constexpr float kSplitWidth = 760;
constexpr float kSplitUnder = 0.75f;
constexpr float kMinUnit = 0.2f;
constexpr float kMinTitle = 160;

// The parts that make the level, in a column from (x, y), `width` across, each row's height
// times `unit`, the buttons no smaller than `touch`: "rows 5 [-] [+]  columns 5 [-] [+]", the
// mixer, the swatch and palette, the tools. Returns the column's foot.
float placeMaking(EditorLayout& l, float x, float y, float width, float unit, float touch) {
    auto add = [&l](const std::string& name, Rect r) { l.buttons.push_back({name, r}); };
    const float h = std::max(kRowHeight * unit, touch);
    const float gap = kGap * unit;
    const float half = (width - gap) / 2;
    for (int side = 0; side < 2; ++side) {
        const float x0 = x + static_cast<float>(side) * (half + gap);
        const float label = std::max(0.0f, half - 2 * (h + gap));
        (side == 0 ? l.rowsLabel : l.colsLabel) = Rect{x0, y, label, h};
        const std::string what = side == 0 ? "rows" : "cols";
        add("editor-" + what + "-less", Rect{x0 + label + gap, y, h, h});
        add("editor-" + what + "-more", Rect{x0 + label + 2 * gap + h, y, h, h});
    }
    y += h + gap;
    // The mixer: "[-] red 0.35 [+]" for each paint, side by side where the words have room.
    const char* paints[] = {"red", "yellow", "blue"};
    const float third = (width - 2 * gap) / 3;
    const bool across = third - 2 * h >= kMixerLabel * unit;
    for (std::size_t i = 0; i < 3; ++i) {
        const float x0 = across ? x + static_cast<float>(i) * (third + gap) : x;
        const float w = across ? third : width;
        add(std::string("editor-") + paints[i] + "-less", Rect{x0, y, h, h});
        l.mixerLabels[i] = Rect{x0 + h, y, w - 2 * h, h};
        add(std::string("editor-") + paints[i] + "-more", Rect{x0 + w - h, y, h, h});
        if (!across) y += h + gap;
    }
    if (across) y += h + gap;
    // The swatch with its marks, then the palette.
    const float row = kRowHeight * unit;
    l.swatch = Rect{x, y, row, row};
    const float swatchSide = std::min(row, (width - row - 2 * gap) / kPaletteSize - gap);
    for (int i = 0; i < kPaletteSize; ++i)
        add("editor-paint-" + std::to_string(i + 1),
            Rect{x + row + 2 * gap + static_cast<float>(i) * (swatchSide + gap),
                 y + (row - swatchSide) / 2, swatchSide, swatchSide});
    y += row + gap;
    // What a tap on a cell does: put a dot, make a hole, clear it.
    const char* tools[] = {"editor-tool-dot", "editor-tool-hole", "editor-tool-clear"};
    for (std::size_t i = 0; i < 3; ++i)
        add(tools[i], Rect{x + static_cast<float>(i) * (third + gap), y, third, h});
    return y + h;
}

// Test play, Save and Share, the live panel and the message line, likewise. Returns the foot.
float placeOutcome(EditorLayout& l, float x, float y, float width, float unit, float touch) {
    const float gap = kGap * unit;
    const float third = (width - 2 * gap) / 3;
    const float h = std::max(kActionHeight * unit, touch);
    const char* actions[] = {"editor-test", "editor-save", "editor-share"};
    for (std::size_t i = 0; i < 3; ++i)
        l.buttons.push_back(
            {actions[i], Rect{x + static_cast<float>(i) * (third + gap), y, third, h}});
    y += h + gap;
    for (Rect& line : l.panel) {
        line = Rect{x, y, width, kPanelLine * unit};
        y += kPanelLine * unit;
    }
    y += gap;
    l.message = Rect{x, y, width, kMessageHeight * unit};
    return y + kMessageHeight * unit;
}

// The controls from (x, y) in `width` across, in one column or (`split`) two; their height.
float placeControls(EditorLayout& l, float x, float y, float width, float unit, float touch,
                    bool split) {
    if (!split) {
        const float foot = placeMaking(l, x, y, width, unit, touch);
        return placeOutcome(l, x, foot + kGap * unit, width, unit, touch) - y;
    }
    const float half = (width - 2 * kMargin) / 2;
    const float a = placeMaking(l, x, y, half, unit, touch);
    const float b = placeOutcome(l, x + half + 2 * kMargin, y, half, unit, touch);
    return std::max(a, b) - y;
}

float controlsHeight(float width, float unit, float touch, bool split) {
    EditorLayout scratch;
    return placeControls(scratch, 0, 0, width, unit, touch, split);
}

// The largest unit up to 1 at which the controls fit `height` (the smallest tried otherwise).
float unitFor(float width, float height, float touch, bool split) {
    float unit = 1;
    while (unit > kMinUnit && controlsHeight(width, unit, touch, split) > height) unit -= 0.025f;
    return unit;
}

}  // namespace

std::optional<Rect> EditorLayout::button(const std::string& name) const {
    for (const auto& [n, r] : buttons)
        if (n == name) return r;
    return std::nullopt;
}

Rect EditorLayout::cellRect(Int2 c) const {
    return Rect{gridX + static_cast<float>(c.x) * cell, gridY + static_cast<float>(c.y) * cell,
                cell, cell};
}

std::optional<Int2> EditorLayout::cellAt(Vec2 p) const {
    if (cell <= 0) return std::nullopt;
    const float fx = std::floor((p.x - gridX) / cell), fy = std::floor((p.y - gridY) / cell);
    if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(cols) && fy < static_cast<float>(rows)))
        return std::nullopt;
    return Int2(static_cast<int>(fx), static_cast<int>(fy));
}

EditorLayout editorLayout(float guiWidth, float guiHeight, int rows, int cols, float touch) {
    EditorLayout l;
    l.rows = rows;
    l.cols = cols;
    // The top bar's buttons as the HUD's, on a short screen no taller than a share of it (and
    // never under the touch size).
    const float topButton = std::min(kTopButton, std::max(touch, guiHeight * kTopShare));
    const float top = kMargin + topButton + kMargin;
    l.buttons.push_back({"editor-back", Rect{kMargin, kMargin, topButton, topButton}});
    l.buttons.push_back(
        {"editor-redo", Rect{guiWidth - kMargin - topButton, kMargin, topButton, topButton}});
    l.buttons.push_back({"editor-undo", Rect{guiWidth - kMargin - 2 * topButton - kGap, kMargin,
                                             topButton, topButton}});
    float gridSide = 0, gridLeft = kMargin;
    if (guiHeight >= kTallEnough) {
        const float width = guiWidth - 2 * kMargin;
        const float room =
            guiHeight - top - kMargin - controlsHeight(width, 1, touch, false) - kMargin;
        gridSide = std::clamp(room, kMinGrid, width);
        const float below = top + gridSide + kMargin;
        l.unit = unitFor(width, guiHeight - below - kMargin, touch, false);
        placeControls(l, kMargin, below, width, l.unit, touch, false);
        gridLeft = (guiWidth - gridSide) / 2;
    } else {
        gridSide = std::min(guiHeight - top - kMargin, guiWidth * 0.45f);
        // The top bar's undo and redo end over the grid's right edge, clear of the back button
        // over a small grid; the controls stand right of both.
        const float undoX =
            std::max(kMargin + gridSide - 2 * topButton - kGap, kMargin + topButton + kGap);
        l.buttons[2].second.x = undoX;
        l.buttons[1].second.x = undoX + topButton + kGap;
        const float right =
            std::max(kMargin + gridSide + 2 * kMargin, undoX + 2 * topButton + kGap + kMargin);
        const float width = guiWidth - right - kMargin;
        const float height = guiHeight - 2 * kMargin;
        // A narrow column takes smaller rows and words, as a tall screen's would be across it;
        // a wide one beside a short grid takes two columns rather than words too small to read.
        const float across = width / (guiWidth - 2 * kMargin);
        bool split = false;
        l.unit = std::min(unitFor(width, height, touch, false), across);
        if (width >= kSplitWidth && l.unit < kSplitUnder)
            if (const float two = std::min(unitFor(width, height, touch, true), 1.0f);
                two > l.unit) {
                l.unit = two;
                split = true;
            }
        placeControls(l, right, kMargin, width, l.unit, touch, split);
    }
    // The title in the middle of the screen, between the back button and undo; where undo
    // stands left of the middle, in what lies between them.
    const float backRight = kMargin + topButton + kGap;
    const float undoLeft = l.button("editor-undo")->x - kGap;
    const float half = std::max(0.0f, std::min(guiWidth / 2 - backRight, undoLeft - guiWidth / 2));
    l.title = Rect{guiWidth / 2 - half, kMargin, 2 * half, topButton};
    if (half < kTopButton)
        l.title = Rect{backRight, kMargin, std::max(0.0f, undoLeft - backRight), topButton};
    l.titleScale = guiHeight >= kTallEnough ? 1 : std::min(l.unit, topButton / kTopButton);
    // Where the top bar has no room for it (a short wide screen), the title goes: the screen
    // shows what the menu's plate said.
    if (l.title.width < kMinTitle) l.title = Rect{};
    l.cell = gridSide / static_cast<float>(std::max({rows, cols, 1}));
    l.gridX = gridLeft + (gridSide - l.cell * static_cast<float>(cols)) / 2;
    l.gridY = top + (gridSide - l.cell * static_cast<float>(rows)) / 2;
    return l;
}
