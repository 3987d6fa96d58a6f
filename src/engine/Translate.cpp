// Looking texts up in the built-in catalogues, and which language is shown.
#include "engine/Translate.h"

#include <cstring>

#include "engine/CatalogueTable.h"

namespace {

struct Shown {
    std::string system = "en";
    std::string code = "en";
    const Catalogue* catalogue = nullptr;  // null for English
    int generation = 0;
};

Shown& shown() {
    static Shown s;
    return s;
}

const Catalogue* catalogueOf(const std::string& code) {
    for (std::size_t i = 0; i < kCatalogueCount; ++i)
        if (code == kCatalogues[i].code) return &kCatalogues[i];
    return nullptr;
}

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

void show(const std::string& code) {
    if (code != shown().code) ++shown().generation;
    shown().code = code;
    shown().catalogue = catalogueOf(code);
    if (!shown().catalogue) shown().code = "en";
}

}  // namespace

const char* tr(const char* english) {
    const CatalogueMessage* m = find(english);
    return m ? m->forms[0] : english;
}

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

std::string withNumbers(const std::string& pattern, std::initializer_list<long> numbers) {
    return withNumbers(pattern, std::vector<long>(numbers));
}

std::string withTexts(const std::string& pattern, std::initializer_list<std::string> texts) {
    return withTexts(pattern, std::vector<std::string>(texts));
}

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
    const int m = month >= 1 && month <= 12 ? month - 1 : 0;
    return withNumbers(tr(kDays[m]), {day});
}

std::string trn(const char* singular, const char* plural, long n) {
    const CatalogueMessage* m = find(singular);
    const char* form = n == 1 ? singular : plural;
    if (m) {
        const unsigned long count =
            n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
        const unsigned long index = shown().catalogue->plural(count);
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

std::string fromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro" -> language "de", region "DE"; "pt-BR" the same way.
    const std::size_t end = locale.find_first_of(".@");
    if (end != std::string_view::npos) locale = locale.substr(0, end);
    const std::size_t dash = locale.find_first_of("_-");
    std::string language(locale.substr(0, dash));
    std::string region = dash == std::string_view::npos ? "" : std::string(locale.substr(dash + 1));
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

void setSystem(const std::string& code) { shown().system = code.empty() ? "en" : code; }
const std::string& system() { return shown().system; }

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
        if (shown().code == all[i].code) at = i;
    return static_cast<int>((at + 1) % all.size()) + 1;
}

const std::string& current() { return shown().code; }

int generation() { return shown().generation; }

const char* currentName() {
    for (const Choice& c : choices())
        if (shown().code == c.code) return c.name;
    return "English";
}

}  // namespace Language
