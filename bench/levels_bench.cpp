// The level catalogue's costs: solving a level as each load does, and checking the whole
// catalogue as `stripemix-sim levels validate` does.
#include <benchmark/benchmark.h>

#include "rules/CatalogueFigures.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"
#include "rules/ReachSearch.h"
#include "rules/design/LevelDesign.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// Level 89: 9 x 9 with 21 solution stripes, among the largest.
void SolveLargestLevel(benchmark::State& state) {
    Level& level = Levels::levelSet1()[88];
    for (auto _ : state) benchmark::DoNotOptimize(&Levels::solve(level));
}
BENCHMARK(SolveLargestLevel);

void ValidateCatalogue(benchmark::State& state) {
    const auto& levels = Levels::levelSet1();
    for (auto _ : state) {
        std::size_t failures = 0;
        for (std::size_t k = 0; k < levels.size(); ++k)
            failures += checkLevel(levels[k], static_cast<int>(k) + 1).size();
        for (const Figure& f : catalogueFigures(levels)) failures += f.holds() ? 0 : 1;
        benchmark::DoNotOptimize(failures);
    }
}
BENCHMARK(ValidateCatalogue)->Unit(benchmark::kMillisecond);

// The editor's checks, worked out again on every change: the search over the boards a player
// reaches on the catalogue's level with the most such boards (90), and the whole checks on it
// and on a 9 x 9 generated level at the top difficulty.
void SearchReachLevel90(benchmark::State& state) {
    const LevelFacts f = describeLevel(Levels::levelSet1()[89]);
    for (auto _ : state) benchmark::DoNotOptimize(searchReach(f).boards);
}
BENCHMARK(SearchReachLevel90)->Unit(benchmark::kMicrosecond);

void CheckDesignLevel90(benchmark::State& state) {
    const LevelDesign d = *designOfLevel(Levels::levelSet1()[89]);
    for (auto _ : state) benchmark::DoNotOptimize(checkDesign(d).size());
}
BENCHMARK(CheckDesignLevel90)->Unit(benchmark::kMicrosecond);

void CheckDesignGenerated9x9(benchmark::State& state) {
    const LevelDesign d = *designOfLevel(generateLevel({9, 5, 7}).level);
    for (auto _ : state) benchmark::DoNotOptimize(checkDesign(d).size());
}
BENCHMARK(CheckDesignGenerated9x9)->Unit(benchmark::kMicrosecond);

}  // namespace
