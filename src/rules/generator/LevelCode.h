// Level codes: eight letters and digits, "1K3P-9QX2", that name a generated level. The first
// character is the code's version, the last a check character; the six between carry the size,
// the difficulty and the seed. Letters that look like digits (O, I, L) read as those digits.
#pragma once

#include <optional>
#include <string>

#include "rules/Phrase.h"
#include "rules/generator/LevelGenerator.h"

inline constexpr int kLevelCodeVersion = 1;

// The code of a level's parameters, with its dash; the parameters must have no problem.
std::string levelCode(const GeneratorParams& params);

struct CodeReading {
    std::optional<GeneratorParams> params;
    std::string problem;  // what is wrong with the code, in English; empty when read
    Phrase why;           // the same for the player
};

// Reads a code as a player typed it: any case, with or without its dash or spaces.
CodeReading readLevelCode(const std::string& text);

// Whether a level typed where a number or a code may go is a catalogue number: one to seven
// digits and nothing else. Eight symbols are a code, even when all of them are digits.
bool isLevelNumberText(const std::string& text);
