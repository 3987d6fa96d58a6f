// The endless counts under their stored keys.
#include "game/store/EndlessCounts.h"

#include <algorithm>
#include <limits>

#include "engine/Prefs.h"
#include "rules/generator/LevelGenerator.h"

namespace {

std::string countKey(const char* what, int size, int difficulty) {
    return std::string("endless_") + what + "_" + std::to_string(size) + "_" +
           std::to_string(difficulty);
}

// A missing count and a negative one both read as 0.
int stored(const Prefs& prefs, const std::string& key) {
    return prefs.has(key) ? std::max(0, prefs.get(key)) : 0;
}

int bump(Prefs& prefs, const std::string& key) {
    const int was = stored(prefs, key);
    // At the largest int the count stays where it is, since adding 1 would overflow.
    const int now = was == std::numeric_limits<int>::max() ? was : was + 1;
    prefs.set(key, now);
    return now;
}

}  // namespace

namespace EndlessCounts {

std::string solvedKey(int size, int difficulty) { return countKey("solved", size, difficulty); }
std::string skippedKey(int size, int difficulty) { return countKey("skipped", size, difficulty); }

const std::vector<std::string>& keys() {
    // Built on the first call and never changed afterwards, so the settings table in StoredKeys
    // can keep c_str() pointers into these strings.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (int size = kMinGeneratedSize; size <= kMaxGeneratedSize; ++size)
            for (int d = kMinDifficulty; d <= kMaxDifficulty; ++d) {
                list.push_back(solvedKey(size, d));
                list.push_back(skippedKey(size, d));
            }
        // isCount() searches by halves and needs string order. The loops don't give it: they add
        // each solved key before its skipped one, while "endless_skipped_" sorts before
        // "endless_solved_".
        std::sort(list.begin(), list.end());
        return list;
    }();
    return all;
}

bool isCount(std::string_view key) {
    const std::vector<std::string>& all = keys();
    // The strings compare with the view directly, so a lookup makes no copy of the key.
    return std::binary_search(all.begin(), all.end(), key);
}

int solved(const Prefs& prefs, int size, int difficulty) {
    return stored(prefs, solvedKey(size, difficulty));
}

int skipped(const Prefs& prefs, int size, int difficulty) {
    return stored(prefs, skippedKey(size, difficulty));
}

int countSolved(Prefs& prefs, int size, int difficulty) {
    return bump(prefs, solvedKey(size, difficulty));
}

int countSkipped(Prefs& prefs, int size, int difficulty) {
    return bump(prefs, skippedKey(size, difficulty));
}

}  // namespace EndlessCounts
