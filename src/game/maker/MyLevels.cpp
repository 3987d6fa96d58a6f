// Saved levels packed into the whole-number preferences store.
#include "game/maker/MyLevels.h"

#include <map>

#include "engine/Prefs.h"

namespace {

constexpr const char* kCountKey = "my_levels";
// Three bytes fill 24 bits, so a packed number lies between 0 and 0xFFFFFF and is never negative
// as an int.
constexpr std::size_t kBytesPerNumber = 3;

std::string entryKey(int i, const char* what) {
    return "my_level_" + std::to_string(i) + "_" + what;
}

}  // namespace

std::string MyLevels::defaultName(int number) { return "level " + std::to_string(number); }

// A stored count outside 0 to kMaxLevels is clamped, which bounds the loop in list() and the index
// checks in rename().
int MyLevels::count() const {
    const int n = prefs_.get(kCountKey);
    return n < 0 ? 0 : (n > kMaxLevels ? kMaxLevels : n);
}

// A length of zero reads as no text at all, which is how remove() marks a freed place.
std::optional<std::string> MyLevels::readText(const std::string& key, std::size_t maxBytes) const {
    const int length = prefs_.get(key);
    if (length <= 0 || static_cast<std::size_t>(length) > maxBytes) return std::nullopt;
    std::string text;
    const auto n = static_cast<std::size_t>(length);
    // The condition rounds up: a length of 7 reads three numbers, k = 0, 1 and 2, and the last
    // gives only one byte.
    for (std::size_t k = 0; k * kBytesPerNumber < n; ++k) {
        const int packed = prefs_.get(key + "_" + std::to_string(k));
        if (packed < 0 || packed > 0xFFFFFF) return std::nullopt;
        for (std::size_t b = 0; b < kBytesPerNumber && text.size() < n; ++b)
            text += static_cast<char>((static_cast<unsigned>(packed) >> (16 - 8 * b)) & 0xFF);
    }
    return text;
}

// Numbers left from a longer earlier text stay in the store, but the new length keeps readText()
// from reaching them.
void MyLevels::writeText(const std::string& key, const std::string& text) {
    std::map<std::string, int> values{{key, static_cast<int>(text.size())}};
    for (std::size_t k = 0; k * kBytesPerNumber < text.size(); ++k) {
        unsigned packed = 0;
        for (std::size_t b = 0; b < kBytesPerNumber; ++b) {
            const std::size_t at = k * kBytesPerNumber + b;
            const unsigned byte = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
            // The first byte goes highest: "abc" packs as 0x616263. Places past the end of the
            // text are filled with zero bytes.
            packed |= byte << (16 - 8 * b);
        }
        values[key + "_" + std::to_string(k)] = static_cast<int>(packed);
    }
    prefs_.setMany(values);
}

std::vector<SavedLevel> MyLevels::list() const {
    std::vector<SavedLevel> levels;
    for (int i = 0; i < count(); ++i) {
        std::optional<std::string> code = readText(entryKey(i, "code"), kMaxCodeBytes);
        std::optional<std::string> name = readText(entryKey(i, "name"), kMaxNameBytes);
        // An unreadable entry still takes its place, so an index in this list is also the index in
        // the store that rename() and remove() use.
        levels.push_back({name ? *name : defaultName(i + 1), code ? *code : std::string()});
    }
    return levels;
}

void MyLevels::write(int i, const SavedLevel& level) {
    writeText(entryKey(i, "code"), level.code);
    writeText(entryKey(i, "name"), level.name);
}

std::optional<int> MyLevels::save(const SavedLevel& level) {
    const int n = count();
    if (n >= kMaxLevels || level.code.empty() || level.code.size() > kMaxCodeBytes)
        return std::nullopt;
    SavedLevel named = level;
    if (named.name.empty() || named.name.size() > kMaxNameBytes) named.name = defaultName(n + 1);
    write(n, named);
    // The count goes up only after both texts are written, so list() does not reach the new place
    // before it is filled.
    prefs_.set(kCountKey, n + 1);
    return n;
}

bool MyLevels::rename(int i, const std::string& name) {
    if (i < 0 || i >= count() || name.empty() || name.size() > kMaxNameBytes) return false;
    writeText(entryKey(i, "name"), name);
    return true;
}

bool MyLevels::remove(int i) {
    std::vector<SavedLevel> levels = list();
    if (i < 0 || i >= static_cast<int>(levels.size())) return false;
    levels.erase(levels.begin() + i);
    // Each remaining level is written again under its new index, since the index is part of its
    // keys.
    for (std::size_t k = 0; k < levels.size(); ++k) write(static_cast<int>(k), levels[k]);
    // The store cannot forget a key: the last place's lengths are cleared so it reads as gone.
    prefs_.setMany({{entryKey(static_cast<int>(levels.size()), "code"), 0},
                    {entryKey(static_cast<int>(levels.size()), "name"), 0},
                    {kCountKey, static_cast<int>(levels.size())}});
    return true;
}
