// Writing and reading the progress code.
#include "game/store/ProgressCode.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Prefs.h"
#include "game/store/Progress.h"
#include "game/store/ProgressMerge.h"
#include "game/store/StoredKeys.h"

namespace {

constexpr std::string_view kVersion = "SMX1";
// A hex digit has four bits, one for each level.
constexpr int kLevelsPerDigit = 4;
constexpr std::size_t kLongestCode = 4096;  // a real code is well under a hundred characters

// The common CRC-32 (the one zlib computes), worked out bit by bit without a table: it starts from
// all ones and is inverted at the end.
std::uint32_t crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        // 0u - (crc & 1u) is all ones when the lowest bit is set and 0 otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Fills from the last digit backwards and keeps leading zeros: 255 gives "000000ff". read()
// compares the check as text, so one typed in capitals is refused.
std::string hex8(std::uint32_t value) {
    static const char* digits = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = digits[value & 15u];
    return out;
}

// Only lower-case letters count as digits; 'A' gives -1.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// What a stored key looks like (a key of any other form is not repeated in a message).
bool goodSettingKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// The value a stored setting goes into a code with, or none when it means nothing.
std::optional<int> settingInCode(const StoredKeys::Setting& setting, int stored) {
    if (stored >= setting.low && stored <= setting.high) return stored;
    if (setting.outsideMeansLow) return setting.low;
    return std::nullopt;
}

// Empty parts are kept: "a..b" gives three, and an empty text gives one empty part. The result is
// therefore never empty, and read() may look at parts[0] at once.
std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Levels are added to `solved` while reading, so some may be there when an error comes back;
// read() clears them then.
std::string readLevels(std::string_view digits, int levelCount, std::vector<int>& solved) {
    if (digits.empty()) return "its level list is empty";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int nibble = hexDigit(digits[i]);
        if (nibble < 0) return "its level list holds a stray character";
        for (int bit = 0; bit < kLevelsPerDigit; ++bit) {
            if ((nibble & (1 << bit)) == 0) continue;
            // The digit at place 2 with bit 1 set is index 2 * 4 + 1 = 9, which a message calls
            // level 10.
            const int levelI = static_cast<int>(i) * kLevelsPerDigit + bit;
            // Only set bits are held against the count, so zero bits past the last level do no
            // harm.
            if (levelI >= levelCount)
                return "it names level " + std::to_string(levelI + 1) + ", and this game has " +
                       std::to_string(levelCount);
            solved.push_back(levelI);
        }
    }
    return "";
}

std::string readSettings(std::string_view text, std::map<std::string, int>& settings) {
    // split() would turn an empty list into one empty pair, which fails for want of a "=".
    if (text.empty()) return "";
    for (std::string_view pair : split(text, ',')) {
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return "a setting has no value";
        const std::string_view key = pair.substr(0, eq), value = pair.substr(eq + 1);
        int number = 0;
        const char* end = value.data() + value.size();
        // from_chars stops at the first character it cannot use, so `ptr` has to reach the end:
        // "12x" is refused. A number too large for an int comes back as an error in `ec`.
        auto [ptr, ec] = std::from_chars(value.data(), end, number);
        // The key's form is tested before the messages below repeat the key.
        if (!goodSettingKey(key) || value.empty() || ec != std::errc() || ptr != end)
            return "a setting is not a name and a whole number";
        const StoredKeys::Setting* known = StoredKeys::setting(key);
        if (known == nullptr)
            return "it holds \"" + std::string(key) + "\", which is not a setting of this game";
        if (number < known->low || number > known->high)
            return "its setting " + std::string(key) + "=" + std::to_string(number) +
                   " is outside " + std::to_string(known->low) + " to " +
                   std::to_string(known->high);
        // emplace() does not replace an entry, so its false result shows that the key came before.
        if (!settings.emplace(std::string(key), number).second) return "a setting comes twice";
    }
    return "";
}

}  // namespace

namespace ProgressCode {

std::string make(const Prefs& prefs, int levelCount) {
    // Rounds up, so 9 levels take 3 digits. Without levels one digit remains, because readLevels()
    // refuses an empty list.
    const int digits = levelCount > 0 ? (levelCount + kLevelsPerDigit - 1) / kLevelsPerDigit : 1;
    std::string levels(static_cast<std::size_t>(digits), '0');
    for (int levelI = 0; levelI < levelCount; ++levelI) {
        if (!prefs.has(Progress::completionKey(levelI))) continue;
        char& digit = levels[static_cast<std::size_t>(levelI / kLevelsPerDigit)];
        // Level index 5 sets bit 1 of digit 1, turning '0' into '2'; bits set there earlier are
        // kept.
        const int nibble = hexDigit(digit) | (1 << (levelI % kLevelsPerDigit));
        digit = "0123456789abcdef"[nibble];
    }
    while (levels.size() > 1 && levels.back() == '0') levels.pop_back();  // a shorter code
    std::string settings;
    for (const auto& [key, stored] : prefs.entries()) {
        // Completion keys and the start count are not in the settings table, so they drop out here
        // along with unknown keys; the endless counts are in it and go along.
        const StoredKeys::Setting* setting = StoredKeys::setting(key);
        const std::optional<int> value = setting ? settingInCode(*setting, stored) : std::nullopt;
        if (!value) continue;
        if (!settings.empty()) settings += ',';
        settings += key + "=" + std::to_string(*value);
    }
    std::string body = std::string(kVersion) + "." + levels + "." + settings;
    // The check covers the version, both lists and the dots between them, but not the dot before
    // the check itself; read() has to cut out the same stretch.
    return body + "." + hex8(crc32(body));
}

Reading read(const std::string& code, int levelCount) {
    Reading out;
    const std::string_view text = trimmed(code);
    // Empties the contents as well, so a refused code never hands back half-read lists.
    const auto refuse = [&](const std::string& why) {
        out.contents = {};
        out.error = "This is not a good progress code: " + why + ". Nothing was changed.";
        return out;
    };
    if (text.empty()) return refuse("it is empty");
    if (text.size() > kLongestCode) return refuse("it is far too long");
    const std::vector<std::string_view> parts = split(text, '.');
    // Looked at before the number of parts, so that a code such as "SMX2.0" is told about its
    // version and not about missing parts. "SMX" alone is not taken for a version.
    if (parts[0] != kVersion) {
        if (parts[0].size() > 3 && parts[0].substr(0, 3) == "SMX")
            return refuse("it was made by another version of the game");
        return refuse("it is not a Stripemix progress code");
    }
    if (parts.size() != 4) return refuse("parts of it are missing");
    const std::string_view check = parts[3];
    // The extra 1 is the dot before the check; with four parts that dot is sure to be there.
    const std::string_view body = text.substr(0, text.size() - check.size() - 1);
    // Comes before the lists are read, so a mistyped digit is reported as damage and not as a
    // level or setting that happens to be wrong.
    if (check != hex8(crc32(body))) return refuse("it was changed or cut short (the check fails)");
    std::string why = readLevels(parts[1], levelCount, out.contents.solved);
    if (why.empty()) why = readSettings(parts[2], out.contents.settings);
    if (!why.empty()) return refuse(why);
    return out;
}

std::string apply(Prefs& prefs, const std::string& code, int levelCount) {
    Reading reading = read(code, levelCount);
    if (!reading.error.empty()) return reading.error;
    std::map<std::string, int> fromCode = reading.contents.settings;
    // Put beside the settings under their stored keys, so that the merge sees the code as if it
    // were another store.
    for (int levelI : reading.contents.solved) fromCode[Progress::completionKey(levelI)] = 1;
    const ProgressMerge& merge = ProgressMerge::rule();
    const std::map<std::string, int> before = prefs.entries();
    std::map<std::string, int> after = before;
    merge.takeIn(after, fromCode);
    // The code's other settings are all written, so they win over what another window may
    // have saved meanwhile; progress is only written where it grows.
    std::map<std::string, int> changes;
    for (const auto& [key, value] : reading.contents.settings)
        if (!merge.governs(key)) changes[key] = value;
    // takeIn() changes only the keys the merge governs, so this adds just the progress that is new
    // or different.
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) changes[key] = value;
    }
    // Empty when the code holds no setting outside the merge and its progress changes nothing
    // here.
    if (!changes.empty()) prefs.setMany(changes);
    return "";
}

}  // namespace ProgressCode
