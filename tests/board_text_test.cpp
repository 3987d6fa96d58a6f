// The board as text: the paint names a player can tell apart, the lines of a small board, what
// picking a dot offers, and the whole board read back from its lines alone on boards reached by
// play in catalogue and generated levels.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/ui/Announcer.h"
#include "game/ui/BoardText.h"
#include "game/ui/PaintNames.h"
#include "play_fixture.h"
#include "rules/Finish.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// Runs each paint through plainWords and paintWordsText alone, so no other paint of a board can
// influence the name. The three amounts stand in the order red, yellow, blue. Where two parts
// count, the leading one shapes the name: {1, 0.5, 0} gives "red-orange" while equal halves give
// "orange".
TEST(PaintNames, PlainNamesFollowThePartsThatCountAndWhichLeads) {
    struct Case {
        RYB paint;
        const char* name;
    } cases[] = {
        {{0, 0, 0}, "white"},
        {{1, 0, 0}, "red"},
        {{0, 1, 0}, "yellow"},
        {{0, 0, 0.5f}, "blue"},
        {{1, 0.15f, 0.15f}, "red"},  // the small parts do not count
        {{0.5f, 0.5f, 0}, "orange"},
        {{1, 0.5f, 0}, "red-orange"},
        {{0, 1, 0.4f}, "yellow-green"},
        {{0, 0.5f, 0.5f}, "green"},
        {{0.4f, 0, 1}, "blue-violet"},
        {{0.6f, 0.6f, 0.6f}, "grey"},
        {{1, 0.5f, 0.4f}, "greyish red"},  // all three count: the two above the third name it
        {{0.273f, 1, 0}, "yellow"},        // a little red does not make it orange
    };
    for (const Case& c : cases)
        EXPECT_EQ(paintWordsText(plainWords(c.paint)), c.name)
            << c.paint[0] << " " << c.paint[1] << " " << c.paint[2];
}

// Paints of one plain name are told apart by strength, then by the part they lean towards, then
// as lighter and deeper; a paint alone keeps its plain name, and two dots of one paint share it.
TEST(PaintNames, NoTwoPaintsOfABoardShareAName) {
    // Four of the paints here share the plain name red-orange, and {1, 0.6, 0} stands on two dots.
    // The pair 0.6 and 0.62 agrees in strength and in lean, so it needs the last step, lighter
    // against deeper; the weaker two are already settled by "light" and "pale". Blue has no rival
    // and keeps its bare name.
    PixelGrid cells{{dot(1, 0.6f, 0), dot(0.4f, 0.25f, 0), dot(1, 0.62f, 0)},
                    {dot(0, 0, 1), dot(1, 0.6f, 0), dot(0.1f, 0.06f, 0)}};
    const PaintNames names(cells);
    EXPECT_EQ(names.name({0, 0, 1}), "blue");
    EXPECT_EQ(names.name({0.4f, 0.25f, 0}), "light red-orange");
    EXPECT_EQ(names.name({0.1f, 0.06f, 0}), "pale red-orange");
    EXPECT_EQ(names.name({1, 0.6f, 0}), "lighter deep yellowish red-orange");
    EXPECT_EQ(names.name({1, 0.62f, 0}), "deeper deep yellowish red-orange");
    EXPECT_EQ(names.described({0.4f, 0.25f, 0}), "light red-orange (red 0.4, yellow 0.25, blue 0)");
}

// The shared corpus of the two sweeping tests: the catalogue's first set, then five sizes with
// four seeds each, which makes 20 generated levels. Each is stored as Levels::solve returns it.
// The seeds are fixed, so a failure comes back on the next run.
std::vector<Level> catalogueAndGenerated() {
    std::vector<Level> levels;
    for (Level level : Levels::levelSet1()) levels.push_back(Levels::solve(level));
    for (int size = 4; size <= 8; ++size)
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            // The middle parameter cycles through 1 to 5 with size and seed: size 4 with seed 1
            // gives 1 + 5 % 5 = 1, and with seed 2 it gives 2.
            Level level =
                generateLevel({size, 1 + (size + static_cast<int>(seed)) % 5, seed}).level;
            levels.push_back(Levels::solve(level));
        }
    return levels;
}

TEST(PaintNames, EveryDotPaintOfEveryLevelHasItsOwnName) {
    for (const Level& level : catalogueAndGenerated()) {
        const PixelGrid& cells = level.levelData;
        const PaintNames names(cells);
        std::map<std::string, std::string> paintOf;  // name to amounts
        for (int r = 0; r < cells.rows(); ++r)
            for (int c = 0; c < cells.cols(); ++c) {
                if (!cells(r, c).isClickable()) continue;
                const RYB p = cells(r, c).getRYB();
                // Paints are compared by their printed amounts and not by their floats, so two
                // that print alike count as one paint and may share a name.
                const std::string amounts =
                    amountText(p[0]) + " " + amountText(p[1]) + " " + amountText(p[2]);
                // emplace leaves an existing entry alone and returns it. If the name was taken,
                // at->second therefore holds the amounts of the earlier dot, which must equal this
                // dot's.
                const auto [at, fresh] = paintOf.emplace(names.name(p), amounts);
                EXPECT_TRUE(fresh || at->second == amounts)
                    << levelFingerprint(level).substr(0, 40) << ": " << at->first << " is "
                    << at->second << " and " << amounts;
            }
    }
}

TEST(BoardText, ListsDotsHolesPaintAndStripesAndWhatAPickedDotReaches) {
    // A red dot, an empty cell, a blue dot; under the red dot a hole; a yellow dot below the
    // blue one, two rows down.
    PixelGrid cells{{dot(1, 0, 0), blank(), blank(), dot(0, 0, 1)},
                    {hole(), blank(), blank(), blank()},
                    {dot(0, 1, 0), blank(), blank(), dot(0.5f, 0.5f, 0)}};
    // Coordinates in calls are (column, row) from 0, while the texts say row before column and
    // count from 1. The blue dot is {3, 0} in a call and "Row 1, column 4" in a line.
    Board board(cells, 3);
    // The second pair is a direction, one step to the right, and not a target cell: the stripe
    // runs on over both blanks to the blue dot. The assertion stops the test here, since the texts
    // below depend on this stripe.
    ASSERT_GE(board.lay(board.preview({0, 0}, {1, 0})), 0);  // red to the blue dot
    // Lines come row by row for the cells, then one for each stripe. Blank cells that no stripe
    // crosses get no line, which is why row 2 yields just its hole and row 3 just its two dots.
    const std::vector<BoardLine> lines = boardLines(board);
    std::vector<std::string> texts;
    for (const BoardLine& l : lines) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         // right lies the stripe laid, down a hole
                         "Row 1, column 1: start dot, red (red 1, yellow 0, blue 0). No stripe "
                         "can start here now.",
                         "Row 1, column 2: crossed by 1 stripe, holds red (red 1, yellow 0, blue "
                         "0).",
                         "Row 1, column 3: crossed by 1 stripe, holds red (red 1, yellow 0, blue "
                         "0).",
                         "Row 1, column 4: start dot, blue (red 0, yellow 0, blue 1). A stripe "
                         "can start here.",
                         "Row 2, column 1: a hole.",
                         "Row 3, column 1: start dot, yellow (red 0, yellow 1, blue 0). A stripe "
                         "can start here.",
                         "Row 3, column 4: start dot, orange (red 0.5, yellow 0.5, blue 0). A "
                         "stripe can start here.",
                         "Stripe 1: from row 1, column 1 to row 1, column 4, red (red 1, yellow "
                         "0, blue 0).",
                     }));
    EXPECT_EQ(lines[4].kind, BoardLine::Kind::Hole);
    EXPECT_EQ(lines.back().kind, BoardLine::Kind::Stripe);

    // From the yellow dot, up runs into the hole, so right is the one way offered. The orange
    // target paint wants equal red and yellow, and pure yellow brings no red.
    EXPECT_EQ(reachText(board, {0, 2}),
              "Stripe from row 3, column 1. To row 3, column 4: brings yellow (red 0, yellow 1, "
              "blue 0), needs more red.");
    // The blue dot is where the laid stripe ends. Picking it offers the way down as a new stripe,
    // and the way left as taking the existing one back.
    EXPECT_EQ(reachText(board, {3, 0}),
              "Stripe from row 1, column 4. To row 3, column 4: brings blue (red 0, yellow 0, "
              "blue 1), too much blue. Towards row 1, column 1: takes back the stripe there.");
}

TEST(BoardText, SaysWhyAStripeCannotRun) {
    // Row 0: a red dot, a gap, a dot; row 1: a yellow dot under the red one, a dot, nothing.
    PixelGrid cells{{dot(1, 0.15f, 0.15f), hole(), dot(0, 0, 1)},
                    {dot(0, 1, 0), blank(), dot(0.5f, 0.5f, 0)}};
    // An empty problem means the stripe may run. {1, 1} is a blank cell inside the grid and {5, 0}
    // lies outside it; both must give the same answer, so the range has to be checked before any
    // cell is looked up.
    struct Case {
        Int2 from, to;
        const char* problem;
    } cases[] = {
        {{0, 1}, {2, 1}, ""},
        {{0, 0}, {0, 1}, ""},
        {{0, 0}, {2, 0}, "A gap in the board lies between those two."},
        {{0, 0}, {2, 1}, "Those dots are not in one row or column."},
        {{0, 0}, {0, 0}, "Pick a second dot, not the same one."},
        {{0, 0}, {1, 1}, "Pick two dots of the board."},
        {{0, 0}, {5, 0}, "Pick two dots of the board."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripeProblem(cells, c.from, c.to), c.problem)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    PixelGrid row{{dot(0, 1, 0), dot(1, 0, 0), dot(0, 1, 0)}};
    EXPECT_EQ(stripeProblem(row, {0, 0}, {2, 0}), "Another dot lies between those two.");
}

// What a player reading only the lines knows of the board.
struct ReadBoard {
    // The defaults describe a start dot; readLines sets both flags from the text.
    struct Dot {
        bool target = false, reached = false;
        RYB paint{};
    };
    std::map<std::pair<int, int>, Dot> dots;  // by (row, column), from 1
    std::set<std::pair<int, int>> holes;
    std::map<std::pair<int, int>, std::pair<int, RYB>> painted;  // stripes over it, top paint
    // Carries no number of its own: the position in the vector plus one is the number in the line,
    // which readLines checks.
    struct Stripe {
        std::pair<int, int> from, to;
        RYB paint{};
    };
    std::vector<Stripe> stripes;
};

// Takes three neighbouring capture groups, the first being red. The index depends on how many
// groups precede the paint in the pattern: 4 for dots and painted cells, 6 for stripes.
RYB amounts(const std::smatch& m, std::size_t first) {
    return {std::stof(m[first]), std::stof(m[first + 1]), std::stof(m[first + 2])};
}

ReadBoard readLines(const std::vector<BoardLine>& lines) {
    // Shared by three patterns and adds exactly three groups to each, so a change here shifts
    // every later index. The patterns are static because this function runs once per round and
    // compiling a regex is slow.
    static const std::string paint =
        R"([^()]+ \(red ([0-9.]+), yellow ([0-9.]+), blue ([0-9.]+)\))";
    static const std::regex dotLine(
        R"(^Row (\d+), column (\d+): (start|target) dot, )" + paint +
        R"((, reached|, not reached yet)?\. (A stripe can start here|No stripe can start here now)\.$)");
    static const std::regex holeLine(R"(^Row (\d+), column (\d+): a hole\.$)");
    static const std::regex paintLine(
        R"(^Row (\d+), column (\d+): crossed by (\d+) stripes?, holds )" + paint + R"(\.$)");
    static const std::regex stripeLine(
        R"(^Stripe (\d+): from row (\d+), column (\d+) to row (\d+), column (\d+), )" + paint +
        R"(\.$)");
    ReadBoard read;
    for (const BoardLine& line : lines) {
        std::smatch m;
        if (std::regex_match(line.text, m, dotLine)) {
            ReadBoard::Dot& d = read.dots[{std::stoi(m[1]), std::stoi(m[2])}];
            d.target = m[3] == "target";
            d.paint = amounts(m, 4);
            // Group 7 is optional. When it is absent it compares as an empty string, so a dot line
            // without that phrase reads as not reached.
            d.reached = m[7] == ", reached";
        } else if (std::regex_match(line.text, m, holeLine)) {
            read.holes.insert({std::stoi(m[1]), std::stoi(m[2])});
        } else if (std::regex_match(line.text, m, paintLine)) {
            read.painted[{std::stoi(m[1]), std::stoi(m[2])}] = {std::stoi(m[3]), amounts(m, 4)};
        } else if (std::regex_match(line.text, m, stripeLine)) {
            // Checked before the push, so the numbers must run 1, 2, 3 without gaps, even after
            // stripes were taken back.
            EXPECT_EQ(std::stoul(m[1]), read.stripes.size() + 1) << line.text;
            read.stripes.push_back({{std::stoi(m[2]), std::stoi(m[3])},
                                    {std::stoi(m[4]), std::stoi(m[5])},
                                    amounts(m, 6)});
        } else {
            // Records a failure without stopping, so one run reports each unreadable line.
            ADD_FAILURE() << "a line no reader can take: " << line.text;
        }
    }
    return read;
}

::testing::AssertionResult samePaint(const RYB& said, const RYB& is) {
    // An amount rounded to two places is off by at most 0.005; the extra 0.0001 covers float
    // error. For example, 0.273 told as 0.27 passes.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(said[i] - is[i]) > 0.0051f)
            return ::testing::AssertionFailure() << "said " << said[i] << ", is " << is[i];
    return ::testing::AssertionSuccess();
}

// The board as the game holds it, compared with what the lines told.
void expectSame(const ReadBoard& read, const Board& board, const std::map<int, RYB>& laidPaint) {
    // Each cell of the board must be found among the lines, and the totals compared afterwards
    // rule out lines for cells that hold nothing. The function returns void because the ASSERT
    // macros need that.
    const PixelGrid& cells = board.cells();
    std::size_t dots = 0, holes = 0, painted = 0;
    for (int r = 0; r < cells.rows(); ++r)
        for (int c = 0; c < cells.cols(); ++c) {
            const Pixel& p = cells(r, c);
            const std::pair<int, int> at{r + 1, c + 1};
            if (p.isClickable()) {
                ++dots;
                ASSERT_TRUE(read.dots.count(at)) << r << "," << c;
                const ReadBoard::Dot& d = read.dots.at(at);
                EXPECT_EQ(d.target, p.isCalculatedColor);
                EXPECT_TRUE(samePaint(d.paint, p.getRYB()));
                bool reachedNow = false;
                // A target is reached when a stripe still present ends on it. A start dot stays
                // unreached even with a stripe ending there, as the blue dot of the small board
                // shows.
                for (const LaidStripe& s : board.stripes())
                    reachedNow |= !s.deleted && s.to == Int2(c, r) && p.isCalculatedColor;
                EXPECT_EQ(d.reached, reachedNow) << r << "," << c;
            } else if (p.isDisabled) {
                ++holes;
                EXPECT_TRUE(read.holes.count(at)) << r << "," << c;
            } else if (!board.previousColors(Int2(c, r)).empty()) {
                ++painted;
                // Has to be fatal: the at() below would throw on a missing cell.
                ASSERT_TRUE(read.painted.count(at)) << r << "," << c;
                EXPECT_TRUE(
                    samePaint(read.painted.at(at).second, board.previousColors(Int2(c, r)).back()));
            }
        }
    EXPECT_EQ(read.dots.size(), dots);
    EXPECT_EQ(read.holes.size(), holes);
    EXPECT_EQ(read.painted.size(), painted);
    std::vector<ReadBoard::Stripe> present;
    std::vector<RYB> paints;
    for (std::size_t id = 0; id < board.stripes().size(); ++id) {
        const LaidStripe& s = board.stripes()[id];
        if (s.deleted) continue;
        present.push_back({{s.from.y + 1, s.from.x + 1}, {s.to.y + 1, s.to.x + 1}, {}});
        paints.push_back(laidPaint.at(static_cast<int>(id)));
    }
    ASSERT_EQ(read.stripes.size(), present.size());
    for (std::size_t i = 0; i < present.size(); ++i) {
        EXPECT_EQ(read.stripes[i].from, present[i].from);
        EXPECT_EQ(read.stripes[i].to, present[i].to);
        EXPECT_TRUE(samePaint(read.stripes[i].paint, paints[i])) << "stripe " << i + 1;
    }
}

// Boards reached by laying accepted stripes and taking stripes back at random.
TEST(BoardText, TheWholeBoardReadsBackFromItsLinesAlone) {
    std::vector<Level> levels = catalogueAndGenerated();
    std::mt19937 rng(20270105);
    for (int round = 0; round < 500; ++round) {
        const Level& level = levels[rng() % levels.size()];
        Board board(level);
        std::map<int, RYB> laidPaint;  // the paint each stripe brought, by id
        // 0 to 29 steps, so untouched boards are tried too.
        const int steps = static_cast<int>(rng() % 30);
        for (int step = 0; step < steps; ++step) {
            std::vector<std::int32_t> backable;
            for (std::size_t id = 0; id < board.stripes().size(); ++id)
                if (board.canTakeBack(static_cast<std::int32_t>(id)))
                    backable.push_back(static_cast<std::int32_t>(id));
            const std::vector<StripeMove> moves = acceptedStripes(board);
            // Takes a stripe back when nothing can be laid, otherwise about one time in four. If
            // neither is possible the step does nothing. The emptiness checks also guard the
            // modulo by size() against zero.
            if (!backable.empty() && (moves.empty() || rng() % 4 == 0)) {
                board.takeBack(backable[rng() % backable.size()]);
            } else if (!moves.empty()) {
                const StripeMove m = moves[rng() % moves.size()];
                const std::optional<StripePreview> p = board.preview(m);
                ASSERT_TRUE(p);
                const std::int32_t id = board.lay(*p);
                // The arriving paint is kept here from the preview, so the stripe lines are
                // checked against a record made outside the board text.
                laidPaint[id] = p->arriving;
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectSame(readLines(boardLines(board)), board, laidPaint);
        // A fatal assertion inside expectSame leaves just that helper, so the test asks for
        // failures itself and stops at the first bad round.
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
