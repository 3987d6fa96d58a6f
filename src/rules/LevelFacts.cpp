// Describes and checks a level: solution stripes, crossings, sight lines and a replay of the
// solution with the drag gesture's mixing rule.
#include "rules/LevelFacts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "rules/CellText.h"
#include "rules/Levels.h"
#include "rules/NumberText.h"

namespace {

// Solves a copy of a level and turns it into facts: solution stripes in id order, their crossings
// and the sight lines between dots. describeLevel gathers these; previewOf, missOn and layOn play
// stripes on a Board so that a miss can be measured. matchingExtraPairs and drawableExtras read
// the finished facts, while strayHoles needs only the grid. checkLevel uses them all in stages: it
// tests the stored cells first and returns if they fail, since solving and replaying rely on a
// sound structure.
constexpr int kMinGridSide = 3, kMaxGridSide = 9;
constexpr int kMinStripeLength = 2, kMaxStripeLength = 8;
constexpr int kMaxStripesPerStartCell = 4;
// Counted on the shortest text that reads back as the same float, not on the digits typed in the
// catalogue.
constexpr int kMaxSignificantDigits = 7;

// A solver note as a log would show it: "info: ...", "warning: ...", "error: ...".
std::string noteLine(const SolverNote& note) {
    switch (note.kind) {
        case SolverNote::Kind::info:
            return "info: " + note.text;
        case SolverNote::Kind::warning:
            return "warning: " + note.text;
        // Leaves the switch for the shared return below, so the function returns a text whatever
        // value kind holds.
        case SolverNote::Kind::error:
            break;
    }
    return "error: " + note.text;
}

// Only these three flags decide. stripesOverlapping is not looked at, so a cell that solution
// stripes pass over still counts as empty.
bool isEmptyCell(const Pixel& p) {
    return !p.isDisabled && !p.isStartColor && !p.isCalculatedColor;
}

// The cells strictly between two cells of one row or column.
std::vector<Int2> cellsBetween(Int2 from, Int2 to) {
    std::vector<Int2> cells;
    Int2 step(to.x > from.x ? 1 : (to.x < from.x ? -1 : 0),
              to.y > from.y ? 1 : (to.y < from.y ? -1 : 0));
    // Ends only when q lands on `to` exactly, so the cells must share a row or column. From x = 1
    // to x = 4 in one row it collects x = 2 and 3; neighbours and equal cells give an empty list.
    for (Int2 q = from + step; q != to; q = q + step) cells.push_back(q);
    return cells;
}

// The unit step along each axis from `from` towards `to`; (0, 0) when they are one cell.
Int2 stepBetween(Int2 from, Int2 to) {
    return Int2(to.x > from.x ? 1 : (to.x < from.x ? -1 : 0),
                to.y > from.y ? 1 : (to.y < from.y ? -1 : 0));
}

// Direction is ignored because sight lines are recorded rightwards or downwards, while a solution
// stripe may run either way.
bool sameSegment(const Segment& a, Int2 p, Int2 q) {
    return (a.from == p && a.to == q) || (a.from == q && a.to == p);
}

}  // namespace

std::string rybText(const RYB& c) {
    std::string text = "(";
    text += shortestText(c[0]);
    text += ", ";
    text += shortestText(c[1]);
    text += ", ";
    text += shortestText(c[2]);
    text += ")";
    return text;
}

int significantDigits(float v) {
    const std::string text = shortestText(v);
    int digits = 0;
    bool leading = true;
    for (char ch : text) {
        // Digits of the exponent are not significant: 1e-05 counts as one digit.
        if (ch == 'e') break;
        if (ch < '0' || ch > '9') continue;
        // Leading zeros only place the point: 0.05 has one significant digit, 0.105 has three.
        if (leading && ch == '0') continue;
        leading = false;
        ++digits;
    }
    // Zero has no digit that counts above, yet is reported as one digit long.
    return digits == 0 ? 1 : digits;
}

Board startingBoard(const LevelFacts& facts) { return Board(facts.solved, facts.stripesNeeded); }

StripePreview previewOf(const Board& board, const Segment& stripe) {
    StripePreview p = board.preview(stripe.from, stepBetween(stripe.from, stripe.to));
    // The preview may finish on another cell than the stripe's end. Clearing the finish marks the
    // stripe as not drawable here; an unset finish also compares unequal and simply stays unset.
    if (p.finish != stripe.to) p.finish.reset();
    return p;
}

float missOn(const Board& board, const Segment& stripe) {
    const std::optional<RYB> arriving =
        board.arrivingPaint(stripe.from, stepBetween(stripe.from, stripe.to), stripe.to);
    // Infinity lies above kVisibleMiss, so checkLevel takes a wrong order that cannot be drawn at
    // all as a clearly visible one.
    if (!arriving) return std::numeric_limits<float>::infinity();
    return paintDifference(*arriving, board.cells().at(stripe.to).getRYB());
}

bool layOn(Board& board, const Segment& stripe) { return board.lay(previewOf(board, stripe)) >= 0; }

LevelFacts describeLevel(const Level& level) {
    // solve writes into the level it is given, so it gets a copy and the caller's level stays as
    // it was.
    Level copy = level;
    Levels::solve(copy);
    LevelFacts f;
    f.solved = copy.levelData;
    const PixelGrid& g = f.solved;
    f.rows = g.rows();
    f.cols = g.cols();
    f.stripesNeeded = copy.stripesNeeded;
    f.explicitCount = copy.customStripesNeededCount;

    std::vector<std::pair<std::pair<int, int>, SolutionStripe>> found;  // ((id, row-major), stripe)
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel& p = g(i, j);
            // The order of these tests puts each cell in exactly one counter: a cell flagged both
            // as calculated and as start colour counts as a solution cell and is not added to
            // starts.
            if (p.isDisabled)
                ++f.holes;
            else if (p.isCalculatedColor)
                ++f.solutionCells;
            else if (p.isStartColor) {
                ++f.startCells;
                // Int2 takes the column first, the grid's call operator the row first, hence j
                // before i here.
                f.starts.push_back(Int2(j, i));
            } else
                ++f.emptyCells;
            if (!p.isCalculatedColor || !p.calculateTarget) continue;
            const Int2 end(j, i), source = *p.calculateTarget;
            // Guards the steps below: at() does no bounds check, and cellsBetween ends only for
            // cells of one row or column. A cell skipped here has still been counted as a solution
            // cell.
            if (!g.contains(source) || source == end || (source.x != end.x && source.y != end.y))
                continue;
            SolutionStripe s;
            s.from = source;
            s.to = end;
            s.inner = cellsBetween(source, end);
            s.id = p.calculateId;
            s.fromStartCell = !g.at(source).isCalculatedColor;
            found.push_back({{p.calculateId, i * g.cols() + j}, s});
        }
    // Only the keys are compared, as stripes have no order of their own. The row-major position
    // settles equal ids: with 9 columns, row 2, column 3 is 2 * 9 + 3 = 21.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : found) f.stripes.push_back(entry.second);

    // Chain depth: one more than the stripe that ends in the source. Bounded against cycles.
    std::map<std::pair<int, int>, std::size_t> stripeEndingAt;
    // A cell yields at most one stripe, so no entry is overwritten. The key is (row, column).
    for (std::size_t k = 0; k < f.stripes.size(); ++k)
        stripeEndingAt[{f.stripes[k].to.y, f.stripes[k].to.x}] = k;
    for (auto& s : f.stripes) {
        int depth = 1;
        Int2 source = s.from;
        // Walks back from source to source. If A leaves a dot and B leaves A's end, B finds A
        // (depth 2), then the dot, where no stripe ends, and stops. A chain without a cycle is
        // shorter than the number of stripes, so the guard cuts off only cycles.
        for (std::size_t guard = 0; guard <= f.stripes.size(); ++guard) {
            auto it = stripeEndingAt.find({source.y, source.x});
            if (it == stripeEndingAt.end()) break;
            ++depth;
            source = f.stripes[it->second].from;
        }
        s.depth = depth;
        f.maxDepth = std::max(f.maxDepth, depth);
    }

    // Crossings, with what drawing the pair in the wrong order does.
    std::map<std::pair<int, int>, std::vector<int>> passing;
    // Stripes are visited in play order, so the list of each cell ascends and its earlier entry is
    // played first. The ends of a stripe are not in inner and never count as crossed.
    for (std::size_t k = 0; k < f.stripes.size(); ++k)
        for (Int2 q : f.stripes[k].inner) passing[{q.y, q.x}].push_back(static_cast<int>(k));
    for (const auto& [cell, list] : passing)
        for (std::size_t a = 0; a < list.size(); ++a)
            for (std::size_t b = a + 1; b < list.size(); ++b) {
                // Each pair over the cell gets its own record: three stripes over one cell give
                // three crossings, and a pair sharing several cells gets one for each of them.
                Crossing c;
                c.first = list[a];
                c.second = list[b];
                c.cell = Int2(cell.second, cell.first);
                f.crossings.push_back(c);
            }
    // One board plays the solution forward: for each crossing it holds the stripes before the
    // earlier one, the later stripe is tried on it and dropped again.
    std::vector<std::size_t> byFirst(f.crossings.size());
    for (std::size_t k = 0; k < byFirst.size(); ++k) byFirst[k] = k;
    // The board below only moves forward, so the crossings must be visited by ascending first
    // stripe. Positions are sorted instead of the crossings themselves, which stay in place until
    // the loop is done.
    std::stable_sort(byFirst.begin(), byFirst.end(), [&](std::size_t a, std::size_t b) {
        return f.crossings[a].first < f.crossings[b].first;
    });
    Board board = startingBoard(f);
    int played = 0;
    for (std::size_t k : byFirst) {
        Crossing& c = f.crossings[k];
        // `played` counts the stripes already tried and stops short of c.first, which must still
        // be off the board. For crossings whose first stripes are 0, 0 and 2, nothing is laid for
        // the first two, then stripes 0 and 1. A stripe that cannot be laid is passed over.
        for (; played < c.first; ++played)
            layOn(board, f.stripes[static_cast<std::size_t>(played)]);
        // The later stripe of the pair, tried before its turn.
        const Segment& early = f.stripes[static_cast<std::size_t>(c.second)];
        c.wrongOrderMiss = missOn(board, early);
        // The later stripe can match even when drawn too soon. Then the wrong order can only show
        // in the earlier stripe, so that one is measured with the later one already lying there.
        if (closeEnough(c.wrongOrderMiss)) {
            const bool laid = layOn(board, early);
            c.wrongOrderMiss = missOn(board, f.stripes[static_cast<std::size_t>(c.first)]);
            // Drop only what was really laid; otherwise a stripe of the solution played so far
            // would go and every later crossing would be measured on the wrong board.
            if (laid) board.dropNewest();
        }
    }
    // byFirst holds positions in this vector, so it may be reordered only now that the loop above
    // has finished.
    std::sort(f.crossings.begin(), f.crossings.end(), [](const Crossing& a, const Crossing& b) {
        return std::make_pair(a.first, a.second) < std::make_pair(b.first, b.second);
    });

    // Sight lines: from each dot to the next dot right and down, over empty cells only.
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            if (!g(i, j).isStartColor) continue;
            // Looking only right and down meets each pair once, from its left or upper dot.
            for (Int2 step : {Int2(1, 0), Int2(0, 1)}) {
                Segment line;
                line.from = Int2(j, i);
                Int2 q = line.from + step;
                while (g.contains(q) && isEmptyCell(g.at(q))) {
                    line.inner.push_back(q);
                    q = q + step;
                }
                // q is now off the grid or on the first cell that is not empty. Adjacent dots have
                // nothing between them and are left out, in line with the minimum stripe length of
                // 2 in checkLevel.
                if (g.contains(q) && g.at(q).isStartColor && !line.inner.empty()) {
                    line.to = q;
                    f.sightLines.push_back(line);
                }
            }
        }
    return f;
}

std::vector<Segment> matchingExtraPairs(const LevelFacts& f) {
    std::vector<Segment> pairs;
    for (const Segment& line : f.sightLines) {
        bool isSolution = std::any_of(
            f.stripes.begin(), f.stripes.end(),
            [&](const SolutionStripe& s) { return sameSegment(s, line.from, line.to); });
        if (isSolution) continue;
        // Compares the two dots' own paints; what a stripe would pick up on its way is not
        // considered.
        if (closeEnough(f.solved.at(line.from).getRYB(), f.solved.at(line.to).getRYB()))
            pairs.push_back(line);
    }
    return pairs;
}

std::vector<Segment> drawableExtras(const LevelFacts& f) {
    std::vector<Segment> chosen;
    std::set<std::pair<int, int>> used;
    for (const Segment& pair : matchingExtraPairs(f)) {
        // Pairs are tried in sight line order, and an early one can block several later ones: a
        // line down from row 0 is met before the lines across rows 1 and 3 that it crosses.
        bool free = std::all_of(pair.inner.begin(), pair.inner.end(), [&](Int2 q) {
            return f.solved.at(q).stripesOverlapping == 0 && !used.count({q.y, q.x});
        });
        if (!free) continue;
        // Cells are claimed only once the entire pair is accepted, so a rejected pair blocks
        // nothing.
        for (Int2 q : pair.inner) used.insert({q.y, q.x});
        chosen.push_back(pair);
    }
    return chosen;
}

// Marks excused holes in `ok`, first by a flood fill from the grid's edge, then along the lines
// between dots. What stays unmarked is returned, unless the holes as a whole are symmetric, which
// excuses them all.
std::vector<Int2> strayHoles(const PixelGrid& g) {
    const int R = g.rows(), C = g.cols();
    std::vector<char> ok(static_cast<std::size_t>(R * C), 0);
    auto idx = [&](Int2 q) { return static_cast<std::size_t>(q.y * C + q.x); };
    std::vector<Int2> stack;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j)
            if (g(i, j).isDisabled && (i == 0 || j == 0 || i == R - 1 || j == C - 1)) {
                ok[idx(Int2(j, i))] = 1;
                stack.push_back(Int2(j, i));
            }
    while (!stack.empty()) {
        Int2 q = stack.back();
        stack.pop_back();
        // Holes join through their sides only; touching at a corner does not connect them to the
        // frame.
        for (Int2 d : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
            Int2 n = q + d;
            if (g.contains(n) && g.at(n).isDisabled && !ok[idx(n)]) {
                // Marked when pushed, not when popped, so a hole enters the stack once and the
                // fill ends.
                ok[idx(n)] = 1;
                stack.push_back(n);
            }
        }
    }
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            if (!g(i, j).isStartColor) continue;
            for (Int2 step : {Int2(1, 0), Int2(0, 1)}) {
                std::vector<Int2> between;
                Int2 q = Int2(j, i) + step;
                // Unlike the sight lines, this walk goes on over holes and any other cell that is
                // not a dot, since it asks which dots the holes keep apart.
                while (g.contains(q) && !g.at(q).isStartColor) {
                    between.push_back(q);
                    q = q + step;
                }
                // The walk left the grid without meeting a second dot, so the holes it passed are
                // not excused.
                if (!g.contains(q)) continue;
                for (Int2 h : between)
                    if (g.at(h).isDisabled) ok[idx(h)] = 1;
            }
        }
    // `image` must map every cell to a cell of the grid, as at() does no bounds check. Only the
    // holes are compared; dots and paints may differ.
    auto symmetric = [&](auto image) {
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < C; ++j)
                if (g(i, j).isDisabled != g.at(image(Int2(j, i))).isDisabled) return false;
        return true;
    };
    // Mirrored left to right, top to bottom, or turned by half; one is enough. With 9 columns the
    // first sends column 2 to 8 - 2 = 6. A grid without holes passes too and returns an empty
    // list.
    bool figure = symmetric([&](Int2 q) { return Int2(C - 1 - q.x, q.y); }) ||
                  symmetric([&](Int2 q) { return Int2(q.x, R - 1 - q.y); }) ||
                  symmetric([&](Int2 q) { return Int2(C - 1 - q.x, R - 1 - q.y); });
    std::vector<Int2> stray;
    if (figure) return stray;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j)
            if (g(i, j).isDisabled && !ok[idx(Int2(j, i))]) stray.push_back(Int2(j, i));
    return stray;
}

std::vector<std::string> checkLevel(const Level& level, int number) {
    std::vector<std::string> fails;
    const std::string name = "level " + std::to_string(number) + ": ";
    auto fail = [&](const std::string& what) { fails.push_back(name + what); };
    const PixelGrid& g = level.levelData;

    if (g.rows() < kMinGridSide || g.rows() > kMaxGridSide || g.cols() < kMinGridSide ||
        g.cols() > kMaxGridSide) {
        fail("grid " + std::to_string(g.rows()) + " x " + std::to_string(g.cols()) +
             " is outside 3..9");
        return fails;
    }
    if (!(level.backgroundColor == kCatalogueGrey)) fail("background is not the grey");

    // The stored solution, cell by cell.
    std::map<int, int> idUses;
    std::map<std::pair<int, int>, int> stripesFrom;
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel& p = g(i, j);
            const Int2 end(j, i);
            if (p.isStartColor && !p.isCalculatedColor) {
                // Adding 0 creates an entry for every dot, so one that no stripe leaves is
                // reported below with a count of 0. It also keeps what a solution cell met earlier
                // has already counted.
                stripesFrom[{i, j}] += 0;
                for (int k = 0; k < 3; ++k) {
                    const float v = p.getRYB()[static_cast<std::size_t>(k)];
                    // Written as a negation so that NaN, for which both comparisons are false,
                    // fails as well.
                    if (!(v >= 0 && v <= 1))
                        fail("start cell " + cellText(end) + " has paint outside [0, 1]");
                    if (significantDigits(v) > kMaxSignificantDigits)
                        fail("start cell " + cellText(end) +
                             " has paint with more than seven digits");
                }
            }
            if (!p.isCalculatedColor) continue;
            ++idUses[p.calculateId];
            if (!p.calculateTarget) {
                fail("solution cell " + cellText(end) + " names no source");
                continue;
            }
            const Int2 s = *p.calculateTarget;
            // A source outside must end the work on this cell, because the checks below read the
            // grid at s.
            if (!g.contains(s)) {
                fail("solution cell " + cellText(end) + " names a source outside the grid");
                continue;
            }
            if (s.x != end.x && s.y != end.y) {
                fail("solution cell " + cellText(end) +
                     " is in neither row nor column of its source " + cellText(s));
                continue;
            }
            // One of the differences is 0 here, so the sum is the distance along the line: column
            // 1 to column 4 gives 3. A cell that names itself gives 0 and is reported as too
            // short.
            const int length = std::abs(s.x - end.x) + std::abs(s.y - end.y);
            if (length < kMinStripeLength || length > kMaxStripeLength)
                fail("solution cell " + cellText(end) + " is " + std::to_string(length) +
                     " cells from its source");
            for (Int2 q : cellsBetween(s, end))
                if (!isEmptyCell(g.at(q)))
                    fail("solution stripe to " + cellText(end) + " passes over a non-empty cell " +
                         cellText(q));
            const Pixel& src = g.at(s);
            if (src.isCalculatedColor) {
                // Strictly lower ids at the source mean that it is painted before it is drawn
                // from, and they rule out cycles.
                if (src.calculateId >= p.calculateId)
                    fail("solution cell " + cellText(end) +
                         " is drawn out of a solution cell with id " +
                         std::to_string(src.calculateId) + ", not lower than its own " +
                         std::to_string(p.calculateId));
            } else if (src.isStartColor) {
                ++stripesFrom[{s.y, s.x}];
            } else {
                fail("solution cell " + cellText(end) + " is drawn out of a cell without a dot " +
                     cellText(s));
            }
        }
    for (const auto& [id, uses] : idUses)
        if (uses > 1)
            fail("id " + std::to_string(id) + " is used " + std::to_string(uses) + " times");
    // The map is sorted, so begin() is the lowest id; the empty case has to be ruled out first.
    // Gaps between ids are not reported.
    if (idUses.empty())
        fail("has no solution stripes");
    else if (idUses.begin()->first != 0 && idUses.begin()->first != 1)
        fail("ids start at " + std::to_string(idUses.begin()->first));
    for (const auto& [cell, count] : stripesFrom)
        if (count < 1 || count > kMaxStripesPerStartCell)
            fail("start cell " + cellText(Int2(cell.second, cell.first)) + " is the source of " +
                 std::to_string(count) + " stripes");
    // Everything below plays the stored solution, so it runs only on a level whose cells passed.
    if (!fails.empty()) return fails;

    // Solving: silent, and the same the second time.
    Level once = level;
    std::vector<SolverNote> notes;
    Levels::solve(once, &notes);
    for (const SolverNote& note : notes) fail("solver wrote \"" + noteLine(note) + "\"");
    // Starts from the solved level, so this tests that solving again changes nothing.
    Level twice = once;
    // The vector still holds the first call's notes, which are already reported; it is not read
    // again.
    Levels::solve(twice, &notes);
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel &a = once.levelData(i, j), &b = twice.levelData(i, j);
            // Paints are compared directly, not through closeEnough, so even a tiny drift is
            // reported.
            if (a.getRYB() != b.getRYB() || a.stripesOverlapping != b.stripesOverlapping ||
                a.isStartColor != b.isStartColor || a.calculateId != b.calculateId)
                fail("a second solve changes cell " + cellText(Int2(j, i)));
        }
    if (once.stripesNeeded != twice.stripesNeeded) fail("a second solve changes the count");

    const LevelFacts f = describeLevel(level);
    const int solutionStripes = static_cast<int>(f.stripes.size());

    // The stored solution plays in id order.
    Board board = startingBoard(f);
    for (const SolutionStripe& s : f.stripes) {
        const float miss = missOn(board, s);
        if (!closeEnough(miss))
            fail("solution stripe " + std::to_string(s.id) + " misses its target by " +
                 fixedText(static_cast<double>(miss), 6));
        // Laid even after a miss, so that the stripes after it are not also judged on a board that
        // lacks it.
        layOn(board, s);
    }

    // Order matters where stripes cross, and a wrong order shows.
    bool forced = false;
    for (const Crossing& c : f.crossings) {
        // With kVisibleMiss at 0.1, a miss of 0.25 makes the order matter and one of 0.05 is
        // reported as too faint. A miss that closeEnough accepts means either order works, which
        // is allowed.
        if (c.wrongOrderMiss >= kVisibleMiss)
            forced = true;
        else if (!closeEnough(c.wrongOrderMiss))
            fail("stripes " + std::to_string(f.stripes[static_cast<std::size_t>(c.first)].id) +
                 " and " + std::to_string(f.stripes[static_cast<std::size_t>(c.second)].id) +
                 " crossing at " + cellText(c.cell) + " miss by only " +
                 fixedText(static_cast<double>(c.wrongOrderMiss), 6) + " in the wrong order");
    }
    constexpr int kFirstCrossingLevel = 4;
    // Levels 1 to 3 may do without a crossing that forces the order.
    if (number >= kFirstCrossingLevel && !forced) fail("no crossing makes the order matter");

    // The count: no shortcut where it equals the solution, drawable extras where it is larger.
    if (f.stripesNeeded < solutionStripes)
        fail("needs " + std::to_string(f.stripesNeeded) + " stripes, fewer than its solution's");
    else if (f.stripesNeeded == solutionStripes) {
        for (const Segment& s : matchingExtraPairs(f))
            fail("shortcut: dots " + cellText(s.from) + " and " + cellText(s.to) + " match");
    } else {
        const int extras = static_cast<int>(drawableExtras(f).size());
        if (extras < f.stripesNeeded - solutionStripes)
            fail("needs " + std::to_string(f.stripesNeeded - solutionStripes) + " extra stripes, " +
                 std::to_string(extras) + " can be drawn");
    }

    // Dots on one board are the same colour or clearly different.
    std::vector<Int2> dots;
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j)
            if (f.solved(i, j).isStartColor) dots.push_back(Int2(j, i));
    for (std::size_t a = 0; a < dots.size(); ++a)
        for (std::size_t b = a + 1; b < dots.size(); ++b) {
            const RYB ca = f.solved.at(dots[a]).getRYB(), cb = f.solved.at(dots[b]).getRYB();
            const float d = paintDifference(ca, cb);
            // Two dots must either pass closeEnough or lie at least kVisibleMiss apart; a distance
            // of 0.05 falls between and is reported.
            if (!closeEnough(d) && d < kVisibleMiss)
                fail("dots " + cellText(dots[a]) + " " + rybText(ca) + " and " + cellText(dots[b]) +
                     " " + rybText(cb) + " are too alike");
        }

    for (Int2 h : strayHoles(g)) fail("hole " + cellText(h) + " shapes nothing");
    return fails;
}
