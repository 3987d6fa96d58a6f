// Saving, renaming and deleting made levels by their identity.
#include "game/maker/MyLevels.h"

#include <algorithm>

#include "engine/CleanText.h"
#include "engine/Prefs.h"

namespace {

using Entries = MadeLevelRecords::Entries;

// The pointer leads into `levels`, so it holds only while that vector lives and is unchanged; null
// means that no level has the id.
const SavedLevel* find(const std::vector<SavedLevel>& levels, const std::string& id) {
    for (const SavedLevel& l : levels)
        if (l.id == id) return &l;
    return nullptr;
}

// Draws identities until one is not known in `now`. Called inside the update, it checks against
// the same entries the new record is added to.
std::string unusedIdentity(const Entries& now) {
    std::string id = MadeLevelRecords::newIdentity();
    while (MadeLevelRecords::known(now, id)) id = MadeLevelRecords::newIdentity();
    return id;
}

// Starts at the number of levels plus one and goes up past taken names, so lower gaps stay
// unfilled. With two levels called "level 2" and "level 3", it tries 3, finds it taken and gives
// "level 4".
std::string firstFreeName(const std::vector<SavedLevel>& levels) {
    for (int n = static_cast<int>(levels.size()) + 1;; ++n) {
        std::string name = MyLevels::defaultName(n);
        if (std::none_of(levels.begin(), levels.end(),
                         [&](const SavedLevel& l) { return l.name == name; }))
            return name;
    }
}

}  // namespace

MyLevels::MyLevels(Prefs& prefs) : prefs_(prefs) {
    // Looked at with two keys, as the menu makes one of these every frame.
    if (!prefs_.has("my_levels") || prefs_.has("made_from_places")) return;
    // When there are no records to carry over, the empty result goes back as it is, without a
    // count.
    prefs_.update([](const Entries& now) {
        const Entries records = MadeLevelRecords::fromPlaces(now, MadeLevelRecords::now());
        return records.empty() ? records : MadeLevelRecords::counted(records, now);
    });
}

std::string MyLevels::defaultName(int number) { return "level " + std::to_string(number); }

// The limit is in bytes, so a letter that takes two bytes in UTF-8 uses up two of them.
bool MyLevels::goodName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameBytes && isOneLineText(name);
}

std::vector<SavedLevel> MyLevels::list() const {
    std::vector<SavedLevel> levels = MadeLevelRecords::live(prefs_.entries());
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name.empty()) levels[i].name = defaultName(static_cast<int>(i) + 1);
    return levels;
}

// Uses the stored count where there is one, sparing the building of the list. The clamp keeps an
// odd value in range: 70 reads as 50. save() does not rely on this number but counts the live
// records itself.
int MyLevels::count() const {
    if (!prefs_.has(MadeLevelRecords::kCountKey)) return static_cast<int>(list().size());
    return std::clamp(prefs_.get(MadeLevelRecords::kCountKey), 0, kMaxLevels);
}

MyLevels::Outcome MyLevels::save(SavedLevel& level) {
    if (level.code.empty() || level.code.size() > kMaxCodeBytes || !isOneLineText(level.code))
        return Outcome::Refused;
    // Stands unless the update gets past the limit below.
    Outcome outcome = Outcome::Full;
    prefs_.update([&](const Entries& now) -> Entries {
        const std::vector<SavedLevel> levels = MadeLevelRecords::live(now);
        if (static_cast<int>(levels.size()) >= kMaxLevels) return {};
        SavedLevel made = level;
        made.id = unusedIdentity(now);
        if (!goodName(made.name)) made.name = firstFreeName(levels);
        made.created = MadeLevelRecords::now();
        // Keeps creation times rising even when the clock lags: after a level created at 1000, a
        // clock at 990 gives 1001.
        if (!levels.empty()) made.created = std::max(made.created, levels.back().created + 1);
        made.changed = made.created;
        // The caller needs the identity and times back, since remove() finds the level by the one
        // and compares the other.
        level = made;
        outcome = Outcome::Done;
        return MadeLevelRecords::counted(MadeLevelRecords::keysOf(made), now);
    });
    return outcome;
}

MyLevels::Outcome MyLevels::rename(const SavedLevel& level, const std::string& name) {
    if (!goodName(name)) return Outcome::Refused;
    Outcome outcome = Outcome::Gone;
    prefs_.update([&](const Entries& now) -> Entries {
        const std::vector<SavedLevel> levels = MadeLevelRecords::live(now);
        const SavedLevel* there = find(levels, level.id);
        if (there == nullptr) return {};
        // Starts from the stored record, so what the caller holds besides the identity cannot
        // overwrite newer data.
        SavedLevel renamed = *there;
        renamed.name = name;
        // Each rename must raise `changed`, even within one tick or with the clock set back,
        // because remove() tells a changed level by it. Stored 500 and clock 480 give 501.
        renamed.changed = std::max(MadeLevelRecords::now(), there->changed + 1);
        outcome = Outcome::Done;
        return MadeLevelRecords::counted(MadeLevelRecords::keysOf(renamed), now);
    });
    return outcome;
}

MyLevels::Outcome MyLevels::remove(const SavedLevel& level) {
    Outcome outcome = Outcome::Gone;
    prefs_.update([&](const Entries& now) -> Entries {
        const std::vector<SavedLevel> levels = MadeLevelRecords::live(now);
        const SavedLevel* there = find(levels, level.id);
        if (there == nullptr) return {};
        // A list read when `changed` was 500 cannot delete the level once a rename has made it
        // 501.
        if (there->changed != level.changed) {
            outcome = Outcome::Changed;
            return {};
        }
        outcome = Outcome::Done;
        const int time = std::max(MadeLevelRecords::now(), there->changed + 1);
        return MadeLevelRecords::counted(MadeLevelRecords::deletedKeys(level.id, time), now);
    });
    return outcome;
}

MyLevels::Outcome MyLevels::restore(const SavedLevel& level) {
    Outcome outcome = Outcome::Done;  // already back (another window brought it back)
    prefs_.update([&](const Entries& now) -> Entries {
        const int deleted = MadeLevelRecords::deletedAt(now, level.id);
        // A negative time means there is no deletion to undo, so nothing is written and the
        // outcome stays Done.
        if (deleted < 0) return {};
        // The place the deletion freed may have been taken since.
        if (static_cast<int>(MadeLevelRecords::live(now).size()) >= kMaxLevels) {
            outcome = Outcome::Full;
            return {};
        }
        SavedLevel back = level;
        // The record must be later than its own deletion. `created` stays as it was.
        back.changed = std::max(MadeLevelRecords::now(), deleted + 1);
        return MadeLevelRecords::counted(MadeLevelRecords::keysOf(back), now);
    });
    return outcome;
}
