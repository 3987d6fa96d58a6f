// Counts the catalogue's figures and sets them beside the ones it is meant to have.
#include "rules/CatalogueFigures.h"

#include <algorithm>
#include <map>
#include <utility>

#include "rules/LevelFacts.h"

namespace {

// Measures a list of levels and pairs each measurement, as text, with a fixed expected value, so
// that a figure holds when the two strings are equal. The facts of the levels are worked out
// first; one pass over them gathers the totals, and later passes find extremes, compare tables and
// sort start colours. The tables here are the expected side, and their numbers depend on one
// another, so a changed level usually means changing several of them together. Level numbers in
// the text count from 1, while the vectors count from 0.
struct SizeCount {
    int rows, cols, levels;
};
// Rows come first, then columns. The level counts add up to the 90 of kLevels, and rows x cols x
// levels summed over the table gives the 3356 cells expected below. A size must stand here once,
// or its levels would be counted twice in the listed total.
constexpr SizeCount kSizes[] = {
    {3, 4, 1}, {3, 5, 1}, {4, 4, 6}, {4, 5, 2},  {4, 6, 2}, {5, 4, 1}, {5, 5, 23}, {5, 7, 1},
    {6, 3, 1}, {6, 4, 1}, {6, 5, 2}, {6, 6, 13}, {6, 7, 7}, {7, 5, 1}, {7, 6, 3},  {7, 7, 9},
    {7, 8, 2}, {7, 9, 2}, {8, 6, 1}, {8, 7, 1},  {8, 8, 5}, {8, 9, 2}, {9, 9, 3},
};

// A start colour that several cells share, with the exact number of cells that have it.
struct Repeat {
    RYB colour;
    int times;
};
// The nine colours cover 71 of the 427 start cells; the other 356 are expected once each, which
// gives the 365 distinct colours (356 + 9). Matching is by exact float equality, so the literals
// must keep their f suffix and digits.
const Repeat kRepeats[] = {
    {{0, 0, 0}, 23},          {{1, 0, 0}, 14},     {{0, 1, 0}, 12},
    {{1, 0, 1}, 7},           {{0, 0, 1}, 6},      {{1, 0, 0.16f}, 3},
    {{0.235f, 1, 0.834f}, 2}, {{0.695f, 0, 0}, 2}, {{0, 1, 1}, 2},
};

// Start colours by which paints are present: bit 0 red, 1 yellow, 2 blue.
struct Components {
    // Completes the label "start colours with ...".
    const char* name;
    int mask, count;
};
// The eight masks 0 to 7 each appear once, so the counts add up to the 427 start cells.
constexpr Components kComponents[] = {
    {"red and blue", 5, 221}, {"yellow and blue", 6, 76}, {"red and yellow", 3, 34},
    {"red only", 1, 29},      {"no paint", 0, 23},        {"yellow only", 2, 20},
    {"blue only", 4, 14},     {"all three", 7, 10},
};

// Also the expected value for checks that every level must meet, such as unique ids and the grey
// background.
constexpr int kLevels = 90;
constexpr int kLateLevelsFrom = 79;  // from here on 7-9 rows and 8 or 9 columns

// An empty list gives an empty string. The exact ", " matters, because the result is compared with
// expected text.
std::string joined(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : ", ") + std::to_string(v);
    return out;
}

std::string levelsText(const std::vector<int>& numbers) {
    return std::string(numbers.size() == 1 ? "level " : "levels ") + joined(numbers);
}

// "yes" when the mean per third of the catalogue rises from one third to the next.
std::string growsByThirds(const std::vector<double>& perLevel) {
    // With fewer than three levels there are no thirds to compare, and the early return also
    // avoids dividing by zero.
    const std::size_t n = perLevel.size(), third = n / 3;
    if (third == 0) return "no";
    double mean[3] = {0, 0, 0};
    // The remainder goes to the last third: of 92 levels, third is 30 and k = 90 and 91 would give
    // index 3, so the index is held at 2 and the last mean is taken over 32 levels.
    for (std::size_t k = 0; k < n; ++k) mean[std::min<std::size_t>(k / third, 2)] += perLevel[k];
    mean[0] /= static_cast<double>(third);
    mean[1] /= static_cast<double>(third);
    mean[2] /= static_cast<double>(n - 2 * third);
    // The rise must be strict; two equal means give "no".
    return mean[0] < mean[1] && mean[1] < mean[2] ? "yes" : "no";
}

}  // namespace

std::vector<Figure> catalogueFigures(const std::vector<Level>& levels) {
    std::vector<Figure> out;
    auto add = [&](std::string name, std::string expected, std::string found) {
        out.push_back({std::move(name), std::move(expected), std::move(found)});
    };
    // Numbers become plain decimal text on both sides, so comparing the strings is the same as
    // comparing the integers.
    auto addInt = [&](std::string name, int expected, int found) {
        add(std::move(name), std::to_string(expected), std::to_string(found));
    };

    // Runs parallel to levels: facts[k] describes levels[k], which the loops below rely on.
    std::vector<LevelFacts> facts;
    facts.reserve(levels.size());
    for (const Level& level : levels) facts.push_back(describeLevel(level));
    const int n = static_cast<int>(levels.size());

    int starts = 0, solutions = 0, holes = 0, empties = 0, fromStart = 0, fromSolution = 0;
    int wellPlaced = 0, busyStarts = 0, idsFrom0or1 = 0, uniqueIds = 0, grey = 0, passing = 0;
    std::map<std::pair<int, int>, int> sizes;
    std::vector<double> area, stripeCounts, crossingCounts, depths;
    for (int k = 0; k < n; ++k) {
        const LevelFacts& f = facts[static_cast<std::size_t>(k)];
        const Level& level = levels[static_cast<std::size_t>(k)];
        starts += f.startCells;
        solutions += f.solutionCells;
        holes += f.holes;
        empties += f.emptyCells;
        ++sizes[{f.rows, f.cols}];
        area.push_back(f.rows * f.cols);
        stripeCounts.push_back(static_cast<double>(f.stripes.size()));
        crossingCounts.push_back(static_cast<double>(f.crossings.size()));
        depths.push_back(f.maxDepth);
        std::map<std::pair<int, int>, int> perStart;
        // Starts are entered with 0 first, so one that no stripe leaves is still in the map and
        // fails the 1-4 test instead of going unnoticed.
        for (Int2 s : f.starts) perStart[{s.y, s.x}] = 0;
        std::map<int, int> ids;
        for (const SolutionStripe& s : f.stripes) {
            (s.fromStartCell ? fromStart : fromSolution) += 1;
            if (s.fromStartCell) ++perStart[{s.from.y, s.from.x}];
            ++ids[s.id];
            // Distance between the two ends: from (2, 1) to (5, 1) is 3. The cell the stripe
            // leaves is not counted, so neighbouring cells give 1 and fail the lower limit of 2.
            const int length = std::abs(s.from.x - s.to.x) + std::abs(s.from.y - s.to.y);
            const bool overEmpty = std::all_of(s.inner.begin(), s.inner.end(), [&](Int2 q) {
                const Pixel& p = level.levelData.at(q);
                return !p.isDisabled && !p.isStartColor && !p.isCalculatedColor;
            });
            if (length >= 2 && length <= 8 && overEmpty) ++wellPlaced;
        }
        for (const auto& entry : perStart)
            if (entry.second >= 1 && entry.second <= 4) ++busyStarts;
        // The map is ordered, so its first key is the lowest id.
        if (!ids.empty() && (ids.begin()->first == 0 || ids.begin()->first == 1)) ++idsFrom0or1;
        // Distinct ids are compared with the number of solution cells, not of stripes, so a
        // repeated id lowers the count and the level fails.
        if (static_cast<int>(ids.size()) == f.solutionCells) ++uniqueIds;
        if (level.backgroundColor == kCatalogueGrey) ++grey;
        // An empty result from checkLevel counts as a pass; it is given the level number from 1.
        if (checkLevel(level, k + 1).empty()) ++passing;
    }

    addInt("levels", kLevels, n);
    // The four kinds are summed rather than taken from rows x cols: 427 + 868 + 755 + 1306 = 3356.
    addInt("cells", 3356, starts + solutions + holes + empties);
    addInt("start cells", 427, starts);
    addInt("solution cells", 868, solutions);
    addInt("holes", 755, holes);
    addInt("empty cells", 1306, empties);

    int listed = 0;
    for (const SizeCount& s : kSizes) {
        const int found = sizes.count({s.rows, s.cols}) ? sizes[{s.rows, s.cols}] : 0;
        listed += found;
        addInt("levels of " + std::to_string(s.rows) + " x " + std::to_string(s.cols), s.levels,
               found);
    }
    // Levels left over once the listed sizes are taken away, so an unexpected size shows up even
    // though it has no row of its own.
    addInt("levels of other sizes", 0, n - listed);
    int lateOutside = 0;
    // Level 79 is at index 78. A shorter catalogue skips the loop and reports 0.
    for (int k = kLateLevelsFrom - 1; k < n; ++k) {
        const LevelFacts& f = facts[static_cast<std::size_t>(k)];
        if (f.rows < 7 || f.rows > 9 || f.cols < 8 || f.cols > 9) ++lateOutside;
    }
    // The label spells out 79, so it must change along with kLateLevelsFrom.
    addInt("levels from 79 on outside 7-9 rows x 8-9 columns", 0, lateOutside);
    auto sizeOf = [&](int k) {
        const LevelFacts& f = facts[static_cast<std::size_t>(k)];
        return std::to_string(f.rows) + " x " + std::to_string(f.cols);
    };
    add("first level", "3 x 4", n ? sizeOf(0) : "none");
    add("last level", "9 x 9", n ? sizeOf(n - 1) : "none");
    add("cells per level grow by thirds", "yes", growsByThirds(area));

    // Solution stripes.
    int fewest = 1 << 30, most = -1;
    for (const LevelFacts& f : facts) {
        fewest = std::min(fewest, static_cast<int>(f.stripes.size()));
        most = std::max(most, static_cast<int>(f.stripes.size()));
    }
    // Ties are all kept, in level order, so the expected texts must name every level that shares
    // the extreme.
    std::vector<int> fewestAt, mostAt, deepestAt;
    int deepest = 0;
    for (const LevelFacts& f : facts) deepest = std::max(deepest, f.maxDepth);
    for (int k = 0; k < n; ++k) {
        const LevelFacts& f = facts[static_cast<std::size_t>(k)];
        if (static_cast<int>(f.stripes.size()) == fewest) fewestAt.push_back(k + 1);
        if (static_cast<int>(f.stripes.size()) == most) mostAt.push_back(k + 1);
        if (f.maxDepth == deepest) deepestAt.push_back(k + 1);
    }
    // The wording has to match levelsText: "level" for a single number, "levels" otherwise.
    add("fewest solution stripes", "1 (level 1)",
        std::to_string(fewest) + " (" + levelsText(fewestAt) + ")");
    add("most solution stripes", "21 (levels 84, 89)",
        std::to_string(most) + " (" + levelsText(mostAt) + ")");
    add("solution stripes per level grow by thirds", "yes", growsByThirds(stripeCounts));
    addInt("stripes drawn from start cells", 646, fromStart);
    addInt("stripes drawn from solution cells", 222, fromSolution);
    add("deepest chain", "7 (level 80)",
        std::to_string(deepest) + " (" + levelsText(deepestAt) + ")");
    add("chain depth grows by thirds", "yes", growsByThirds(depths));
    add("crossings per level grow by thirds", "yes", growsByThirds(crossingCounts));

    std::string counts;
    std::vector<int> withExtras;
    for (int k = 0; k < n; ++k) {
        const LevelFacts& f = facts[static_cast<std::size_t>(k)];
        // Levels without an explicit count are left out of both figures below.
        if (!f.explicitCount) continue;
        counts += (counts.empty() ? "" : ", ") + std::to_string(k + 1) + ": " +
                  std::to_string(f.stripes.size()) + " -> " + std::to_string(f.stripesNeeded);
        // Stripes needed beyond the solution: level 9 has 4 and needs 8, so at least 4 extras must
        // be drawable for it to be listed. Level 11, at 8 -> 8, needs none and is not listed.
        const int extra = f.stripesNeeded - static_cast<int>(f.stripes.size());
        if (extra > 0 && static_cast<int>(drawableExtras(f).size()) >= extra)
            withExtras.push_back(k + 1);
    }
    add("explicit counts (level: solution -> needed)",
        "3: 3 -> 4, 9: 4 -> 8, 11: 8 -> 8, 78: 11 -> 11, 84: 21 -> 22", counts);
    add("levels whose extra stripes can be drawn", "3, 9, 84", joined(withExtras));

    std::vector<int> level30;
    // Guards facts[29]. The ids are written in stripe order, unsorted, so a change of order alone
    // breaks this figure.
    if (n >= 30)
        for (const SolutionStripe& s : facts[29].stripes) level30.push_back(s.id);
    add("ids of level 30", "0, 2, 3, 9, 10, 12, 30, 32, 40, 42, 50, 52", joined(level30));
    addInt("levels whose ids are unique", kLevels, uniqueIds);
    addInt("levels whose ids start at 0 or 1", kLevels, idsFrom0or1);
    addInt("stripes 2-8 cells long over empty cells only", 868, wellPlaced);
    addInt("start cells that are the source of 1-4 stripes", 427, busyStarts);

    // Start colours.
    std::map<RYB, int> colours;
    int byMask[8] = {0, 0, 0, 0, 0, 0, 0, 0}, longDigits = 0, outside = 0;
    for (const LevelFacts& f : facts)
        for (Int2 s : f.starts) {
            const RYB c = f.solved.at(s).getRYB();
            // Keys are exact float values, so colours that differ in the last bit count as
            // distinct.
            ++colours[c];
            // Builds the index used by kComponents: {1, 0, 0.16} sets bits 0 and 2, giving 5, "red
            // and blue". Any non-zero amount counts as present.
            byMask[(c[0] != 0 ? 1 : 0) | (c[1] != 0 ? 2 : 0) | (c[2] != 0 ? 4 : 0)] += 1;
            for (float v : c) {
                if (significantDigits(v) > 7) ++longDigits;
                // Written as a negated range test so that NaN, which fails both comparisons,
                // counts as outside.
                if (!(v >= 0 && v <= 1)) ++outside;
            }
        }
    addInt("distinct start colours", 365, static_cast<int>(colours.size()));
    int otherRepeats = 0;
    for (const auto& entry : colours) {
        const RYB& colour = entry.first;
        const bool listedRepeat = std::any_of(std::begin(kRepeats), std::end(kRepeats),
                                              [&](const Repeat& r) { return r.colour == colour; });
        // Listed colours are left to the exact counts below; here a repeat missing from kRepeats
        // is caught, counted once per colour however many cells share it.
        if (entry.second > 1 && !listedRepeat) ++otherRepeats;
    }
    for (const Repeat& r : kRepeats)
        addInt("start colour " + rybText(r.colour), r.times,
               colours.count(r.colour) ? colours[r.colour] : 0);
    addInt("other start colours used more than once", 0, otherRepeats);
    for (const Components& c : kComponents)
        addInt(std::string("start colours with ") + c.name, c.count, byMask[c.mask]);
    addInt("start colour paints with more than seven significant digits", 0, longDigits);
    addInt("start colour paints outside [0, 1]", 0, outside);
    addInt("levels on the grey (0.1176471, 0.1176471, 0.1176471, 1)", kLevels, grey);
    addInt("levels passing validate", kLevels, passing);
    return out;
}
