// The texts the solved card, the share and skip buttons and the code entry show, each a whole
// sentence with {names} where the numbers go, so that each can be translated as one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/generator/DailySeed.h"

namespace ShareTexts {

inline constexpr const char* kSolvedTitle = "Solved!";
inline constexpr const char* kDailyLine = "Puzzle of {date}";
inline constexpr const char* kEndlessLine = "Endless {size} x {size}, {difficulty}: {count} solved";
inline constexpr const char* kTallyLine = "Time {time}   Mistakes {mistakes}   Hints {hints}";
inline constexpr const char* kStreakLine = "Streak {streak}, best {best}";
inline constexpr const char* kCodeLine = "Level code {code}";
inline constexpr const char* kShare = "Share";
inline constexpr const char* kNext = "Next";
inline constexpr const char* kSkip = "Skip";
inline constexpr const char* kEnterCode = "Enter a code";
inline constexpr const char* kOpen = "Open";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kEntryTitle = "Enter a level code";
inline constexpr const char* kEntryHint = "Enter opens the level, Esc goes back";
inline constexpr const char* kDailyEntry = "Puzzle of {date}";
inline constexpr const char* kCopied =
    "The level code {code} is copied: paste it to share the level.";
inline constexpr const char* kLinkCopied =
    "The link to level {code} is copied: paste it to share the level.";
inline constexpr const char* kNotCopied = "The level code {code} could not be copied.";
inline constexpr const char* kBadCode = "The level code {code} cannot be played: {problem}.";

// `text` with each {name} replaced by its value.
std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values);
// "May 17", "Dec 25": short, so the day's plate keeps its text size.
std::string dayText(CalendarDate date);
// "1:05" for 65 seconds; "1:02:03" past an hour.
std::string clockText(double seconds);

}  // namespace ShareTexts
