// The level record, the cell builders and the first catalogue levels.
#include <gtest/gtest.h>

#include "rules/Levels.h"

namespace {

// Checks the plain data that levels are made of: a Level's defaults for background and stripe
// count, the flags that the four cell builders set, and a few cells of the first catalogue levels.
// The one-row grid made here, a start, an empty cell and an end, is just enough to construct a
// Level from.
PixelGrid tiny() { return PixelGrid{{Levels::c(1, 0, 0), Levels::pixel(), Levels::calc(0, 0, 0)}}; }

TEST(LevelRecord, BackgroundDefaultsToTheGreyOrTakesTheGivenColour) {
    Level plain(tiny());
    EXPECT_EQ(plain.backgroundColor, (Rgba{0.11764706f, 0.11764706f, 0.11764706f, 1}));
    Level coloured(tiny(), Rgba{0.5f, 0.25f, 0, 1});
    EXPECT_EQ(coloured.backgroundColor, (Rgba{0.5f, 0.25f, 0, 1}));
}

TEST(LevelRecord, OnlyCountsOfOneOrMoreAreExplicit) {
    struct Case {
        int given;
        bool custom;
        int needed;
    };
    // Anything below one is stored as -1, whatever was given, so -7 doesn't survive. 22 is kept
    // although the grid has three cells: the count is not limited by the grid.
    for (Case c : {Case{-1, false, -1}, Case{0, false, -1}, Case{-7, false, -1}, Case{1, true, 1},
                   Case{22, true, 22}}) {
        Level level(tiny(), std::nullopt, c.given);
        EXPECT_EQ(level.customStripesNeededCount, c.custom) << c.given;
        EXPECT_EQ(level.stripesNeeded, c.needed) << c.given;
    }
}

TEST(Builders, MakeTheFourCellKinds) {
    Pixel start = Levels::c(0.1f, 0.2f, 0.3f);
    EXPECT_TRUE(start.isStartColor);
    EXPECT_EQ(start.getRYB(), (RYB{0.1f, 0.2f, 0.3f}));
    EXPECT_TRUE(start.isClickable());

    Pixel hole = Levels::disabled();
    EXPECT_TRUE(hole.isDisabled);
    EXPECT_FALSE(hole.isClickable());

    Pixel empty = Levels::pixel();
    EXPECT_FALSE(empty.isDisabled || empty.isStartColor || empty.isCalculatedColor);
    EXPECT_FALSE(empty.isClickable());

    // The arguments are the id, then the target's column, then its row.
    Pixel end = Levels::calc(1, 3, 0);
    EXPECT_TRUE(end.isCalculatedColor && end.calculateColor);
    EXPECT_FALSE(end.isStartColor);
    EXPECT_TRUE(end.isClickable());
    EXPECT_EQ(end.calculateId, 1);
    EXPECT_EQ(*end.calculateTarget, Int2(3, 0));  // column 3, row 0
}

TEST(Catalogue, FirstLevelsAreAsWritten) {
    auto& levels = Levels::levelSet1();
    // Has to stop the test, as the lines below index up to levels[4].
    ASSERT_GE(levels.size(), 5u);
    const Level& first = levels[0];
    EXPECT_EQ(first.levelData.rows(), 3);
    EXPECT_EQ(first.levelData.cols(), 4);
    EXPECT_TRUE(first.levelData(1, 0).isStartColor);
    // The end in row 1, column 3 points at column 0, row 1, the start cell checked just above.
    EXPECT_EQ(*first.levelData(1, 3).calculateTarget, Int2(0, 1));
    EXPECT_EQ(levels[1].levelData.rows(), 6);
    EXPECT_EQ(levels[1].levelData.cols(), 3);
    EXPECT_EQ(levels[2].stripesNeeded, 4);
    EXPECT_TRUE(levels[2].customStripesNeededCount);
    EXPECT_EQ(*levels[2].levelData(3, 3).calculateTarget, Int2(3, 0));
    EXPECT_EQ(levels[3].levelData(2, 0).getRYB(), (RYB{1, 0.15f, 0.15f}));
    EXPECT_EQ(levels[4].levelData(3, 2).getRYB(), (RYB{0, 0, 0}));
    // The bound lies just over the default grey's 0.11764706, so a level with a brighter red
    // channel fails.
    for (const Level& level : levels) EXPECT_FALSE(level.backgroundColor.r > 0.118f);
}

}  // namespace
