// "My levels": the levels a player made and saved, each a record of the store with an identity
// of its own (MadeLevelRecords). Saving, renaming and deleting name the record and are worked
// out from the store as it is at that moment, under its lock, so two games saving at once keep
// both levels, and a list shown before another game changed a level touches no other.
#pragma once

#include <string>
#include <vector>

#include "game/store/MadeLevelRecords.h"

class Prefs;

using SavedLevel = MadeLevelRecords::Record;

class MyLevels {
public:
    // Levels an older version kept by place become records, once.
    explicit MyLevels(Prefs& prefs);

    static constexpr int kMaxLevels = 50;
    static constexpr std::size_t kMaxNameBytes = MadeLevelRecords::kMaxNameBytes;
    static constexpr std::size_t kMaxCodeBytes = MadeLevelRecords::kMaxCodeBytes;

    enum class Outcome {
        Done,
        Full,     // there are kMaxLevels levels already
        Refused,  // an empty or too long code or name, or one that is not one line of text
        Gone,     // the level was deleted meanwhile (another window)
        Changed,  // the level is not as the caller saw it (another window changed it)
    };

    // The saved levels, oldest first; a level whose name is damaged is called by its place.
    std::vector<SavedLevel> list() const;
    int count() const;
    bool full() const { return count() >= kMaxLevels; }
    // Saves `level` as a new record; its name, when empty or not a good name, becomes the first
    // "level N" not taken. `level` is given the identity, name and times it was saved with.
    Outcome save(SavedLevel& level);
    Outcome rename(const SavedLevel& level, const std::string& name);
    // Deletes `level` only while it is as the caller saw it (changed no later).
    Outcome remove(const SavedLevel& level);
    // Brings back a level deleted here (Undo), in its place in the list.
    Outcome restore(const SavedLevel& level);
    // "level 3": the name a new level gets.
    static std::string defaultName(int number);
    static bool goodName(const std::string& name);

private:
    Prefs& prefs_;
};
