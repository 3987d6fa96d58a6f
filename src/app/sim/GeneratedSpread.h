// Generated levels spread over every size and difficulty, for the tools' runs over many levels.
#pragma once

#include "rules/generator/LevelGenerator.h"

// Level k of a run: every size in turn, then the next difficulty, with seed k; any 30 in a row
// give each size and difficulty once.
inline GeneratorParams spreadParams(int k) {
    constexpr int kSizes = kMaxGeneratedSize - kMinGeneratedSize + 1;
    constexpr int kDifficulties = kMaxDifficulty - kMinDifficulty + 1;
    GeneratorParams p;
    p.size = kMinGeneratedSize + k % kSizes;
    p.difficulty = kMinDifficulty + (k / kSizes) % kDifficulties;
    p.seed = static_cast<std::uint32_t>(k);
    return p;
}
