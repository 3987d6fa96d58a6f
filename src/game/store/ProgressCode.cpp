// Writing and reading the progress code.
#include "game/store/ProgressCode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/CleanText.h"
#include "engine/Prefs.h"
#include "game/store/Progress.h"
#include "game/store/ProgressMerge.h"
#include "game/store/StoredKeys.h"

namespace {

// The second version adds a fifth part for made levels. A code without any keeps the first version
// and its four parts.
constexpr std::string_view kVersion = "SMX1", kMadeVersion = "SMX2";
constexpr int kLevelsPerDigit = 4;
// A code without made levels is well under a hundred characters; fifty made levels of the
// longest code take about 31,000.
constexpr std::size_t kLongestCode = 40000;
// The limit holds twice: for the levels one code may list and for the levels apply() may bring the
// store to.
constexpr int kMaxMadeLevels = 50;
// None of the separators '.', ',', ':' and '=' is in this alphabet, so encoded names and codes can
// stand between them unescaped.
constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Writes no padding: a last group of n bytes becomes n + 1 characters, so "a" becomes "YQ" and
// four bytes become six characters.
std::string base64(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = 0;
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < n + 1; ++k) out += kBase64[(v >> (18 - 6 * k)) & 63u];
    }
    return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
    // One character over a multiple of four holds only six bits, less than a byte, so no encoded
    // text has that length.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (char c : text) {
        const char* at = std::strchr(kBase64, c);
        // strchr() also finds the string's closing zero, so a zero character needs its own test or
        // it would pass as digit 64.
        if (c == '\0' || at == nullptr) return std::nullopt;
        v = v << 6 | static_cast<unsigned>(at - kBase64);
        bits += 6;
        if (bits >= 8) {
            // At most six bits wait here between characters. Older bits pushed out of the top of
            // `v` were already written.
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xFFu);
        }
    }
    return out;
}

// The usual CRC-32, a bit at a time: the subtraction makes a mask of all ones when the lowest bit
// is set, so the polynomial is applied only then.
std::uint32_t crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string hex8(std::uint32_t value) {
    static const char* digits = "0123456789abcdef";
    // Leading zeros stay, so the check is eight characters long whatever its value: 0x1a gives
    // "0000001a".
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        out[static_cast<std::size_t>(i)] = digits[value & 15u];
    return out;
}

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

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece, so the
// result has a first element in every case. The pieces are views and live only as long as the text
// behind them.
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

// A pasted code may bring spaces or a line break at its ends; inside the code they are not
// removed.
std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Each hex digit stands for four levels, the lowest bit first: "52" sets bits 0 and 2 of the first
// digit and bit 1 of the second, so levels 0, 2 and 5. Returns the problem, or empty; `solved` may
// be partly filled when there is one.
std::string readLevels(std::string_view digits, int levelCount, std::vector<int>& solved) {
    if (digits.empty()) return "its level list is empty";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int nibble = hexDigit(digits[i]);
        if (nibble < 0) return "its level list holds a stray character";
        for (int bit = 0; bit < kLevelsPerDigit; ++bit) {
            if ((nibble & (1 << bit)) == 0) continue;
            const int levelI = static_cast<int>(i) * kLevelsPerDigit + bit;
            // Levels count from 0 in the code but from 1 in the message.
            if (levelI >= levelCount)
                return "it names level " + std::to_string(levelI + 1) + ", and this game has " +
                       std::to_string(levelCount);
            solved.push_back(levelI);
        }
    }
    return "";
}

// Reads "key=value" pairs parted by commas; no settings at all is allowed. Like readLevels(), it
// can leave some entries behind when it returns a problem, and read() throws them away.
std::string readSettings(std::string_view text, std::map<std::string, int>& settings) {
    if (text.empty()) return "";
    for (std::string_view pair : split(text, ',')) {
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return "a setting has no value";
        const std::string_view key = pair.substr(0, eq), value = pair.substr(eq + 1);
        int number = 0;
        const char* end = value.data() + value.size();
        auto [ptr, ec] = std::from_chars(value.data(), end, number);
        // from_chars() stops at the first character that is not part of the number, so `ptr` must
        // have reached the end; "12x" is refused, and so is a number too large for an int.
        if (!goodSettingKey(key) || value.empty() || ec != std::errc() || ptr != end)
            return "a setting is not a name and a whole number";
        const StoredKeys::Setting* known = StoredKeys::setting(key);
        if (known == nullptr)
            return "it holds \"" + std::string(key) + "\", which is not a setting of this game";
        if (number < known->low || number > known->high)
            return "its setting " + std::string(key) + "=" + std::to_string(number) +
                   " is outside " + std::to_string(known->low) + " to " +
                   std::to_string(known->high);
        // emplace() does not replace, so a repeated key shows up as a failed insertion.
        if (!settings.emplace(std::string(key), number).second) return "a setting comes twice";
    }
    return "";
}

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // from_chars() accepts a minus sign, so negative numbers are turned away separately.
    if (text.empty() || ec != std::errc() || ptr != end || number < 0) return std::nullopt;
    return number;
}

// Writes each level as id:created:changed:name:code, with commas between levels. A level without a
// name still has its empty field, which keeps the five fields readMade() counts on.
std::string madeText(const std::vector<MadeLevelRecords::Record>& made) {
    std::string out;
    for (const MadeLevelRecords::Record& r : made) {
        if (!out.empty()) out += ',';
        out += r.id;
        out += ':';
        out += std::to_string(r.created);
        out += ':';
        out += std::to_string(r.changed);
        out += ':';
        out += base64(r.name);
        out += ':';
        out += base64(r.code);
    }
    return out;
}

std::string readMade(std::string_view text, std::vector<MadeLevelRecords::Record>& made) {
    // make() uses the second version only when there is a level to list.
    if (text.empty()) return "its list of made levels is empty";
    const std::vector<std::string_view> levels = split(text, ',');
    if (levels.size() > static_cast<std::size_t>(kMaxMadeLevels))
        return "it holds more made levels than My levels can";
    for (std::string_view level : levels) {
        const std::vector<std::string_view> fields = split(level, ':');
        if (fields.size() != 5) return "a made level in it is damaged";
        MadeLevelRecords::Record r;
        r.id = std::string(fields[0]);
        const std::optional<int> created = wholeNumber(fields[1]), changed = wholeNumber(fields[2]);
        const std::optional<std::string> name = fromBase64(fields[3]), code = fromBase64(fields[4]);
        // The optionals are tested before they are read, so the order of these conditions matters.
        // An empty name is allowed, an empty code is not.
        if (!MadeLevelRecords::isIdentity(r.id) || !created || !changed || !name || !code ||
            name->size() > MadeLevelRecords::kMaxNameBytes || !isOneLineText(*name) ||
            code->empty() || code->size() > MadeLevelRecords::kMaxCodeBytes ||
            !isOneLineText(*code))
            return "a made level in it is damaged";
        r.created = *created;
        r.changed = *changed;
        r.name = *name;
        r.code = *code;
        made.push_back(std::move(r));
    }
    return "";
}

// Whether `part` is "SMX" and a version number.
bool isVersion(std::string_view part) {
    if (part.size() < 4 || part.size() > 6 || part.substr(0, 3) != "SMX") return false;
    return std::all_of(part.begin() + 3, part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

namespace ProgressCode {

std::string make(const Prefs& prefs, int levelCount) {
    // Rounds up, so 10 levels take 3 digits; with no levels there is still one digit, because
    // readLevels() refuses an empty list.
    const int digits = levelCount > 0 ? (levelCount + kLevelsPerDigit - 1) / kLevelsPerDigit : 1;
    std::string levels(static_cast<std::size_t>(digits), '0');
    for (int levelI = 0; levelI < levelCount; ++levelI) {
        if (!prefs.has(Progress::completionKey(levelI))) continue;
        char& digit = levels[static_cast<std::size_t>(levelI / kLevelsPerDigit)];
        // Level 5 falls in digit 1 as bit 1, which adds 2 to that digit.
        const int nibble = hexDigit(digit) | (1 << (levelI % kLevelsPerDigit));
        digit = "0123456789abcdef"[nibble];
    }
    while (levels.size() > 1 && levels.back() == '0') levels.pop_back();  // a shorter code
    std::string settings;
    for (const auto& [key, stored] : prefs.entries()) {
        // Stored keys that are not known settings have no place in the code, since readSettings()
        // would refuse them.
        const StoredKeys::Setting* setting = StoredKeys::setting(key);
        const std::optional<int> value = setting ? settingInCode(*setting, stored) : std::nullopt;
        if (!value) continue;
        if (!settings.empty()) settings += ',';
        settings += key + "=" + std::to_string(*value);
    }
    // Only levels that are there go in; deletions are not carried, so a code cannot delete a level
    // elsewhere.
    const std::vector<MadeLevelRecords::Record> made = MadeLevelRecords::live(prefs.entries());
    // Appends, not sums: GCC 12's release build misreads "." + string as an overlapping copy.
    std::string body(made.empty() ? kVersion : kMadeVersion);
    body.append(".").append(levels).append(".").append(settings);
    if (!made.empty()) body.append(".").append(madeText(made));
    // The check covers everything before the last dot, version included. read() must take the same
    // stretch of text.
    const std::string check = hex8(crc32(body));
    return body.append(".").append(check);
}

Reading read(const std::string& code, int levelCount) {
    Reading out;
    const std::string_view text = trimmed(code);
    // Clears what was read so far, so a refused code never hands back part of its contents.
    const auto refuse = [&](const std::string& why) {
        out.contents = {};
        out.error = "This is not a good progress code: " + why + ". Nothing was changed.";
        return out;
    };
    if (text.empty()) return refuse("it is empty");
    if (text.size() > kLongestCode) return refuse("it is far too long");
    const std::vector<std::string_view> parts = split(text, '.');
    // split() returns at least one piece, so the first part can be read without a size test.
    const bool made = parts[0] == kMadeVersion;
    if (parts[0] != kVersion && !made) {
        if (isVersion(parts[0])) return refuse("it was made by another version of the game");
        if (parts[0].substr(0, 3) == "SMX") return refuse("it is damaged");
        return refuse("it is not a Stripemix progress code");
    }
    if (parts.size() < (made ? 5u : 4u)) return refuse("parts of it are missing");
    if (parts.size() > (made ? 5u : 4u)) return refuse("it is damaged");
    const std::string_view check = parts.back();
    // Leaves out the check and the dot before it. The check is compared before the parts are read,
    // so a mistyped code is reported as changed and not as some odd level or setting.
    const std::string_view body = text.substr(0, text.size() - check.size() - 1);
    if (check != hex8(crc32(body))) return refuse("it was changed or cut short (the check fails)");
    // Each reader runs only if the one before found no problem, so the first problem is the one
    // reported.
    std::string why = readLevels(parts[1], levelCount, out.contents.solved);
    if (why.empty()) why = readSettings(parts[2], out.contents.settings);
    if (why.empty() && made) why = readMade(parts[3], out.contents.made);
    if (!why.empty()) return refuse(why);
    return out;
}

std::string apply(Prefs& prefs, const std::string& code, int levelCount, Imported* imported) {
    // The whole code is read and checked before the store is touched, so a bad one changes
    // nothing.
    Reading reading = read(code, levelCount);
    if (!reading.error.empty()) return reading.error;
    std::map<std::string, int> fromCode = reading.contents.settings;
    // Solved levels take the form they have in the store, a completion key with 1, so the merge
    // rule can treat them like any other entry.
    for (int levelI : reading.contents.solved) fromCode[Progress::completionKey(levelI)] = 1;
    const ProgressMerge& merge = ProgressMerge::rule();
    Imported result;
    prefs.update([&](const std::map<std::string, int>& before) {
        // Starting from empty counts lets this function run again without adding to an earlier
        // run's numbers.
        result = {};
        std::map<std::string, int> after = before;
        merge.takeIn(after, fromCode);
        // The code's other settings are all written, so they win over what another window
        // may have saved meanwhile; progress is only written where it grows.
        std::map<std::string, int> changes;
        for (const auto& [key, value] : reading.contents.settings)
            if (!merge.governs(key)) changes[key] = value;
        // Of the merged entries, only those that are new or differ from the store are written.
        for (const auto& [key, value] : after) {
            const auto old = before.find(key);
            if (old == before.end() || old->second != value) changes[key] = value;
        }
        // A made level deleted here comes back: the code's copy is the player's too.
        int here = static_cast<int>(MadeLevelRecords::live(before).size());
        for (MadeLevelRecords::Record r : reading.contents.made) {
            // Known but not deleted means the level is there now; that copy stays as it is, even
            // if the code's copy is newer.
            if (MadeLevelRecords::deletedAt(before, r.id) < 0 &&
                MadeLevelRecords::known(before, r.id))
                continue;
            // With 49 levels here and three new ones in the code, one is added and two are counted
            // as left out.
            if (here >= kMaxMadeLevels) {
                ++result.madeLeftOut;
                continue;
            }
            // A level shows only if changed strictly after its deletion: deleted at 500 and
            // changed at 300 in the code, it is stored as changed at 501. For a level never
            // deleted here the sum is 0, and the code's own time stands.
            r.changed = std::max(r.changed, MadeLevelRecords::deletedAt(before, r.id) + 1);
            const std::map<std::string, int> keys = MadeLevelRecords::keysOf(r);
            changes.insert(keys.begin(), keys.end());
            ++here;
            ++result.madeAdded;
        }
        // The count is written only when levels were added, and last, since counted() needs all
        // the changes.
        return result.madeAdded > 0 ? MadeLevelRecords::counted(changes, before) : changes;
    });
    if (imported) *imported = result;
    return "";
}

}  // namespace ProgressCode
