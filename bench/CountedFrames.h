// A benchmark's allocations a frame, counted over its timed frames (bench/AllocationCount.cpp)
// and reported as its "allocations/frame" counter.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

#include "AllocationCount.h"

class CountedFrames {
public:
    explicit CountedFrames(benchmark::State& state) : state_(state), before_(allocationsSoFar()) {}
    ~CountedFrames() {
        const auto made = static_cast<double>(allocationsSoFar() - before_);
        state_.counters["allocations/frame"] =
            made / static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    }
    CountedFrames(const CountedFrames&) = delete;
    CountedFrames& operator=(const CountedFrames&) = delete;

private:
    benchmark::State& state_;
    std::size_t before_;
};
