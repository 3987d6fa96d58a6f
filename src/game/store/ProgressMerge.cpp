// The never-lower rule for the stored progress.
#include "game/store/ProgressMerge.h"

#include <tuple>

#include "game/store/EndlessCounts.h"
#include "game/store/MadeLevelRecords.h"
#include "game/store/StoredKeys.h"

namespace {

using Entries = std::map<std::string, int>;

// How far a store's daily streak has got: a last day solved beats none, a later day an
// earlier one, a longer streak a shorter one on the same day.
std::tuple<bool, int, int> dailyReach(const Entries& entries) {
    const auto last = entries.find(StoredKeys::kDailyLastSolved);
    const auto streak = entries.find(StoredKeys::kDailyStreak);
    return {last != entries.end(), last != entries.end() ? last->second : 0,
            streak != entries.end() ? streak->second : 0};
}

void takeLarger(Entries& into, const Entries& other, const char* key) {
    const auto theirs = other.find(key);
    if (theirs == other.end()) return;
    const auto ours = into.find(key);
    if (ours == into.end() || ours->second < theirs->second) into[key] = theirs->second;
}

// A missing key reads as 0, so one that `other` lacks becomes 0 (nothing is ever deleted).
void takeKey(Entries& into, const Entries& other, const char* key) {
    const auto theirs = other.find(key);
    if (theirs != other.end())
        into[key] = theirs->second;
    else if (into.count(key) != 0)
        into[key] = 0;
}

}  // namespace

bool ProgressMerge::governs(const std::string& key) const {
    return StoredKeys::isCompletion(key) || key == StoredKeys::kStartCount ||
           key == StoredKeys::kDailyBest || key == StoredKeys::kDailyLastSolved ||
           key == StoredKeys::kDailyStreak || EndlessCounts::isCount(key) ||
           MadeLevelRecords::isMadeLevelKey(key);
}

void ProgressMerge::takeIn(Entries& into, const Entries& other) const {
    // Only the presence of a completion key counts: the level is solved.
    for (const auto& [key, value] : other)
        if (StoredKeys::isCompletion(key)) into.emplace(key, value);
    takeLarger(into, other, StoredKeys::kStartCount);
    takeLarger(into, other, StoredKeys::kDailyBest);
    for (const std::string& key : EndlessCounts::keys()) takeLarger(into, other, key.c_str());
    if (dailyReach(other) > dailyReach(into)) {
        takeKey(into, other, StoredKeys::kDailyLastSolved);
        takeKey(into, other, StoredKeys::kDailyStreak);
    }
    MadeLevelRecords::takeIn(into, other);
}

const ProgressMerge& ProgressMerge::rule() {
    static const ProgressMerge merge;
    return merge;
}
