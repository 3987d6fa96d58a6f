// How many endless levels were solved and skipped, per size and difficulty, stored beside the
// progress as "endless_solved_<size>_<difficulty>" and "endless_skipped_<size>_<difficulty>".
// Counts only ever grow: a progress code carries them and a merge keeps the larger.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Prefs;

namespace EndlessCounts {

std::string solvedKey(int size, int difficulty);
std::string skippedKey(int size, int difficulty);
// Every count key, for each size and difficulty endless play offers.
const std::vector<std::string>& keys();
bool isCount(std::string_view key);

int solved(const Prefs& prefs, int size, int difficulty);
int skipped(const Prefs& prefs, int size, int difficulty);
// One more solved (or skipped) level of that size and difficulty; returns the new count.
int countSolved(Prefs& prefs, int size, int difficulty);
int countSkipped(Prefs& prefs, int size, int difficulty);

}  // namespace EndlessCounts
