// Where the editor's parts sit: on screens of every shape and grids of every size, each button
// and cell is whole on the screen, none covers another, and a point in a cell finds that cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/maker/EditorLayout.h"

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
    struct Screen {
        int w, h;
    };
    const std::vector<Screen> screens{{540, 960},  {1080, 1920}, {1920, 1080}, {1280, 720},
                                      {768, 1024}, {2560, 1080}, {1024, 1366}, {800, 800}};
    const std::vector<std::pair<int, int>> grids{{3, 3}, {9, 9}, {5, 7}, {9, 3}};
    for (const Screen& s : screens)
        for (const auto& [rows, cols] : grids) {
            // Every screen is laid out 1000 units wide with its own proportions: 540x960 becomes
            // about 1778 high and 1920x1080 becomes 562.5.
            const float h = 1000.0f * static_cast<float>(s.h) / static_cast<float>(s.w);
            const EditorLayout l = editorLayout(1000, h, rows, cols);
            const std::string where = std::to_string(s.w) + "x" + std::to_string(s.h) + " grid " +
                                      std::to_string(rows) + "x" + std::to_string(cols);
            // Starts as a copy of the buttons and then gathers the cells, panel lines and message,
            // so all of them meet in one overlap check.
            std::vector<std::pair<std::string, Rect>> parts = l.buttons;
            for (const char* name : kEditorButtons)
                EXPECT_TRUE(l.button(name)) << where << ": no " << name;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < cols; ++x) {
                    const Rect r = l.cellRect(Int2(x, y));
                    parts.push_back({"cell " + std::to_string(x) + "," + std::to_string(y), r});
                    // The centre of a cell's rectangle must lead back to the same cell, which ties
                    // cellRect and cellAt together.
                    const auto found = l.cellAt({r.x + r.width / 2, r.y + r.height / 2});
                    ASSERT_TRUE(found) << where;
                    EXPECT_EQ(*found, Int2(x, y)) << where;
                }
            // One unit left of the grid is no cell, so cellAt must come back empty and not the
            // nearest column.
            EXPECT_FALSE(l.cellAt({l.gridX - 1, l.gridY})) << where;
            for (const Rect& line : l.panel) parts.push_back({"panel line", line});
            parts.push_back({"message", l.message});
            for (std::size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(inside(parts[i].second, 1000, h)) << where << ": " << parts[i].first;
                // Starting at i + 1 compares each pair once and never a part with itself.
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                        << where << ": " << parts[i].first << " and " << parts[j].first;
            }
        }
}

}  // namespace
