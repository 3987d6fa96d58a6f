// Made levels as records in the whole-number store: reading, writing and merging them.
#include "game/store/MadeLevelRecords.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

#include "engine/CleanText.h"

namespace MadeLevelRecords {

namespace {

// The mark "made_from_places" and the count "made_count" start this way too but belong to no
// record; identityOf() sorts them out by their length.
constexpr std::string_view kPrefix = "made_";
constexpr const char* kFromPlaces = "made_from_places";
constexpr const char* kPlacesCount = "my_levels";
constexpr std::string_view kPlacePrefix = "my_level_";
constexpr std::size_t kIdDigits = 16;
constexpr std::size_t kBytesPerNumber = 3;
constexpr int kMaxPlaces = 50;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The identity a record's key names ("made_<id>_<field>"), or empty.
std::string identityOf(std::string_view key) {
    // The shortest record key is 23 characters: 5 of prefix, 16 of identity, an underscore and at
    // least one character of field. "made_from_places" has 16, so it yields no identity.
    if (!startsWith(key, kPrefix) || key.size() < kPrefix.size() + kIdDigits + 2) return "";
    const std::string_view id = key.substr(kPrefix.size(), kIdDigits);
    if (!isIdentity(id) || key[kPrefix.size() + kIdDigits] != '_') return "";
    return std::string(id);
}

// With an empty `field` this gives "made_<id>_", the prefix that eraseRecord() and known() search
// by.
std::string keyOf(const std::string& id, const char* field) {
    std::string key(kPrefix);
    key += id;
    key += '_';
    key += field;
    return key;
}

bool isPlaceKey(std::string_view key) {
    // "my_levels" does not start with "my_level_", so the count needs its own test.
    return key == kPlacesCount || startsWith(key, kPlacePrefix);
}

int valueOr(const Entries& entries, const std::string& key, int fallback) {
    const auto it = entries.find(key);
    return it == entries.end() ? fallback : it->second;
}

// Undoes writeText(). A missing or zero length, a length over `maxBytes`, or a missing or
// out-of-range piece gives none, so an empty text reads as none as well; callers turn both into
// "".
std::optional<std::string> readText(const Entries& entries, const std::string& key,
                                    std::size_t maxBytes) {
    const int length = valueOr(entries, key, 0);
    if (length <= 0 || static_cast<std::size_t>(length) > maxBytes) return std::nullopt;
    std::string text;
    const auto n = static_cast<std::size_t>(length);
    for (std::size_t k = 0; k * kBytesPerNumber < n; ++k) {
        const int packed = valueOr(entries, key + "_" + std::to_string(k), -1);
        if (packed < 0 || packed > 0xFFFFFF) return std::nullopt;
        // The size test drops the zero bytes that padded the last piece.
        for (std::size_t b = 0; b < kBytesPerNumber && text.size() < n; ++b)
            text += static_cast<char>((static_cast<unsigned>(packed) >> (16 - 8 * b)) & 0xFF);
    }
    return oneLineText(text);
}

// The length goes under `key` itself and each three bytes, first byte highest, under `key`_K.
// "abcd" becomes length 4, piece 0 = 0x616263 and piece 1 = 0x640000. Since readText() stops at
// the length, higher pieces left by a longer earlier text do no harm.
void writeText(Entries& out, const std::string& key, const std::string& text) {
    out[key] = static_cast<int>(text.size());
    for (std::size_t k = 0; k * kBytesPerNumber < text.size(); ++k) {
        unsigned packed = 0;
        for (std::size_t b = 0; b < kBytesPerNumber; ++b) {
            const std::size_t at = k * kBytesPerNumber + b;
            const unsigned byte = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
            packed |= byte << (16 - 8 * b);
        }
        out[key + "_" + std::to_string(k)] = static_cast<int>(packed);
    }
}

// Every record's entries, by identity.
std::map<std::string, Entries> byIdentity(const Entries& entries) {
    std::map<std::string, Entries> out;
    // The map is sorted, so the keys with the prefix lie side by side and the walk can stop at the
    // first without it.
    for (auto it = entries.lower_bound(std::string(kPrefix));
         it != entries.end() && startsWith(it->first, kPrefix); ++it) {
        const std::string id = identityOf(it->first);
        if (!id.empty()) out[id].insert(*it);
    }
    return out;
}

// A record's standing, worked out from its entries. A level is there only when it changed strictly
// after its deletion; at equal times it counts as deleted.
struct State {
    int changed = -1, deleted = -1;  // -1: never
    bool hasData = false;
    int time() const { return std::max(changed, deleted); }
    bool isLive() const { return hasData && changed > deleted; }
};

State stateOf(const Entries& record, const std::string& id) {
    State s;
    s.deleted = valueOr(record, keyOf(id, "deleted"), -1);
    for (const auto& [key, value] : record)
        if (key != keyOf(id, "deleted")) s.hasData = true;
    // A record with data but no "changed" counts as changed at 0, so it is still live when it was
    // never deleted.
    if (s.hasData) s.changed = std::max(0, valueOr(record, keyOf(id, "changed"), 0));
    return s;
}

// A deleted record keeps only its deletion.
Entries tidied(const Entries& record, const std::string& id) {
    const State s = stateOf(record, id);
    // A level saved again after its deletion is returned whole, with the older deletion mark still
    // in it.
    if (s.deleted < 0 || s.isLive()) return record;
    return deletedKeys(id, s.deleted);
}

void eraseRecord(Entries& entries, const std::string& id) {
    // The closing underscore is part of the prefix, and erase() hands back the next entry, so the
    // loop removes exactly this record's run of keys.
    const std::string prefix = keyOf(id, "");
    auto it = entries.lower_bound(prefix);
    while (it != entries.end() && startsWith(it->first, prefix)) it = entries.erase(it);
}

}  // namespace

bool isIdentity(std::string_view id) {
    if (id.size() != kIdDigits) return false;
    // Capital hex digits are refused, so an identity has a single spelling as a key.
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool isMadeLevelKey(std::string_view key) { return startsWith(key, kPrefix) || isPlaceKey(key); }

std::vector<Record> live(const Entries& entries) {
    std::vector<Record> out;
    for (const auto& [id, record] : byIdentity(entries)) {
        const State s = stateOf(record, id);
        if (!s.isLive()) continue;
        Record r;
        r.id = id;
        r.name = readText(record, keyOf(id, "name"), kMaxNameBytes).value_or("");
        r.code = readText(record, keyOf(id, "code"), kMaxCodeBytes).value_or("");
        r.created = valueOr(record, keyOf(id, "created"), 0);
        r.changed = s.changed;
        out.push_back(std::move(r));
    }
    // byIdentity() yields records in identity order, and a stable sort keeps that order among
    // equal creation times.
    std::stable_sort(out.begin(), out.end(),
                     [](const Record& a, const Record& b) { return a.created < b.created; });
    return out;
}

int deletedAt(const Entries& entries, const std::string& id) {
    // An unknown identity gives an empty record here, and so -1 in the end.
    const Entries record = byIdentity(entries)[id];
    const State s = stateOf(record, id);
    // A level saved again reports -1 although its old deletion mark is still stored.
    return s.isLive() ? -1 : s.deleted;
}

bool known(const Entries& entries, const std::string& id) {
    const std::string prefix = keyOf(id, "");
    const auto it = entries.lower_bound(prefix);
    return it != entries.end() && startsWith(it->first, prefix);
}

// Counts the levels as they will be once `changes` are laid over `now`, then adds that number to
// `changes`. It must therefore be given the complete set of changes.
Entries counted(Entries changes, const Entries& now) {
    Entries after = now;
    for (const auto& [key, value] : changes) after[key] = value;
    changes[kCountKey] = static_cast<int>(live(after).size());
    return changes;
}

// No deletion mark is written or removed here. For an identity that was deleted before, `changed`
// must be later than that deletion or the level stays hidden.
Entries keysOf(const Record& record) {
    Entries out;
    out[keyOf(record.id, "created")] = record.created;
    out[keyOf(record.id, "changed")] = record.changed;
    writeText(out, keyOf(record.id, "name"), record.name);
    writeText(out, keyOf(record.id, "code"), record.code);
    return out;
}

Entries deletedKeys(const std::string& id, int time) { return {{keyOf(id, "deleted"), time}}; }

Entries fromPlaces(const Entries& entries, int now) {
    // The mark stops a second reading, which would give the same levels new identities and so
    // double them.
    if (entries.count(kFromPlaces) != 0) return {};
    bool any = false;
    for (auto it = entries.lower_bound(std::string(kPlacesCount));
         it != entries.end() && startsWith(it->first, "my_level"); ++it)
        any = any || isPlaceKey(it->first);
    if (!any) return {};
    Entries out{{kFromPlaces, 1}};
    // A stored count outside 0 to 50 is brought into that range. With 0 the result is the mark
    // alone.
    const int n = std::clamp(valueOr(entries, kPlacesCount, 0), 0, kMaxPlaces);
    for (int i = 0; i < n; ++i) {
        const std::string place = std::string(kPlacePrefix) + std::to_string(i) + "_";
        Record r;
        r.id = newIdentity();
        r.name = readText(entries, place + "name", kMaxNameBytes).value_or("");
        r.code = readText(entries, place + "code", kMaxCodeBytes).value_or("");
        // With now = 1000 and three places, the creation times are 997, 998 and 999, which live()
        // sorts back into place order.
        r.created = now - n + i;  // the order they had
        r.changed = now;
        const Entries keys = keysOf(r);
        out.insert(keys.begin(), keys.end());
    }
    return out;
}

void takeIn(Entries& into, const Entries& other) {
    // Both sides are grouped before anything is written, so the decisions below rest on the state
    // before the merge.
    const std::map<std::string, Entries> ours = byIdentity(into), theirs = byIdentity(other);
    for (const auto& [id, record] : theirs) {
        const auto mine = ours.find(id);
        bool takeTheirs = mine == ours.end();
        if (!takeTheirs) {
            const State a = stateOf(mine->second, id), b = stateOf(record, id);
            // If ours was changed at 100 and theirs deleted at 100, the times tie and the deletion
            // is taken. If both are live at 100, ours stays.
            takeTheirs = b.time() > a.time() ||
                         (b.time() == a.time() && !b.isLive() && b.deleted >= 0 && a.isLive());
        }
        if (!takeTheirs) continue;
        // The old entries must go first: insert() does not overwrite, and text pieces of two
        // versions would otherwise mix.
        eraseRecord(into, id);
        const Entries keys = tidied(record, id);
        into.insert(keys.begin(), keys.end());
    }
    // Records that only `into` holds are not replaced, but a deleted one still loses its leftover
    // data.
    for (const auto& [id, record] : ours) {
        if (theirs.count(id) != 0) continue;
        const Entries keys = tidied(record, id);
        if (keys == record) continue;
        eraseRecord(into, id);
        into.insert(keys.begin(), keys.end());
    }
    const bool read = into.count(kFromPlaces) != 0 || other.count(kFromPlaces) != 0;
    // Keys under the prefix that belong to no record are added only where `into` lacks them; a
    // count taken over this way is worked out again just below.
    for (const auto& [key, value] : other)
        if (startsWith(key, kPrefix) && identityOf(key).empty()) into.emplace(key, value);
    // A store that never had made levels gets no count key.
    if (into.count(kCountKey) != 0 || !byIdentity(into).empty())
        into[kCountKey] = static_cast<int>(live(into).size());
    // One side's levels already live on as records, so place keys from either side are dropped;
    // kept, they would stand beside their own records.
    if (read) {
        for (auto it = into.begin(); it != into.end();)
            it = isPlaceKey(it->first) ? into.erase(it) : std::next(it);
        into[kFromPlaces] = 1;
    } else {
        for (const auto& [key, value] : other)
            if (isPlaceKey(key)) into.emplace(key, value);
    }
}

std::string newIdentity() {
    static std::random_device source;
    static const char* digits = "0123456789abcdef";
    std::string id;
    // Two draws give eight digits each, lowest four bits first: 0x1234abcd is written "dcba4321".
    for (int half = 0; half < 2; ++half) {
        std::uint32_t bits = source();
        for (int d = 0; d < 8; ++d, bits >>= 4) id += digits[bits & 15u];
    }
    return id;
}

int now() {
    using namespace std::chrono;
    constexpr long long kSince2020 = 1577836800;  // 2020-01-01 in Unix seconds
    const long long nowSeconds =
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // A clock set before 2020 gives 0, and the upper bound keeps the value within an int.
    return static_cast<int>(std::clamp(nowSeconds - kSince2020, 0LL, 2000000000LL));
}

}  // namespace MadeLevelRecords
