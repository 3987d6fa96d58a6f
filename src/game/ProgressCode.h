// The progress code: the solved levels and the settings as one short line of text that a player
// copies from one device and pastes on another (the desktop and the browser read the same code).
//
//   SMX1.<levels>.<settings>.<check>
//
// <levels> is hex, one nibble per four levels, level 1 in the first nibble's lowest bit,
// trailing zeros left off;
// <settings> is "key=value" pairs joined by ","; <check> is the CRC-32 of everything before it,
// eight hex digits. A code of another version, a damaged one or one naming a level this game
// does not have is refused with a message, and nothing is changed.
#pragma once

#include <map>
#include <string>
#include <vector>

class Prefs;

namespace ProgressCode {

// The code of what `prefs` holds for a catalogue of `levelCount` levels. The settings are every
// stored key other than the level completions and the start count.
std::string make(const Prefs& prefs, int levelCount);

struct Contents {
    std::vector<int> solved;  // level indices, 0 is level 1
    std::map<std::string, int> settings;
};

struct Reading {
    Contents contents;
    std::string error;  // empty when the code was read
};

// Reads a code (spaces and line breaks around it are ignored).
Reading read(const std::string& code, int levelCount);

// Reads `code` and, when it is good, marks its levels solved (levels solved here already stay
// solved) and stores its settings. Returns the error, empty when the code was taken.
std::string apply(Prefs& prefs, const std::string& code, int levelCount);

}  // namespace ProgressCode
