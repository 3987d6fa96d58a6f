// One game frame while dragging across the largest level: a frame whose direction change lays
// the stripe out anew, and a steady frame that only moves the reveal; and a frame of the menu
// standing still. Each says how many allocations a frame makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CountedFrames.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

namespace {

// Inner cells of the longest stripe a dot of the solved level can start.
int longestStripe(const PixelGrid& grid) {
    const Int2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int longest = 0;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            if (!grid(r, c).isStartColor) continue;
            for (Int2 d : directions) {
                int length = 0;
                Int2 q = Int2(c, r) + d;
                for (; grid.contains(q) && !grid.at(q).isStartColor && !grid.at(q).isDisabled;
                     q = q + d)
                    ++length;
                if (grid.contains(q) && grid.at(q).isStartColor)
                    longest = std::max(longest, length);
            }
        }
    return longest;
}

// Of the levels with the most cells, the one with the longest stripe.
int largestLevel() {
    auto& levels = Levels::levelSet1();
    int best = 0, bestCells = 0, bestStripe = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PixelGrid& grid = Levels::solve(levels[i]).levelData;
        const int cells = grid.rows() * grid.cols(), stripe = longestStripe(grid);
        if (cells > bestCells || (cells == bestCells && stripe > bestStripe)) {
            best = static_cast<int>(i);
            bestCells = cells;
            bestStripe = stripe;
        }
    }
    return best;
}

// The largest level on the board, a press on the dot with the longest stripe, and the pointer
// held on that stripe's first inner cell.
struct DraggingBoard {
    HeadlessGame g;
    Int2 start, dir;
    int innerCells = 0;

    DraggingBoard() {
        const int level = largestLevel();
        for (int i = 0; i < level; ++i) g.prefs->set("level_completed_" + std::to_string(i), 1);
        g.create();
        if (level == 0) game().flow.loadLevel(0, false);
        for (int i = 0; i < 2000 && game().flow.gameState != States::WAITING_INPUT; ++i) {
            if (game().flow.gameState == States::SHOW_HELP) g.input.pointerDown(1, 1);
            g.frame();
            g.input.pointerUp();
        }
        g.frame();
        chooseLongestStripe();
        pressAndHold();
    }

    Game& game() { return g.game(); }
    std::string label() {
        const PixelGrid& grid = game().flow.currentLevel->levelData;
        return "level " + std::to_string(game().flow.currentLevelI + 1) + " (" +
               std::to_string(grid.rows()) + "x" + std::to_string(grid.cols()) + "), " +
               std::to_string(innerCells) + " inner cells";
    }

    Vec3 screenOf(float col, float row) {
        return game().rig.cam()->worldToScreenPoint(
            {game().rig.gridSpacing * col, -game().rig.gridSpacing * row, 0});
    }
    void pointerAt(float cellsAlong, float crossOffset = 0) {
        const float col = static_cast<float>(start.x) + static_cast<float>(dir.x) * cellsAlong +
                          static_cast<float>(dir.y) * crossOffset;
        const float row = static_cast<float>(start.y) + static_cast<float>(dir.y) * cellsAlong +
                          static_cast<float>(dir.x) * crossOffset;
        const Vec3 p = screenOf(col, row);
        g.input.pointerMove(p.x, p.y);
    }

    void chooseLongestStripe() {
        const PixelGrid& grid = game().flow.currentLevel->levelData;
        int longest = 0;
        const Int2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) {
                if (!grid(r, c).isStartColor) continue;
                for (Int2 d : directions) {
                    if (!game().gesture.isValidDirection(Int2(c, r), d)) continue;
                    int length = 1;
                    while (!grid.at(Int2(c, r) + d * (length + 1)).isStartColor) ++length;
                    if (length > longest) {
                        longest = length;
                        innerCells = length;
                        start = Int2(c, r);
                        dir = d;
                    }
                }
            }
    }

    void pressAndHold() {
        const Vec3 p = screenOf(static_cast<float>(start.x), static_cast<float>(start.y));
        g.input.pointerDown(p.x, p.y);
        g.frame();
        pointerAt(1);
        g.frame();
        for (int i = 0; i < 30; ++i) g.frame();  // past the pulse of the pressed dot
    }
};

void BM_DragFrameWithLayoutWalk(benchmark::State& state) {
    DraggingBoard board;
    int frame = 0;
    const CountedFrames counted(state);
    for (auto _ : state) {
        // Forget the laid-out direction and step to another cell: this frame walks the stripe.
        board.game().gesture.dragDirectionPrev = Int2(0, 0);
        board.pointerAt(frame++ % 2 == 0 ? 2.0f : 1.0f);
        board.g.frame();
    }
    state.counters["vertices"] =
        static_cast<double>(board.game().view.mesh_animated->verticesCount());
    state.SetLabel(board.label());
}
BENCHMARK(BM_DragFrameWithLayoutWalk);

void BM_DragFrameSteady(benchmark::State& state) {
    DraggingBoard board;
    int frame = 0;
    const CountedFrames counted(state);
    for (auto _ : state) {
        board.pointerAt(frame++ % 2 == 0 ? 1.1f : 1.2f, 0.1f);
        board.g.frame();
    }
    state.counters["vertices"] =
        static_cast<double>(board.game().view.mesh_animated->verticesCount());
    state.SetLabel(board.label());
}
BENCHMARK(BM_DragFrameSteady);

// The menu after its opening, nothing moving: the frames a front end steps before it sleeps.
void BM_StillMenuFrame(benchmark::State& state) {
    HeadlessGame g;
    g.create();
    for (int i = 0; i < 2000 && g.session().idleFor() <= 0; ++i) g.drawnFrame();
    const CountedFrames counted(state);
    for (auto _ : state) g.drawnFrame();
}
BENCHMARK(BM_StillMenuFrame);

}  // namespace

BENCHMARK_MAIN();
