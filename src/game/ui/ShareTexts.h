// The texts the solved card, the share and skip buttons and the code entry show, each a whole
// sentence marked for the catalogue, with %d where a number goes and %s where a text does
// (filled by withNumbers, then withTexts), so that each can be translated as one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Translate.h"
#include "rules/generator/DailySeed.h"

namespace ShareTexts {

inline constexpr const char* kSolvedTitle = N_("Solved!");
inline constexpr const char* kDailyLine = N_("Puzzle of %s");
// TRANSLATORS: the board's size twice, the difficulty's name, then how many were solved.
inline constexpr const char* kEndlessLine = N_("Endless %d x %d, %s: %d solved");
// TRANSLATORS: the time taken (as 1:05), the mistakes made, the hints taken.
inline constexpr const char* kTallyLine = N_("Time %s   Mistakes %d   Hints %d");
inline constexpr const char* kStreakLine = N_("Streak %d, best %d");
inline constexpr const char* kCodeLine = N_("Level code %s");
// TRANSLATORS: the name the player gave a level they made.
inline constexpr const char* kMadeLine = N_("Made level \"%s\"");
inline constexpr const char* kSharedLine = N_("A level made in the editor");
inline constexpr const char* kShare = N_("Share");
inline constexpr const char* kNext = N_("Next");
inline constexpr const char* kSkip = "Skip";  // drawn as an icon, not as a word
inline constexpr const char* kEnterCode = N_("Enter a code");
inline constexpr const char* kOpen = N_("Open");
inline constexpr const char* kCancel = N_("Cancel");
inline constexpr const char* kEntryTitle = N_("Enter a level code");
inline constexpr const char* kEntryHint = N_("Enter opens the level, Esc goes back");
inline constexpr const char* kDailyEntry = kDailyLine;
inline constexpr const char* kCopied =
    N_("The level code %s is copied: paste it to share the level.");
inline constexpr const char* kLinkCopied =
    N_("The link to level %s is copied: paste it to share the level.");
inline constexpr const char* kNotCopied = N_("The level code %s could not be copied.");
// A made level's code is too long to repeat on a card.
inline constexpr const char* kMadeCopied =
    N_("The link to the level is copied: paste it to share the level.");
inline constexpr const char* kMadeCodeCopied =
    N_("The level's code is copied: paste it to share the level.");
inline constexpr const char* kMadeNotCopied = N_("The level's code could not be copied.");
// TRANSLATORS: the code typed, then why it cannot be played (in English).
inline constexpr const char* kBadCode = N_("The level code %s cannot be played: %s.");

// `text` with each {name} replaced by its value.
std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values);
// "May 17", "Dec 25": short, so the day's plate keeps its text size.
std::string dayText(CalendarDate date);
// "1:05" for 65 seconds; "1:02:03" past an hour.
std::string clockText(double seconds);

}  // namespace ShareTexts
