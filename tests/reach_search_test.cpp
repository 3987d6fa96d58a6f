// The search over the boards a player reaches, against one written here another way: every
// board of the whole level, each stripe judged and laid by the board as play does, with no
// cutting into groups. They must agree on the shortcut and on every crossing's order over the
// catalogue and a spread of generated levels; and the checks built on it say what is true of
// the levels the players found wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "app/sim/GeneratedSpread.h"
#include "rules/CellText.h"
#include "rules/Levels.h"
#include "rules/ReachSearch.h"
#include "rules/design/LevelDesign.h"
#include "rules/design/LevelDesignCode.h"
#include "rules/generator/LevelCode.h"
#include "rules/generator/LevelGenerator.h"

namespace {

bool joins(const Segment& s, Int2 a, Int2 b) {
    return (s.from == a && s.to == b) || (s.from == b && s.to == a);
}

bool onBoard(const Board& board, const Segment& s) {
    return std::any_of(board.stripes().begin(), board.stripes().end(),
                       [&](const LaidStripe& l) { return !l.deleted && joins(s, l.from, l.to); });
}

// What is true of a level, found by playing out every board from the empty one.
struct Truth {
    bool complete = true;
    bool shortcut = false;
    std::vector<bool> forced;
    long boards = 0;
};

bool offSolution(const LevelFacts& f, Int2 a, Int2 b) {
    return std::none_of(f.stripes.begin(), f.stripes.end(),
                        [&](const SolutionStripe& s) { return joins(s, a, b); });
}

// Every stripe the board accepts now.
std::vector<StripePreview> acceptedNow(const Board& board) {
    std::vector<StripePreview> out;
    const PixelGrid& g = board.cells();
    for (int row = 0; row < g.rows(); ++row)
        for (int col = 0; col < g.cols(); ++col) {
            if (!g(row, col).isClickable()) continue;
            for (Int2 dir : {Int2(0, -1), Int2(-1, 0), Int2(0, 1), Int2(1, 0)}) {
                StripePreview p = board.preview(Int2(col, row), dir);
                if (!p.takeBack && board.accepts(p)) out.push_back(std::move(p));
            }
        }
    return out;
}

// One board of the whole level, laid and taken off again: each board is known by its laid
// stripes' ends and a 64-bit hash of every cell's top paint.
class EveryBoard {
public:
    EveryBoard(const LevelFacts& f, long cap) : f_(f), cap_(cap), board_(startingBoard(f)) {
        truth_.forced.assign(f.crossings.size(), true);
    }

    Truth run() {
        finishes();
        if (!truth_.complete) truth_.forced.assign(f_.crossings.size(), false);
        return truth_;
    }

private:
    std::pair<std::uint64_t, std::string> key() const {
        std::uint64_t hash = 1469598103934665603ull;
        const PixelGrid& g = board_.cells();
        for (int row = 0; row < g.rows(); ++row)
            for (int col = 0; col < g.cols(); ++col) {
                const std::vector<RYB>& paint = board_.previousColors(Int2(col, row));
                const RYB top = paint.empty() ? kNoPaint : paint.back();
                unsigned char bytes[sizeof top];
                std::memcpy(bytes, top.data(), sizeof top);
                for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
            }
        std::vector<int> ends;
        for (const LaidStripe& s : board_.stripes()) {
            int a = s.from.y * g.cols() + s.from.x, b = s.to.y * g.cols() + s.to.x;
            ends.push_back(std::min(a, b) * 128 + std::max(a, b));
        }
        std::sort(ends.begin(), ends.end());
        return {hash,
                std::string(reinterpret_cast<const char*>(ends.data()), ends.size() * sizeof(int))};
    }

    bool finishes() {
        if (board_.countStripes() >= f_.stripesNeeded) return true;
        auto k = key();
        if (auto known = seen_.find(k); known != seen_.end()) return known->second;
        if (++truth_.boards > cap_) {
            truth_.complete = false;
            return false;
        }
        bool any = false;
        for (const StripePreview& p : acceptedNow(board_)) {
            if (!truth_.complete) break;
            board_.lay(p);
            const bool finished = finishes();
            board_.dropNewest();
            if (!finished) continue;
            any = true;
            if (offSolution(f_, p.from, *p.finish)) truth_.shortcut = true;
            for (std::size_t c = 0; c < f_.crossings.size(); ++c) {
                const Segment& first = f_.stripes[static_cast<std::size_t>(f_.crossings[c].first)];
                const Segment& second =
                    f_.stripes[static_cast<std::size_t>(f_.crossings[c].second)];
                if (joins(second, p.from, *p.finish) && !onBoard(board_, first))
                    truth_.forced[c] = false;
            }
        }
        seen_.emplace(std::move(k), any);
        return any;
    }

    const LevelFacts& f_;
    long cap_;
    Board board_;
    Truth truth_;
    std::map<std::pair<std::uint64_t, std::string>, bool> seen_;
};

// Random games on a level too large for every board: accepted stripes laid at random until
// the level is finished or nothing is accepted. Each finished game is a way to finish, so it
// must lay no stripe off the solution where the search says there is no shortcut, and no
// crossing the search calls forced in the other order.
void playAtRandom(const LevelFacts& f, const ReachFacts& reach, const std::string& name,
                  int games) {
    std::mt19937 random(1);
    for (int game = 0; game < games; ++game) {
        Board board = startingBoard(f);
        std::vector<Segment> laid;
        while (board.countStripes() < f.stripesNeeded) {
            const std::vector<StripePreview> moves = acceptedNow(board);
            if (moves.empty()) break;
            const StripePreview& p = moves[random() % moves.size()];
            laid.push_back(Segment{p.from, *p.finish, p.cells});
            board.lay(p);
        }
        if (board.countStripes() < f.stripesNeeded) continue;
        for (const Segment& s : laid)
            EXPECT_FALSE(!reach.shortcut && offSolution(f, s.from, s.to))
                << name << ": a random game finishes with " << cellText(s.from) << " to "
                << cellText(s.to);
        auto position = [&](const Segment& s) {
            for (std::size_t k = 0; k < laid.size(); ++k)
                if (joins(s, laid[k].from, laid[k].to)) return static_cast<int>(k);
            return static_cast<int>(laid.size());
        };
        for (std::size_t c = 0; c < f.crossings.size(); ++c) {
            if (!reach.orderForced[c]) continue;
            EXPECT_LT(position(f.stripes[static_cast<std::size_t>(f.crossings[c].first)]),
                      position(f.stripes[static_cast<std::size_t>(f.crossings[c].second)]))
                << name << ": a random game finishes with stripes " << f.crossings[c].first + 1
                << " and " << f.crossings[c].second + 1 << " the other way round";
        }
    }
}

// Generated levels compared: with STRIPEMIX_REACH_LEVELS=N the first N of the spread over
// every size and difficulty; unless set, every fifth of the first 300, which covers each size
// and difficulty twice and more seeds.
std::vector<int> generatedLevelsToCompare() {
    const char* text = std::getenv("STRIPEMIX_REACH_LEVELS");
    const int count = text ? std::max(0, std::atoi(text)) : 60;
    const int stride = text ? 1 : 5;
    std::vector<int> out;
    for (int k = 0; k < count; ++k) out.push_back(k * stride);
    return out;
}

// Boards the search of every board may look at before a level counts as too large for it:
// STRIPEMIX_REACH_BOARDS, 5000 unless set.
long everyBoardCap() {
    const char* text = std::getenv("STRIPEMIX_REACH_BOARDS");
    return text ? std::max(1L, std::atol(text)) : 5000;
}
constexpr int kRandomGames = 300;

struct Tally {
    int levels = 0, compared = 0, tooLarge = 0, shortcuts = 0, crossings = 0, forced = 0;
    double slowestMs = 0, totalMs = 0;
};

Truth compare(const LevelFacts& f, const std::string& name, Tally& tally) {
    const auto start = std::chrono::steady_clock::now();
    const ReachFacts reach = searchReach(f);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++tally.levels;
    tally.totalMs += ms;
    tally.slowestMs = std::max(tally.slowestMs, ms);
    EXPECT_TRUE(reach.complete) << name << ": stopped at " << reach.boards << " boards";
    if (std::getenv("STRIPEMIX_REACH_VERBOSE"))
        std::fprintf(stderr, "%s: %ld boards, %.2f ms%s\n", name.c_str(), reach.boards, ms,
                     reach.shortcut ? ", a shortcut" : "");
    const Truth truth = EveryBoard(f, everyBoardCap()).run();
    if (!truth.complete) {
        ++tally.tooLarge;
        playAtRandom(f, reach, name, kRandomGames);
        return truth;
    }
    ++tally.compared;
    EXPECT_EQ(reach.shortcut.has_value(), truth.shortcut) << name;
    EXPECT_EQ(reach.orderForced.size(), truth.forced.size()) << name;
    if (reach.orderForced.size() != truth.forced.size()) return truth;
    for (std::size_t c = 0; c < truth.forced.size(); ++c)
        EXPECT_EQ(reach.orderForced[c], truth.forced[c])
            << name << ": stripes " << f.crossings[c].first + 1 << " and "
            << f.crossings[c].second + 1;
    tally.shortcuts += truth.shortcut ? 1 : 0;
    tally.crossings += static_cast<int>(truth.forced.size());
    tally.forced += static_cast<int>(std::count(truth.forced.begin(), truth.forced.end(), true));
    return truth;
}

void report(const char* what, const Tally& t) {
    std::printf(
        "%s: %d levels, %d compared with every board (%d too large for it, played by random "
        "games), %d with a "
        "shortcut, %d of %d crossings forced; the search %.2f ms a level on average, %.2f ms "
        "at most\n",
        what, t.levels, t.compared, t.tooLarge, t.shortcuts, t.forced, t.crossings,
        t.levels ? t.totalMs / t.levels : 0.0, t.slowestMs);
}

const DesignCheck& checkNamed(const std::vector<DesignCheck>& checks, const std::string& name) {
    return *std::find_if(checks.begin(), checks.end(),
                         [&](const DesignCheck& c) { return c.name == name; });
}

LevelDesign designOfCode(const std::string& code) {
    const std::optional<GeneratorParams> params = readLevelCode(code).params;
    EXPECT_TRUE(params) << code;
    return *designOfLevel(generateLevel(*params).level);
}

}  // namespace

// And every catalogue level that says its order is forced names a pair that no way to finish
// lays the other way round (level 64 named stripes 1 and 10, which finish either way).
TEST(ReachSearch, AgreesWithEveryBoardOnTheCatalogue) {
    Tally tally;
    for (std::size_t k = 0; k < Levels::levelSet1().size(); ++k) {
        const std::string name = "level " + std::to_string(k + 1);
        const std::optional<LevelDesign> design = designOfLevel(Levels::levelSet1()[k]);
        ASSERT_TRUE(design) << name;
        const LevelFacts f = describeLevel(levelFromDesign(*design));
        const Truth truth = compare(f, name, tally);
        const std::vector<DesignCheck> checks = checkDesign(*design);
        const DesignCheck& order = checkNamed(checks, "order forced");
        if (!order.passed || !truth.complete) continue;
        bool named = false;
        for (std::size_t c = 0; c < f.crossings.size(); ++c) {
            const std::string pair = "stripes " + std::to_string(f.crossings[c].first + 1) +
                                     " and " + std::to_string(f.crossings[c].second + 1) +
                                     " crossing at " + cellText(f.crossings[c].cell);
            if (order.reason.rfind(pair, 0) != 0) continue;
            named = true;
            EXPECT_TRUE(truth.forced[c]) << name << ": " << order.reason;
        }
        EXPECT_TRUE(named) << name << ": " << order.reason;
    }
    report("catalogue", tally);
    EXPECT_GE(tally.compared, 70);
    const std::vector<DesignCheck> level64 = checkDesign(*designOfLevel(Levels::levelSet1()[63]));
    EXPECT_EQ(checkNamed(level64, "order forced").reason.find("stripes 1 and 10"),
              std::string::npos);
}

TEST(ReachSearch, AgreesWithEveryBoardOnGeneratedLevels) {
    Tally tally;
    const std::vector<int> levels = generatedLevelsToCompare();
    for (int k : levels) {
        const GeneratorParams p = spreadParams(k);
        compare(describeLevel(generateLevel(p).level), levelCode(p), tally);
    }
    report("generated", tally);
    EXPECT_GE(tally.compared, static_cast<int>(levels.size()) * 3 / 4);
}

// A stripe off the solution that only matches once a solution stripe lies under it: the level
// finishes without one of its own stripes.
TEST(ReachSearch, FindsAShortcutThatOpensOnlyOnceACrossingStripeIsLaid) {
    const std::vector<DesignCheck> checks = checkDesign(designOfCode("1PE0-EKVX"));
    const DesignCheck& shortcut = checkNamed(checks, "no shortcuts");
    EXPECT_FALSE(shortcut.passed);
    EXPECT_NE(shortcut.reason.find("dots (5, 2) and (3, 2) match once stripe 5 (4, 1) to (4, 3)"),
              std::string::npos)
        << shortcut.reason;
    ASSERT_TRUE(firstFailure(checks));
    EXPECT_EQ(firstFailure(checks)->name, "no shortcuts");
}

// Two stripes over one cell whose wrong order is accepted just the same: nothing forces the
// order, and the check says so rather than naming the pair.
TEST(ReachSearch, ACrossingThatFinishesEitherWayForcesNothing) {
    LevelDesign d;
    d.rows = 3;
    d.cols = 3;
    d.starts = {{Int2(0, 1), {1, 0, 0}}, {Int2(1, 0), {1, 0, 0}}};
    d.stripes = {{Int2(0, 1), Int2(2, 1)}, {Int2(1, 0), Int2(1, 2)}};
    const std::vector<DesignCheck> checks = checkDesign(d);
    const DesignCheck& order = checkNamed(checks, "order forced");
    EXPECT_FALSE(order.passed) << order.reason;
    EXPECT_NE(order.reason.find("either order"), std::string::npos) << order.reason;
    const LevelFacts f = describeLevel(levelFromDesign(d));
    ASSERT_EQ(f.crossings.size(), 1u);
    EXPECT_FALSE(searchReach(f).orderForced[0]);
}

// A search that reaches its bound claims nothing it has not seen: no order forced, and the
// shortcut check falls back to the dots that match on the empty board.
TEST(ReachSearch, ASearchStoppedAtItsBoundProvesNothingForced) {
    const LevelFacts f = describeLevel(Levels::levelSet1()[63]);
    const ReachFacts cut = searchReach(f, 3);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(std::count(cut.orderForced.begin(), cut.orderForced.end(), true), 0);
    const ReachFacts whole = searchReach(f);
    EXPECT_TRUE(whole.complete);
    EXPECT_GT(std::count(whole.orderForced.begin(), whole.orderForced.end(), true), 0);
}
