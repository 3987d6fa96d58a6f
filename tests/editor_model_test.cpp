// The level editor's model: cells changed by the tool chosen, paint from the mixer and the palette,
// the solution drawn as stripes with worked-out targets, undo and redo, the live panel's facts,
// Share refusing a failing level; and "My levels" kept in the preferences store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "game/maker/CommonPaints.h"
#include "game/maker/EditorModel.h"
#include "rules/Levels.h"
#include "rules/design/LevelDesignCode.h"

namespace {

constexpr RYB kRed{1, 0, 0}, kBlue{0, 0, 1};

// Puts a start dot in `paint` on `cell` with the dot tool, the paint chosen while no dot is
// being painted, and lets go of it.
void placeDot(EditorModel& m, Int2 cell, const RYB& paint) {
    ASSERT_FALSE(m.selected());
    ASSERT_TRUE(m.setPaint(paint));
    ASSERT_TRUE(m.use(EditorTool::Dot, cell));  // a dot, being painted
    ASSERT_EQ(m.cellAt(cell), EditorCell::Start);
    ASSERT_EQ(m.selected(), cell);
    ASSERT_TRUE(m.use(EditorTool::Dot, cell));  // let go of
    ASSERT_FALSE(m.selected());
}

// A 5 x 5 level whose two stripes cross at (2, 1): red along row 1, then blue down column 2,
// which picks up the red and arrives violet.
EditorModel crossingLevel() {
    EditorModel m;
    placeDot(m, Int2(0, 1), kRed);
    placeDot(m, Int2(2, 0), kBlue);
    EXPECT_TRUE(m.drawStripe(Int2(0, 1), Int2(4, 1))) << m.refusal();
    EXPECT_TRUE(m.drawStripe(Int2(2, 0), Int2(2, 3))) << m.refusal();
    return m;
}

const DesignCheck* check(const EditorModel& m, const std::string& name) {
    for (const DesignCheck& c : m.checks())
        if (c.name == name) return &c;
    return nullptr;
}

TEST(EditorModel, ATapDoesWhatTheToolSaysOnEveryKindOfCell) {
    using T = EditorTool;
    using C = EditorCell;
    struct Case {
        C from;
        T tool;
        C to;
    };
    const Case cases[] = {
        {C::Empty, T::Dot, C::Start}, {C::Empty, T::Hole, C::Hole}, {C::Empty, T::Clear, C::Empty},
        {C::Hole, T::Dot, C::Start},  {C::Hole, T::Hole, C::Hole},  {C::Hole, T::Clear, C::Empty},
        {C::Start, T::Dot, C::Start}, {C::Start, T::Hole, C::Hole}, {C::Start, T::Clear, C::Empty},
    };
    const Int2 cell(1, 1);
    for (const Case& c : cases) {
        EditorModel m;
        if (c.from == C::Hole) {
            ASSERT_TRUE(m.use(T::Hole, cell));
        }
        if (c.from == C::Start) placeDot(m, cell, kBlue);
        ASSERT_EQ(m.cellAt(cell), c.from);
        EXPECT_TRUE(m.use(c.tool, cell)) << m.refusal();
        EXPECT_EQ(m.cellAt(cell), c.to)
            << static_cast<int>(c.from) << " " << static_cast<int>(c.tool);
        // Only a dot the tool put down, or chose, is the one being painted.
        EXPECT_EQ(m.selected().has_value(), c.tool == T::Dot)
            << static_cast<int>(c.from) << " " << static_cast<int>(c.tool);
    }
}

TEST(EditorModel, TheMixerPaintsTheChosenDotOnlyAndTheDotToolChoosesAndLetsGo) {
    EditorModel m;
    const Int2 a(1, 1), b(3, 3);
    placeDot(m, a, kRed);
    ASSERT_TRUE(m.setPaint(kBlue));
    ASSERT_TRUE(m.use(EditorTool::Dot, b));  // a new dot in the brush's blue, being painted
    EXPECT_EQ(m.selected(), b);
    ASSERT_TRUE(m.stepPaint(0, 10));  // the blue dot takes half red ...
    EXPECT_EQ(m.design().starts[1].paint, (RYB{0.5f, 0, 1}));
    EXPECT_EQ(m.design().starts[0].paint, kRed);  // ... and the red one keeps its paint
    ASSERT_TRUE(m.use(EditorTool::Dot, a));       // chooses the red dot, its paint in the mixer
    EXPECT_EQ(m.selected(), a);
    EXPECT_EQ(m.paint(), kRed);
    ASSERT_TRUE(m.use(EditorTool::Dot, a));  // lets go of it
    EXPECT_FALSE(m.selected());
    ASSERT_TRUE(m.setPaint(kBlue));  // the brush alone
    EXPECT_EQ(m.design().starts[0].paint, kRed);
    EXPECT_EQ(m.cellAt(a), EditorCell::Start);
}

TEST(EditorModel, AStripesFarEndBecomesATargetWorkedOutFromTheCrossing) {
    const EditorModel m = crossingLevel();
    EXPECT_EQ(m.cellAt(Int2(4, 1)), EditorCell::Target);
    EXPECT_EQ(m.cellAt(Int2(2, 3)), EditorCell::Target);
    ASSERT_EQ(m.stripes().size(), 2u);
    EXPECT_EQ(m.stripes()[1].number, 2);
    // Red arrives red; blue crossing the red mixes on the way and is violet when it arrives.
    EXPECT_EQ(*m.shownPaint(Int2(4, 1)), kRed);
    const RYB violet = *m.shownPaint(Int2(2, 3));
    EXPECT_GT(violet[0], 0.2f);
    EXPECT_GT(violet[2], 0.2f);
    EXPECT_EQ(violet, m.level().levelData.at(Int2(2, 3)).getRYB());
    // The crossing cell shows the newest paint laid on it, the empty cells none.
    EXPECT_TRUE(m.shownPaint(Int2(2, 1)));
    EXPECT_FALSE(m.shownPaint(Int2(4, 4)));
    EXPECT_EQ(m.stripesNeeded(), 2);
    ASSERT_TRUE(m.difficulty());
    EXPECT_GE(m.difficulty()->band, 1);
    EXPECT_FALSE(EditorModel().difficulty());  // nothing to solve yet
    ASSERT_NE(check(m, "solvable"), nullptr);
    EXPECT_TRUE(check(m, "solvable")->passed) << check(m, "solvable")->reason;
}

TEST(EditorModel, AStripeThatCannotBeDrawnIsRefusedWithItsReasonAndChangesNothing) {
    struct Case {
        const char* what;
        Int2 from, to;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"out of an empty cell", Int2(1, 4), Int2(4, 4), "starts at a dot"},
        {"off the row and column", Int2(0, 1), Int2(3, 4), "row or a column"},
        {"to the next cell", Int2(2, 0), Int2(3, 0), "at least one cell"},
        {"through a hole", Int2(0, 1), Int2(0, 4), "hole"},
        {"through a dot", Int2(2, 0), Int2(2, 4), "would end the stripe"},
        {"onto a dot", Int2(2, 0), Int2(2, 3), "ends on an empty cell"},
        {"off the grid", Int2(0, 1), Int2(7, 1), "leaves the grid"},
    };
    for (const Case& c : cases) {
        EditorModel m;
        placeDot(m, Int2(0, 1), kRed);
        placeDot(m, Int2(2, 0), kBlue);
        placeDot(m, Int2(2, 3), kRed);
        ASSERT_TRUE(m.use(EditorTool::Hole, Int2(0, 3)));
        const LevelDesign before = m.design();
        EXPECT_FALSE(m.drawStripe(c.from, c.to)) << c.what;
        EXPECT_NE(m.refusal().find(c.reason), std::string::npos) << c.what << ": " << m.refusal();
        EXPECT_EQ(m.design(), before) << c.what;
    }
}

TEST(EditorModel, CellsAStripeUsesCannotBeTappedAway) {
    EditorModel m = crossingLevel();
    const LevelDesign before = m.design();
    for (EditorTool tool : {EditorTool::Dot, EditorTool::Hole, EditorTool::Clear})
        for (Int2 cell : {Int2(1, 1), Int2(4, 1), Int2(2, 1)}) {
            EXPECT_FALSE(m.use(tool, cell));
            EXPECT_NE(m.refusal().find("undo it first"), std::string::npos) << m.refusal();
        }
    ASSERT_TRUE(m.use(EditorTool::Dot, Int2(0, 1)));     // choosing the start dot is fine ...
    EXPECT_FALSE(m.use(EditorTool::Clear, Int2(0, 1)));  // ... taking it away is not
    EXPECT_FALSE(m.use(EditorTool::Hole, Int2(0, 1)));
    EXPECT_EQ(m.design(), before);
}

TEST(EditorModel, UndoAndRedoWalkEveryChangeAndANewChangeDropsTheRedo) {
    EditorModel m = crossingLevel();
    const LevelDesign full = m.design();
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.cellAt(Int2(2, 3)), EditorCell::Empty);
    EXPECT_EQ(m.stripes().size(), 1u);
    EXPECT_EQ(m.shownPaint(Int2(2, 3)), std::nullopt);
    ASSERT_TRUE(m.redo());
    EXPECT_EQ(m.design(), full);
    EXPECT_EQ(*m.shownPaint(Int2(4, 1)), kRed);
    ASSERT_TRUE(m.undo());
    ASSERT_TRUE(m.use(EditorTool::Hole, Int2(4, 4)));
    EXPECT_EQ(m.redoDepth(), 0);
    EXPECT_FALSE(m.redo());
    while (m.undoDepth() > 0) ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.design(), LevelDesign{});
    EXPECT_FALSE(m.selected());  // the dot it pointed at is gone
    EXPECT_FALSE(m.undo());
}

TEST(EditorModel, ResizingKeepsWhatFitsAndDropsStripesThatReachedOutside) {
    EditorModel m = crossingLevel();
    EXPECT_FALSE(m.resize(2, 5));
    EXPECT_FALSE(m.resize(5, 10));
    // Four columns: the red stripe's far end (4, 1) goes, and so does the red stripe; the blue
    // one stays, now crossing nothing.
    ASSERT_TRUE(m.resize(5, 4));
    EXPECT_EQ(m.design().cols, 4);
    ASSERT_EQ(m.design().stripes.size(), 1u);
    EXPECT_EQ(m.design().stripes[0].from, Int2(2, 0));
    EXPECT_EQ(*m.shownPaint(Int2(2, 3)), kBlue);
    ASSERT_TRUE(m.resize(9, 9));
    EXPECT_EQ(m.cellAt(Int2(8, 8)), EditorCell::Empty);
    ASSERT_TRUE(m.undo());
    ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.design().stripes.size(), 2u);
}

TEST(EditorModel, TheMixerStepsInTwentiethsAtTheCataloguesPrecisionAndStopsAtItsEnds) {
    EditorModel m;
    placeDot(m, Int2(1, 1), RYB{0, 0, 0});
    ASSERT_TRUE(m.use(EditorTool::Dot, Int2(1, 1)));  // chosen for the mixer
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m.stepPaint(1, 1));
    EXPECT_EQ(m.paint()[1], 0.15f);  // the float "0.15" reads as
    EXPECT_TRUE(isAtPrecision(m.paint()[1]));
    EXPECT_EQ(m.design().starts[0].paint[1], 0.15f);  // the selected dot is painted too
    EXPECT_FALSE(m.stepPaint(0, -1));
    EXPECT_NE(m.refusal().find("end"), std::string::npos);
    ASSERT_TRUE(m.stepPaint(2, 40));  // clamped to full
    EXPECT_EQ(m.paint()[2], 1.0f);
    EXPECT_FALSE(m.stepPaint(2, 1));
    EXPECT_FALSE(m.stepPaint(3, 1));
    // Four steps, four undos back to no paint.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(m.undo());
    EXPECT_EQ(m.design().starts[0].paint, (RYB{0, 0, 0}));
}

TEST(EditorModel, TwoUnlikeDotsThatLookAlikeAreMarkedAsAPairButMatchingOnesAreNot) {
    EditorModel m;
    placeDot(m, Int2(0, 0), kRed);
    placeDot(m, Int2(4, 4), kRed);
    EXPECT_FALSE(m.alikePair());
    placeDot(m, Int2(2, 2), RYB{0.95f, 0.05f, 0});
    ASSERT_TRUE(m.alikePair());
    EXPECT_EQ(m.alikePair()->first, Int2(0, 0));
    EXPECT_EQ(m.alikePair()->second, Int2(2, 2));
    ASSERT_NE(check(m, "dots apart"), nullptr);
    EXPECT_FALSE(check(m, "dots apart")->passed);
}

TEST(EditorModel, ShareRefusesAFailingLevelWithTheReasonAndLinksAGoodOne) {
    EditorModel empty;
    ShareOutcome out = empty.share();
    EXPECT_TRUE(out.link.empty());
    EXPECT_NE(englishText(out.refusal).find("no stripes"), std::string::npos)
        << englishText(out.refusal);

    // A second red dot in line with the red stripe's far end: a shortcut the solution skips.
    EditorModel shortcut = crossingLevel();
    placeDot(shortcut, Int2(4, 3), kRed);
    out = shortcut.share();
    EXPECT_TRUE(out.link.empty());
    EXPECT_EQ(englishText(out.refusal).rfind("no shortcuts: ", 0), 0u) << englishText(out.refusal);

    // Dots that look alike are told in the panel but do not keep the level from being shared.
    EditorModel alike = crossingLevel();
    placeDot(alike, Int2(4, 4), RYB{0.95f, 0.05f, 0});
    EXPECT_TRUE(alike.alikePair());
    EXPECT_TRUE(alike.share().refusal.empty()) << englishText(alike.share().refusal);

    const EditorModel good = crossingLevel();
    out = good.share();
    ASSERT_TRUE(out.refusal.empty()) << englishText(out.refusal);
    ASSERT_EQ(out.link.rfind("?level=", 0), 0u) << out.link;
    const DesignCodeRead read = readDesignCode(out.link.substr(7));
    ASSERT_TRUE(read.design) << read.error;
    EXPECT_EQ(read.design->stripes, good.design().stripes);
    EXPECT_EQ(read.design->starts.size(), 2u);
}

TEST(CommonPaints, MostUsedFirstTiesInTheOrderMet) {
    const Pixel y = Levels::c(0, 1, 0), r = Levels::c(1, 0, 0), b = Levels::c(0, 0, 1);
    const Pixel e = Levels::pixel(), calc = Levels::calc(0, 0, 0);
    std::vector<Level> levels{Level(PixelGrid{{y, e, calc}, {r, e, b}}),
                              Level(PixelGrid{{b, e, e}, {e, e, Levels::disabled()}})};
    EXPECT_EQ(commonPaints(levels, 8), (std::vector<RYB>{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
    EXPECT_EQ(commonPaints(levels, 1).size(), 1u);
    const std::vector<RYB> catalogue = commonPaints(Levels::levelSet1(), 8);
    EXPECT_EQ(catalogue.size(), 8u);
}

}  // namespace
