// Looking texts up in the built-in catalogues, and which language is shown.
#include "engine/Translate.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/CatalogueFile.h"
#include "engine/CatalogueTable.h"
#include "engine/CodePoints.h"

namespace {

// A language's messages read from their own file: the table's entry with the messages pointing
// into the file's bytes, which stay for the run (tr() hands out pointers into them).
struct LoadedCatalogue {
    // The catalogue's messages point into this object, so it is held by unique_ptr and keeps its
    // address when the map changes.
    CatalogueFile file;
    Catalogue catalogue{};
};

// The state that every lookup here reads. `asked` runs ahead of `code` while a file is awaited;
// show() sets `code` and `catalogue` together, so lookups and the reported language agree.
struct Shown {
    std::string system = "en";
    std::string code = "en";
    std::string asked = "en";              // the setting's language, shown once its messages are in
    std::string failed;                    // asked for, but its file could not be had
    const Catalogue* catalogue = nullptr;  // null for English
    std::map<std::string, std::unique_ptr<LoadedCatalogue>> loaded;
    int generation = 0;
    bool pseudo = false;
    // Each message's pseudo-language text, made once: tr() hands out pointers into it.
    std::unordered_map<std::string, std::string> pseudoTexts;
};

Shown& shown() {
    static Shown s;
    return s;
}

// The language's catalogue: its messages may not be in yet (null messages).
const Catalogue* catalogueOf(const std::string& code) {
    // Loaded copies come first: the built-in entry of the same code keeps its null messages even
    // after its file is in.
    if (const auto it = shown().loaded.find(code); it != shown().loaded.end())
        return &it->second->catalogue;
    for (std::size_t i = 0; i < kCatalogueCount; ++i)
        if (code == kCatalogues[i].code) return &kCatalogues[i];
    return nullptr;
}

// False for a code with no catalogue at all, so English never waits.
bool waitsForFile(const std::string& code) {
    const Catalogue* c = catalogueOf(code);
    return c && !c->messages;
}

// Binary search, so the messages must be sorted by id in strcmp's byte order. An empty catalogue
// never enters the loop, and its messages are not read.
const CatalogueMessage* find(const char* english) {
    const Catalogue* c = shown().catalogue;
    if (!c || !english) return nullptr;
    std::size_t low = 0, high = c->count;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        const int order = std::strcmp(c->messages[mid].id, english);
        if (order == 0) return &c->messages[mid];
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return nullptr;
}

// Clearing `failed` first is what lets a language whose file failed be asked for again. While the
// file is awaited only `asked` changes, and loadFile() calls this again once the messages are in.
void show(const std::string& code) {
    shown().asked = code;
    shown().failed.clear();
    if (waitsForFile(code)) return;
    // Compared before `code` is overwritten; choosing the language already shown causes no
    // repainting.
    if (code != shown().code) ++shown().generation;
    shown().code = code;
    shown().catalogue = catalogueOf(code);
    if (!shown().catalogue) shown().code = "en";
}

// The map's strings keep their address when it rehashes and are filled only once, so pointers
// given out earlier stay good.
const char* pseudoOf(const char* english) {
    auto [it, made] = shown().pseudoTexts.try_emplace(english);
    if (made) it->second = Language::pseudoText(english);
    return it->second.c_str();
}

}  // namespace

// Without a translation the caller's own pointer comes back, null included, so it lives only as
// long as the argument does.
const char* tr(const char* english) {
    if (shown().pseudo && english) return pseudoOf(english);
    const CatalogueMessage* m = find(english);
    return m ? m->forms[0] : english;
}

// One pass over the pattern. When the numbers run out the remaining places stay: "%d of %d" with
// {3} gives "3 of %d". Surplus numbers are dropped, and "%%" is no escape: "%%d" with {5} gives
// "%5".
std::string withNumbers(const std::string& pattern, const std::vector<long>& numbers) {
    std::string out;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd' &&
            next != numbers.end()) {
            out += std::to_string(*next++);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Inserted texts are not scanned again, so a "%s" inside one stays. A "%d" inside one would be
// taken by a later withNumbers(), hence numbers first.
std::string withTexts(const std::string& pattern, const std::vector<std::string>& texts) {
    std::string out;
    auto next = texts.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' &&
            next != texts.end()) {
            out += *next++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The vector is spelled out to pick the other overload; passing the list on as it is would call
// this function again without end.
std::string withNumbers(const std::string& pattern, std::initializer_list<long> numbers) {
    return withNumbers(pattern, std::vector<long>(numbers));
}

std::string withTexts(const std::string& pattern, std::initializer_list<std::string> texts) {
    return withTexts(pattern, std::vector<std::string>(texts));
}

// Only the first "." is replaced, and a text without one comes back unchanged. The sign is a
// string, so it may take more than one byte.
std::string withDecimalSign(std::string out) {
    const Catalogue* c = shown().catalogue;
    const std::string sign = c && c->decimalSign ? c->decimalSign : ".";
    if (const std::size_t dot = out.find('.'); dot != std::string::npos) out.replace(dot, 1, sign);
    return out;
}

std::string dayOfYearText(int month, int day) {
    // TRANSLATORS: a day's date, short, with the month's short name: "5. Jan.", "5 janv."
    static const char* const kDays[] = {N_("Jan %d"), N_("Feb %d"), N_("Mar %d"), N_("Apr %d"),
                                        N_("May %d"), N_("Jun %d"), N_("Jul %d"), N_("Aug %d"),
                                        N_("Sep %d"), N_("Oct %d"), N_("Nov %d"), N_("Dec %d")};
    // A month outside 1 to 12 reads as January instead of indexing past the table.
    const int m = month >= 1 && month <= 12 ? month - 1 : 0;
    // Translated at each call, not in the static table, so a change of language takes effect.
    return withNumbers(tr(kDays[m]), {day});
}

// Messages are looked up by the singular alone. Without a translation English's rule holds: only 1
// takes the singular, so 0 and -1 take the plural.
std::string trn(const char* singular, const char* plural, long n) {
    if (shown().pseudo) return withNumbers(pseudoOf(n == 1 ? singular : plural), {n});
    const CatalogueMessage* m = find(singular);
    const char* form = n == 1 ? singular : plural;
    if (m) {
        // The plural rule takes a count without sign: -3 picks the form of 3, while the text still
        // shows -3.
        const unsigned long count =
            n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
        const unsigned long index = shown().catalogue->plural(count);
        // A message with fewer forms than the rule asks for gives its last: index 2 of two forms
        // reads forms[1].
        form = index < m->formCount ? m->forms[index] : m->forms[m->formCount - 1];
    }
    return withNumbers(form, {n});
}

namespace Language {

const std::vector<Choice>& choices() {
    static const std::vector<Choice> all = [] {
        // English, then the catalogues in po/LINGUAS's order, which is the stored setting's.
        std::vector<Choice> out{{"en", "English"}};
        for (std::size_t i = 0; i < kCatalogueCount; ++i)
            out.push_back({kCatalogues[i].code, kCatalogues[i].name});
        return out;
    }();
    return all;
}

// Tries the most exact code first: "pt-PT" looks for "pt_PT", then "pt", then "pt_BR".
std::string fromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro" -> language "de", region "DE"; "pt-BR" the same way.
    const std::size_t end = locale.find_first_of(".@");
    if (end != std::string_view::npos) locale = locale.substr(0, end);
    // Only the first separator splits, so "zh-Hans-CN" has the region "Hans-CN"; that is why the
    // script is compared by its first four letters below.
    const std::size_t dash = locale.find_first_of("_-");
    std::string language(locale.substr(0, dash));
    std::string region = dash == std::string_view::npos ? "" : std::string(locale.substr(dash + 1));
    // Plain ASCII arithmetic, so the result does not hang on the C locale in force.
    for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (char& c : region) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    // Portuguese from elsewhere reads the Brazilian text sooner than English, and Chinese
    // written in the simplified characters (Singapore's, or "zh" alone) the mainland's; the
    // traditional characters' readers (Taiwan, Hong Kong, "zh-Hant") are not given them.
    const bool simplified =
        language == "zh" &&
        (region.empty() || region == "CN" || region == "SG" || region.compare(0, 4, "HANS") == 0);
    std::string withRegion = language + "_" + region;
    const std::string candidates[] = {withRegion, language,
                                      language == "pt" ? "pt_BR"
                                      : simplified     ? "zh_CN"
                                                       : ""};
    for (const std::string& code : candidates)
        for (const Choice& c : choices())
            if (!code.empty() && code == c.code) return code;
    return "";
}

// A language the game lacks passes the turn to the next entry, but "C" ends the search: "C.UTF-8"
// before "de_DE" gives English.
std::string fromLocales(const std::vector<std::string>& locales) {
    for (const std::string& l : locales) {
        if (l.empty()) continue;
        // "C" and "POSIX" name no language; neither does what follows them.
        if (l == "C" || l == "POSIX" || l.compare(0, 2, "C.") == 0) return "en";
        std::string code = fromLocale(l);
        if (!code.empty()) return code;
    }
    return "en";
}

// Only stores the code; the language shown follows at the next applySetting() that falls back to
// it.
void setSystem(const std::string& code) { shown().system = code.empty() ? "en" : code; }
const std::string& system() { return shown().system; }

// Settings count from 1 and the list from 0: setting 2 shows all[1]. The lower bound is tested
// before the cast, which would turn a negative number into a huge one.
void applySetting(int setting) {
    const std::vector<Choice>& all = choices();
    if (setting >= 1 && static_cast<std::size_t>(setting) <= all.size())
        show(all[static_cast<std::size_t>(setting - 1)].code);
    else
        show(shown().system);
}

int nextSetting() {
    const std::vector<Choice>& all = choices();
    std::size_t at = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (shown().asked == all[i].code) at = i;
    // `at` counts from 0 and the setting from 1: of three languages, the last (at 2) gives 3 % 3 +
    // 1 = 1, English.
    return static_cast<int>((at + 1) % all.size()) + 1;
}

const std::string& current() { return shown().code; }

std::string waiting() {
    const Shown& s = shown();
    // The last test also covers an asked code with no catalogue: English is shown for it, so
    // `asked` and `code` differ, yet no file is due.
    return s.asked != s.code && s.asked != s.failed && waitsForFile(s.asked) ? s.asked : "";
}

std::string loadFile(const std::string& code, std::string bytes) {
    const Catalogue* table = nullptr;
    for (std::size_t i = 0; i < kCatalogueCount; ++i)
        if (code == kCatalogues[i].code) table = &kCatalogues[i];
    if (!table) return "the game has no such language";
    // Replacing a loaded entry would free the bytes that pointers from tr() still point into.
    if (!waitsForFile(code)) return "";  // in already
    auto loaded = std::make_unique<LoadedCatalogue>();
    // The bytes move to their lasting place before they are read, since the messages will point
    // into them. On a fault the whole object is dropped and nothing shown has changed.
    loaded->file.bytes = std::move(bytes);
    if (std::string fault = readCatalogueFile(code, loaded->file); !fault.empty()) return fault;
    static const CatalogueMessage kNoMessages{};  // a language with none translated yet
    const std::vector<CatalogueMessage>& messages = loaded->file.messages;
    loaded->catalogue = *table;
    loaded->catalogue.messages = messages.empty() ? &kNoMessages : messages.data();
    loaded->catalogue.count = messages.size();
    shown().loaded[code] = std::move(loaded);
    // Only after the entry is in the map, or show() would still find the language waiting.
    if (shown().asked == code) show(code);
    return "";
}

void fileFailed(const std::string& code) {
    // A failure that arrives after the player has moved on to another language is ignored.
    if (shown().asked == code) shown().failed = code;
}

int generation() { return shown().generation; }

// The chosen language stays set underneath and is back when this is turned off.
void showPseudo(bool on) {
    if (on != shown().pseudo) ++shown().generation;
    shown().pseudo = on;
}

bool pseudo() { return shown().pseudo; }

// "Good day" has 8 characters and grows by 4: two marks and two tildes, giving "«Good~ day~»".
std::string pseudoText(const std::string& english) {
    // The text grows by 40% of its characters, the marks among them, the rest as "~" after its
    // words in proportion to them; the places a value goes in (%d, %s, {1}) stay as they are.
    struct Piece {
        std::string text;
        std::size_t letters = 0;
        bool word = false;
    };
    std::vector<Piece> pieces;
    std::size_t letters = 0, characters = 0;
    for (std::size_t at = 0; at < english.size();) {
        const std::size_t start = at;
        const char32_t c = nextCodePoint(english, at);
        const bool place = c == '%' || c == '{';
        if (place) {
            // "%" takes the one byte after it, "{" runs to its "}" or, unclosed, to the end of the
            // text. The min() keeps a "%" at the very end from stepping past it.
            const std::size_t close = c == '%' ? start + 2 : english.find('}', start);
            at = std::min(english.size(), close == std::string::npos ? english.size()
                                          : c == '%'                 ? close
                                                                     : close + 1);
        }
        const bool space = c == ' ' || c == '\n';
        // A new piece starts where words and white space change over; a place counts as part of a
        // word.
        if (pieces.empty() || pieces.back().word == space) pieces.push_back({"", 0, !space});
        pieces.back().text.append(english, start, at - start);
        // A place counts as one character towards the growth but has no letters, so "%d" alone
        // draws no tildes.
        ++characters;
        if (!place && !space) {
            ++pieces.back().letters;
            ++letters;
        }
    }
    // Two fifths, rounded up: 6 characters grow by 3.
    const std::size_t growth = (characters * 2 + 4) / 5;
    const std::size_t tildes = growth > 2 ? growth - 2 : 0;
    std::string out = "\u00ab";
    std::size_t seen = 0, placed = 0;
    for (const Piece& p : pieces) {
        out += p.text;
        if (!p.word || letters == 0) continue;
        seen += p.letters;
        // The running total is rounded, not each word's share, so the last word brings it to
        // exactly `tildes`. For "Good day": (2*4 + 3) / 7 = 1 after "Good", (2*7 + 3) / 7 = 2
        // after "day".
        const std::size_t due = (tildes * seen + letters / 2) / letters;
        out.append(due - placed, '~');
        placed = due;
    }
    return out + "\u00bb";
}

// Names the language on screen, not one still waiting for its file.
const char* currentName() {
    for (const Choice& c : choices())
        if (shown().code == c.code) return c.name;
    return "English";
}

}  // namespace Language
