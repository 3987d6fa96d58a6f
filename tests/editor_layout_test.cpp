// Where the editor's parts sit: on every screen of the table and grids of every size, each
// button and cell is whole on the screen, none covers another, every button is at least the
// touch size, the panel has room for a few lines read with ease, and a point in a cell finds
// that cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTable.h"
#include "game/maker/EditorLayout.h"
#include "game/ui/Layout.h"

namespace {

// More than touching: neighbouring cells may share an edge to a float's rounding.
bool overlap(const Rect& a, const Rect& b) {
    // With this margin, spans 0 to 10 and 10 to 20 do not overlap, since 10.01 < 10 fails; they
    // would have to share more than 0.01 on both axes.
    constexpr float e = 0.01f;
    return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height &&
           b.y + e < a.y + a.height;
}

bool inside(const Rect& r, float w, float h) {
    // The right and bottom edges get the same 0.01 of slack, the left and top none, and a
    // rectangle without width or height fails.
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= w + 0.01f && r.y + r.height <= h + 0.01f &&
           r.width > 0 && r.height > 0;
}

TEST(EditorLayout, EveryButtonAndCellIsWholeOnScreenAndNoneCoversAnother) {
    const std::vector<std::pair<int, int>> grids{{3, 3}, {9, 9}, {5, 7}, {9, 3}};
    for (const TableScreen& t : kScreenTable)
        for (const auto& [rows, cols] : grids) {
            const float scale = static_cast<float>(t.width) / 1000;
            const float h = static_cast<float>(t.height) / scale;
            const LayoutUnits u = LayoutUnits::of(t.screen(), scale);
            const float touch = u.touch;
            const EditorLayout l = editorLayout(u.safe, u.touch, u.gap, rows, cols);
            const std::string where =
                t.name() + " grid " + std::to_string(rows) + "x" + std::to_string(cols);
            for (const auto& [name, r] : l.buttons)
                EXPECT_TRUE(r.width >= touch - 0.01f && r.height >= touch - 0.01f)
                    << where << ": " << name << " is " << r.width << " x " << r.height
                    << ", the touch size " << touch;
            EXPECT_GE(l.panel.height, 4 * l.line) << where;
            EXPECT_GE(l.panel.width, 3 * touch) << where;
            std::vector<std::pair<std::string, Rect>> parts = l.buttons;
            for (const char* name : kEditorButtons)
                EXPECT_TRUE(l.button(name)) << where << ": no " << name;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < cols; ++x) {
                    const Rect r = l.cellRect(Int2(x, y));
                    parts.push_back({"cell " + std::to_string(x) + "," + std::to_string(y), r});
                    const auto found = l.cellAt({r.x + r.width / 2, r.y + r.height / 2});
                    ASSERT_TRUE(found) << where;
                    EXPECT_EQ(*found, Int2(x, y)) << where;
                }
            EXPECT_FALSE(l.cellAt({l.gridX - 1, l.gridY})) << where;
            if (l.title.width > 0) parts.push_back({"title", l.title});
            parts.push_back({"panel", l.panel});
            parts.push_back({"swatch", l.swatch});
            parts.push_back({"rows label", l.rowsLabel});
            parts.push_back({"columns label", l.colsLabel});
            for (const Rect& r : l.mixerLabels) parts.push_back({"mixer label", r});
            for (std::size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(inside(parts[i].second, 1000, h)) << where << ": " << parts[i].first;
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                        << where << ": " << parts[i].first << " and " << parts[j].first;
            }
        }
}

}  // namespace
