// A kept back buffer drawn again only where meshes changed shows, on every frame, what a whole
// draw shows: a dot's pulse, a stripe dragged out and back and laid, a button pressed, the glide
// to the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GlTestGame.h"
#include "game/Game.h"
#include "platform/gl/Offscreen.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct TwoBuffers {
    GlTestGame& t;
    OffscreenTarget kept, whole;
    int frames = 0, mismatches = 0;

    explicit TwoBuffers(GlTestGame& game) : t(game) {
        EXPECT_TRUE(kept.create(kWidth, kHeight, t.log));
        EXPECT_TRUE(whole.create(kWidth, kHeight, t.log));
    }
    // One step, drawn both ways; true when the two pictures are the same.
    bool step(const std::string& what) {
        t.game().session().step(1.0f / 60);
        kept.bind();
        t.game().drawChanged(kWidth, kHeight, true);
        const std::vector<std::uint8_t> changed = readPixels(kWidth, kHeight);
        whole.bind();
        t.game().draw(kWidth, kHeight);
        const std::vector<std::uint8_t> drawn = readPixels(kWidth, kHeight);
        ++frames;
        if (changed == drawn) return true;
        ++mismatches;
        ADD_FAILURE() << what << ", frame " << frames << ": the kept buffer differs";
        return false;
    }
    void steps(int n, const std::string& what) {
        for (int i = 0; i < n; ++i)
            if (!step(what)) return;
    }
};

}  // namespace

TEST(DrawChanged, EveryFrameShowsWhatAWholeDrawShows) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    t.start(1);  // level 2: two rows of three dots, open columns between them
    TwoBuffers b(t);
    Game& g = t.game().game();
    b.steps(180, "the board arriving");
    ASSERT_EQ(g.flow.gameState, States::WAITING_INPUT);
    auto screenOf = [&](float col, float row) {
        return g.rig.cam()->worldToScreenPoint(
            {g.rig.gridSpacing * col, -g.rig.gridSpacing * row, 0});
    };
    const PixelGrid& grid = g.flow.currentLevel->levelData;
    int dotRow = -1, farRow = -1;
    for (int r = 0; r < grid.rows(); ++r)
        if (grid(r, 0).isStartColor) (dotRow < 0 ? dotRow : farRow) = r;
    ASSERT_GE(farRow, 0);
    const Vec3 from = screenOf(0, static_cast<float>(dotRow));
    t.game().session().pointerDown(from.x, from.y);
    b.steps(15, "the pressed dot pulsing");
    const long inPartBefore = t.game().framesDrawnInPart();
    for (int i = 1; i <= 40; ++i) {
        const float row = static_cast<float>(dotRow) +
                          static_cast<float>(farRow - dotRow) * static_cast<float>(i) / 40;
        const Vec3 p = screenOf(0.1f, row);
        t.game().session().pointerMove(p.x, p.y);
        if (!b.step("dragging down the column")) break;
    }
    for (int i = 40; i >= 10; --i) {  // and back up: the stripe shrinks where it was
        const float row = static_cast<float>(dotRow) +
                          static_cast<float>(farRow - dotRow) * static_cast<float>(i) / 40;
        const Vec3 p = screenOf(0.1f, row);
        t.game().session().pointerMove(p.x, p.y);
        if (!b.step("dragging back up")) break;
    }
    EXPECT_GE(t.game().framesDrawnInPart() - inPartBefore, 60) << "the drag drawn in part";
    t.game().session().pointerUp();
    b.steps(60, "the stripe laid");
    // The menu button, top left: pressed (tinted while held), then the glide to the menu.
    t.game().session().pointerDown(40, kHeight - 40);
    b.steps(3, "the menu button held");
    t.game().session().pointerUp();
    b.steps(90, "the glide to the menu");
    EXPECT_EQ(b.mismatches, 0);
    EXPECT_GT(b.frames, 300);
}
