// The progress file's costs at start: opening a file of fifty made levels, and a 100 MB file no
// play makes, of which only the first megabyte is read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/FilePrefs.h"
#include "engine/Log.h"
#include "game/maker/MyLevels.h"
#include "game/store/ProgressMerge.h"

namespace {

// Drops every message, so output doesn't weigh on the timed opens.
class QuietLog : public Log {
public:
    void info(const std::string&) override {}
    void warning(const std::string&) override {}
    void error(const std::string&) override {}
};

// The process id keeps runs at the same time off each other's files, and the name keeps the two
// benchmarks apart.
std::string benchFile(const char* name) {
    return "/tmp/stripemix_prefs_bench_" + std::to_string(::getpid()) + "_" + name;
}

void OpenFileOfFiftyMadeLevels(benchmark::State& state) {
    const std::string path = benchFile("fifty");
    QuietLog log;
    {
        FilePrefs prefs(path, log, ProgressMerge::rule());
        MyLevels store(prefs);
        for (int i = 0; i < MyLevels::kMaxLevels; ++i) {
            SavedLevel level;
            // Each code has the full length allowed, so the file holds the most levels at their
            // longest codes.
            level.code = std::string(MyLevels::kMaxCodeBytes, 'B');
            store.save(level);
        }
    }
    for (auto _ : state) {
        FilePrefs prefs(path, log, ProgressMerge::rule());
        // Listing the levels is timed along with the opening.
        benchmark::DoNotOptimize(MyLevels(prefs).list().size());
    }
    std::remove(path.c_str());
    std::remove((path + ".lock").c_str());
}
BENCHMARK(OpenFileOfFiftyMadeLevels)->Unit(benchmark::kMillisecond);

void OpenFarTooLargeFile(benchmark::State& state) {
    // The inner block closes the stream, which flushes it, before the first timed open.
    const std::string path = benchFile("large");
    {
        std::ofstream file(path);
        const std::string line = "filler_key 1\n";
        // Written first, so the key looked up below lies within the part that is read.
        file << "level_completed_0 1\n";
        // A filler line is 13 bytes, so the loop writes 7,692,308 of them to reach 100,000,000
        // bytes.
        for (std::size_t written = 0; written < 100u * 1000 * 1000; written += line.size())
            file << line;
    }
    QuietLog log;
    for (auto _ : state) {
        FilePrefs prefs(path, log, ProgressMerge::rule());
        benchmark::DoNotOptimize(prefs.has("level_completed_0"));
    }
    std::remove(path.c_str());
}
BENCHMARK(OpenFarTooLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace
