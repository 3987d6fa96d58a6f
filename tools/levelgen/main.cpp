// stripemix-levelgen: makes the authored levels from the plan and writes the catalogue source.
//   stripemix-levelgen [--seed N] [--out FILE] [--max-layouts N]
// The same seed always gives the same catalogue.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "CatalogueWriter.h"
#include "rules/LevelFacts.h"
#include "rules/generator/ColourPool.h"
#include "rules/generator/GivenLevels.h"
#include "rules/generator/LevelMaker.h"
#include "rules/generator/Plan.h"

namespace {

constexpr unsigned long long kDefaultSeed = 20240611;
// Given and planned levels together; planAddsUp holds the two sets to this number.
constexpr int kLevels = 90;

// The plan rows and the given levels together must add up to the catalogue's totals.
bool planAddsUp(const std::map<int, Level>& given) {
    // Both loops add to the same five sums: a given level is measured from its grid, a planned one
    // is taken at the word of its plan row.
    int starts = 0, stripes = 0, holes = 0, empty = 0, chained = 0;
    for (const auto& [number, level] : given) {
        const LevelFacts f = describeLevel(level);
        starts += f.startCells;
        stripes += f.solutionCells;
        holes += f.holes;
        empty += f.emptyCells;
        for (const SolutionStripe& s : f.stripes) chained += s.fromStartCell ? 0 : 1;
    }
    for (const LevelPlan& p : levelPlan()) {
        starts += p.starts;
        stripes += p.stripes;
        holes += p.holes;
        empty += p.emptyCells();
        chained += p.chained;
    }
    // A change to a plan row or a given level has to be balanced elsewhere or come with new totals
    // here. When one is off, all five are printed so that the difference can be read from them.
    const bool ok = starts == 427 && stripes == 868 && holes == 755 && empty == 1306 &&
                    chained == 222 && given.size() + levelPlan().size() == kLevels;
    if (!ok)
        std::cerr << "plan totals: starts " << starts << ", stripes " << stripes << ", holes "
                  << holes << ", empty " << empty << ", chained " << chained << "\n";
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long seed = kDefaultSeed;
    std::string outPath;
    long maxLayouts = 2000000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that comes last without its value fails the test on i + 1 and ends in the
        // usage message.
        if (a == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--out" && i + 1 < argc)
            outPath = argv[++i];
        else if (a == "--max-layouts" && i + 1 < argc)
            maxLayouts = std::strtol(argv[++i], nullptr, 10);
        else {
            std::cerr << "usage: stripemix-levelgen [--seed N] [--out FILE] [--max-layouts N]\n";
            return 2;
        }
    }

    const std::map<int, Level> given = givenLevels();
    // Tested before any level is made, so a slip in the plan shows at once and not after the long
    // search.
    if (!planAddsUp(given)) return 1;

    // Colours no one-off may repeat: the start colours of the given levels and the repeated
    // colours. The set is filled before OneOffColours is built from it.
    std::set<RYB> taken;
    for (const auto& [number, level] : given)
        for (Int2 s : describeLevel(level).starts) taken.insert(level.levelData.at(s).getRYB());
    for (const RepeatedColour& r : repeatedColours()) taken.insert(r.colour);
    OneOffColours oneOffs(taken);
    const auto slots = dealColourSlots(seed);

    std::map<int, Level> made;
    const auto began = std::chrono::steady_clock::now();
    for (const LevelPlan& plan : levelPlan()) {
        // Each level has its own random sequence, so a level that needs more draws does not shift
        // those of the next. Seed 1 and level 6 give 1000009; the large factor keeps the levels of
        // neighbouring seeds from sharing a start value.
        Rng rng(seed * 1000003ull + static_cast<unsigned long long>(plan.level));
        MakeReport report;
        std::optional<Level> level =
            makeLevel(plan, slots.at(plan.level), oneOffs, rng, maxLayouts, report);
        // One level that cannot be made ends the run before anything is written, so no partial
        // catalogue comes out.
        if (!level) {
            std::cerr << "level " << plan.level << ": gave up after " << report.structures
                      << " layouts (" << report.lastFailure << ")\n";
            return 1;
        }
        // Progress goes to the error stream because the catalogue itself may be going to standard
        // output.
        std::cerr << "level " << plan.level << ": " << report.structures << " layouts, "
                  << report.colourings << " colourings\n";
        made.emplace(plan.level, std::move(*level));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cerr << "made " << made.size() << " levels in " << seconds << " s\n";

    std::vector<Level> catalogue;
    // Runs by number so that level n lands at index n - 1, which the writer turns back into n. A
    // number in neither map makes at() throw.
    for (int number = 1; number <= kLevels; ++number)
        catalogue.push_back(given.count(number) ? given.at(number) : made.at(number));
    if (outPath.empty()) {
        writeCatalogue(std::cout, catalogue, seed);
    } else {
        std::ofstream out(outPath);
        writeCatalogue(out, catalogue, seed);
        // A stream that failed to open stays failed, so this one test after writing covers the
        // opening too.
        if (!out) {
            std::cerr << "cannot write " << outPath << "\n";
            return 1;
        }
    }
    return 0;
}
