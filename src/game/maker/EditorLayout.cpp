// The editor's layout: a top bar, the grid as large as it can be, the controls packed in rows
// and the live panel's place.
#include "game/maker/EditorLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTopButton = 96;   // the HUD's button side
constexpr float kTopShare = 0.2f;  // of a short screen's height at most, for the top bar
constexpr float kRowHeight = 70;
constexpr float kWordsShare = 0.43f;  // of a row's height, the controls' words
constexpr float kTitleShare = 0.32f;  // of the top bar's height, the title's words
constexpr float kMaxTitleFont = 40;
// The smallest line of words read with ease, as a share of the touch size (a fingertip is
// about three such lines).
constexpr float kReadable = 0.35f;
constexpr float kPanelLine = 34;
constexpr int kPanelLines = 8;        // the panel's room, in lines, where it can have it
constexpr int kPanelLinesBeside = 4;  // the least under the controls before it goes beside them
constexpr float kTitleLines = 1.4f;   // the title's least height, in lines read with ease
constexpr float kMinGrid = 240;
constexpr float kWideGridShare = 0.45f;  // of the width at most, for the grid beside the rest
constexpr float kMinPanelWidth = 4;      // touch sizes, for the panel beside the controls

// One thing in a row of controls: a square button `h` a side, or a label or plate at least
// `width` wide that takes a share of the row's room left over.
struct Item {
    std::string name;
    bool square;
    float width;
};
using Group = std::vector<Item>;  // what stays together in one row

std::vector<Group> controlGroups(float h) {
    const float label = 2 * h;
    std::vector<Group> groups;
    for (const char* what : {"rows", "cols"})
        groups.push_back({{std::string(what) + "-label", false, label},
                          {std::string("editor-") + what + "-less", true, h},
                          {std::string("editor-") + what + "-more", true, h}});
    for (const char* paint : {"red", "yellow", "blue"})
        groups.push_back({{std::string("editor-") + paint + "-less", true, h},
                          {std::string(paint) + "-label", false, label},
                          {std::string("editor-") + paint + "-more", true, h}});
    // The swatch and the palette, in two halves that share a row where they have room.
    Group first{{"swatch", true, h}}, second;
    for (int i = 1; i <= kPaletteSize; ++i)
        (i <= kPaletteSize / 2 ? first : second)
            .push_back({"editor-paint-" + std::to_string(i), true, h});
    groups.push_back(first);
    groups.push_back(second);
    groups.push_back({{"editor-tool-dot", false, 1.6f * h},
                      {"editor-tool-hole", false, 1.6f * h},
                      {"editor-tool-clear", false, 1.6f * h}});
    groups.push_back({{"editor-test", false, label},
                      {"editor-save", false, label},
                      {"editor-share", false, label}});
    return groups;
}

float widthOf(const Group& g, float gap) {
    float w = 0;
    for (const Item& i : g) w += i.width;
    return w + gap * static_cast<float>(g.size() - 1);
}

void place(EditorLayout& l, const std::string& name, const Rect& r) {
    const char* paints[] = {"red-label", "yellow-label", "blue-label"};
    if (name == "rows-label") return void(l.rowsLabel = r);
    if (name == "cols-label") return void(l.colsLabel = r);
    if (name == "swatch") return void(l.swatch = r);
    for (std::size_t i = 0; i < 3; ++i)
        if (name == paints[i]) return void(l.mixerLabels[i] = r);
    l.buttons.push_back({name, r});
}

// The groups in rows `h` high down `area` from its top, as many in a row as fit, the row's
// room left over shared among its labels and plates; into `l` unless it is null. The height
// used, or a negative number where a group is wider than the area.
float packGroups(const std::vector<Group>& groups, const Rect& area, float h, float gap,
                 EditorLayout* l) {
    const float between = 2 * gap;
    float y = area.y;
    for (std::size_t i = 0; i < groups.size();) {
        float used = widthOf(groups[i], gap);
        if (used > area.width + 0.01f) return -1;
        std::size_t end = i + 1;
        while (end < groups.size() &&
               used + between + widthOf(groups[end], gap) <= area.width + 0.01f)
            used += between + widthOf(groups[end++], gap);
        float flexible = 0;
        for (std::size_t g = i; g < end; ++g)
            for (const Item& item : groups[g])
                if (!item.square) flexible += item.width;
        const float spare = std::max(0.0f, area.width - used);
        float x = area.x;
        for (std::size_t g = i; g < end; ++g) {
            for (const Item& item : groups[g]) {
                const float w = item.square || flexible <= 0
                                    ? item.width
                                    : item.width + spare * item.width / flexible;
                if (l) place(*l, item.name, Rect{x, y, w, h});
                x += w + gap;
            }
            x += between - gap;
        }
        y += h + gap;
        i = end;
    }
    return y - area.y - gap;
}

void placeGrid(EditorLayout& l, const Rect& area) {
    const auto rows = static_cast<float>(std::max(l.rows, 1));
    const auto cols = static_cast<float>(std::max(l.cols, 1));
    l.cell = std::max(0.0f, std::min(area.width / cols, area.height / rows));
    l.gridX = area.x + (area.width - l.cell * cols) / 2;
    l.gridY = area.y + (area.height - l.cell * rows) / 2;
}

// One column: the top bar, the grid, the controls and the panel under them.
EditorLayout tall(const Rect& safe, float touch, float gap, EditorLayout l) {
    const float bar = std::max(touch, std::min(kTopButton, safe.height * kTopShare));
    const float h = std::max(touch, kRowHeight);
    l.font = h * kWordsShare;
    const Rect back{safe.x, safe.y, bar, bar};
    const Rect redo{safe.x + safe.width - bar, safe.y, bar, bar};
    const Rect undo{redo.x - gap - bar, safe.y, bar, bar};
    l.buttons.push_back({"editor-back", back});
    l.buttons.push_back({"editor-undo", undo});
    l.buttons.push_back({"editor-redo", redo});
    // The title in the middle of the screen, as clear of the left edge as of the right.
    const float side = 2 * bar + 2 * gap;
    l.title = Rect{safe.x + side, safe.y, std::max(0.0f, safe.width - 2 * side), bar};
    l.titleFont = std::min(kMaxTitleFont, bar * kTitleShare);

    const std::vector<Group> groups = controlGroups(h);
    const float controls = packGroups(groups, safe, h, gap, nullptr);
    const float panel = std::max(kPanelLines * l.line, kPanelLines * kPanelLine);
    const float top = safe.y + bar + gap;
    const float grid =
        std::min(safe.width, safe.y + safe.height - top - controls - panel - 2 * gap);
    if (controls < 0 || grid <= 0) {
        l.cell = 0;
        return l;
    }
    placeGrid(l, Rect{safe.x, top, safe.width, grid});
    l.gridY = top;  // the controls close under it
    const float below = top + l.cell * static_cast<float>(l.rows) + gap;
    packGroups(groups, Rect{safe.x, below, safe.width, controls}, h, gap, &l);
    const float panelTop = below + controls + gap;
    l.panel = Rect{safe.x, panelTop, safe.width, safe.y + safe.height - panelTop};
    return l;
}

// The grid at most `gridSide` wide on the left under back, undo and redo; the title, the
// controls in rows `h` high and the panel on the right, the panel beside the controls where it
// has no room under them. No layout (a cell of 0) where that does not fit.
EditorLayout wide(const Rect& safe, float touch, float gap, float gridSide, float h,
                  EditorLayout l) {
    const float bar = std::max(touch, std::min(kTopButton, safe.height * kTopShare));
    const float left = std::max(gridSide, 3 * bar + 2 * gap);
    l.cell = 0;
    l.font = h * kWordsShare;
    const Rect back{safe.x, safe.y, bar, bar};
    const Rect redo{safe.x + left - bar, safe.y, bar, bar};
    const Rect undo{redo.x - gap - bar, safe.y, bar, bar};
    const Rect right{safe.x + left + 2 * gap, safe.y, safe.width - left - 2 * gap, safe.height};
    float titleLine = 0;
    if (right.width <= 0) return l;
    const std::vector<Group> groups = controlGroups(h);
    float controls = packGroups(groups, right, h, gap, nullptr);
    if (controls < 0) return l;
    // The title over the rest as large as the room left allows, but never under a line of
    // words read with ease.
    const float titleMost = std::min(bar, kTopButton / 2);
    const float titleLeast = std::min(titleMost, l.line * kTitleLines);
    Rect area = right, panel;
    // The panel under the controls where it has room for all its lines; else beside them, in
    // what the narrowest column of controls that fits leaves; else under them, in less room.
    auto below = [&](int lines) { return titleLeast + controls + 2 * gap + lines * l.line; };
    float beside = -1, besideControls = controls;
    if (below(kPanelLines) > right.height) {
        const float room = right.height - titleLeast - gap;
        const float widest = area.width - kMinPanelWidth * touch - 2 * gap;
        for (float w = widest; w > 0; w -= std::max(gap, widest / 50)) {
            const float used = packGroups(groups, Rect{area.x, area.y, w, room}, h, gap, nullptr);
            if (used < 0 || used > room) break;
            beside = w;
            besideControls = used;
        }
    }
    if (below(kPanelLines) <= right.height ||
        (beside < 0 && below(kPanelLinesBeside) <= right.height)) {
        titleLine = std::clamp(right.height - controls - 2 * gap - kPanelLines * l.line, titleLeast,
                               titleMost);
        area.y += titleLine + gap;
        area.height -= titleLine + gap;
        panel = Rect{area.x, area.y + controls + gap, area.width, area.height - controls - gap};
    } else {
        if (beside < 0) return l;
        controls = besideControls;
        titleLine = std::clamp(right.height - controls - gap, titleLeast, titleMost);
        area.y += titleLine + gap;
        area.height -= titleLine + gap;
        panel = Rect{area.x + beside + 2 * gap, area.y, area.width - beside - 2 * gap, area.height};
        area.width = beside;
    }
    const float room = area.height;
    if (controls > room) return l;
    l.buttons.push_back({"editor-back", back});
    l.buttons.push_back({"editor-undo", undo});
    l.buttons.push_back({"editor-redo", redo});
    l.title = Rect{right.x, right.y, right.width, titleLine};
    l.titleFont = std::min(kMaxTitleFont, titleLine * 0.8f);
    packGroups(groups, area, h, gap, &l);
    l.panel = panel;
    placeGrid(l, Rect{safe.x, safe.y + bar + gap, left, safe.height - bar - gap});
    return l;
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

EditorLayout editorLayout(const Rect& safe, float touch, float gap, int rows, int cols) {
    EditorLayout base;
    base.rows = rows;
    base.cols = cols;
    base.line = kReadable * touch;
    EditorLayout column = tall(safe, touch, gap, base);
    // Beside the rest: the largest grid that leaves the controls room, their rows as high as
    // that leaves them.
    const float most = std::min(safe.height, safe.width * kWideGridShare);
    const float highest = std::max(touch, std::min(kRowHeight, safe.height / 6));
    const float step = std::max(1.0f, (highest - touch) / 4);
    for (float grid = most; grid > 0; grid -= std::max(1.0f, most / 40))
        for (float h = highest; h >= touch - 0.01f; h -= step) {
            const EditorLayout l = wide(safe, touch, gap, grid, h, base);
            if (l.cell <= 0) continue;
            // The one column where its grid is as large and large enough.
            const bool columnWins =
                column.cell >= l.cell &&
                column.cell * static_cast<float>(std::max(rows, cols)) >= kMinGrid;
            return columnWins ? column : l;
        }
    return column;
}
