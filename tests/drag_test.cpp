// The drag gesture: presses, direction choice and lock, layout, mixing on the way, finish
// detection and the pulse of the pressed dot.
#include "game/art/Colours.h"
#include "play_fixture.h"

namespace {

const RYB kRed{1, 0, 0};

// A dot in the middle with a dot at the end of each arm.
PixelGrid plusGrid() {
    return PixelGrid{
        {blank(), blank(), dot(1, 0, 0), blank(), blank()},
        {blank(), blank(), blank(), blank(), blank()},
        {dot(1, 0, 0), blank(), dot(1, 0, 0), blank(), dot(1, 0, 0)},
        {blank(), blank(), blank(), blank(), blank()},
        {blank(), blank(), dot(1, 0, 0), blank(), blank()},
    };
}

// Row 1 runs from a red dot over three empty cells to a second dot; the rows around are
// empty, so up and down from (0, 1) lead off the board.
PixelGrid rowGrid(Pixel far = dot(1, 0, 0)) {
    return PixelGrid{
        {blank(), blank(), blank(), blank(), blank()},
        {dot(1, 0, 0), blank(), blank(), blank(), far},
        {blank(), blank(), blank(), blank(), blank()},
    };
}

TEST(Press, OnlyAColourDotInsideTheGridStartsAGestureAndItsPulse) {
    struct Case {
        const char* name;
        float col, row;
        bool starts;
    };
    const Case cases[] = {
        {"colour dot", 0, 1, true},         {"empty cell", 1, 1, false},     {"hole", 2, 0, false},
        {"left of the grid", -1, 1, false}, {"below the grid", 0, 3, false},
    };
    for (const Case& c : cases) {
        PlayBoard b(PixelGrid{
            {blank(), blank(), hole(), blank(), blank()},
            {dot(1, 0, 0), blank(), blank(), blank(), dot(1, 0, 0)},
            {blank(), blank(), blank(), blank(), blank()},
        });
        const std::size_t routines = b.g.scene().routineCount();
        b.press(c.col, c.row);
        EXPECT_EQ(b.game().flow.gameState, c.starts ? States::DRAGGING : States::WAITING_INPUT)
            << c.name;
        EXPECT_EQ(b.g.scene().routineCount(), routines + (c.starts ? 1 : 0)) << c.name;
        EXPECT_EQ(b.game().gesture.dragStart,
                  Int2(static_cast<int>(c.col), static_cast<int>(c.row)))
            << c.name;
    }
}

TEST(Drag, DirectionFollowsTheLargerOffsetAndTiesGoVertical) {
    struct Case {
        const char* name;
        float dxPixels, dyPixels;  // screen offset from the pressed dot's centre, y up
        Int2 direction;
    };
    const Case cases[] = {
        {"on the centre", 0, 0, Int2(0, -1)},
        {"diagonal up-right", 40, 40, Int2(0, -1)},
        {"diagonal up-left", -40, 40, Int2(0, -1)},
        {"diagonal down-right", 40, -40, Int2(0, 1)},
        {"diagonal down-left", -40, -40, Int2(0, 1)},
        {"mostly right", 41, -40, Int2(1, 0)},
        {"mostly left", -41, 40, Int2(-1, 0)},
        {"mostly down", 5, -60, Int2(0, 1)},
        {"far up, slightly right", 63, 64, Int2(0, -1)},
    };
    for (const Case& c : cases) {
        PlayBoard b(plusGrid());
        const Vec3 centre = b.screenAt(2, 2);
        b.press(2, 2);
        b.moveAt({centre.x + c.dxPixels, centre.y + c.dyPixels, 0});
        EXPECT_EQ(b.game().gesture.dragDirection, c.direction) << c.name;
    }
}

TEST(Drag, TheAxisLocksTheCurrentCellToThePressedRow) {
    PlayBoard b(plusGrid());
    b.press(2, 2);
    b.move(2.8f, 1.4f);  // more right than up, and already over row 1
    EXPECT_EQ(b.game().gesture.dragDirection, Int2(1, 0));
    EXPECT_EQ(b.game().gesture.dragCurrent, Int2(3, 2));
    ASSERT_EQ(b.game().gesture.dragList.size(), 1u);
    EXPECT_EQ(b.game().gesture.dragList[0], Int2(3, 2));
    EXPECT_EQ(b.game().gesture.dragFinish, Int2(4, 2));
}

TEST(Drag, IsValidDirectionNeedsAnEmptyCellThenADotBeforeAnyHoleOrEdge) {
    PlayBoard b(PixelGrid{
        {dot(1, 0, 0), blank(), blank(), dot(1, 0, 0), dot(1, 0, 0), blank(), hole()},
        {blank(), hole(), blank(), blank(), blank(), blank(), blank()},
        {dot(1, 0, 0), blank(), blank(), blank(), blank(), blank(), dot(1, 0, 0)},
    });
    struct Case {
        const char* name;
        Int2 start, direction;
        bool valid;
    };
    const Case cases[] = {
        {"two empty cells then a dot", {0, 0}, {1, 0}, true},
        {"one empty cell then a dot", {0, 0}, {0, 1}, true},
        {"one empty cell upwards", {0, 2}, {0, -1}, true},
        {"a long empty run", {0, 2}, {1, 0}, true},
        {"neighbouring dots", {3, 0}, {1, 0}, false},
        {"neighbouring dots, other way", {4, 0}, {-1, 0}, false},
        {"a hole before any dot", {4, 0}, {1, 0}, false},
        {"a hole after an empty cell", {6, 2}, {0, -1}, false},
        {"the grid's edge straight away", {0, 0}, {0, -1}, false},
        {"the edge after empty cells", {3, 0}, {0, 1}, false},
        {"no direction at all", {1, 2}, {0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.game().gesture.isValidDirection(c.start, c.direction), c.valid) << c.name;
}

TEST(Drag, AnInvalidDirectionDrawsNothing) {
    PlayBoard b(PixelGrid{
        {blank(), hole(), blank(), blank()},
        {dot(1, 0, 0), blank(), dot(1, 0, 0), blank()},
        {blank(), blank(), blank(), blank()},
    });
    const Int2 tries[] = {
        {0, 0}, {0, 2}, {-1, 1}};  // up to the edge, down to the edge, off the grid
    for (Int2 to : tries) {
        b.stroke({0, 1}, to, false);
        EXPECT_FALSE(b.game().gesture.dragStarted);
        EXPECT_EQ(b.dragMesh().verticesCount(), 0);
        b.release();
        b.settle();
    }
}

TEST(Drag, TurningToAnInvalidDirectionKeepsTheStripeItsFinishAndItsReveal) {
    PlayBoard b(rowGrid());
    b.press(0, 1);
    b.move(3, 1);  // the last inner cell
    ASSERT_TRUE(b.game().gesture.dragFinished);
    const int vertices = b.dragMesh().verticesCount();
    const Vec3 revealTarget = b.dragMesh().animation.animationTo;

    b.move(0, 0);  // up: the edge follows an empty cell
    EXPECT_EQ(b.game().gesture.dragDirection, Int2(0, -1));
    EXPECT_EQ(b.game().gesture.dragDirectionPrev, Int2(1, 0));
    EXPECT_TRUE(b.game().gesture.dragFinished);
    EXPECT_EQ(b.game().gesture.dragFinish, Int2(4, 1));
    EXPECT_EQ(b.game().gesture.dragList.size(), 3u);
    EXPECT_EQ(b.dragMesh().verticesCount(), vertices);
    EXPECT_EQ(b.dragMesh().animation.animationTo, revealTarget);

    b.release();  // still finished: the kept stripe is committed
    EXPECT_EQ(b.game().flow.countStripes(), 1);
}

TEST(Drag, TurningToAnotherValidDirectionRebuildsTheStripe) {
    PlayBoard b(plusGrid());
    b.press(2, 2);
    b.move(3, 2);
    ASSERT_EQ(b.game().gesture.dragFinish, Int2(4, 2));
    b.move(2, 1);
    EXPECT_EQ(b.game().gesture.dragDirectionPrev, Int2(0, -1));
    EXPECT_EQ(b.game().gesture.dragFinish, Int2(2, 0));
    ASSERT_EQ(b.game().gesture.dragList.size(), 1u);
    EXPECT_EQ(b.game().gesture.dragList[0], Int2(2, 1));
    EXPECT_EQ(b.game().gesture.calculatedColors.size(), 1u);
    EXPECT_TRUE(b.game().gesture.dragFinished);  // (2, 1) is the last inner cell upwards
}

TEST(Drag, TheLayoutWalkRunsOnlyWhenTheDirectionChanges) {
    PlayBoard b(rowGrid());
    b.press(0, 1);
    b.move(1, 1);
    const int laidOut = b.dragMesh().verticesCount();
    ASSERT_GT(laidOut, 0);
    // A marker vertex survives every frame on which no walk clears the mesh.
    b.dragMesh().vertices.push_back({});
    b.dragMesh().normals.push_back({});
    b.dragMesh().colors.push_back({});
    for (float col : {1.4f, 2.0f, 2.6f, 3.0f, 3.5f, 2.0f}) b.move(col, 1);
    EXPECT_EQ(b.dragMesh().verticesCount(), laidOut + 1);
    b.move(0, -0.1f);  // a turn to an invalid direction lays out nothing either
    EXPECT_EQ(b.dragMesh().verticesCount(), laidOut + 1);
}

TEST(Drag, FinishIsReachedOnTheLastInnerCellKeptBeyondAndClearedBackingOff) {
    PlayBoard b(PixelGrid{
        {blank(), blank(), blank(), blank(), blank(), blank(), blank()},
        {dot(1, 0, 0), blank(), blank(), dot(1, 0, 0), blank(), blank(), blank()},
        {blank(), blank(), blank(), blank(), blank(), blank(), blank()},
    });
    struct Step {
        float col;
        bool finished;
        const char* name;
    };
    const Step path[] = {
        {1, false, "first inner cell"},     {2, true, "last inner cell"},
        {3, true, "on the finish"},         {4, true, "overshoot"},
        {6, true, "far overshoot"},         {8, true, "off the grid"},
        {1, false, "back on the stripe"},   {2, true, "forward again"},
        {0.3f, false, "back on the start"},
    };
    b.press(0, 1);
    for (const Step& s : path) {
        b.move(s.col, 1);
        EXPECT_EQ(b.game().gesture.dragFinished, s.finished) << s.name;
    }
}

TEST(Drag, AFlickThatSkipsCellsEndsAsTheSamePathDraggedSlowly) {
    // Row 1: a dot, three empty cells, the finish dot, two more empty cells.
    const PixelGrid row{
        {blank(), blank(), blank(), blank(), blank(), blank(), blank()},
        {dot(1, 0, 0), blank(), blank(), blank(), dot(1, 0, 0), blank(), blank()},
        {blank(), blank(), blank(), blank(), blank(), blank(), blank()},
    };
    struct Case {
        const char* name;
        float start;                 // column of the pressed dot in row 1
        std::vector<float> samples;  // the pointer's column in each frame
        bool laid;
    };
    const Case cases[] = {
        {"straight from the dot to beyond the board", 0, {8}, true},
        {"an inner cell, then beyond the board", 0, {1, 8}, true},
        {"an inner cell, then beyond the finish on the board", 0, {1, 6}, true},
        {"the middle, then just beyond the finish", 0, {2, 5}, true},
        {"leftwards from the far dot to beyond the board", 4, {3, -4}, true},
        {"the last inner cell, sampled", 0, {3}, true},
        {"beyond the finish, then back short of it", 0, {6, 2}, false},
        {"let go on an inner cell", 0, {1, 2}, false},
    };
    for (const Case& c : cases)
        for (bool slowly : {false, true}) {
            const std::string name = std::string(c.name) + (slowly ? ", slowly" : ", in a flick");
            PlayBoard b(row);
            b.press(c.start, 1);
            float at = c.start;
            for (float col : c.samples) {
                // Slowly: a frame every quarter cell on the way, so no cell is skipped.
                const int steps = slowly ? static_cast<int>(std::ceil(std::fabs(col - at) * 4)) : 1;
                for (int i = 1; i <= steps; ++i)
                    b.move(at + (col - at) * static_cast<float>(i) / steps, 1);
                at = col;
            }
            b.release();
            EXPECT_EQ(b.game().flow.countStripes(), c.laid ? 1 : 0) << name;
            EXPECT_EQ(b.game().flow.fails, c.laid ? 0 : 1) << name;
        }
}

TEST(Drag, AFlickPastTheFinishThatTakesAStripeBackEndsTheGestureThere) {
    PlayBoard b(rowGrid());
    b.drawStripe({0, 1}, {4, 1});
    ASSERT_EQ(b.game().flow.countStripes(), 1);
    b.press(0, 1);
    b.move(7, 1);  // the first cell on the way meets the stripe, which is free to go
    EXPECT_TRUE(b.game().gesture.stripeDeleted);
    EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT);
    EXPECT_EQ(b.game().flow.countStripes(), 0);
    b.release();
    b.settle();
    EXPECT_EQ(b.game().flow.fails, 0);
}

TEST(Drag, ACarriedColourMixesWithTheNewestPaintOfEachCellItPasses) {
    const RYB blue{0, 0, 1}, yellow{0, 1, 0}, violet{0.5f, 0, 0.5f};
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::vector<RYB>>> paint;  // column of row 1, its paint
        std::vector<RYB> carried;                             // after each inner cell
    };
    const Case cases[] = {
        {"unpainted cells", {}, {kRed, kRed, kRed}},
        {"one painted cell", {{2, {blue}}}, {kRed, violet, violet}},
        {"compounding", {{1, {blue}}, {3, {yellow}}}, {violet, violet, {0.25f, 0.5f, 0.25f}}},
        {"only the newest paint", {{2, {yellow, blue}}}, {kRed, violet, violet}},
    };
    for (const Case& c : cases) {
        PlayBoard b(rowGrid());
        for (const auto& [col, paint] : c.paint) b.game().flow.board->setPaint({col, 1}, paint);
        b.press(0, 1);
        b.move(1, 1);
        ASSERT_EQ(b.game().gesture.calculatedColors.size(), 3u) << c.name;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(nearRyb(b.game().gesture.calculatedColors[i], c.carried[i])) << c.name;
        EXPECT_TRUE(nearRyb(b.game().gesture.dragCurrentColor, c.carried.back())) << c.name;
    }
}

TEST(Drag, TheBodyAcrossAPaintedCellFadesFromTheOldColourToTheNew) {
    PlayBoard b(rowGrid());
    b.game().flow.board->setPaint({2, 1}, {{0, 0, 1}});
    b.press(0, 1);
    b.move(1, 1);
    const Mesh& m = b.dragMesh();
    const float cx = b.game().rig.gridSpacing * 2;
    bool found = false;
    // Quads of four vertices: two at the near end, two at the far end (laid-out positions).
    for (std::size_t i = 0; i + 3 < m.animation.animateVerticesTo.size(); i += 4) {
        if (std::fabs(m.animation.animateVerticesTo[i].x - (cx - 0.5f)) > 1e-5f ||
            std::fabs(m.animation.animateVerticesTo[i + 2].x - (cx + 0.5f)) > 1e-5f)
            continue;
        found = true;
        EXPECT_EQ(m.colors[i], paintColor(kRed));
        EXPECT_EQ(m.colors[i + 2], paintColor({0.5f, 0, 0.5f}));
    }
    EXPECT_TRUE(found);
}

TEST(Drag, AShadowDotMarksAnUnpaintedCellOfTwoSolutionStripesUntilItIsPainted) {
    PlayBoard b(PixelGrid{
        {blank(), blank(), dot(0, 0, 1), blank(), blank()},
        {dot(1, 0, 0), blank(), blank(), blank(), dot(1, 0, 0)},
        {blank(), blank(), dot(0, 0, 1), blank(), blank()},
    });
    b.cell(2, 1).stripesOverlapping = 2;
    constexpr int kStripeVertices = 3 * 8 + 4;  // connector and body per inner cell, closing piece
    constexpr int kDotVertices = 73;            // a 64-sided disc

    b.stroke({0, 1}, {1, 1}, false);
    EXPECT_EQ(b.dragMesh().verticesCount(), kStripeVertices + kDotVertices);
    bool shadowSeen = false;
    for (const Color& c : b.dragMesh().colors)
        shadowSeen |= c == toColor(Pixel::getShadowColor(kRed));
    EXPECT_TRUE(shadowSeen);
    b.release();
    b.settle();
    b.wait(0.5f);  // the early release's stripe runs back

    b.drawStripe({2, 0}, {2, 2});  // paints (2, 1)
    ASSERT_EQ(b.game().flow.countStripes(), 1);
    b.stroke({0, 1}, {1, 1}, false);
    EXPECT_EQ(b.dragMesh().verticesCount(), kStripeVertices);
}

float rimRadius(PlayBoard& b, int col, int row) {
    const BoardView::CellDisc& c =
        b.game().view.cellDiscs[static_cast<std::size_t>(row * b.grid().cols() + col)];
    const Vec3 rim = b.board().vertices[static_cast<std::size_t>((*c.colorVertices)[0] + 1)];
    return (rim - c.position).magnitude();
}

TEST(Drag, PointerPositionsFarOffTheScreenStayFarCellsInTheirDirection) {
    constexpr float kHuge = 1e12f;
    struct Case {
        const char* name;
        float x, y;  // screen pixels; the centre's coordinate where 0
        Int2 direction;
    };
    const Case cases[] = {
        {"far right", kHuge, 0, Int2(1, 0)},      {"far left", -kHuge, 0, Int2(-1, 0)},
        {"far up", 0, kHuge, Int2(0, -1)},        {"far down", 0, -kHuge, Int2(0, 1)},
        {"at float's end", 3e38f, 0, Int2(1, 0)}, {"at float's other end", 0, -3e38f, Int2(0, 1)},
    };
    // On a 1 x 1 screen one pixel spans the whole board, so even a position held at the
    // input's limit is billions of cells away.
    const Screen screens[] = {{1024, 1024}, {1, 1}};
    for (const Screen& screen : screens)
        for (const Case& c : cases) {
            PlayBoard b(plusGrid());
            b.g.screen = screen;
            b.g.frame();  // the camera takes the new screen
            const std::string name =
                std::string(c.name) + " on " + std::to_string(screen.width) + " px";
            const Vec3 centre = b.screenAt(2, 2);
            b.press(2, 2);
            b.move(3, 2);  // a stripe to the right is laid out and has its finish
            b.moveAt({c.x != 0 ? c.x : centre.x, c.y != 0 ? c.y : centre.y, 0});
            EXPECT_LE(std::fabs(b.g.input.position().x), Input::kPositionLimit) << name;
            EXPECT_LE(std::fabs(b.g.input.position().y), Input::kPositionLimit) << name;
            EXPECT_EQ(b.game().gesture.dragDirection, c.direction) << name;
            const Int2 current = b.game().gesture.dragCurrent;
            // Far beyond the 5 x 5 board on the pointer's side, locked to the pressed row or
            // column.
            const Int2 expectedSide(c.direction.x * 100, c.direction.y * 100);
            if (c.direction.x != 0) {
                EXPECT_EQ(current.y, 2) << name;
                EXPECT_TRUE(c.direction.x > 0 ? current.x > expectedSide.x
                                              : current.x < expectedSide.x)
                    << name;
            } else {
                EXPECT_EQ(current.x, 2) << name;
                EXPECT_TRUE(c.direction.y > 0 ? current.y > expectedSide.y
                                              : current.y < expectedSide.y)
                    << name;
            }
            EXPECT_EQ(b.game().flow.gameState, States::DRAGGING) << name;
            b.release();
            EXPECT_NE(b.game().flow.gameState, States::DRAGGING) << name;
        }
}

TEST(Pulse, ThePressedDotSwellsAndComesBackToItsRestSizeEvenWhenPressesOverlap) {
    PlayBoard b(rowGrid());
    float largest = 0;
    b.press(0, 1);
    for (int i = 0; i < 30; ++i) {
        largest = std::max(largest, rimRadius(b, 0, 1));
        if (i == 3) {
            b.release();
            b.press(0, 1);  // a second pulse starts while the first is still running
        } else {
            b.g.frame();
        }
    }
    EXPECT_NEAR(largest, 0.575f, 0.005f);
    EXPECT_NEAR(rimRadius(b, 0, 1), 0.5f, 1e-5f);
}

}  // namespace
