// The hint's search: its worst case over the catalogue, from each level's empty board and from
// random boards a player could reach (random accepted stripes, some of them dead ends). The
// counters give the slowest single hint in milliseconds and the level (1-based) it was on; a
// frame at 60 frames a second lasts 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "rules/Board.h"
#include "rules/Finish.h"
#include "rules/Levels.h"

namespace {

constexpr int kRandomBoardsPerLevel = 100;

struct Worst {
    double ms = 0;
    int level = 0;
    long boards = 0;
};

void timeHint(const Board& board, int level, Worst& worst) {
    const auto start = std::chrono::steady_clock::now();
    const Hint hint = findHint(board);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(hint.boardsTried);
    if (ms > worst.ms) worst = {ms, level, hint.boardsTried};
}

void HintWorstCaseOverCatalogue(benchmark::State& state) {
    auto& levels = Levels::levelSet1();
    for (Level& level : levels) Levels::solve(level);
    Worst worst;
    for (auto _ : state) {
        std::mt19937 random(7);
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const Level& level = levels[k];
            const int number = static_cast<int>(k) + 1;
            timeHint(Board(level), number, worst);
            for (int b = 0; b < kRandomBoardsPerLevel; ++b) {
                Board board(level);
                const int length = static_cast<int>(
                    random() % static_cast<unsigned>(std::max(1, level.stripesNeeded)));
                for (int i = 0; i < length; ++i) {
                    const std::vector<StripeMove> moves = acceptedStripes(board);
                    if (moves.empty()) break;
                    layMove(board, moves[random() % moves.size()]);
                }
                if (!board.solved()) timeHint(board, number, worst);
            }
        }
    }
    state.counters["worst_ms"] = worst.ms;
    state.counters["worst_level"] = worst.level;
    state.counters["worst_boards_tried"] = static_cast<double>(worst.boards);
}
BENCHMARK(HintWorstCaseOverCatalogue)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
