// The progress code: the solved levels and the settings as one short line of text that a player
// copies from one device and pastes on another (the desktop and the browser read the same code).
//
//   SMX1.<levels>.<settings>.<check>
//   SMX2.<levels>.<settings>.<made>.<check>     (with made levels)
//
// <levels> is hex, one nibble per four levels, level 1 in the first nibble's lowest bit,
// trailing zeros left off;
// <settings> is "key=value" pairs joined by ",", each one of the game's settings (StoredKeys)
// within its range; <made> is the made levels (My levels) joined by ",", each
// "<id>:<created>:<changed>:<name>:<code>" with the name and the level code in base64url;
// <check> is the CRC-32 of everything before it, eight hex digits. A code of another version, a
// damaged one, one naming a level this game does not have or holding any other key or value is
// refused with a message, and nothing is changed. A code without made levels is an SMX1 code, as
// older versions made and read them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/store/MadeLevelRecords.h"

class Prefs;

namespace ProgressCode {

// The code of what `prefs` holds for a catalogue of `levelCount` levels: the solved levels and
// the stored settings (a value outside a setting's range goes as what it means, or not at all).
std::string make(const Prefs& prefs, int levelCount);

struct Contents {
    std::vector<int> solved;  // level indices, 0 is level 1
    std::map<std::string, int> settings;
    std::vector<MadeLevelRecords::Record> made;
};

struct Reading {
    Contents contents;
    std::string error;  // empty when the code was read
};

// Reads a code (spaces and line breaks around it are ignored).
Reading read(const std::string& code, int levelCount);

// What an import did with the code's made levels.
struct Imported {
    int madeAdded = 0;
    int madeLeftOut = 0;  // My levels was full
};

// Reads `code` and, when it is good, takes it into `prefs` in one write without lowering any
// progress (ProgressMerge): its levels join those solved here, the daily streak and best keep
// the further of the two; its other settings replace these; its made levels that are not here
// (by identity) are added, while those here are never removed or renamed. Returns the error,
// empty when the code was taken.
std::string apply(Prefs& prefs, const std::string& code, int levelCount,
                  Imported* imported = nullptr);

}  // namespace ProgressCode
