// The levels a player made, kept in the store as records: each under an identity made once and
// never used again ("made_<id>_..."), with its name, its level code, when it was made
// ("made_<id>_created", which orders the list) and when it was last changed ("made_<id>_changed");
// times are seconds since 2020. The store holds whole numbers only, so a text is
// kept as its length ("made_<id>_name") and three bytes a number ("made_<id>_name_K"). A
// deleted level keeps only "made_<id>_deleted", the time it went, so a copy that still has it
// (another window, an older file) cannot bring it back; a level saved again after that
// (Undo) is there once its "changed" is the later.
//
// "made_count" says how many levels there are, so the menu need not read them all each frame;
// every change writes it and every merge works it out again.
//
// Files of older versions kept the levels by place ("my_levels" and "my_level_N_..."); they are
// read once into records, and "made_from_places" marks that they were.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace MadeLevelRecords {

using Entries = std::map<std::string, int>;

struct Record {
    std::string id;
    std::string name;  // one line of well-formed text
    std::string code;  // likewise
    int created = 0, changed = 0;
};

inline constexpr std::size_t kMaxNameBytes = 40;
inline constexpr std::size_t kMaxCodeBytes = 400;

inline constexpr const char* kCountKey = "made_count";

// `changes` to `now`'s made levels with the count they leave.
Entries counted(Entries changes, const Entries& now);

// Whether `id` is an identity's form: 16 hex digits.
bool isIdentity(std::string_view id);
// Whether `key` belongs to a made level, in either layout (the merge rule governs these).
bool isMadeLevelKey(std::string_view key);

// The levels there are, oldest first (ties by identity); a record whose text is damaged
// reads with an empty code, or with no name.
std::vector<Record> live(const Entries& entries);
// The time the level `id` was deleted, or -1 while it was never deleted.
int deletedAt(const Entries& entries, const std::string& id);
// Whether `id` was ever used here, as a level there is or one deleted.
bool known(const Entries& entries, const std::string& id);

// The entries that keep `record` (its texts must be within the limits).
Entries keysOf(const Record& record);
// The entry that marks `id` deleted at `time`.
Entries deletedKeys(const std::string& id, int time);

// What the levels kept by place become: new records made now (and the mark that they were
// read); empty when there are none or they were already read.
Entries fromPlaces(const Entries& entries, int now);

// `into` takes in `other`'s made levels: each identity keeps the later of the two (a deletion
// at the same time wins; otherwise `into`'s), a deleted one only its deletion; the levels kept by
// place go once either was read into records.
void takeIn(Entries& into, const Entries& other);

// A new identity: 16 hex digits from the system's random source.
std::string newIdentity();
// Seconds since 2020-01-01 by the system's clock.
int now();

}  // namespace MadeLevelRecords
