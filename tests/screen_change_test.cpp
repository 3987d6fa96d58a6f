// A screen change in the middle of a drag lets the stripe go without judging it.
#include <gtest/gtest.h>

#include "game/ScreenChange.h"
#include "play_fixture.h"

namespace {

// One row: a yellow dot, two empty cells, a yellow dot.
PixelGrid rowOfFour() { return PixelGrid{{dot(0, 1, 0), blank(), blank(), dot(0, 1, 0)}}; }

}  // namespace

TEST(ScreenChange, ADragInProgressRunsBackWithNoMistakeAndNoSound) {
    PlayBoard b(rowOfFour());
    b.stroke({0, 0}, {2, 0}, false);
    ASSERT_EQ(b.game().flow.gameState, States::DRAGGING);
    const std::size_t since = b.mark();
    EXPECT_TRUE(dropDragOnScreenChange(b.game()));
    EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT);
    // The finger still down and moving, then lifted, does nothing more.
    b.move(3, 0);
    b.release();
    b.settle();
    EXPECT_EQ(b.game().flow.fails, 0);
    EXPECT_TRUE(b.stripes().empty());
    EXPECT_TRUE(b.soundsSince(since).empty());
    // Play goes on: the same stripe drawn again is laid.
    b.drawStripe({0, 0}, {3, 0});
    EXPECT_EQ(b.stripes().size(), 1u);
}

TEST(ScreenChange, WithoutADragNothingChanges) {
    PlayBoard b(rowOfFour());
    EXPECT_FALSE(dropDragOnScreenChange(b.game()));
    EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT);
}
