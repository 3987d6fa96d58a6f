// Progress kept in two places (the file and a running game, a store and an imported code)
// combines without lowering anything: the solved levels are a union, "start-count",
// "daily_best" and the endless counts (EndlessCounts) the larger, and "daily_streak" the one that
// goes with the later "daily_last_solved" day (on the same day, the longer); each made level
// keeps its later version (MadeLevelRecords).
#pragma once

#include "engine/PrefsMerge.h"

class ProgressMerge : public PrefsMerge {
public:
    bool governs(const std::string& key) const override;
    void takeIn(std::map<std::string, int>& into,
                const std::map<std::string, int>& other) const override;

    static const ProgressMerge& rule();
};
