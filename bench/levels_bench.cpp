// The level catalogue's costs: solving a level as each load does, and checking the whole
// catalogue as `stripemix-sim levels validate` does.
#include <benchmark/benchmark.h>

#include "rules/CatalogueFigures.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"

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

}  // namespace
