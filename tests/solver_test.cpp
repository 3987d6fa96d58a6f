// The target-colour solver: the worked example, the given levels' edge cases, id fixing,
// duplicate ids, and levels too broken to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/play/SolverLog.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"

namespace {

// Runs the colour solver on catalogue levels and on small grids written by hand, then reads the
// results back from the cells. solveLogged() changes the level it is given and reports id
// exchanges, duplicate ids and broken cells to a Log; LinesLog keeps those lines in order so that
// tests can compare them by level. Levels::solve() does the same work without a log. The short
// helpers below build the grids cell by cell, and catalogueLevel() hands out copies because
// solving writes into the level.
class LinesLog : public Log {
public:
    void info(const std::string& text) override { lines.push_back({"info", text}); }
    void warning(const std::string& text) override { lines.push_back({"warning", text}); }
    void error(const std::string& text) override { lines.push_back({"error", text}); }
    struct Line {
        std::string level, text;
    };
    std::vector<Line> lines;
    std::vector<std::string> of(const std::string& level) const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.level == level) out.push_back(l.text);
        return out;
    }
};

// A cell with its own paint in red, yellow and blue, where a stripe can start. The two helpers
// below make a plain cell that stripes may cross and a hole that they may not.
Pixel c(float r, float y, float b) { return Levels::c(r, y, b); }
Pixel e() { return Levels::pixel(); }
Pixel h() { return Levels::disabled(); }
// A solution cell whose stripe starts at column x, row y. This order is the reverse of
// levelData(row, column): calc(0, 3, 0) names the cell read as levelData(0, 3).
Pixel calc(int id, int x, int y) { return Levels::calc(id, x, y); }

// A fresh copy of catalogue level n (counting from 1), so that tests do not share state.
Level catalogueLevel(int n) { return Levels::levelSet1()[static_cast<std::size_t>(n - 1)]; }

// Compares with a tolerance of a few float steps, because mixed colours come out of arithmetic.
void expectRyb(const RYB& got, const RYB& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << what << " component " << i;
}

TEST(Solver, WorkedExampleLevel4) {
    Level level = catalogueLevel(4);
    LinesLog log;
    Level& solved = solveLogged(level, log);
    // The solver returns the level it was given, not a copy, so the checks below may read either.
    EXPECT_EQ(&solved, &level);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(level.stripesNeeded, 2);
    const PixelGrid& g = level.levelData;

    // Id 0, the yellow stripe up column 2.
    expectRyb(g(0, 2).getRYB(), {0.273f, 1, 0}, "end of id 0");
    // Solving turns a played solution cell into a start cell, which lets another stripe be drawn
    // out of it.
    EXPECT_TRUE(g(0, 2).isStartColor);
    const Rgba shown = g(0, 2).getColor();
    EXPECT_FLOAT_EQ(shown.r, 1);
    // Red mixed into yellow lowers green by half its share: 1 - 0.273 / 2 = 0.8635.
    EXPECT_NEAR(shown.g, 0.8635f, 1e-6f);
    EXPECT_FLOAT_EQ(shown.b, 0);
    expectRyb(g(3, 2).colorForCalculation, {0.273f, 1, 0}, "row 3");
    expectRyb(g(1, 2).colorForCalculation, {0.273f, 1, 0}, "row 1");

    // Id 1, the red stripe along row 2, mixes in the crossing at column 2.
    expectRyb(g(2, 1).colorForCalculation, {1, 0.15f, 0.15f}, "column 1");
    // The crossing is the average of both stripes: red (0.273 + 1) / 2 = 0.6365, yellow (1 + 0.15)
    // / 2 = 0.575, blue (0 + 0.15) / 2 = 0.075. The red stripe carries this mix on to its end.
    expectRyb(g(2, 2).colorForCalculation, {0.6365f, 0.575f, 0.075f}, "crossing");
    expectRyb(g(2, 3).colorForCalculation, {0.6365f, 0.575f, 0.075f}, "column 3");
    expectRyb(g(2, 4).getRYB(), {0.6365f, 0.575f, 0.075f}, "end of id 1");
    const Rgba mixed = g(2, 4).getColor();
    EXPECT_NEAR(mixed.r, 0.9425f, 1e-4f);
    EXPECT_NEAR(mixed.g, 0.5264f, 1e-4f);
    EXPECT_NEAR(mixed.b, 0.1623f, 1e-4f);

    // Overlaps: 2 at the crossing, 1 along both stripes, 0 at their ends and in the holes.
    const int overlap[5][5] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 1, 2, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0},
    };
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(g(i, j).stripesOverlapping, overlap[i][j]) << i << "," << j;
    // The start cells keep their paint and their scratch stays unpainted.
    expectRyb(g(2, 0).getRYB(), {1, 0.15f, 0.15f}, "red start");
    // A first component below zero marks scratch that no stripe has painted.
    EXPECT_LT(g(4, 2).colorForCalculation[0], 0);
}

TEST(Solver, GivenLevelsEdgeCases) {
    {
        Level l1 = catalogueLevel(1);
        Levels::solve(l1);
        expectRyb(l1.levelData(1, 3).getRYB(), {0, 1, 0}, "level 1 end");
        EXPECT_EQ(l1.levelData(1, 1).stripesOverlapping, 1);
        EXPECT_EQ(l1.levelData(1, 2).stripesOverlapping, 1);
        EXPECT_EQ(l1.stripesNeeded, 1);
    }
    {
        Level l2 = catalogueLevel(2);
        Levels::solve(l2);
        for (int col = 0; col < 3; ++col) {
            expectRyb(l2.levelData(5, col).getRYB(), l2.levelData(0, col).getRYB(),
                      "level 2 column " + std::to_string(col));
            // The four rows between the ends are covered once each, so none of the three stripes
            // crosses another.
            for (int row = 1; row <= 4; ++row)
                EXPECT_EQ(l2.levelData(row, col).stripesOverlapping, 1);
        }
        EXPECT_EQ(l2.stripesNeeded, 3);
    }
    {
        Level l3 = catalogueLevel(3);
        Levels::solve(l3);
        // Id 1 comes out of id 0's end and carries the colour id 0 left there.
        expectRyb(l3.levelData(3, 3).getRYB(), l3.levelData(0, 3).getRYB(), "level 3 chained end");
        expectRyb(l3.levelData(3, 3).getRYB(), {0.112f, 0.935f, 0.861f}, "level 3 colour");
        // One more than the three solution cells of the same layout built by hand in the id test
        // below; the flag marks a count that the level sets itself.
        EXPECT_EQ(l3.stripesNeeded, 4);
        EXPECT_TRUE(l3.customStripesNeededCount);
    }
    {
        Level l5 = catalogueLevel(5);
        Levels::solve(l5);
        // Half of id 0's colour in every component (0.235 / 2 = 0.1175, 0.834 / 2 = 0.417), which
        // is what averaging with {0, 0, 0} gives.
        expectRyb(l5.levelData(0, 2).getRYB(), {0.1175f, 0.5f, 0.417f}, "level 5 diluted end");
        expectRyb(l5.levelData(0, 1).getRYB(), {0.235f, 1, 0.834f}, "level 5 id 0");
        EXPECT_EQ(l5.levelData(2, 2).stripesOverlapping, 2);
    }
    {
        Level l9 = catalogueLevel(9);
        Levels::solve(l9);
        // Blue grows with each crossing of a {1, 0, 1} stripe: (0 + 1) / 2 = 0.5 here, then (0.5 +
        // 1) / 2 = 0.75 at the second. Red stays 1, being 1 in both.
        expectRyb(l9.levelData(1, 1).colorForCalculation, {1, 0, 0.5f}, "level 9 first crossing");
        expectRyb(l9.levelData(1, 4).colorForCalculation, {1, 0, 0.75f}, "level 9 second crossing");
        expectRyb(l9.levelData(1, 5).getRYB(), {1, 0, 0.75f}, "level 9 upper red end");
        expectRyb(l9.levelData(4, 5).getRYB(), {1, 0, 0.75f}, "level 9 lower red end");
        // The violet stripe is not changed by the crossings; the mix goes to the red ones.
        expectRyb(l9.levelData(5, 1).getRYB(), {1, 0, 1}, "level 9 violet end");
        EXPECT_EQ(l9.stripesNeeded, 8);
    }
}

// A solved level holds painted ends marked as start cells, filled scratch and overlap counts. A
// second solve has to begin afresh from these, or counts would double and ends would pass for
// paint of the level's own.
TEST(Solver, SolvingTwiceGivesTheSameBoard) {
    for (int n : {3, 4, 5, 9, 30, 80, 90}) {
        Level level = catalogueLevel(n);
        Levels::solve(level);
        // A copy taken before the second solve, since that one writes into the same level.
        const Level first = level;
        LinesLog log;
        solveLogged(level, log);
        EXPECT_TRUE(log.lines.empty()) << "level " << n;
        EXPECT_EQ(level.stripesNeeded, first.stripesNeeded) << "level " << n;
        for (int i = 0; i < level.levelData.rows(); ++i)
            for (int j = 0; j < level.levelData.cols(); ++j) {
                const Pixel &a = first.levelData(i, j), &b = level.levelData(i, j);
                // Compared exactly, unlike in expectRyb(): the same steps on the same input must
                // give the same floats.
                EXPECT_EQ(a.getRYB(), b.getRYB()) << "level " << n << " cell " << j << "," << i;
                EXPECT_EQ(a.stripesOverlapping, b.stripesOverlapping)
                    << "level " << n << " cell " << j << "," << i;
                EXPECT_EQ(a.calculateId, b.calculateId)
                    << "level " << n << " cell " << j << "," << i;
            }
    }
}

TEST(Solver, ClearingResetsScratchAndOverlaps) {
    Level level = catalogueLevel(4);
    Levels::solve(level);
    // Clears in place and returns the same level. Below zero is the unpainted mark, so the scratch
    // does not go back to 0, which would be a colour.
    Level& cleared = Levels::clearLevelColorCalculations(level);
    EXPECT_EQ(&cleared, &level);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            EXPECT_LT(level.levelData(i, j).colorForCalculation[0], 0);
            EXPECT_EQ(level.levelData(i, j).stripesOverlapping, 0);
        }
}

TEST(Solver, IdsOutOfOrderAreExchangedOncePerPair) {
    // Level 3 with the chain numbered backwards: the stripe out of (3, 0) has id 0, the one
    // into (3, 0) id 1.
    Level level(PixelGrid{
        {c(0.112f, 0.935f, 0.861f), e(), e(), calc(1, 0, 0)},
        {e(), h(), h(), e()},
        {e(), h(), h(), e()},
        {calc(2, 0, 0), e(), e(), calc(0, 3, 0)},
    });
    LinesLog log;
    solveLogged(level, log);
    // Stripes are solved in the order of their ids, so a stripe must have a higher id than the one
    // it is drawn out of. Here id 0 starts at the end of id 1, and swapping the two is enough; id
    // 2 comes straight from the paint and keeps its number.
    EXPECT_EQ(log.of("info"), std::vector<std::string>{"Fixing ids: 1 -> 0"});
    EXPECT_TRUE(log.of("error").empty());
    EXPECT_EQ(level.levelData(0, 3).calculateId, 0);
    EXPECT_EQ(level.levelData(3, 3).calculateId, 1);
    expectRyb(level.levelData(3, 3).getRYB(), {0.112f, 0.935f, 0.861f}, "chained end after fixing");
    // The three solution cells; this level sets no count of its own.
    EXPECT_EQ(level.stripesNeeded, 3);

    // A chain of three numbered backwards needs more than one exchange and still ends sorted.
    Level chain(
        PixelGrid{{c(1, 0, 0), e(), calc(7, 0, 0), e(), calc(5, 2, 0), e(), calc(3, 4, 0)}});
    LinesLog chainLog;
    solveLogged(chain, chainLog);
    // How many exchanges the ids 7, 5 and 3 take is left open; what counts is that they rise along
    // the chain afterwards.
    EXPECT_FALSE(chainLog.of("info").empty());
    EXPECT_LT(chain.levelData(0, 2).calculateId, chain.levelData(0, 4).calculateId);
    EXPECT_LT(chain.levelData(0, 4).calculateId, chain.levelData(0, 6).calculateId);
    for (int col : {2, 4, 6}) expectRyb(chain.levelData(0, col).getRYB(), {1, 0, 0}, "chain end");
    // Solved again, the ids are in order and nothing more is exchanged.
    LinesLog again;
    solveLogged(chain, again);
    EXPECT_TRUE(again.lines.empty());
}

TEST(Solver, DuplicateIdsWarnOnceAndPlayTheLaterCell) {
    Level level(PixelGrid{
        {c(1, 0, 0), e(), calc(0, 0, 0)},
        {e(), h(), e()},
        {calc(0, 0, 0), e(), e()},
    });
    LinesLog log;
    solveLogged(level, log);
    // The text begins with "Error!", yet the line is logged as a warning, because the level can
    // still be played.
    EXPECT_EQ(log.of("warning"), std::vector<std::string>{"Error! Multiple IDs: 0"});
    EXPECT_EQ(level.stripesNeeded, 1);
    EXPECT_TRUE(level.levelData(2, 0).isStartColor);
    expectRyb(level.levelData(2, 0).getRYB(), {1, 0, 0}, "played duplicate");
    // The earlier cell in reading order is dropped: it gets no colour, and the cell on its way
    // counts no overlap.
    EXPECT_FALSE(level.levelData(0, 2).isStartColor);
    EXPECT_EQ(level.levelData(0, 1).stripesOverlapping, 0);
}

// Broken levels: each problem is one error naming the cell, the stripe is not played, the
// rest of the level is, and nothing hangs or reads outside the grid.
TEST(Solver, BrokenLevelsAreSkippedAndReported) {
    struct Case {
        const char* name;
        PixelGrid grid;
        std::vector<std::string> errors;  // a part of each error line, in order
        int stillPlayed;                  // the healthy stripes that are played
    };
    // Remember that calc() takes column before row: calc(1, 2, 1) placed at column 2, row 1 is its
    // own source. A cycle gives one error, whatever its length, naming its first cell in reading
    // order. In the cycle of four, the cells at (0, 0), (2, 0), (2, 2) and (0, 2) each start at
    // the next; id 9 hangs on that ring without being part of it, so it gets an error of its own.
    const Case cases[] = {
        {"names itself",
         PixelGrid{{c(0, 1, 0), e(), calc(0, 0, 0)}, {e(), e(), calc(1, 2, 1)}},
         {"column 2, row 1 names itself"},
         1},
        {"cycle of two",
         PixelGrid{{c(0, 1, 0), e(), calc(0, 0, 0), e()}, {calc(1, 3, 1), e(), e(), calc(2, 0, 1)}},
         {"column 0, row 1 is part of a cycle"},
         1},
        {"cycle of four with a stranded chain",
         PixelGrid{
             {calc(5, 2, 0), e(), calc(6, 2, 2), e(), calc(9, 2, 0)},
             {e(), h(), e(), h(), h()},
             {calc(7, 0, 0), e(), calc(8, 0, 2), e(), c(1, 0, 0)},
         },
         {"column 0, row 0 is part of a cycle",
          "column 4, row 0 is drawn out of a solution cell that is not played"},
         0},
        {"diagonal source",
         PixelGrid{{c(1, 0, 0), e(), calc(0, 0, 0)}, {e(), e(), e()}, {e(), e(), calc(1, 0, 0)}},
         {"column 2, row 2 is in neither the row nor the column"},
         1},
        {"over a hole",
         PixelGrid{{c(1, 0, 0), h(), calc(0, 0, 0)}, {e(), e(), e()}, {calc(1, 0, 0), e(), e()}},
         {"column 2, row 0 is reached over a hole at column 1, row 0"},
         1},
        {"source outside the grid",
         PixelGrid{{c(1, 0, 0), e(), calc(0, 0, 0), calc(1, 40, 0)}},
         {"column 3, row 0 names a source outside the grid"},
         1},
        {"source without a dot",
         PixelGrid{{c(1, 0, 0), e(), calc(0, 0, 0)}, {e(), e(), e()}, {calc(1, 0, 1), e(), e()}},
         {"column 0, row 2 is drawn out of a cell without a colour dot"},
         1},
        {"chain out of a broken stripe",
         PixelGrid{{c(1, 0, 0), h(), calc(0, 0, 0), e(), calc(1, 2, 0)}},
         {"over a hole", "column 4, row 0 is drawn out of a solution cell that is not played"},
         0},
    };
    for (const Case& k : cases) {
        // Solving needs a level it can change, so each case's grid is copied out of the const
        // table.
        Level level(k.grid);
        LinesLog log;
        solveLogged(level, log);
        const auto errors = log.of("error");
        // An ASSERT, because the loop below indexes both lists with one counter.
        ASSERT_EQ(errors.size(), k.errors.size()) << k.name;
        for (std::size_t i = 0; i < errors.size(); ++i) {
            EXPECT_NE(errors[i].find(k.errors[i]), std::string::npos)
                << k.name << ": " << errors[i];
            // rfind() with position 0 can match at the start only, so this tests the beginning of
            // the line.
            EXPECT_EQ(errors[i].rfind("Broken level: solution cell at column ", 0), 0u)
                << k.name << ": " << errors[i];
        }
        // An exchange of ids would be logged as info; these grids must not set one off.
        EXPECT_TRUE(log.of("info").empty()) << k.name;
        EXPECT_EQ(level.stripesNeeded, k.stillPlayed) << k.name;
        // The same problems are reported again on the next load, and only those.
        LinesLog again;
        // Run on the level just solved, so marks left by the first run must neither hide a problem
        // nor add one.
        solveLogged(level, again);
        EXPECT_EQ(again.of("error").size(), k.errors.size()) << k.name;
    }
}

TEST(Solver, BrokenLevelKeepsItsHealthyStripes) {
    // The self-naming cell is skipped; the healthy stripe is played and counted.
    Level level(PixelGrid{{c(0, 1, 0), e(), calc(0, 0, 0)}, {e(), e(), calc(1, 2, 1)}});
    Levels::solve(level);
    expectRyb(level.levelData(0, 2).getRYB(), {0, 1, 0}, "healthy end");
    EXPECT_TRUE(level.levelData(0, 2).isStartColor);
    // A skipped solution cell is not turned into a start cell, so nothing can be drawn out of it.
    EXPECT_FALSE(level.levelData(1, 2).isStartColor);
    EXPECT_EQ(level.levelData(0, 1).stripesOverlapping, 1);
}

TEST(Solver, WorksWithoutALog) {
    // The two cells of the first row start at each other, and the cell below repeats id 0 and
    // hangs on that cycle. The duplicate and the broken cells both have something to report here
    // with no log to take it, and no stripe is left to play.
    Level level(PixelGrid{{calc(0, 1, 0), calc(1, 0, 0)}, {calc(0, 0, 0), e()}});
    Levels::solve(level);
    EXPECT_EQ(level.stripesNeeded, 0);
}

}  // namespace
