// The player's language: looking texts up with their plural forms, the system's locale names,
// the stored setting, and the menu's language plate switching at once and for the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "engine/CatalogueTable.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/store/ProgressCode.h"
#include "game/store/StoredKeys.h"
#include "rules/Levels.h"

namespace {

// Turns a language code into the number the stored setting uses: its place in choices() counted
// from 1, so "de", second in the list, gives 2. An unlisted code gives 0, the setting that leaves
// the choice to the system.
int settingOf(const std::string& code) {
    const auto& all = Language::choices();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (code == all[i].code) return static_cast<int>(i) + 1;
    return 0;
}

// Each test starts and ends in English with an English system, as a fresh program does.
class Translation : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // The current language is shared by the whole program, so one test's choice would reach the
    // next. The system language is set first, because setting 0 then follows it.
    static void reset() {
        Language::setSystem("en");
        Language::applySetting(0);
    }
};

// The codes po/LINGUAS names, in its order.
std::vector<std::string> listedLanguages() {
    // The path comes in as a macro at build time. If the file cannot be opened, the loop reads
    // nothing and the list stays empty, which the size check in the first test then reports.
    std::ifstream in(STRIPEMIX_LINGUAS);
    std::vector<std::string> codes;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') codes.push_back(line);
    return codes;
}

TEST_F(Translation, EveryListedLanguageIsOfferedInTheListsOrderWithItsOwnName) {
    // English goes in front by hand: choices() must start with it and then follow the file's
    // order.
    std::vector<std::string> codes{"en"};
    for (const std::string& code : listedLanguages()) codes.push_back(code);
    // An ASSERT, since the loop below indexes choices() by the positions of codes and must not run
    // past its end.
    ASSERT_EQ(Language::choices().size(), codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(Language::choices()[i].code, codes[i]);
    Language::applySetting(settingOf("tr"));
    EXPECT_STREQ(Language::currentName(), "Türkçe");
}

TEST_F(Translation, StoredSettingsKeepTheirLanguages) {
    // Settings and progress codes already out there hold these numbers: the list may only grow
    // at its end.
    const char* const stored[] = {"en", "de", "fr", "es", "pt_BR", "it", "nl", "pl", "tr", "ru"};
    // Settings count from 1 and the array from 0, so setting 9 is compared with stored[8], "tr".
    for (int setting = 1; setting <= 10; ++setting) {
        Language::applySetting(setting);
        EXPECT_EQ(Language::current(), stored[setting - 1]) << setting;
    }
}

TEST_F(Translation, EachCatalogueIsSortedSoEveryMessageIsFound) {
    for (std::size_t c = 0; c < kCatalogueCount; ++c) {
        const Catalogue& cat = kCatalogues[c];
        SCOPED_TRACE(cat.code);
        // An empty or nearly empty catalogue would let the loop below pass with nothing checked.
        ASSERT_GT(cat.count, 20u);
        Language::applySetting(settingOf(cat.code));
        for (std::size_t i = 0; i < cat.count; ++i) {
            if (i > 0) {
                // Strictly less, so a repeated id fails as well as a misplaced one. One side is
                // made a std::string so that the texts are compared and not their addresses.
                EXPECT_LT(std::string(cat.messages[i - 1].id), cat.messages[i].id);
            }
            EXPECT_EQ(tr(cat.messages[i].id), cat.messages[i].forms[0]) << cat.messages[i].id;
        }
    }
}

TEST_F(Translation, EnglishAndUnknownTextsComeBackAsTheyAre) {
    const char* text = "Puzzle of the day";
    // Both sides are char pointers here, so EXPECT_EQ compares addresses: an untranslated text
    // must come back as the very pointer that was passed in. The German line below needs
    // EXPECT_STREQ to compare contents.
    EXPECT_EQ(tr(text), text);
    EXPECT_EQ(trn("streak %d day", "streak %d days", 1), "streak 1 day");
    EXPECT_EQ(trn("streak %d day", "streak %d days", 0), "streak 0 days");
    Language::applySetting(settingOf("de"));
    EXPECT_STREQ(tr(text), "Rätsel des Tages");
    const char* unknown = "a text no catalogue has";
    EXPECT_EQ(tr(unknown), unknown);
    // With German still chosen, a pair no catalogue has falls back to the English rule: 3 takes
    // the second text, and the number is still filled in.
    EXPECT_EQ(trn("one %d", "many %d", 3), "many 3");
}

TEST_F(Translation, CountsTakeTheLanguagesPluralForms) {
    struct Case {
        const char* code;
        long n;
        const char* expected;
    };
    // The numbers sit where the rules change. French and Brazilian Portuguese count 0 as singular.
    // Russian and Ukrainian go by the last digits: 21 reads like 1 and 22 like 2, but 11 and 112
    // take the form for many. Turkish keeps the noun unchanged after a number.
    const Case cases[] = {
        {"de", 1, "Serie: 1 Tag"},      {"de", 0, "Serie: 0 Tage"},
        {"fr", 0, "série de 0 jour"},   {"fr", 1, "série de 1 jour"},
        {"fr", 2, "série de 2 jours"},  {"pt_BR", 0, "sequência de 0 dia"},
        {"ru", 1, "серия: 1 день"},     {"ru", 3, "серия: 3 дня"},
        {"ru", 5, "серия: 5 дней"},     {"ru", 11, "серия: 11 дней"},
        {"ru", 21, "серия: 21 день"},   {"ru", 22, "серия: 22 дня"},
        {"ru", 112, "серия: 112 дней"}, {"pl", 1, "seria: 1 dzień"},
        {"pl", 2, "seria: 2 dni"},      {"pl", 12, "seria: 12 dni"},
        {"pl", 22, "seria: 22 dni"},    {"tr", 3, "seri: 3 gün"},
        {"uk", 1, "серія: 1 день"},     {"uk", 4, "серія: 4 дні"},
        {"uk", 11, "серія: 11 днів"},   {"uk", 21, "серія: 21 день"},
        {"uk", 25, "серія: 25 днів"},
    };
    for (const Case& c : cases) {
        Language::applySetting(settingOf(c.code));
        EXPECT_EQ(trn("streak %d day", "streak %d days", c.n), c.expected) << c.code << " " << c.n;
    }
}

TEST_F(Translation, NumbersFillTheirPlacesInTurn) {
    EXPECT_EQ(withNumbers("%d / %d solved", {3, 90}), "3 / 90 solved");
    // Only "%d" is a place to fill, so the lone percent sign after 100 stays. In the next line the
    // numbers run out first, and the second place is left as written.
    EXPECT_EQ(withNumbers("100% of %d", {7}), "100% of 7");
    EXPECT_EQ(withNumbers("%d and %d", {1}), "1 and %d");
}

TEST_F(Translation, TextsFillTheirPlacesInTurnAfterTheNumbers) {
    // The numbers go in first and step over "%s", which is left for the texts. Here 2 and 1 fill
    // the two "%d", then "2:05" fills the place in front of them.
    EXPECT_EQ(withTexts(withNumbers("Time %s   Mistakes %d   Hints %d", {2, 1}), {"2:05"}),
              "Time 2:05   Mistakes 2   Hints 1");
    EXPECT_EQ(withTexts("%s cannot be played: %s.", {"1NB4", "too short"}),
              "1NB4 cannot be played: too short.");
    EXPECT_EQ(withTexts("%s and %s", {"100%s"}), "100%s and %s") << "a text put in stays as it is";
    // A doubled percent sign is no escape: the first stays as text and the second, with its s, is
    // the place filled by "x".
    EXPECT_EQ(withTexts("%d%%s", {"x"}), "%d%x");
}

TEST_F(Translation, TheSystemsLocaleNamesALanguageTheGameHas) {
    struct Case {
        std::vector<std::string> locales;  // LC_ALL, LC_MESSAGES, LANG; or the browser's list
        const char* expected;
    };
    // Empty entries are passed over, and so is a language the game lacks: "sv-SE" leads on to
    // "tr-TR". The C locale instead ends the search in English, though a German entry follows it.
    const Case cases[] = {
        {{"", "", "de_DE.UTF-8"}, "de"},
        {{"", "ru_RU.UTF-8", "de_DE.UTF-8"}, "ru"},  // LC_MESSAGES before LANG
        {{"fr_CA.UTF-8@euro", "ru_RU", ""}, "fr"},   // LC_ALL first
        {{"pt_PT.UTF-8"}, "pt_BR"},                  // Portuguese reads the Brazilian text
        {{"pt-BR"}, "pt_BR"},
        {{"nl-be"}, "nl"},
        {{"sv-SE", "tr-TR", "en"}, "tr"},  // the first the game has
        {{"sv_SE.UTF-8"}, "en"},
        {{"ja_JP.UTF-8"}, "ja"},
        {{"ko-KR"}, "ko"},
        {{"uk_UA.UTF-8"}, "uk"},
        {{"zh_CN.UTF-8"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},  // the simplified characters, as on the mainland
        {{"zh"}, "zh_CN"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"zh-TW", "ja"}, "ja"},  // the traditional characters: the game has none
        {{"zh_HK.UTF-8"}, "en"},
        {{"zh-Hant"}, "en"},
        {{"C.UTF-8", "", "de_DE.UTF-8"}, "en"},  // the C locale names no language
        {{"", "", ""}, "en"},
        {{"de\nru"}, "en"},  // not a locale name
    };
    for (const Case& c : cases)
        EXPECT_EQ(Language::fromLocales(c.locales), c.expected) << c.locales.front();
}

TEST_F(Translation, TheStoredSettingChoosesOverTheSystem) {
    Language::setSystem("ru");
    Language::applySetting(0);
    EXPECT_EQ(Language::current(), "ru");
    Language::applySetting(settingOf("en"));
    EXPECT_EQ(Language::current(), "en");
    Language::applySetting(99);  // of a later version: the system's
    EXPECT_EQ(Language::current(), "ru");
    // The highest valid setting is the number of choices. From there the next is 1 and not 0, so
    // stepping through the languages never lands on the system's own.
    Language::applySetting(static_cast<int>(Language::choices().size()));
    EXPECT_EQ(Language::nextSetting(), 1);  // after the last comes English again
}

// The progress code's check: CRC-32 of the text, eight hex digits.
std::string crc32Hex(const std::string& text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", ~crc);
    return hex;
}

// Runs frames until the menu is reached, 600 at the most, so a game that never gets there fails
// the check below and does not hang the test.
void openMenu(HeadlessGame& g) {
    g.create();
    for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
    ASSERT_EQ(g.game().flow.gameState, States::MENU);
}

// Presses and releases in separate frames, so the game sees the finger down before it sees it
// lifted. The named button must be on the screen, because its point is dereferenced directly.
void tap(HeadlessGame& g, const std::string& name) {
    const Vec3 p = *buttonScreenPoint(g.game(), g.screen, name);
    g.input.pointerDown(p.x, p.y);
    g.frame();
    g.input.pointerUp();
    g.frame();
}

TEST_F(Translation, TheLanguagePlateSwitchesAtOnceAndTheChoiceOutlivesARestart) {
    auto path = std::string(::testing::TempDir()) + "stripemix_language_prefs";
    std::remove(path.c_str());
    {
        // The inner scope ends the first game before a second one opens the same preferences path,
        // as a restart would.
        HeadlessGame g(path);
        g.screen = {540, 960};
        openMenu(g);
        EXPECT_EQ(g.game().entries.languageLine(), "English");
        tap(g, "language");
        EXPECT_EQ(Language::current(), "de");
        EXPECT_EQ(g.game().entries.languageLine(), "Deutsch");
        EXPECT_EQ(g.game().entries.progressLine(),
                  "0 / " + std::to_string(Levels::levelCount()) + " gelöst");
        EXPECT_EQ(g.prefs->get(StoredKeys::kLanguage), settingOf("de"));
        tap(g, "language");
        EXPECT_EQ(Language::current(), "fr");
    }
    // Back to English in memory, so the French found below can only come from the stored
    // preferences.
    reset();
    HeadlessGame again(path);
    again.screen = {540, 960};
    openMenu(again);
    EXPECT_EQ(Language::current(), "fr");
    EXPECT_EQ(again.game().entries.streakLine(), "série de 0 jour");
    std::remove(path.c_str());
}

TEST_F(Translation, TheChoiceTravelsInTheProgressCode) {
    MemoryPrefs from;
    from.set(StoredKeys::kLanguage, settingOf("pl"));
    const std::string code = ProgressCode::make(from, Levels::levelCount());
    // "pl" is the eighth choice, hence the 8.
    EXPECT_NE(code.find("language=8"), std::string::npos) << code;
    MemoryPrefs to;
    EXPECT_EQ(ProgressCode::apply(to, code, Levels::levelCount()), "");
    EXPECT_EQ(to.get(StoredKeys::kLanguage), settingOf("pl"));
    // A language number this game does not have is refused.
    const std::string past = std::to_string(Language::choices().size() + 1);
    // The body gets a correct check sum below, so the refusal must come from the number's range
    // and not from a damaged code.
    const std::string body = "SMX1.0.language=" + past;
    const ProgressCode::Reading bad =
        ProgressCode::read(body + "." + crc32Hex(body), Levels::levelCount());
    EXPECT_NE(bad.error.find("language=" + past + " is outside 0 to " +
                             std::to_string(Language::choices().size())),
              std::string::npos)
        << bad.error;
}

}  // namespace
