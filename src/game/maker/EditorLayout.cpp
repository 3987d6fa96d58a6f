// The editor's layout: a top bar, the grid as large as it can be, and the rows of controls.
#include "game/maker/EditorLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMargin = 20;
constexpr float kTopButton = 96;  // the HUD's button side (64 at a UI scale of 1.5)
constexpr float kGap = 10;
constexpr float kRowHeight = 70, kActionHeight = 90, kPanelLine = 34, kMessageHeight = 40;
constexpr float kMinGrid = 240;
// A screen less tall than this (in GUI units) puts the controls beside the grid.
constexpr float kTallEnough = 1100;

float controlsHeight() {
    return 3 * (kRowHeight + kGap) + kActionHeight + kGap + kPanelLines * kPanelLine + kGap +
           kMessageHeight;
}

// The rows of controls in a column from (x, y), `width` across, each height times `unit`.
void placeControls(EditorLayout& l, float x, float y, float width, float unit) {
    auto add = [&l](const std::string& name, Rect r) { l.buttons.push_back({name, r}); };
    float h = kRowHeight * unit;
    // Size: "rows 5 [-] [+]   columns 5 [-] [+]".
    const float gap = kGap * unit;
    const float half = (width - gap) / 2;
    for (int side = 0; side < 2; ++side) {
        const float x0 = x + static_cast<float>(side) * (half + gap);
        const float label = half - 2 * (h + gap);
        (side == 0 ? l.rowsLabel : l.colsLabel) = Rect{x0, y, label, h};
        const std::string what = side == 0 ? "rows" : "cols";
        add("editor-" + what + "-less", Rect{x0 + label + gap, y, h, h});
        add("editor-" + what + "-more", Rect{x0 + label + 2 * gap + h, y, h, h});
    }
    y += h + kGap * unit;
    // The mixer: "[-] red 0.35 [+]" for each paint.
    const char* paints[] = {"red", "yellow", "blue"};
    const float third = (width - 2 * gap) / 3;
    for (std::size_t i = 0; i < 3; ++i) {
        const float x0 = x + static_cast<float>(i) * (third + gap);
        add(std::string("editor-") + paints[i] + "-less", Rect{x0, y, h, h});
        l.mixerLabels[i] = Rect{x0 + h, y, third - 2 * h, h};
        add(std::string("editor-") + paints[i] + "-more", Rect{x0 + third - h, y, h, h});
    }
    y += h + kGap * unit;
    // The swatch with its marks, then the palette.
    l.swatch = Rect{x, y, h, h};
    const float swatchSide = std::min(h, (width - h - 2 * gap) / kPaletteSize - gap);
    for (int i = 0; i < kPaletteSize; ++i)
        add("editor-paint-" + std::to_string(i + 1),
            Rect{x + h + 2 * gap + static_cast<float>(i) * (swatchSide + gap),
                 y + (h - swatchSide) / 2, swatchSide, swatchSide});
    y += h + kGap * unit;
    // Test play, Save, Share.
    h = kActionHeight * unit;
    const char* actions[] = {"editor-test", "editor-save", "editor-share"};
    for (std::size_t i = 0; i < 3; ++i)
        add(actions[i], Rect{x + static_cast<float>(i) * (third + gap), y, third, h});
    y += h + kGap * unit;
    for (Rect& line : l.panel) {
        line = Rect{x, y, width, kPanelLine * unit};
        y += kPanelLine * unit;
    }
    y += kGap * unit;
    l.message = Rect{x, y, width, kMessageHeight * unit};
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

EditorLayout editorLayout(float guiWidth, float guiHeight, int rows, int cols) {
    EditorLayout l;
    l.rows = rows;
    l.cols = cols;
    const float top = kMargin + kTopButton + kMargin;
    l.buttons.push_back({"editor-back", Rect{30, kMargin, kTopButton, kTopButton}});
    l.buttons.push_back(
        {"editor-redo", Rect{guiWidth - kMargin - kTopButton, kMargin, kTopButton, kTopButton}});
    l.buttons.push_back({"editor-undo", Rect{guiWidth - kMargin - 2 * kTopButton - kGap, kMargin,
                                             kTopButton, kTopButton}});
    float gridSide = 0, gridLeft = kMargin;
    if (guiHeight >= kTallEnough) {
        const float room = guiHeight - top - kMargin - controlsHeight() - kMargin;
        gridSide = std::clamp(room, kMinGrid, guiWidth - 2 * kMargin);
        const float below = top + gridSide + kMargin;
        l.unit = std::min(1.0f, (guiHeight - below - kMargin) / controlsHeight());
        placeControls(l, kMargin, below, guiWidth - 2 * kMargin, l.unit);
        gridLeft = (guiWidth - gridSide) / 2;
    } else {
        gridSide = std::max(kMinGrid, std::min(guiHeight - top - kMargin, guiWidth * 0.45f));
        // The top bar's undo and redo end over the grid's right edge, clear of the back button
        // over a small grid; the controls stand right of both.
        const float undoX =
            std::max(kMargin + gridSide - 2 * kTopButton - kGap, 30 + kTopButton + kGap);
        l.buttons[2].second.x = undoX;
        l.buttons[1].second.x = undoX + kTopButton + kGap;
        const float right =
            std::max(kMargin + gridSide + 2 * kMargin, undoX + 2 * kTopButton + kGap + kMargin);
        // A narrow column takes smaller rows and words, as a tall screen's would be across it.
        const float width = guiWidth - right - kMargin;
        l.unit = std::min(
            {1.0f, (guiHeight - 2 * kMargin) / controlsHeight(), width / (guiWidth - 2 * kMargin)});
        placeControls(l, right, kMargin, width, l.unit);
    }
    // The title in the middle of the screen, between the back button and undo.
    const float half = std::max(0.0f, std::min(guiWidth / 2 - (30 + kTopButton + kGap),
                                               l.button("editor-undo")->x - kGap - guiWidth / 2));
    l.title = Rect{guiWidth / 2 - half, kMargin, 2 * half, kTopButton};
    // Where undo stands left of the middle, the title takes what lies between it and back.
    if (half < kTopButton) {
        l.title.x = 30 + kTopButton + kGap;
        l.title.width = std::max(0.0f, l.button("editor-undo")->x - kGap - l.title.x);
    }
    l.titleScale = guiHeight >= kTallEnough ? 1 : l.unit;
    l.cell = gridSide / static_cast<float>(std::max({rows, cols, 1}));
    l.gridX = gridLeft + (gridSide - l.cell * static_cast<float>(cols)) / 2;
    l.gridY = top + (gridSide - l.cell * static_cast<float>(rows)) / 2;
    return l;
}
