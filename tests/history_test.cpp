// Undo, redo and restart on catalogue levels whose solutions cross, the hint's truth on dead
// ends, and where the play buttons sit on screens of every shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/view/Mesh.h"
#include "rules/Finish.h"
#include "rules/Levels.h"

namespace {

struct Snapshot {
    std::vector<std::vector<RYB>> paint;
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    bool operator==(const Snapshot& o) const {
        return paint == o.paint && vertices == o.vertices && colors == o.colors &&
               triangles == o.triangles;
    }
};

class LevelOnScreen {
public:
    explicit LevelOnScreen(int index) {
        g.screen = {1080, 1920};
        for (int i = 0; i < index; ++i) g.prefs->set("level_completed_" + std::to_string(i), 1);
        g.create();
        g.session().openLevelAtStart(index);
        for (int i = 0; i < 600 && game().flow.gameState != States::WAITING_INPUT; ++i) {
            if (game().flow.gameState == States::SHOW_HELP) g.session().pressKey(GameKey::Select);
            g.frame();
        }
    }
    Game& game() { return g.game(); }
    // A stripe by pointer, cell by cell, then frames until the animations are over.
    void draw(const StripeMove& m) {
        const auto a = *cellScreenPoint(g, m.from.x, m.from.y);
        const auto b = *cellScreenPoint(g, m.to.x, m.to.y);
        g.input.pointerDown(a.x, a.y);
        g.frame();
        for (int i = 1; i <= 24; ++i) {
            const Vec3 p = a + (b - a) * (static_cast<float>(i) / 24);
            g.input.pointerMove(p.x, p.y);
            g.frame();
        }
        g.input.pointerUp();
        settle();
    }
    void press(GameKey key) {
        g.session().pressKey(key);
        settle();
    }
    void settle() { g.frames(40); }
    Snapshot snapshot() {
        Snapshot s;
        const PixelGrid& grid = game().flow.currentLevel->levelData;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                s.paint.push_back(game().flow.board->previousColors(Int2(c, r)));
        const Mesh& m = *game().view.mesh;
        s.vertices = m.vertices;
        s.colors = m.colors;
        s.triangles = m.triangles;
        return s;
    }

    HeadlessGame g;
};

// Catalogue levels where some stripe of the found way lies over another's paint.
std::vector<int> levelsWithCrossings(std::size_t wanted) {
    std::vector<int> out;
    auto& levels = Levels::levelSet1();
    for (std::size_t k = 0; k < levels.size() && out.size() < wanted; ++k) {
        Levels::solve(levels[k]);
        Board board(levels[k]);
        const FinishSearch found = findFinish(board);
        if (!found.way || found.way->size() < 3) continue;
        for (const StripeMove& m : *found.way) layMove(board, m);
        bool crossed = false;
        const PixelGrid& grid = board.cells();
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                crossed = crossed || board.previousColors(Int2(c, r)).size() >= 2;
        if (crossed) out.push_back(static_cast<int>(k));
    }
    return out;
}

TEST(History, UndoRedoAndRestartRestoreExactPaintAndMeshes) {
    const std::vector<int> levels = levelsWithCrossings(5);
    ASSERT_EQ(levels.size(), 5u);
    for (int index : levels) {
        SCOPED_TRACE("level index " + std::to_string(index));
        LevelOnScreen play(index);
        ASSERT_EQ(play.game().flow.gameState, States::WAITING_INPUT);
        const Snapshot empty = play.snapshot();
        std::vector<StripeMove> way = *findFinish(*play.game().flow.board).way;
        way.pop_back();  // all but the last, so the level stays in play
        for (const StripeMove& m : way) play.draw(m);
        ASSERT_EQ(play.game().flow.countStripes(), static_cast<int>(way.size()));
        const Snapshot laid = play.snapshot();

        for (std::size_t i = 0; i < way.size(); ++i) play.press(GameKey::Undo);
        EXPECT_EQ(play.game().flow.countStripes(), 0);
        EXPECT_TRUE(play.snapshot() == empty);
        EXPECT_EQ(play.game().history.redoDepth(), static_cast<int>(way.size()));

        for (std::size_t i = 0; i < way.size(); ++i) play.press(GameKey::Redo);
        EXPECT_TRUE(play.snapshot() == laid);

        play.press(GameKey::Restart);
        EXPECT_EQ(play.game().flow.countStripes(), 0);
        EXPECT_TRUE(play.snapshot() == empty);
        play.press(GameKey::Undo);  // one undo brings the whole board back
        EXPECT_TRUE(play.snapshot() == laid);
        play.press(GameKey::Redo);
        EXPECT_TRUE(play.snapshot() == empty);
        play.press(GameKey::Undo);
        EXPECT_TRUE(play.snapshot() == laid);
        EXPECT_EQ(play.game().flow.fails, 0);

        // A new stripe drops what could be redone.
        play.press(GameKey::Undo);
        EXPECT_EQ(play.game().history.redoDepth(), 2);
        play.draw(way.back());
        EXPECT_EQ(play.game().history.redoDepth(), 0);
    }
}

// How much the board value and its meshes hold, entry by entry.
struct Holdings {
    std::size_t stripes = 0, stripeMeshes = 0, cellIds = 0, paint = 0, boardVertices = 0,
                dragVertices = 0;
    bool operator==(const Holdings& o) const {
        return stripes == o.stripes && stripeMeshes == o.stripeMeshes && cellIds == o.cellIds &&
               paint == o.paint && boardVertices == o.boardVertices &&
               dragVertices == o.dragVertices;
    }
};

Holdings holdings(const Game& game) {
    Holdings h;
    const Board& board = *game.flow.board;
    h.stripes = board.stripes().size();
    h.stripeMeshes = game.view.stripes.size();
    const PixelGrid& grid = board.cells();
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) {
            h.cellIds += board.stripeIDs(Int2(c, r)).size();
            h.paint += board.previousColors(Int2(c, r)).size();
        }
    h.boardVertices = game.view.mesh->vertices.size();
    h.dragVertices = game.view.mesh_animated->vertices.size();
    return h;
}

// Undo and redo, one deep and two deep, through the buttons' own calls: each stripe comes back
// under its own id, so the board's lists and meshes hold after every cycle what they held after
// the stripes were first laid. (The board value alone goes through a hundred thousand cycles in
// board_value_test; here each cycle also moves the meshes.)
TEST(History, UndoRedoCyclesLengthenNothing) {
    LevelOnScreen play(levelsWithCrossings(1).at(0));
    std::vector<StripeMove> way = *findFinish(*play.game().flow.board).way;
    way.pop_back();
    ASSERT_GE(way.size(), 2u);
    for (const StripeMove& m : way) play.draw(m);
    const Holdings laid = holdings(play.game());
    const Snapshot picture = play.snapshot();
    const std::vector<LaidStripe> stripes = play.game().flow.board->stripes();
    ASSERT_EQ(laid.stripes, way.size());

    PlayControls& controls = play.game().controls;
    for (int cycle = 0; cycle < 2000; ++cycle) {
        const int deep = 1 + cycle % 2;
        for (int k = 0; k < deep; ++k) ASSERT_TRUE(controls.undo()) << "cycle " << cycle;
        for (int k = 0; k < deep; ++k) ASSERT_TRUE(controls.redo()) << "cycle " << cycle;
        ASSERT_TRUE(holdings(play.game()) == laid) << "cycle " << cycle;
    }
    EXPECT_TRUE(holdings(play.game()) == laid);
    EXPECT_TRUE(play.snapshot() == picture);
    const std::vector<LaidStripe>& after = play.game().flow.board->stripes();
    ASSERT_EQ(after.size(), stripes.size());
    for (std::size_t id = 0; id < after.size(); ++id) {
        EXPECT_EQ(after[id].from, stripes[id].from) << "stripe " << id;
        EXPECT_EQ(after[id].to, stripes[id].to) << "stripe " << id;
        EXPECT_FALSE(after[id].deleted) << "stripe " << id;
    }
    EXPECT_EQ(play.game().history.undoDepth(), static_cast<int>(way.size()));
    EXPECT_EQ(play.game().history.redoDepth(), 0);
}

// A cross: red at the top and bottom of the middle column, yellow on the left and an orange
// target on the right of the middle row. Red down the column, then yellow across its paint,
// solves it; a stripe across the middle row laid first (whatever its paint) leaves a dead end.
TEST(Hint, OnADeadEndNamesAStripeWhoseRemovalMakesTheLevelWinnable) {
    PixelGrid grid(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid(r, c) = Levels::pixel();
    grid(0, 1) = Levels::c(1, 0, 0);
    grid(2, 1) = Levels::c(1, 0, 0);
    grid(1, 0) = Levels::c(0, 1, 0);
    grid(1, 2) = Levels::c(0.5f, 0.5f, 0);
    Level level(std::move(grid), std::nullopt, 2);
    Levels::solve(level);
    Board board(level);
    ASSERT_TRUE(findFinish(board).way);
    const Hint first = findHint(board);
    ASSERT_TRUE(first.next);
    EXPECT_EQ(first.next->from.x, 1);  // the red column comes first

    // Yellow across the empty middle is laid by hand: the column's red now mixes to orange.
    ASSERT_EQ(board.lay(board.preview(Int2(0, 1), Int2(1, 0))), 0);
    ASSERT_TRUE(acceptedStripes(board).empty());
    ASSERT_FALSE(findFinish(board).way);
    const Hint hint = findHint(board);
    EXPECT_FALSE(hint.next);
    ASSERT_TRUE(hint.takeBack);
    EXPECT_EQ(*hint.takeBack, 0);
    Board without = board;
    ASSERT_TRUE(without.takeBack(*hint.takeBack));
    EXPECT_TRUE(findFinish(without).way);
}

TEST(Hint, FromAWinnableBoardNamesAStripeThatKeepsItWinnable) {
    auto& levels = Levels::levelSet1();
    for (std::size_t k : {std::size_t{3}, std::size_t{40}, std::size_t{88}}) {
        Levels::solve(levels[k]);
        Board board(levels[k]);
        for (int step = 0; !board.solved() && step < 40; ++step) {
            const Hint hint = findHint(board);
            ASSERT_TRUE(hint.next) << "level " << k + 1;
            ASSERT_TRUE(layMove(board, *hint.next));
        }
        EXPECT_TRUE(board.solved());
        EXPECT_FALSE(findHint(board).next || findHint(board).takeBack);
    }
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(PlayButtons, CoverNothingOfTheBoardOrEachOtherFromTallToWideScreens) {
    const std::pair<int, int> screens[] = {{540, 1260},  {540, 960},  {720, 1280}, {1080, 1350},
                                           {1000, 1000}, {1024, 768}, {1280, 960}, {1920, 1080},
                                           {2560, 1080}, {2100, 900}};
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    const char* const named[] = {"undo", "redo", "restart", "hint", "menu", "prev", "next"};
    for (int index = 0; index < static_cast<int>(Levels::levelSet1().size()); ++index) {
        game.flow.loadLevel(index, false);
        for (auto [w, h] : screens) {
            SCOPED_TRACE("level " + std::to_string(index + 1) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            g.screen = {w, h};
            game.rig.setCameraSize(true, -1);
            const Rect board = *game.controls.boardRect();
            const float guiHeight = static_cast<float>(h) * 1000 / static_cast<float>(w);
            for (int i = 0; i < 7; ++i) {
                const Rect r = *game.hud.buttonRect(named[i]);
                EXPECT_GE(r.x, 0);
                EXPECT_GE(r.y, 0);
                EXPECT_LE(r.x + r.width, 1000);
                EXPECT_LE(r.y + r.height, guiHeight);
                if (i < 4) {
                    EXPECT_FALSE(overlaps(r, board)) << named[i];
                }
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(overlaps(r, *game.hud.buttonRect(named[j])))
                        << named[i] << " and " << named[j];
            }
        }
    }
}

}  // namespace
