// The levels a random script plays, from the catalogue and from the generator.
#include "FuzzLevels.h"

#include <algorithm>
#include <map>

#include "rules/Levels.h"

namespace {

// A stripe may be drawn from either end, so a segment equals its reverse.
bool sameEnds(const Segment& a, const Segment& b) {
    return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

FuzzLevel describe(const Level& level, int catalogueIndex) {
    const LevelFacts facts = describeLevel(level);
    FuzzLevel out;
    out.catalogueIndex = catalogueIndex;
    out.cols = facts.cols;
    out.rows = facts.rows;
    // Indexes count from 0, so these are levels 1 and 4; a generated level, with index -1, is
    // never one of them.
    out.opensOnHelp = catalogueIndex == 0 || catalogueIndex == 3;
    for (const SolutionStripe& s : facts.stripes) out.solution.push_back(s);
    // A level that asks for more stripes than its solution has takes matching extra pairs.
    if (facts.stripesNeeded > static_cast<int>(out.solution.size()))
        for (const Segment& extra : drawableExtras(facts)) {
            // With 3 solution stripes and 4 needed, one extra is taken. The list may also end
            // before the count is reached.
            if (static_cast<int>(out.solution.size()) >= facts.stripesNeeded) break;
            out.solution.push_back(extra);
        }
    // Comes after the extras are added, so that a line taken as an extra is not listed as lying
    // elsewhere too.
    for (const Segment& line : facts.sightLines) {
        const bool inSolution =
            std::any_of(out.solution.begin(), out.solution.end(),
                        [&line](const Segment& s) { return sameEnds(s, line); });
        if (!inSolution) out.elsewhere.push_back(line);
    }
    return out;
}

}  // namespace

int catalogueLevelCount() { return static_cast<int>(Levels::levelSet1().size()); }

const FuzzLevel& catalogueLevel(int index) {
    // Each level is described once, on first request. Map entries do not move when others are
    // added, so references handed out earlier stay valid. The index must be from 0 to
    // catalogueLevelCount() - 1, as the lookup below does not test it.
    static std::map<int, FuzzLevel> made;
    auto it = made.find(index);
    if (it == made.end())
        it = made.emplace(index,
                          describe(Levels::levelSet1()[static_cast<std::size_t>(index)], index))
                 .first;
    return it->second;
}

FuzzLevel generatedFuzzLevel(const GeneratorParams& params) {
    return describe(generateLevel(params).level, -1);
}
