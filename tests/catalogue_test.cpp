// The committed catalogue: its figures, every level's properties, level 9 as written, and
// every level played to completion with its solution and, where asked for, its extra stripes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/play/SolverLog.h"
#include "rules/CatalogueFigures.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"

namespace {

// Counts lines of every severity and drops their text, so a test can ask for silence by expecting
// zero.
class CountingLog : public Log {
public:
    void info(const std::string&) override { ++lines; }
    void warning(const std::string&) override { ++lines; }
    void error(const std::string&) override { ++lines; }
    int lines = 0;
};

TEST(Catalogue, EveryFigureHolds) {
    for (const Figure& f : catalogueFigures(Levels::levelSet1()))
        EXPECT_TRUE(f.holds()) << f.name << ": expected " << f.expected << ", found " << f.found;
}

TEST(Catalogue, EveryLevelPassesItsChecks) {
    const auto& levels = Levels::levelSet1();
    ASSERT_EQ(levels.size(), 90u);
    // checkLevel returns a list of messages and takes level numbers from 1, so index 0 is level 1.
    // Each message becomes its own failure, and one bad level doesn't hide the next.
    for (std::size_t k = 0; k < levels.size(); ++k)
        for (const std::string& failure : checkLevel(levels[k], static_cast<int>(k) + 1))
            ADD_FAILURE() << failure;
}

TEST(Catalogue, Level9IsAsWritten) {
    const PixelGrid& g = Levels::levelSet1()[8].levelData;
    ASSERT_EQ(g.rows(), 6);
    ASSERT_EQ(g.cols(), 6);
    // Row by row: '#' hole, '.' empty, 'v' violet start, 'r' red start, digits solution ids.
    const char* rows[6] = {"#v..v#", "r....2", "..##..", "..##..", "r....4", "#1..0#"};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            // The grid is indexed row first, while `at` and Int2 put the column first: the 2 at
            // the end of the second row is g(1, 5), printed as "5,1".
            const Pixel& p = g(i, j);
            const char want = rows[i][j];
            const std::string at = std::to_string(j) + "," + std::to_string(i);
            EXPECT_EQ(p.isDisabled, want == '#') << at;
            EXPECT_EQ(p.isCalculatedColor, want >= '0' && want <= '9') << at;
            if (want == 'v') {
                EXPECT_EQ(p.getRYB(), (RYB{1, 0, 1})) << at;
            } else if (want == 'r') {
                EXPECT_EQ(p.getRYB(), (RYB{1, 0, 0})) << at;
            } else if (want >= '0' && want <= '9') {
                EXPECT_EQ(p.calculateId, want - '0') << at;
            }
        }
    // Targets are the column and row of the source start cell. Id 2 at g(1, 5) points to (0, 1),
    // the red start of its own row; id 1 at g(5, 1) points to (1, 0), the violet start at the top
    // of its column.
    EXPECT_EQ(*g(1, 5).calculateTarget, Int2(0, 1));
    EXPECT_EQ(*g(4, 5).calculateTarget, Int2(0, 4));
    EXPECT_EQ(*g(5, 1).calculateTarget, Int2(1, 0));
    EXPECT_EQ(*g(5, 4).calculateTarget, Int2(4, 0));
    // Four cells carry solution ids, fewer than the 8 stripes needed; the rest have to be extra
    // stripes.
    EXPECT_EQ(Levels::levelSet1()[8].stripesNeeded, 8);
}

// What the game does at each load: solve the catalogue's own record, again and again.
TEST(Catalogue, LoadingALevelAgainSolvesItTheSameAndQuietly) {
    // A non-const reference: solving writes to the shared catalogue, so the levels stay solved for
    // whatever runs later in this program.
    auto& levels = Levels::levelSet1();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        CountingLog log;
        solveLogged(levels[k], log);
        // Copied by value, because the second solve writes to levels[k] again. One log serves both
        // solves, so a line from either fails the test.
        const Level first = levels[k];
        solveLogged(levels[k], log);
        EXPECT_EQ(log.lines, 0) << "level " << k + 1;
        EXPECT_EQ(levels[k].stripesNeeded, first.stripesNeeded) << "level " << k + 1;
        const PixelGrid &a = first.levelData, &b = levels[k].levelData;
        for (int i = 0; i < a.rows(); ++i)
            for (int j = 0; j < a.cols(); ++j) {
                EXPECT_EQ(a(i, j).getRYB(), b(i, j).getRYB())
                    << "level " << k + 1 << " cell " << j << "," << i;
                EXPECT_EQ(a(i, j).stripesOverlapping, b(i, j).stripesOverlapping)
                    << "level " << k + 1;
                EXPECT_EQ(a(i, j).isStartColor, b(i, j).isStartColor) << "level " << k + 1;
            }
    }
}

// The stored solution in id order, then the extra matching stripes, completes every level.
TEST(Catalogue, EveryLevelCanBePlayedToItsCount) {
    const auto& levels = Levels::levelSet1();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const LevelFacts f = describeLevel(levels[k]);
        Board board = startingBoard(f);
        int accepted = 0;
        for (const SolutionStripe& s : f.stripes) {
            // The miss is measured before the stripe is laid, because laying puts its paint on the
            // same board that missOn looks at.
            EXPECT_LT(missOn(board, s), kCloseEnoughLimit)
                << "level " << k + 1 << " stripe " << s.id;
            EXPECT_TRUE(layOn(board, s)) << "level " << k + 1 << " stripe " << s.id;
            ++accepted;
        }
        for (const Segment& extra : drawableExtras(f)) {
            // There may be more drawable extras than the level needs, so the loop stops at the
            // count. With too few, `accepted` stays below stripesNeeded and the check after the
            // loop fails.
            if (accepted == f.stripesNeeded) break;
            EXPECT_LT(missOn(board, extra), kCloseEnoughLimit)
                << "level " << k + 1 << " extra stripe";
            EXPECT_TRUE(layOn(board, extra)) << "level " << k + 1 << " extra stripe";
            ++accepted;
        }
        EXPECT_EQ(accepted, f.stripesNeeded) << "level " << k + 1;
        EXPECT_TRUE(board.solved()) << "level " << k + 1;
    }
}

// Drawing a crossing pair the wrong way round shows: the early stripe misses visibly.
TEST(Catalogue, FromLevel4OnSomeCrossingForcesTheOrder) {
    const auto& levels = Levels::levelSet1();
    // Index 3 is level 4. One crossing whose wrong order misses by kVisibleMiss or more is enough
    // for a level.
    for (std::size_t k = 3; k < levels.size(); ++k) {
        const LevelFacts f = describeLevel(levels[k]);
        bool forced = false;
        for (const Crossing& c : f.crossings) forced = forced || c.wrongOrderMiss >= kVisibleMiss;
        EXPECT_TRUE(forced) << "level " << k + 1;
    }
    // The worked example: the red stripe drawn first arrives undiluted.
    const LevelFacts four = describeLevel(levels[3]);
    ASSERT_EQ(four.crossings.size(), 1u);
    EXPECT_NEAR(four.crossings[0].wrongOrderMiss, 0.8635f, 1e-5f);
}

// One row of cells framed by a row of holes above and below, as level 1 is.
PixelGrid framed(std::vector<Pixel> row) {
    // Three rows with the given cells in row 1, so dots in the expected messages read (column, 1).
    // The width follows the length of `row`.
    PixelGrid g(3, static_cast<int>(row.size()));
    for (int j = 0; j < g.cols(); ++j) {
        g(0, j) = Levels::disabled();
        g(1, j) = row[static_cast<std::size_t>(j)];
        g(2, j) = Levels::disabled();
    }
    return g;
}

// The checks themselves catch what they are for.
TEST(LevelChecks, CatchABrokenOrDullLevel) {
    // `failure` is a part of the expected message and `number` the level number given to
    // checkLevel. The number matters: the level that fails as "no crossing" at 4 passes at 1.
    struct Case {
        const char* name;
        Level level;
        int number;
        const char* failure;
    };
    const Pixel e = Levels::pixel(), h = Levels::disabled(), red = Levels::c(1, 0, 0);
    const Rgba grey = kCatalogueGrey;
    // In "shortcut" the solution cells at columns 2 and 4 are both red with one empty cell between
    // them, so a stripe outside the solution could join them. In "idle start cell" the hole at
    // column 3 cuts off the second red cell.
    const Case cases[] = {
        {"shortcut",
         Level(framed({red, e, Levels::calc(0, 0, 1), e, Levels::calc(1, 6, 1), e, red}), grey), 1,
         "shortcut: dots (2, 1) and (4, 1) match"},
        {"stripe one cell long", Level(framed({red, Levels::calc(0, 0, 1), h}), grey), 1,
         "1 cells from its source"},
        {"ids from 2", Level(framed({h, red, e, Levels::calc(2, 1, 1)}), grey), 1,
         "ids start at 2"},
        {"no crossing", Level(framed({h, red, e, Levels::calc(0, 1, 1)}), grey), 4,
         "no crossing makes the order matter"},
        {"other background", Level(framed({h, red, e, Levels::calc(0, 1, 1)})), 1,
         "background is not the grey"},
        {"count without extras", Level(framed({h, red, e, Levels::calc(0, 1, 1)}), grey, 2), 1,
         "needs 1 extra stripes, 0 can be drawn"},
        {"idle start cell", Level(framed({red, e, Levels::calc(0, 0, 1), h, red}), grey), 1,
         "start cell (4, 1) is the source of 0 stripes"},
        {"stray hole",
         Level(PixelGrid{{h, h, h, h, h},
                         {red, e, e, e, Levels::calc(0, 0, 1)},
                         {e, e, e, e, e},
                         {e, h, e, e, e},
                         {e, e, e, e, e}},
               grey),
         1, "hole (1, 3) shapes nothing"},
    };
    for (const Case& c : cases) {
        const auto fails = checkLevel(c.level, c.number);
        bool found = false;
        // Searches all the messages, since a level may break several rules at once; failing for
        // another reason alone doesn't count. The report shows the first message, or "passed" if
        // there was none.
        for (const std::string& f : fails) found = found || f.find(c.failure) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << (fails.empty() ? "passed" : fails.front());
    }
    // And a sound little level passes.
    EXPECT_TRUE(checkLevel(Level(framed({h, red, e, Levels::calc(0, 1, 1)}), grey), 1).empty());
}

}  // namespace
