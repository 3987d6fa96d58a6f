// Taking stripes back: from either end, blocked while crossed, paint and mesh ranges restored.
#include "play_fixture.h"

namespace {

//    c0 c1 c2 c3 c4 c5
// r0  .  A  .  B  .  .      A-G and B-H run down, C-D and E-F across them;
// r1  C  .  .  .  .  D      D-F is a short one that crosses nothing.
// r2  .  .  .  .  .  .
// r3  E  .  .  .  .  F
// r4  .  G  .  H  .  .
// r5  .  .  .  .  .  .
PixelGrid crossGrid() {
    // The arguments are red, yellow and blue, so d(0, 1, 0) is a yellow dot. Rows are listed from
    // the top, which makes a row's index the y of its cells.
    auto d = [](float r, float y, float b) { return dot(r, y, b); };
    return PixelGrid{
        {blank(), d(1, 0, 0), blank(), d(0, 1, 0), blank(), blank()},
        {d(0, 0, 1), blank(), blank(), blank(), blank(), d(0, 0, 0)},
        {blank(), blank(), blank(), blank(), blank(), blank()},
        {d(0.2f, 0.3f, 0.9f), blank(), blank(), blank(), blank(), d(0, 0, 0)},
        {blank(), d(0, 0, 0), blank(), d(0, 0, 0), blank(), blank()},
        {blank(), blank(), blank(), blank(), blank(), blank()},
    };
}

// Column first, then row: G{1, 4} is column 1 in row 4, as in the drawing above.
const Int2 A{1, 0}, B{3, 0}, C{0, 1}, D{5, 1}, E{0, 3}, F{5, 3}, G{1, 4}, H{3, 4};

// Takes the sign of the difference on each axis, so the result is the neighbouring cell however
// far away the other end is: from A towards G it is (1, 1). With both ends equal it returns the
// cell itself.
Int2 towards(Int2 from, Int2 to) {
    return from + Int2(to.x > from.x ? 1 : (to.x < from.x ? -1 : 0),
                       to.y > from.y ? 1 : (to.y < from.y ? -1 : 0));
}

// Presses on `start` and drags one cell along the stripe towards `other`: the gesture that
// takes a stripe back.
void takeBack(PlayBoard& b, Int2 start, Int2 other) { b.stroke(start, towards(start, other)); }

// A copy of one stripe's geometry, taken by value so that it outlasts later changes to the board
// mesh.
struct Block {
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;  // counted from the block's first vertex
};

Block blockOf(PlayBoard& b, const BoardView::StripeMesh& s) {
    const Mesh& m = b.board();
    Block out;
    for (int i = 0; i < s.verticesCount; ++i) {
        out.vertices.push_back(m.vertices[static_cast<std::size_t>(s.verticesStartFrom + i)]);
        out.colors.push_back(m.colors[static_cast<std::size_t>(s.verticesStartFrom + i)]);
    }
    // Triangle indices count from the start of the whole mesh. Subtracting the stripe's first
    // vertex makes them independent of where the block lies: index 42 in a stripe starting at 40
    // becomes 2, and stays 2 after the block has moved.
    for (int i = 0; i < s.trianglesCount; ++i)
        out.triangles.push_back(m.triangles[static_cast<std::size_t>(s.trianglesStartFrom + i)] -
                                s.verticesStartFrom);
    return out;
}

// The colour counts are compared first because this form of std::equal takes its length from the
// first range and would read past a shorter second one.
bool sameBlock(const Block& a, const Block& b) {
    return a.vertices == b.vertices && a.triangles == b.triangles &&
           a.colors.size() == b.colors.size() &&
           std::equal(a.colors.begin(), a.colors.end(), b.colors.begin());
}

TEST(TakingBack, FromEitherEndTheStripeVanishesFromThatEndAndItsPaintGoes) {
    for (bool fromItsStart : {true, false}) {
        const char* name = fromItsStart ? "pressed on its start" : "pressed on its finish";
        PlayBoard b(crossGrid());
        // Size of the board mesh with no stripe on it, the value it must return to once the stripe
        // is gone.
        const int layoutVertices = b.board().verticesCount();
        b.drawMatching(A, G);
        ASSERT_EQ(b.game().flow.countStripes(), 1) << name;
        // Read before the stripe is taken back, to compare with the drag mesh, which has to
        // receive the whole stripe for the vanishing animation.
        const int stripeVertices = b.game().view.stripes[0].verticesCount;

        const std::size_t before = b.mark();
        const Int2 start = fromItsStart ? A : G;
        // The false keeps the pointer down, so the checks up to b.release() show that the stripe
        // goes during the drag and not on the release.
        b.stroke(start, towards(start, fromItsStart ? G : A), false);
        EXPECT_EQ(b.game().flow.gameState, States::WAITING_INPUT) << name;
        EXPECT_TRUE(b.game().gesture.stripeDeleted) << name;
        // The entry stays in the list and is marked as deleted, so the indices of other stripes do
        // not shift.
        EXPECT_TRUE(b.stripes()[0].deleted) << name;
        EXPECT_EQ(b.game().flow.countStripes(), 0) << name;
        // Rows 1 to 3 are the inner cells of A-G; rows 0 and 4 hold its dots.
        for (int row = 1; row <= 3; ++row) EXPECT_TRUE(b.paintAt(1, row).empty()) << name;
        EXPECT_EQ(b.board().verticesCount(), layoutVertices) << name;
        EXPECT_EQ(b.dragMesh().verticesCount(), stripeVertices) << name;
        EXPECT_TRUE(b.loggedSince(before, "Stripe in there")) << name;
        EXPECT_TRUE(b.loggedSince(before, fromItsStart ? "1,0" : "1,4")) << name;
        EXPECT_TRUE(b.loggedSince(before, "1,0")) << name;

        // The clearing eats the stripe from the end the gesture pressed on, towards the other.
        const Mesh& m = b.dragMesh();
        ASSERT_TRUE(m.isClearing) << name;
        const float spacing = b.game().rig.gridSpacing;
        // Rows go down in negative y. With a spacing of 1.5, pressing on G starts at -6 with an
        // offset of +6 and ends on A at 0; pressing on A starts at 0 and ends at -6.
        EXPECT_NEAR(m.animation.animationFrom.y, -spacing * static_cast<float>(start.y), 1e-5f)
            << name;
        EXPECT_NEAR(m.animation.animationFrom.y + m.animation.animationOffset.y,
                    -spacing * static_cast<float>(fromItsStart ? G.y : A.y), 1e-5f)
            << name;

        // The gesture is over: the release neither commits nor counts as a mistake.
        b.release();
        // Gives the clearing animation time to finish, after which the drag mesh must be empty.
        b.wait(0.5f);
        EXPECT_EQ(b.game().flow.fails, 0) << name;
        EXPECT_TRUE(b.soundsSince(before).empty()) << name;
        EXPECT_EQ(b.dragMesh().verticesCount(), 0) << name;
        EXPECT_EQ(b.game().flow.countStripes(), 0) << name;
    }
}

TEST(TakingBack, ACrossedStripeStaysUntilTheCrossingStripeIsTakenBack) {
    struct Case {
        const char* name;
        Int2 crossFrom, crossTo;
        // The index of the crossed stripe, then the column and row of the shared cell.
        const char* crossedLine;
    };
    // E-F crosses A-G only on the inner cell next to G: the last one seen from A.
    const Case cases[] = {
        {"crossed next to its start", C, D, "Stripe crossed: 0, 1, 1"},
        {"crossed on its last inner cell", E, F, "Stripe crossed: 0, 1, 3"},
    };
    for (const Case& c : cases) {
        PlayBoard b(crossGrid());
        b.drawMatching(A, G);
        b.drawMatching(c.crossFrom, c.crossTo);  // drawing across a stripe is never blocked
        ASSERT_EQ(b.game().flow.countStripes(), 2) << c.name;
        // Snapshots of the paint and mesh size with both stripes in place; a refused gesture must
        // leave both untouched.
        const auto paint = b.paintOfAllCells();
        const int boardVertices = b.board().verticesCount();

        // Both ends are tried because the walk along the stripe starts at the pressed one: the
        // cell shared with E-F is the last inner cell from A but the first from G.
        for (Int2 start : {A, G}) {
            const std::size_t before = b.mark();
            takeBack(b, start, start == A ? G : A);
            b.settle();
            EXPECT_TRUE(b.loggedSince(before, "Stripe in there")) << c.name;
            EXPECT_TRUE(b.loggedSince(before, c.crossedLine)) << c.name;
            EXPECT_EQ(b.game().flow.countStripes(), 2) << c.name;
            EXPECT_EQ(b.paintOfAllCells(), paint) << c.name;
            EXPECT_EQ(b.board().verticesCount(), boardVertices) << c.name;
            EXPECT_FALSE(b.stripes()[0].deleted) << c.name;
        }

        takeBack(b, c.crossFrom, c.crossTo);  // the newer stripe is free
        b.settle();
        ASSERT_EQ(b.game().flow.countStripes(), 1) << c.name;
        // The same gesture that was refused above now succeeds, since nothing crosses A-G any
        // more.
        takeBack(b, A, G);
        b.settle();
        EXPECT_EQ(b.game().flow.countStripes(), 0) << c.name;
        for (const auto& cellPaint : b.paintOfAllCells()) EXPECT_TRUE(cellPaint.empty()) << c.name;
    }
}

TEST(TakingBack, ARefusedTakeBackIsDecidedAndLoggedOnceAndItsReleaseIsAMistake) {
    PlayBoard b(crossGrid());
    b.drawMatching(A, G);
    b.drawMatching(C, D);
    // Read after both stripes are drawn, so the difference at the end belongs to the refused
    // gesture alone.
    const int fails = b.game().flow.fails;
    // Counts log lines whose text matches exactly, since a plain "was it logged" check could not
    // notice a line repeated on every frame.
    auto count = [&](std::size_t since, const std::string& text) {
        int n = 0;
        for (std::size_t i = since; i < b.g.recorder.events.size(); ++i)
            n +=
                b.g.recorder.events[i].kind == "log" && b.g.recorder.events[i].text == text ? 1 : 0;
        return n;
    };

    const std::size_t before = b.mark();
    b.press(static_cast<float>(A.x), static_cast<float>(A.y));
    b.move(1, 1);  // the one frame whose walk meets the crossed stripe
    EXPECT_EQ(count(before, "Stripe in there"), 1);
    EXPECT_EQ(count(before, "Stripe crossed: 0, 1, 1"), 1);
    for (float row : {1.5f, 2.f, 3.f, 3.6f}) b.move(1, row);  // on along the same direction
    EXPECT_EQ(count(before, "Stripe in there"), 1);
    EXPECT_EQ(count(before, "Stripe crossed: 0, 1, 1"), 1);
    EXPECT_EQ(b.dragMesh().verticesCount(), 0);
    EXPECT_TRUE(b.game().gesture.dragList.empty());

    // The release of a gesture that laid nothing out counts as a mistake, silently.
    b.release();
    b.settle();
    EXPECT_EQ(b.game().flow.fails, fails + 1);
    EXPECT_TRUE(b.soundsSince(before).empty());
    EXPECT_EQ(b.game().flow.countStripes(), 2);
    EXPECT_FALSE(b.stripes()[0].deleted);
}

// Here the inner cell next to the start is also the last one, so a walk that left out either end
// of the inner cells would miss the crossing.
TEST(TakingBack, AStripeWithASingleInnerCellCanBeCrossed) {
    PlayBoard b(PixelGrid{
        {blank(), dot(1, 0, 0), blank()},
        {dot(0, 0, 1), blank(), dot(0, 0, 0)},
        {blank(), dot(0, 0, 0), blank()},
    });
    b.drawMatching({1, 0}, {1, 2});
    b.drawMatching({0, 1}, {2, 1});
    const std::size_t before = b.mark();
    takeBack(b, {1, 0}, {1, 2});
    b.settle();
    EXPECT_TRUE(b.loggedSince(before, "Stripe crossed: 0, 1, 1"));
    EXPECT_EQ(b.game().flow.countStripes(), 2);
    // The crossed cell keeps one paint entry per stripe in drawing order. The second is the newer
    // stripe's, red and blue mixed half and half: (0.5, 0, 0.5).
    ASSERT_EQ(b.paintAt(1, 1).size(), 2u);
    EXPECT_TRUE(nearRyb(b.paintAt(1, 1)[1], {0.5f, 0, 0.5f}));
}

TEST(TakingBack, RemovingNewestFirstRestoresEveryCellsPaintExactly) {
    PlayBoard b(crossGrid());
    // history[n] is the paint after n stripes, with the bare board at index 0.
    std::vector<std::vector<std::vector<RYB>>> history{b.paintOfAllCells()};
    const std::pair<Int2, Int2> order[] = {{A, G}, {B, H}, {C, D}, {E, F}};
    for (const auto& [from, to] : order) {
        b.drawMatching(from, to);
        history.push_back(b.paintOfAllCells());
    }
    ASSERT_EQ(b.game().flow.countStripes(), 4);
    // Taking back order[i] leaves i stripes, so the board must match history[i]: removing E-F (i =
    // 3) restores the paint of the first three. Newest first is required, since C-D and E-F cross
    // the older two and block them. The loop stops at 1 to leave A-G standing.
    for (int i = 3; i >= 1; --i) {
        takeBack(b, order[i].first, order[i].second);
        b.settle();
        EXPECT_EQ(b.paintOfAllCells(), history[static_cast<std::size_t>(i)])
            << "after taking back stripe " << i;
    }
    // A stripe drawn again across the remaining A-G mixes with A-G's paint only.
    b.press(static_cast<float>(E.x), static_cast<float>(E.y));
    b.move(1, 3);
    const RYB violetish = Pixel::mixTwoColors(b.cell(E.x, E.y).getRYB(), {1, 0, 0});
    // E-F has four inner cells, columns 1 to 4, and moving one cell already lays all of them out.
    // Column 1 crosses A-G and takes on its red; the mix then carries on unchanged to column 4, as
    // B-H no longer lies in column 3.
    ASSERT_EQ(b.game().gesture.calculatedColors.size(), 4u);
    EXPECT_TRUE(nearRyb(b.game().gesture.calculatedColors[0], violetish));
    EXPECT_TRUE(nearRyb(b.game().gesture.calculatedColors[3], violetish));
}

TEST(TakingBack, LaterStripesKeepPointingAtTheirOwnGeometryWhicheverTwoGoFirst) {
    // D-F is shorter than the other two, with one inner cell against three, so shifting a range by
    // the wrong stripe's size would show up.
    const std::pair<Int2, Int2> stripes[] = {{A, G}, {B, H}, {D, F}};  // none crosses another
    // Every ordered pair of the three stripes, so the kept one is at times before, between or
    // after those removed.
    const std::pair<int, int> removals[] = {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}};
    for (const auto& [first, second] : removals) {
        const std::string name =
            "remove " + std::to_string(first) + " then " + std::to_string(second);
        PlayBoard b(crossGrid());
        const int layoutVertices = b.board().verticesCount();
        std::vector<Block> blocks;
        for (const auto& [from, to] : stripes) {
            b.drawMatching(from, to);
            // Copied right after drawing, while the newest stripe is the last in the list.
            blocks.push_back(blockOf(b, b.game().view.stripes.back()));
        }
        for (int id : {first, second}) {
            takeBack(b, stripes[id].first, stripes[id].second);
            b.settle();
        }
        // The three indices add up to 3, so removing 0 and 2 keeps 1.
        const int kept = 3 - first - second;
        ASSERT_FALSE(b.stripes()[static_cast<std::size_t>(kept)].deleted) << name;
        const BoardView::StripeMesh& s = b.game().view.stripes[static_cast<std::size_t>(kept)];
        EXPECT_EQ(b.board().verticesCount(), layoutVertices + s.verticesCount) << name;
        // With the other two gone, the remaining block must follow directly after the layout's
        // vertices, wherever it was drawn at first.
        EXPECT_EQ(s.verticesStartFrom, layoutVertices) << name;
        EXPECT_TRUE(sameBlock(blockOf(b, s), blocks[static_cast<std::size_t>(kept)])) << name;
    }
}

}  // namespace
