// A screen change in the middle of a drag lets the stripe go without judging it, and leaves
// nothing of it on the board: the step every front end shares applies the rule.
#include <gtest/gtest.h>

#include "game/play/ScreenChange.h"
#include "play_fixture.h"

namespace {

// One row: a yellow dot, two empty cells, a yellow dot.
PixelGrid rowOfFour() { return PixelGrid{{dot(0, 1, 0), blank(), blank(), dot(0, 1, 0)}}; }

const Mesh& signalMesh(PlayBoard& b) { return *b.game().aid.signal; }

}  // namespace

TEST(ScreenChange, AResizeMidDragRunsTheStripeBackWithNothingLeftBehind) {
    struct Case {
        const char* name;
        bool marks;  // the tip's marks: a second disc that follows the pointer
        Screen to;
    };
    for (const Case& c : {Case{"rotated", false, {1024, 768}}, Case{"marks on", true, {1024, 768}},
                          Case{"narrower only", false, {1000, 1024}}}) {
        PlayBoard b(rowOfFour());
        if (c.marks) b.game().aid.toggleMarks();
        // To the cell before the far dot: the ring shows there already.
        b.stroke({0, 0}, {2, 0}, false);
        ASSERT_EQ(b.game().flow.gameState, States::DRAGGING) << c.name;
        ASSERT_FALSE(signalMesh(b).vertices.empty()) << c.name;
        ASSERT_FALSE(b.dragMesh().vertices.empty()) << c.name;
        const std::size_t since = b.mark();

        b.g.screen = c.to;
        b.g.frame();
        EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT) << c.name;
        EXPECT_TRUE(signalMesh(b).vertices.empty()) << c.name;
        EXPECT_FALSE(b.game().aid.matching) << c.name;
        // The finger still down and moving, then lifted, does nothing more.
        b.move(3, 0);
        b.release();
        b.wait(1);
        EXPECT_TRUE(b.dragMesh().vertices.empty()) << c.name;
        EXPECT_TRUE(signalMesh(b).vertices.empty()) << c.name;
        EXPECT_EQ(b.game().flow.fails, 0) << c.name;
        EXPECT_TRUE(b.stripes().empty()) << c.name;
        EXPECT_TRUE(b.soundsSince(since).empty()) << c.name;
        // Play goes on: the same stripe drawn again is laid.
        b.drawStripe({0, 0}, {3, 0});
        EXPECT_EQ(b.stripes().size(), 1u) << c.name;
    }
}

TEST(ScreenChange, TheSameSizeAgainOrAChangeWithoutADragChangesNothing) {
    PlayBoard b(rowOfFour());
    b.g.screen = {768, 1024};
    b.g.frame();
    EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT);
    EXPECT_FALSE(dropDragOnScreenChange(b.game().flow));

    b.stroke({0, 0}, {2, 0}, false);
    b.g.screen = {768, 1024};  // set again by a front end that sets it every frame
    b.g.frame();
    EXPECT_EQ(b.game().flow.gameState, States::DRAGGING);
    b.move(3, 0);
    b.release();
    b.settle();
    EXPECT_EQ(b.stripes().size(), 1u);
}
