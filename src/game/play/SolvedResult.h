// What a solved generated level leaves for its solved card: how it went and where it stands.
#pragma once

#include <string>

#include "rules/generator/DailySeed.h"

struct SolveTally {
    double seconds = 0;
    int mistakes = 0;
    int hints = 0;
};

struct SolvedResult {
    bool daily = false;  // the puzzle of the day; otherwise an endless level
    bool made = false;   // a level made in the editor, from My levels or a full-level code
    std::string name;    // made: its name in My levels; empty when it has none here
    std::string code;    // the level's code, for sharing (made: its full-level code)
    SolveTally tally;
    CalendarDate date;               // the day's puzzle: its date
    int streak = 0, bestStreak = 0;  // the day's puzzle: the streak after it
    int size = 0, difficulty = 0;    // endless: the level's size and difficulty
    int solvedCount = 0;             // endless: levels solved of that size and difficulty
};
