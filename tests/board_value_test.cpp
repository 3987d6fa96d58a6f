// The board in play as a value: previews, the arriving paint alone, laying, taking back,
// dropping the newest stripe, solved, and copies.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Levels.h"

namespace {

//    c0 c1 c2 c3 c4
// r0  .  A  .  #  .      A-G runs down; C-D and E-F run across it, C-D next to A,
// r1  C  .  .  .  D      E-F only on the inner cell next to G. K sits right beside E
// r2  .  .  .  .  .      and G, so neither joins it.
// r3  E  .  .  .  F
// r4  K  G  .  .  .
const Int2 A{1, 0}, C{0, 1}, D{4, 1}, E{0, 3}, F{4, 3}, G{1, 4}, K{0, 4};
const Int2 kRight{1, 0}, kLeft{-1, 0}, kDown{0, 1}, kUp{0, -1};
const RYB kRed{1, 0, 0}, kBlue{0, 0, 1}, kYellow{0, 1, 0};
// A mix is half of each paint: red (1, 0, 0) with blue (0, 0, 1) gives (0.5, 0, 0.5).
const RYB kViolet{0.5f, 0, 0.5f}, kOrange{0.5f, 0.5f, 0};

// Each calc cell names its stripe id, then the column and row of its source: calc(1, 0, 1) at D is
// stripe 1 out of C (0, 1). Solving gives those cells their colour with C-D passing over A-G, so D
// wants violet and F orange. The accepted and refused previews below depend on that.
Level solvedLevel() {
    const Pixel e = Levels::pixel(), h = Levels::disabled();
    Level level(PixelGrid{
        {e, Levels::c(1, 0, 0), e, h, e},
        {Levels::c(0, 0, 1), e, e, e, Levels::calc(1, 0, 1)},
        {e, e, e, e, e},
        {Levels::c(0, 1, 0), e, e, e, Levels::calc(2, 0, 3)},
        {Levels::c(0, 0, 0), Levels::calc(0, 1, 0), e, e, e},
    });
    Levels::solve(level);
    return level;
}

// One step of play: a stripe drawn out of `from` towards `dir`, or the stripe `takeBack`
// taken back.
struct Step {
    Int2 from, dir;
    // Decides the kind of step: -1 lays a stripe, zero or more takes back the stripe with that id.
    // A take-back ignores the other two fields, so in {E, kRight, 1} only the 1 has an effect.
    int takeBack = -1;
};
const Step kAG{A, kDown}, kCD{C, kRight}, kEF{E, kRight};

// Returns void because the ASSERT macros return from the function they stand in. A failing step
// therefore ends play alone: the calling test goes on with a board part-way through its steps.
void play(Board& board, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        if (s.takeBack >= 0)
            ASSERT_TRUE(board.takeBack(s.takeBack)) << "taking back " << s.takeBack;
        else
            ASSERT_GE(board.lay(board.preview(s.from, s.dir)), 0)
                << "laying from " << s.from.x << "," << s.from.y;
    }
}

// GoogleTest builds a new fixture for each test, so changes to `board` don't reach the next one.
// The table-driven tests build a Board from `level` for each case, which keeps the cases apart in
// the same way.
class BoardValue : public ::testing::Test {
protected:
    Level level = solvedLevel();
    // Members are initialised in order of declaration, so `level` has to stay above `board`, which
    // is built from it.
    Board board{level};

    // Lists the paint layers of the 25 cells row by row, so one board at two moments compares with
    // a single EXPECT_EQ. The bounds match the 5 by 5 level, and Int2 takes the column first.
    std::vector<std::vector<RYB>> paintOfAllCells(const Board& b) const {
        std::vector<std::vector<RYB>> out;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) out.push_back(b.previousColors(Int2(c, r)));
        return out;
    }
};

TEST_F(BoardValue, PreviewCrossesToTheNextDotCarryingPaint) {
    // For each inner cell, paintBefore is the paint carried into it and `carried` the paint after
    // mixing there. C-D over A-G enters (1, 1) blue, mixes with red and leaves violet, so the
    // lists start with blue and violet and agree from (2, 1) on.
    struct Case {
        const char* name;
        std::vector<Step> before;
        Int2 from, dir;
        std::vector<Int2> cells;
        std::vector<RYB> paintBefore, carried;
        std::optional<Int2> finish;
        std::vector<Int2> shadowDots;
        bool accepted;
    };
    const Case cases[] = {
        {"first stripe on an empty board",
         {},
         A,
         kDown,
         {{1, 1}, {1, 2}, {1, 3}},
         {kRed, kRed, kRed},
         {kRed, kRed, kRed},
         G,
         {{1, 1}, {1, 3}},
         true},
        {"drawn from the other end",
         {},
         G,
         kUp,
         {{1, 3}, {1, 2}, {1, 1}},
         {kRed, kRed, kRed},
         {kRed, kRed, kRed},
         A,
         {{1, 3}, {1, 1}},
         true},
        {"unmixed, the paint misses the far dot",
         {},
         C,
         kRight,
         {{1, 1}, {2, 1}, {3, 1}},
         {kBlue, kBlue, kBlue},
         {kBlue, kBlue, kBlue},
         D,
         {{1, 1}},
         false},
        {"across paint, mixed with the top paint",
         {kAG},
         C,
         kRight,
         {{1, 1}, {2, 1}, {3, 1}},
         {kBlue, kViolet, kViolet},
         {kViolet, kViolet, kViolet},
         D,
         {},
         true},
        {"across paint on the last inner cell",
         {kAG},
         E,
         kRight,
         {{1, 3}, {2, 3}, {3, 3}},
         {kYellow, kOrange, kOrange},
         {kOrange, kOrange, kOrange},
         F,
         {},
         true},
        {"a hole before the next dot", {}, A, kRight, {}, {}, {}, std::nullopt, {}, false},
        {"off the board", {}, A, kUp, {}, {}, {}, std::nullopt, {}, false},
        {"a dot right beside", {}, E, kDown, {}, {}, {}, std::nullopt, {}, false},
        {"out of an empty cell", {}, Int2(2, 2), kDown, {}, {}, {}, std::nullopt, {}, false},
        {"no direction", {}, A, Int2(0, 0), {}, {}, {}, std::nullopt, {}, false},
        {"a taken-back stripe is drawn again",
         {kAG, {A, kDown, 0}},
         A,
         kDown,
         {{1, 1}, {1, 2}, {1, 3}},
         {kRed, kRed, kRed},
         {kRed, kRed, kRed},
         G,
         {{1, 1}, {1, 3}},
         true},
    };
    for (const Case& c : cases) {
        Board b(level);
        play(b, c.before);
        const StripePreview p = b.preview(c.from, c.dir);
        EXPECT_FALSE(p.takeBack) << c.name;
        EXPECT_EQ(p.cells, c.cells) << c.name;
        EXPECT_EQ(p.paintBefore, c.paintBefore) << c.name;
        EXPECT_EQ(p.calculatedColors, c.carried) << c.name;
        EXPECT_EQ(p.finish, c.finish) << c.name;
        EXPECT_EQ(p.shadowDots, c.shadowDots) << c.name;
        // Reaching a dot isn't enough: blue C-D on the bare board finishes at D yet is not
        // accepted, since D wants violet.
        EXPECT_EQ(b.accepts(p), c.accepted) << c.name;
        if (!c.carried.empty()) {
            EXPECT_EQ(p.arriving, c.carried.back()) << c.name;
        }
        EXPECT_EQ(b.isValidDirection(c.from, c.dir), c.finish.has_value()) << c.name;
    }
}

TEST_F(BoardValue, PreviewOnALaidSegmentOffersItsStripeBackFromEitherEnd) {
    play(board, {kCD, kAG});
    for (const Step& s : {Step{A, kDown}, Step{G, kUp}, Step{C, kRight}, Step{D, kLeft}}) {
        const StripePreview p = board.preview(s.from, s.dir);
        // ASSERT, as the next line dereferences the optional. C-D was laid first, so it has id 0
        // and A-G id 1; the conditional picks 1 for either end of A-G.
        ASSERT_TRUE(p.takeBack);
        EXPECT_EQ(*p.takeBack, s.from == A || s.from == G ? 1 : 0);
        EXPECT_TRUE(p.cells.empty());
        EXPECT_FALSE(p.finish);
        EXPECT_FALSE(board.accepts(p));
        EXPECT_EQ(board.lay(p), -1);
    }
    EXPECT_EQ(board.stripes().size(), 2u);
}

TEST_F(BoardValue, LayingLeavesPaintInTheInnerCellsAndIdsOnTheWholeStripe) {
    EXPECT_EQ(board.lay(board.preview(A, kDown)), 0);
    EXPECT_EQ(board.lay(board.preview(C, kRight)), 1);
    ASSERT_EQ(board.stripes().size(), 2u);
    const LaidStripe& cd = board.stripes()[1];
    EXPECT_EQ(cd.from, C);
    EXPECT_EQ(cd.to, D);
    EXPECT_EQ(cd.inner, (std::vector<Int2>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_FALSE(cd.deleted);

    // Layers run from the bottom up: A-G left red, then C-D laid its mix, violet, on top. The ids
    // of the cell follow the same order, 0 then 1.
    EXPECT_EQ(board.previousColors({1, 1}), (std::vector<RYB>{kRed, kViolet}));
    EXPECT_EQ(board.stripeIDs({1, 1}), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(board.previousColors({1, 2}), (std::vector<RYB>{kRed}));
    EXPECT_EQ(board.previousColors({3, 1}), (std::vector<RYB>{kViolet}));
    // Dots take the stripe's id but no layer of paint, so code that walks stripeIDs and
    // previousColors together can't assume equal lengths there.
    for (Int2 end : {A, G}) {
        EXPECT_TRUE(board.previousColors(end).empty());
        EXPECT_EQ(board.stripeIDs(end), (std::vector<std::int32_t>{0}));
    }
    EXPECT_EQ(board.stripeIDs(D), (std::vector<std::int32_t>{1}));
}

TEST_F(BoardValue, LayingAPreviewThatReachesNoDotChangesNothing) {
    const auto paint = paintOfAllCells(board);
    EXPECT_EQ(board.lay(board.preview(A, kRight)), -1);
    EXPECT_EQ(board.lay(board.preview(A, kUp)), -1);
    // Starts from a preview that lay would take and adds one cell outside the grid. A colour is
    // added with it to keep both lists the same length, so the refusal can't come from a mismatch
    // in size.
    StripePreview foreign = board.preview(A, kDown);
    foreign.cells.push_back({7, 7});
    foreign.calculatedColors.push_back(kRed);
    EXPECT_EQ(board.lay(foreign), -1);
    EXPECT_TRUE(board.stripes().empty());
    EXPECT_EQ(paintOfAllCells(board), paint);
}

TEST_F(BoardValue, TakingBackIsRefusedWhileALaterStripeLiesOverAnyInnerCell) {
    // `crossing` is the first covered inner cell, counted from the stripe's start. It is also
    // empty for ids that don't exist or are already taken back, so an empty crossing alone doesn't
    // mean the stripe can come off.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int id;
        std::optional<Int2> crossing;
        bool allowed;
    };
    // In "crossed twice" E-F is laid before C-D, but the answer is (1, 1): the search follows A-G
    // from A through (1, 1), (1, 2) and (1, 3), whatever the laying order.
    const Case cases[] = {
        {"nothing over it", {kAG}, 0, std::nullopt, true},
        {"crossed next to its start", {kAG, kCD}, 0, Int2(1, 1), false},
        {"crossed only next to its far end", {kAG, kEF}, 0, Int2(1, 3), false},
        {"crossed twice: the first crossing", {kAG, kEF, kCD}, 0, Int2(1, 1), false},
        {"the crossing stripe itself is free", {kAG, kCD}, 1, std::nullopt, true},
        {"an earlier stripe under it does not block", {kCD, kAG}, 1, std::nullopt, true},
        {"under a later one", {kCD, kAG}, 0, Int2(1, 1), false},
        {"free once the crossing stripe is back",
         {kAG, kEF, {E, kRight, 1}},
         0,
         std::nullopt,
         true},
        {"already taken back", {kAG, {A, kDown, 0}}, 0, std::nullopt, false},
        {"no such stripe", {kAG}, 3, std::nullopt, false},
        {"a negative id", {kAG}, -1, std::nullopt, false},
    };
    for (const Case& c : cases) {
        Board b(level);
        play(b, c.steps);
        // Paint and count are read before takeBack can change the board. An allowed take-back
        // lowers the count by one; a refused one must leave both as they were.
        const auto paint = paintOfAllCells(b);
        const int present = b.countStripes();
        EXPECT_EQ(b.crossingOf(c.id), c.crossing) << c.name;
        EXPECT_EQ(b.canTakeBack(c.id), c.allowed) << c.name;
        EXPECT_EQ(b.takeBack(c.id), c.allowed) << c.name;
        EXPECT_EQ(b.countStripes(), present - (c.allowed ? 1 : 0)) << c.name;
        if (!c.allowed) {
            EXPECT_EQ(paintOfAllCells(b), paint) << c.name;
        }
    }
}

// Taking A-G off while E-F lay only on its last inner cell once took E-F's paint with it.
TEST_F(BoardValue, TakingBackRestoresThePaintOfTheBoardBeforeTheStripe) {
    const auto empty = paintOfAllCells(board);
    play(board, {kAG});
    const auto withAG = paintOfAllCells(board);
    play(board, {kEF});
    const auto withBoth = paintOfAllCells(board);
    EXPECT_EQ(board.previousColors({1, 3}), (std::vector<RYB>{kRed, kOrange}));

    // A-G can't come off while E-F lies over (1, 3). Taking back E-F first and then A-G passes
    // through the saved states in reverse, withAG and then empty.
    EXPECT_FALSE(board.takeBack(0));
    EXPECT_EQ(paintOfAllCells(board), withBoth);
    EXPECT_FALSE(board.stripes()[0].deleted);

    ASSERT_TRUE(board.takeBack(1));
    EXPECT_EQ(paintOfAllCells(board), withAG);
    EXPECT_TRUE(board.stripes()[1].deleted);
    ASSERT_TRUE(board.takeBack(0));
    EXPECT_EQ(paintOfAllCells(board), empty);

    // Ids are positions in the list: a stripe laid now gets the next one.
    EXPECT_EQ(board.lay(board.preview(E, kRight)), 2);
    // The two stripes taken back keep positions 0 and 1, hence id 2. With A-G gone the cell (1, 3)
    // is bare, so E-F leaves plain yellow there instead of orange.
    EXPECT_EQ(board.preview(E, kRight).takeBack, std::optional<std::int32_t>(2));
    EXPECT_EQ(board.previousColors({1, 3}), (std::vector<RYB>{kYellow}));
}

// The paint-only walk must agree with the preview everywhere: out of every cell, each way,
// towards every cell, on boards with stripes laid, crossed and taken back.
TEST_F(BoardValue, ArrivingPaintIsThePreviewsWhereTheStripeEndsAndNothingElsewhere) {
    const std::vector<Step> positions[] = {
        {}, {kAG}, {kAG, kCD}, {kAG, kEF}, {kAG, kCD, kEF}, {kAG, kEF, {E, kRight, 1}},
    };
    for (const auto& steps : positions) {
        Board b(level);
        play(b, steps);
        // Starts run one cell past each edge, so both functions are also asked about cells outside
        // the grid. That makes 49 starts, 5 directions and 25 targets, or 6125 comparisons for
        // each board.
        for (int fy = -1; fy <= 5; ++fy)
            for (int fx = -1; fx <= 5; ++fx)
                for (Int2 dir : {kRight, kLeft, kDown, kUp, Int2(0, 0)}) {
                    const Int2 from(fx, fy);
                    const StripePreview p = b.preview(from, dir);
                    for (int ty = 0; ty < 5; ++ty)
                        for (int tx = 0; tx < 5; ++tx) {
                            const Int2 to(tx, ty);
                            // An empty optional compares unequal to a cell, so a preview without a
                            // finish expects nothing. So does a take-back preview, and so does a
                            // target other than the finish.
                            const std::optional<RYB> expected = !p.takeBack && p.finish == to
                                                                    ? std::optional<RYB>(p.arriving)
                                                                    : std::nullopt;
                            EXPECT_EQ(b.arrivingPaint(from, dir, to), expected)
                                << steps.size() << " steps, from " << fx << "," << fy << " dir "
                                << dir.x << "," << dir.y << " to " << tx << "," << ty;
                        }
                }
    }
}

TEST_F(BoardValue, DroppingTheNewestLeavesTheBoardAsBeforeItWasLaid) {
    const auto idsOfAllCells = [](const Board& b) {
        std::vector<std::vector<std::int32_t>> out;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) out.push_back(b.stripeIDs(Int2(c, r)));
        return out;
    };
    struct Case {
        const char* name;
        std::vector<Step> before, newest;
    };
    // In the last case C-D is taken back but keeps position 1, so E-F gets id 2. Dropping E-F
    // shortens the list from 3 to 2, and laying it again gives 2 once more.
    const Case cases[] = {
        {"the only stripe", {}, {kAG}},
        {"a stripe crossing another", {kAG}, {kCD}},
        {"a stripe on the last inner cell of another", {kAG}, {kEF}},
        {"after a stripe taken back", {kAG, kCD, {C, kRight, 1}}, {kEF}},
    };
    for (const Case& c : cases) {
        Board b(level);
        play(b, c.before);
        const auto paint = paintOfAllCells(b);
        const auto ids = idsOfAllCells(b);
        const std::size_t stripes = b.stripes().size();
        play(b, c.newest);
        // Unlike takeBack, which marks the stripe deleted and keeps its place, dropNewest removes
        // the entry, so its id is free for the next stripe.
        b.dropNewest();
        EXPECT_EQ(paintOfAllCells(b), paint) << c.name;
        EXPECT_EQ(idsOfAllCells(b), ids) << c.name;
        EXPECT_EQ(b.stripes().size(), stripes) << c.name;
        // Laid again, it gets the id it had.
        EXPECT_EQ(b.lay(b.preview(c.newest[0].from, c.newest[0].dir)),
                  static_cast<std::int32_t>(stripes))
            << c.name;
    }

    // Nothing to drop: an empty board, or a newest stripe already taken back.
    Board empty(level);
    empty.dropNewest();
    EXPECT_TRUE(empty.stripes().empty());
    // E-F is the newest entry and already deleted. dropNewest must not reach past it to A-G, so
    // both entries and A-G's paint stay.
    play(board, {kAG, kEF, {E, kRight, 1}});
    const auto paint = paintOfAllCells(board);
    board.dropNewest();
    EXPECT_EQ(board.stripes().size(), 2u);
    EXPECT_EQ(paintOfAllCells(board), paint);
}

// What a redo does: the stripe taken back comes back under its own id, with its paint on top.
TEST_F(BoardValue, LayingAgainBringsAStripeBackUnderItsOwnIdWhenNothingLaterStands) {
    const auto idsOfAllCells = [](const Board& b) {
        std::vector<std::vector<std::int32_t>> out;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) out.push_back(b.stripeIDs(Int2(c, r)));
        return out;
    };
    play(board, {kAG, kCD});
    const auto paint = paintOfAllCells(board);
    const auto ids = idsOfAllCells(board);
    // One deep and two deep, a hundred thousand times: the list never grows.
    for (int cycle = 0; cycle < 100000; ++cycle) {
        ASSERT_TRUE(board.takeBack(1));
        // Odd cycles go two deep. A-G comes off after C-D, which lies over it at (1, 1), and goes
        // back before C-D, because layAgain refuses while a later stripe stands.
        if (cycle % 2 == 1) {
            ASSERT_TRUE(board.takeBack(0));
            ASSERT_TRUE(board.layAgain(0, board.preview(A, kDown))) << cycle;
        }
        ASSERT_TRUE(board.layAgain(1, board.preview(C, kRight))) << cycle;
        ASSERT_EQ(board.stripes().size(), 2u) << cycle;
    }
    EXPECT_EQ(paintOfAllCells(board), paint);
    EXPECT_EQ(idsOfAllCells(board), ids);
    EXPECT_EQ(board.countStripes(), 2);

    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::int32_t id;
        Step again;
    };
    // E-F doesn't touch C-D, yet it blocks id 0 in the second case: a later stripe standing
    // elsewhere is enough. That is stricter than takeBack, which minds only stripes over the inner
    // cells.
    const Case refused[] = {
        {"a stripe still present", {kCD}, 0, kCD},
        {"a later stripe present", {kCD, kEF, {C, kRight, 0}}, 0, kCD},
        {"a preview that runs elsewhere", {kCD, {C, kRight, 0}}, 0, kEF},
        {"no such stripe", {kCD, {C, kRight, 0}}, 1, kCD},
    };
    for (const Case& c : refused) {
        Board b(level);
        play(b, c.steps);
        const auto before = paintOfAllCells(b);
        const std::vector<LaidStripe> stripes = b.stripes();
        EXPECT_FALSE(b.layAgain(c.id, b.preview(c.again.from, c.again.dir))) << c.name;
        EXPECT_EQ(paintOfAllCells(b), before) << c.name;
        ASSERT_EQ(b.stripes().size(), stripes.size()) << c.name;
        for (std::size_t k = 0; k < stripes.size(); ++k)
            EXPECT_EQ(b.stripes()[k].deleted, stripes[k].deleted) << c.name << ", stripe " << k;
    }
}

TEST_F(BoardValue, SolvedWithAsManyPresentStripesAsTheLevelNeeds) {
    ASSERT_EQ(level.stripesNeeded, 3);
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int present;
        bool solved;
    };
    // In the last case the list has four entries, ids 0 to 3, with id 2 deleted. Three are
    // present, which makes the board solved, so the count has to leave deleted entries out.
    const Case cases[] = {
        {"nothing laid", {}, 0, false},
        {"two of three", {kAG, kCD}, 2, false},
        {"all three", {kAG, kCD, kEF}, 3, true},
        {"one taken back again", {kAG, kCD, kEF, {E, kRight, 2}}, 2, false},
        {"laid again after taking back", {kAG, kCD, kEF, {E, kRight, 2}, kEF}, 3, true},
    };
    for (const Case& c : cases) {
        Board b(level);
        play(b, c.steps);
        EXPECT_EQ(b.countStripes(), c.present) << c.name;
        EXPECT_EQ(b.solved(), c.solved) << c.name;
    }
}

TEST_F(BoardValue, ACopyPlaysOnWithoutTouchingTheOriginal) {
    play(board, {kAG});
    const auto paint = paintOfAllCells(board);
    Board copy = board;
    play(copy, {kCD});
    EXPECT_EQ(board.stripes().size(), 1u);
    EXPECT_EQ(paintOfAllCells(board), paint);
    EXPECT_EQ(board.stripeIDs({1, 1}), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(copy.previousColors({1, 1}), (std::vector<RYB>{kRed, kViolet}));

    // In the copy A-G is crossed; in the original it is still free.
    EXPECT_FALSE(copy.canTakeBack(0));
    EXPECT_TRUE(board.takeBack(0));
    EXPECT_FALSE(copy.stripes()[0].deleted);
    EXPECT_EQ(copy.countStripes(), 2);

    // Assignment has to replace the whole state: the copy held two stripes and their paint, and
    // now has no stripe present and bare cells, like the original.
    copy = board;
    EXPECT_EQ(copy.countStripes(), 0);
    EXPECT_TRUE(copy.previousColors({1, 1}).empty());
}

}  // namespace

// A move is the stripe out of its first dot towards its second, when that stripe ends there and
// is not a take-back; any other pair of cells names no stripe.
TEST_F(BoardValue, AMovePreviewsTheStripeItNamesAndNothingElse) {
    struct Case {
        const char* name;
        std::vector<Step> laid;
        StripeMove move;
        std::optional<Int2> dir;  // the preview it gives, or none
    };
    // K and G are neighbours with no inner cell between, C (0, 1) and F (4, 3) share neither row
    // nor column, and the hole at (3, 0) cuts A off from (4, 0).
    const Case cases[] = {
        {"down to the next dot", {}, {A, G}, kDown},
        {"up from the far end", {}, {G, A}, kUp},
        {"across, over paint", {kAG}, {C, D}, kRight},
        {"to a cell that is no dot", {}, {A, Int2(1, 2)}, std::nullopt},
        {"to the dot right beside", {}, {K, G}, std::nullopt},
        {"to a dot off the line", {}, {C, F}, std::nullopt},
        {"to itself", {}, {A, A}, std::nullopt},
        {"over a hole", {}, {A, Int2(4, 0)}, std::nullopt},
        {"on a laid segment", {kAG}, {A, G}, std::nullopt},
    };
    for (const Case& c : cases) {
        Board b(level);
        play(b, c.laid);
        const std::optional<StripePreview> p = b.preview(c.move);
        // Stops on disagreement, since p and c.dir are both dereferenced below. Where both are
        // empty the case is done and the loop moves on.
        ASSERT_EQ(p.has_value(), c.dir.has_value()) << c.name;
        if (!p) continue;
        const StripePreview expected = b.preview(c.move.from, *c.dir);
        EXPECT_EQ(p->dir, *c.dir) << c.name;
        EXPECT_EQ(p->cells, expected.cells) << c.name;
        EXPECT_EQ(p->calculatedColors, expected.calculatedColors) << c.name;
        EXPECT_EQ(p->finish, std::optional<Int2>(c.move.to)) << c.name;
    }
}
