// How a store takes in another copy of itself (what another window or an import saved
// meanwhile): the keys a rule governs combine by that rule, every other key keeps the newest
// value.
#pragma once

#include <map>
#include <string>

class PrefsMerge {
public:
    virtual ~PrefsMerge() = default;
    virtual bool governs(const std::string& key) const = 0;
    // `into` takes in `other`'s values of the keys this rule governs.
    virtual void takeIn(std::map<std::string, int>& into,
                        const std::map<std::string, int>& other) const = 0;

    // The rule that governs no key: the newest value of each key wins.
    static const PrefsMerge& newestWins();
};
