// The level generator at 9x9, per difficulty: the time of one level over a run of seeds, and
// the slowest and median of a fixed set of 1000 seeds (the web build must stay within 20 ms for
// the slowest; `node bench/web_generate.mjs 9 1000` measures it there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "rules/generator/LevelGenerator.h"

namespace {

constexpr int kSize = 9;
constexpr std::uint32_t kFixedSeeds = 1000;

GeneratorParams params(int difficulty, std::uint32_t seed) {
    GeneratorParams p;
    p.size = kSize;
    p.difficulty = difficulty;
    p.seed = seed;
    return p;
}

// One level per iteration, the seed moving on each time.
void Generate9x9(benchmark::State& state) {
    const int difficulty = static_cast<int>(state.range(0));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const GeneratedLevel made = generateLevel(params(difficulty, seed));
        benchmark::DoNotOptimize(made.layouts);
        seed = (seed + 1) % kFixedSeeds;
    }
}
BENCHMARK(Generate9x9)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Seeds 0 to 999 once each; the counters give the slowest level in milliseconds, its seed and
// the median.
void Generate9x9WorstSeed(benchmark::State& state) {
    const int difficulty = static_cast<int>(state.range(0));
    double worstMs = 0, medianMs = 0;
    std::uint32_t worstSeed = 0;
    for (auto _ : state) {
        std::vector<double> times;
        times.reserve(kFixedSeeds);
        worstMs = 0;
        for (std::uint32_t seed = 0; seed < kFixedSeeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const GeneratedLevel made = generateLevel(params(difficulty, seed));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            benchmark::DoNotOptimize(made.layouts);
            times.push_back(ms);
            if (ms > worstMs) {
                worstMs = ms;
                worstSeed = seed;
            }
        }
        std::nth_element(times.begin(), times.begin() + kFixedSeeds / 2, times.end());
        medianMs = times[kFixedSeeds / 2];
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_seed"] = worstSeed;
    state.counters["median_ms"] = medianMs;
}
BENCHMARK(Generate9x9WorstSeed)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
