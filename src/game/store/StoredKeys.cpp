// The settings a progress code may carry and their ranges.
#include "game/store/StoredKeys.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/Translate.h"
#include "game/store/EndlessCounts.h"
#include "rules/generator/DailySeed.h"
#include "rules/generator/LevelGenerator.h"

namespace StoredKeys {

namespace {

// The settings with the endless counts (EndlessCounts) among them, in key order.
std::vector<Setting> withEndlessCounts(std::vector<Setting> list) {
    for (const std::string& key : EndlessCounts::keys())
        list.push_back({key.c_str(), 0, std::numeric_limits<int>::max(), false});
    std::sort(list.begin(), list.end(),
              [](const Setting& a, const Setting& b) { return std::strcmp(a.key, b.key) < 0; });
    return list;
}

}  // namespace

bool isCompletion(std::string_view key) {
    return key.compare(0, kCompletionPrefix.size(), kCompletionPrefix) == 0;
}

const std::vector<Setting>& settings() {
    // The days a daily puzzle can be played on, as the calendar knows them.
    static const int lastDay = static_cast<int>(dayNumber({9999, 12, 31}));
    static const std::vector<Setting> table{
        {kAudio, 0, 1, true},
        {kDailyBest, 0, lastDay + 1, false},
        {kDailyLastSolved, 0, lastDay, false},
        {kDailyStreak, 0, lastDay + 1, false},
        {kEndlessDifficulty, kMinDifficulty, kMaxDifficulty, false},
        {kEndlessSeed, 0, static_cast<int>(kMaxGeneratedSeed), false},
        {kEndlessSize, kMinGeneratedSize, kMaxGeneratedSize, false},
        {kLanguage, 0, static_cast<int>(Language::choices().size()), false},
        {kPaintMarks, 0, 1, true},
    };
    static const std::vector<Setting> all = withEndlessCounts(table);
    return all;
}

const Setting* setting(std::string_view key) {
    for (const Setting& s : settings())
        if (key == s.key) return &s;
    return nullptr;
}

}  // namespace StoredKeys
