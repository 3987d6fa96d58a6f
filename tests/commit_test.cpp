// The release: the colour test, every row of the release table, the commit's bookkeeping,
// completion with its key, reports and sound, the help screen once per run, and the ad.
#include "play_fixture.h"

namespace {

// Row 0 joins red to red (a right colour); row 2 joins red to blue (a wrong one).
PixelGrid releaseGrid() {
    // Both pairs have two blank cells between their dots, so a drag can stop early at column 1 or
    // run on to the far dot at column 3. The other rows stay empty.
    return PixelGrid{
        {dot(1, 0, 0), blank(), blank(), dot(1, 0, 0), blank()},
        {blank(), blank(), blank(), blank(), blank()},
        {dot(1, 0, 0), blank(), blank(), dot(0, 0, 1), blank()},
        {blank(), blank(), blank(), blank(), blank()},
    };
}
// Column first, then row: kWrongTo is column 3 of row 2, while the grid above is written row by
// row.
const Int2 kRightFrom{0, 0}, kRightTo{3, 0}, kWrongFrom{0, 2}, kWrongTo{3, 2};

TEST(ColourTest, AcceptsStrictlyBelowTwoHundredthsAndLogsTheDifference) {
    struct Case {
        RYB a, b;
        bool close;
        const char* logged;
    };
    const Case cases[] = {
        {{0.3f, 0.6f, 0.1f}, {0.3f, 0.6f, 0.1f}, true, "Color difference: 0"},
        {{0.02f, 0, 0}, {0, 0, 0}, false, "Color difference: 0.02"},
        {{0.01f, 0.005f, 0.004f}, {0, 0, 0}, true, "Color difference: 0.019"},
        {{1, 0, 0}, {0, 1, 0}, false, "Color difference: 2"},
    };
    // Nothing lies between the two dots, so the stripe brings the first dot's paint to the
    // second; judging it lays nothing.
    for (const Case& c : cases) {
        PlayBoard b(PixelGrid{{dot(c.a[0], c.a[1], c.a[2]), blank(), dot(c.b[0], c.b[1], c.b[2])}});
        const std::size_t before = b.mark();
        EXPECT_EQ(b.game().flow.judge({Int2(0, 0), Int2(2, 0)}), c.close) << c.logged;
        EXPECT_TRUE(b.loggedSince(before, c.logged)) << c.logged;
        EXPECT_EQ(b.laid().countStripes(), 0) << c.logged;
    }
}

// The flow lays a move only where the board accepts it, and laying judges nothing aloud.
TEST(LayMove, LaysAnAcceptedMoveWithBothDotsConnectedAndNothingElse) {
    struct Case {
        const char* name;
        StripeMove move;
        bool laid;
    };
    // The last move runs from (0, 0) to (3, 2), which share neither row nor column, so it fails
    // for its shape; the second fails for its colour alone.
    const Case cases[] = {
        {"right colour", {kRightFrom, kRightTo}, true},
        {"wrong colour", {kWrongFrom, kWrongTo}, false},
        {"no stripe between", {kRightFrom, kWrongTo}, false},
    };
    for (const Case& c : cases) {
        PlayBoard b(releaseGrid());
        const std::size_t before = b.mark();
        const std::optional<LaidMove> laid = b.game().flow.lay(c.move);
        ASSERT_EQ(laid.has_value(), c.laid) << c.name;
        EXPECT_FALSE(b.loggedStartingSince(before, "Color difference")) << c.name;
        EXPECT_EQ(b.laid().countStripes(), c.laid ? 1 : 0) << c.name;
        // A refused move must leave both dots unconnected, so that a failed attempt does not
        // change the board.
        for (Int2 end : {c.move.from, c.move.to})
            EXPECT_EQ(b.grid().at(end).isConnected, c.laid) << c.name;
        // A refused move has no LaidMove to read, so the checks below are for the accepted one.
        // Its id is 0 because it is the first stripe on a fresh board.
        if (!laid) continue;
        EXPECT_EQ(laid->id, 0) << c.name;
        EXPECT_EQ(b.stripes()[0].from, c.move.from) << c.name;
        EXPECT_EQ(b.stripes()[0].to, c.move.to) << c.name;
        EXPECT_EQ(laid->stripe.cells, b.stripes()[0].inner) << c.name;
    }
}

// Each case plays one gesture on a new board and checks the state, sounds, mistake count, help
// flag and stripe count together. A release short of the far dot is a mistake even when the colour
// would be right, but then it is silent and play goes on.
TEST(Release, EveryOutcomeGivesItsStateSoundAndMistakeCount) {
    enum class Gesture { PressOnly, EarlyRight, EarlyWrong, FinishWrong, FinishRight };
    struct Case {
        const char* name;
        Gesture gesture;
        bool hintAlreadyShown;
        int stripesNeeded;
        States state;
        std::vector<std::string> sounds;
        int fails;
    };
    // A goal of 9 stripes is out of reach of one gesture, so completion cannot blur the other
    // outcomes. The last two cases differ only in the goal: one stripe of 2 goes on waiting for
    // input, one of 1 completes the level.
    const Case cases[] = {
        {"press released in place", Gesture::PressOnly, false, 9, States::WAITING_INPUT, {}, 1},
        {"early, colour would be right",
         Gesture::EarlyRight,
         false,
         9,
         States::WAITING_INPUT,
         {},
         1},
        {"early, colour would be wrong",
         Gesture::EarlyWrong,
         false,
         9,
         States::FAIL_ANIMATION,
         {"fail"},
         1},
        {"finished, wrong, first in the run",
         Gesture::FinishWrong,
         false,
         9,
         States::SHOW_HELP,
         {"fail"},
         1},
        {"finished, wrong, later",
         Gesture::FinishWrong,
         true,
         9,
         States::FAIL_ANIMATION,
         {"fail"},
         1},
        {"finished, right, goal not met",
         Gesture::FinishRight,
         false,
         2,
         States::WAITING_INPUT,
         {"correct"},
         0},
        {"finished, right, goal met",
         Gesture::FinishRight,
         false,
         1,
         States::LEVEL_COMPLETED,
         {"levelCompleted"},
         0},
    };
    for (const Case& c : cases) {
        PlayBoard b(releaseGrid(), c.stripesNeeded);
        // Set before the gesture because the release reads it: a wrong finish opens the help
        // screen while it is false and shakes once it is true.
        b.game().flow.hintShownOnThisSession = c.hintAlreadyShown;
        const std::size_t before = b.mark();
        switch (c.gesture) {
            case Gesture::PressOnly:
                b.press(0, 0);
                b.release();
                break;
            case Gesture::EarlyRight:
                b.stroke(kRightFrom, {1, 0});
                break;
            case Gesture::EarlyWrong:
                b.stroke(kWrongFrom, {1, 2});
                break;
            case Gesture::FinishWrong:
                b.stroke(kWrongFrom, kWrongTo);
                break;
            case Gesture::FinishRight:
                b.stroke(kRightFrom, kRightTo);
                break;
        }
        EXPECT_EQ(b.game().flow.gameState, c.state) << c.name;
        // The whole list is compared, so an extra sound fails too: the completing stripe plays
        // \"levelCompleted\" without \"correct\" before it.
        EXPECT_EQ(b.soundsSince(before), c.sounds) << c.name;
        EXPECT_EQ(b.game().flow.fails, c.fails) << c.name;
        const bool helpShown = c.state == States::SHOW_HELP;
        // The flag turns true when the help screen opens and otherwise keeps its earlier value; an
        // early wrong release must not use it up.
        EXPECT_EQ(b.game().flow.hintShownOnThisSession, c.hintAlreadyShown || helpShown) << c.name;
        const bool committed = c.gesture == Gesture::FinishRight;
        EXPECT_EQ(b.game().flow.countStripes(), committed ? 1 : 0) << c.name;
    }
}

TEST(Release, ARejectedStripeRunsBackIntoItsStartCell) {
    PlayBoard b(releaseGrid());
    b.stroke(kWrongFrom, kWrongTo);
    const Mesh& m = b.dragMesh();
    ASSERT_TRUE(m.isClearing);
    // The fold's target plus its offset is the centre of the start cell. For column 0, row 2 that
    // is x = 0 and y = -2 * gridSpacing, since rows run downwards.
    EXPECT_NEAR(m.animation.animationFrom.x + m.animation.animationOffset.x, 0, 1e-5f);
    EXPECT_NEAR(m.animation.animationFrom.y + m.animation.animationOffset.y,
                -b.game().rig.gridSpacing * 2, 1e-5f);
    // Half a second is enough for the stripe to run back; after it the drag mesh must be empty,
    // with no stripe recorded and no paint left in the two cells it crossed.
    b.wait(0.5f);
    EXPECT_EQ(b.dragMesh().verticesCount(), 0);
    EXPECT_EQ(b.stripes().size(), 0u);
    for (int col = 1; col <= 2; ++col) EXPECT_TRUE(b.paintAt(col, 2).empty());
}

TEST(Commit, RecordsPaintIdsAndTheGeometryBlockAndEmptiesTheDragMesh) {
    PlayBoard b(releaseGrid());
    const int boardBefore = b.board().verticesCount();
    const int boardTrianglesBefore = b.board().trianglesCount();
    const float zBefore = b.game().view.zIndex;
    // The last argument keeps the finger down, so the finished drag mesh can be read before
    // release() commits it and empties it.
    b.stroke(kRightFrom, kRightTo, false);
    const std::vector<Vec3> laidOut =
        b.dragMesh().animation.animateVerticesTo;  // before the reveal folded it
    const int dragTriangles = b.dragMesh().trianglesCount();
    b.release();

    ASSERT_EQ(b.stripes().size(), 1u);
    EXPECT_EQ(b.stripes()[0].from, kRightFrom);
    EXPECT_EQ(b.stripes()[0].to, kRightTo);
    ASSERT_EQ(b.game().view.stripes.size(), 1u);
    const BoardView::StripeMesh& s = b.game().view.stripes[0];
    // The stripe's block is appended, so it starts at the vertex and triangle counts the board had
    // before. These offsets are what ties a recorded stripe to its part of the shared mesh.
    EXPECT_EQ(s.verticesStartFrom, boardBefore);
    EXPECT_EQ(s.trianglesStartFrom, boardTrianglesBefore);
    EXPECT_EQ(s.verticesCount, static_cast<int>(laidOut.size()));
    EXPECT_EQ(s.trianglesCount, dragTriangles);
    EXPECT_EQ(b.board().verticesCount(), boardBefore + s.verticesCount);
    EXPECT_EQ(b.board().trianglesCount(), boardTrianglesBefore + s.trianglesCount);
    // Cuts out what was added behind the old vertices, to compare it with the drag's target
    // positions rather than its half-revealed ones.
    const std::vector<Vec3> block(b.board().vertices.begin() + boardBefore,
                                  b.board().vertices.end());
    EXPECT_EQ(block, laidOut);  // the whole stripe, however far the reveal had got
    EXPECT_EQ(b.dragMesh().verticesCount(), 0);
    EXPECT_TRUE(b.game().gesture.dragList.empty());
    EXPECT_TRUE(b.game().gesture.calculatedColors.empty());
    EXPECT_NEAR(b.game().view.zIndex, zBefore + 0.02f, 1e-6f);

    for (int col = 1; col <= 2; ++col) {
        ASSERT_EQ(b.paintAt(col, 0).size(), 1u);
        EXPECT_TRUE(nearRyb(b.paintAt(col, 0)[0], {1, 0, 0}));
        EXPECT_EQ(b.idsAt(col, 0), std::vector<std::int32_t>{0});
    }
    // The end dots take the stripe's id and become connected but get no paint entry; paint goes to
    // the cells between them. Code that looks for a stripe by paint alone would miss its ends.
    for (Int2 end : {kRightFrom, kRightTo}) {
        EXPECT_TRUE(b.paintAt(end).empty());
        EXPECT_EQ(b.idsAt(end), std::vector<std::int32_t>{0});
        EXPECT_TRUE(b.grid().at(end).isConnected);
    }
}

TEST(Completion, StoresTheLevelReportsWholeSecondsAndMistakesAndPlaysOnlyTheCompletionSound) {
    PlayBoard b(releaseGrid(), 1);
    b.press(0, 0);  // a silent mistake first
    b.release();
    b.stroke(kRightFrom, kRightTo, false);
    // Set after the drag and just before the release that completes the level, because frames run
    // during the stroke could add to the time. The report cuts 59.9 down to 59 and does not round
    // to 60.
    b.game().flow.levelPlayTime = 59.9f;
    const std::size_t before = b.mark();
    b.release();

    const int level = b.game().flow.currentLevelI;
    EXPECT_EQ(b.game().flow.gameState, States::LEVEL_COMPLETED);
    EXPECT_TRUE(b.loggedSince(before, "LEVEL COMPLETED!"));
    EXPECT_EQ(b.g.prefs->get("level_completed_" + std::to_string(level)), 1);
    std::vector<Event> reports;
    // Gathers the reports made since the mark. Their order matters below: playtime first, then
    // mistakes, whose value 1 is the press released in place at the start.
    for (std::size_t i = before; i < b.g.recorder.events.size(); ++i)
        if (b.g.recorder.events[i].kind == "report") reports.push_back(b.g.recorder.events[i]);
    ASSERT_EQ(reports.size(), 2u);
    const std::string category = "level-" + std::to_string(level);
    EXPECT_EQ(reports[0].category, category);
    EXPECT_EQ(reports[0].action, "playtime");
    EXPECT_EQ(reports[0].label, "");
    EXPECT_EQ(reports[0].value, 59);
    EXPECT_EQ(reports[1].category, category);
    EXPECT_EQ(reports[1].action, "mistakes");
    EXPECT_EQ(reports[1].value, 1);
    EXPECT_EQ(b.soundsSince(before), std::vector<std::string>{"levelCompleted"});
    EXPECT_TRUE(b.game().flow.moveForward);
    // Completion keeps the camera's position at that moment; moving the camera before it is stored
    // would break this.
    EXPECT_EQ(b.game().rig.cameraLastPosition, b.game().rig.cam()->position());
}

// With a goal of 2, laying one stripe again and again must not add up. Taking it back brings
// countStripes() to 0, yet its record stays in the list: three rounds and the last stripe leave 4
// records and a count of 1. Completion must therefore go by the count, not the list's length.
TEST(Completion, DrawingAndTakingBackTheSameStripeNeverCompletes) {
    PlayBoard b(releaseGrid(), 2);
    for (int round = 0; round < 3; ++round) {
        b.drawStripe(kRightFrom, kRightTo);
        ASSERT_EQ(b.game().flow.countStripes(), 1);
        b.stroke(kRightTo, {2, 0});  // taken back from its far end
        b.settle();
        ASSERT_EQ(b.game().flow.countStripes(), 0);
    }
    b.drawStripe(kRightFrom, kRightTo);
    EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT);
    EXPECT_EQ(b.game().flow.countStripes(), 1);
    EXPECT_EQ(b.stripes().size(), 4u);
}

TEST(HelpScreen, ComesOnceARunAtTheFirstWrongFinishEvenAcrossLevels) {
    PlayBoard b(releaseGrid());
    b.stroke(kWrongFrom, {1, 2});  // an early wrong release shakes and keeps the help screen
    EXPECT_EQ(b.game().flow.gameState, States::FAIL_ANIMATION);
    EXPECT_FALSE(b.game().flow.hintShownOnThisSession);
    // Lets the shake finish first, so that the next stroke meets a game waiting for input.
    b.settle();

    b.stroke(kWrongFrom, kWrongTo);
    EXPECT_EQ(b.game().flow.gameState, States::SHOW_HELP);
    b.press(2, 3);  // the click that closes the help screen
    b.release();
    b.settle();

    // Loading must leave hintShownOnThisSession as it is; clearing it here would bring the help
    // screen up a second time.
    b.load();  // another level, same run
    b.stroke(kWrongFrom, kWrongTo);
    EXPECT_EQ(b.game().flow.gameState, States::FAIL_ANIMATION);
}

TEST(Ad, ShownOnlyFromGameTimeHundredWhenReadyAndThenNinetySecondsApart) {
    struct Step {
        float clock;
        bool ready;
        bool shown;
        float nextShowtime;
    };
    // The steps share one board, so each depends on those before. An ad shown at 100 moves the
    // next time to 100 + 90 = 190. When no ad is ready the time stays put, as at 300, so one that
    // is due can still come later.
    const Step steps[] = {
        {50, true, false, 100}, {99.9f, true, false, 100}, {100, false, false, 100},
        {100, true, true, 190}, {150, true, false, 190},   {189.9f, true, false, 190},
        {190, true, true, 280}, {300, false, false, 280},
    };
    PlayBoard b(releaseGrid());
    for (const Step& s : steps) {
        b.g.time.time = s.clock;
        b.g.ads.ready = s.ready;
        const auto adsBefore = b.g.recorder.ofKind("ad").size();
        b.game().adPacing.ShowVideoInterstitialAd();
        EXPECT_EQ(b.g.recorder.ofKind("ad").size(), adsBefore + (s.shown ? 1 : 0))
            << "at " << s.clock;
        EXPECT_FLOAT_EQ(b.game().adPacing.nextAdShowtime, s.nextShowtime) << "at " << s.clock;
    }
}

TEST(Ad, OfferedOnCompletionAtMostOnceWithinNinetySeconds) {
    PlayBoard b(releaseGrid(), 1);
    b.g.ads.ready = true;
    // At 30 the first time, 100, has not come. The ad at 120 sets the next to 210, so 180 gets
    // none and 215 does, 95 seconds after the first.
    for (float clock : {30.0f, 120.0f, 180.0f, 215.0f}) {
        b.load();
        b.g.time.time = clock;
        b.stroke(kRightFrom, kRightTo);
        ASSERT_EQ(b.game().flow.gameState, States::LEVEL_COMPLETED);
    }
    const auto ads = b.g.recorder.ofKind("ad");
    ASSERT_EQ(ads.size(), 2u);  // at 120 and at 215; not before 100, not at 180
    EXPECT_EQ(ads[0].placement, "video");
    EXPECT_GE(ads[1].time - ads[0].time, 90.0f);
}

}  // namespace
