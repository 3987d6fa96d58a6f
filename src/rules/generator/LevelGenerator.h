// Levels made on demand from a size, a difficulty and a seed: the same three always give the
// same level, byte for byte, in every build. Every level made passes the catalogue's checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/Level.h"
#include "rules/generator/Plan.h"

inline constexpr int kMinGeneratedSize = 4, kMaxGeneratedSize = 9;
inline constexpr int kMinDifficulty = 1, kMaxDifficulty = 5;
// Seeds are 25 bits: what a level code carries.
inline constexpr std::uint32_t kMaxGeneratedSeed = (1u << 25) - 1;
// The number generated levels are checked under (their ids count from 0, crossings must force
// the order).
inline constexpr int kGeneratedLevelNumber = 100;

struct GeneratorParams {
    int size = 6;        // rows and columns
    int difficulty = 3;  // more stripes, crossings and deeper mixing as it grows
    std::uint32_t seed = 0;

    friend bool operator==(const GeneratorParams& a, const GeneratorParams& b) {
        return a.size == b.size && a.difficulty == b.difficulty && a.seed == b.seed;
    }
};

// Why the parameters make no level; empty when they do.
std::optional<std::string> paramsProblem(const GeneratorParams& params);

// The plan a size and difficulty give: starts, stripes, holes, chains and crossings.
LevelPlan generatorPlan(int size, int difficulty);
// One step easier, for a seed whose layouts keep failing: fewer crossings, then shallower
// chains, then fewer stripes. A plan as easy as it gets comes back as it is.
LevelPlan eased(LevelPlan plan);

struct GeneratedLevel {
    Level level;
    long layouts = 0;  // stripe layouts tried on the way
};

// Makes the level; the parameters must have no problem.
GeneratedLevel generateLevel(const GeneratorParams& params);

// The level's cells as text, each paint by the bits of its floats, with the targets the solver
// gives: two builds made the same level when their fingerprints are equal.
std::string levelFingerprint(const Level& level);
