// Every key the game stores, and the settings among them: the keys a progress code carries
// besides the solved levels, each with the values it may take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace StoredKeys {

inline constexpr std::string_view kCompletionPrefix = "level_completed_";  // + a level index
inline constexpr const char* kStartCount = "start-count";
inline constexpr const char* kAudio = "audio";
inline constexpr const char* kPaintMarks = "paint-marks";
inline constexpr const char* kDailyLastSolved = "daily_last_solved";
inline constexpr const char* kDailyStreak = "daily_streak";
inline constexpr const char* kDailyBest = "daily_best";
inline constexpr const char* kEndlessSize = "endless_size";
inline constexpr const char* kEndlessDifficulty = "endless_difficulty";
inline constexpr const char* kEndlessSeed = "endless_seed";
// 0 for the system's language, else 1 + its place in Language::choices().
inline constexpr const char* kLanguage = "language";

bool isCompletion(std::string_view key);

struct Setting {
    const char* key;
    int low, high;
    // A stored value outside the range means `low` ("audio" 7 is sound off); otherwise such a
    // value means nothing and is left out of a code.
    bool outsideMeansLow;
};

// In key order.
const std::vector<Setting>& settings();
// The setting `key` names, or null.
const Setting* setting(std::string_view key);

}  // namespace StoredKeys
