// Every message of every language laid out where it shows, with the font the game draws: the
// help screens' and the notice card's texts fit their places whole, the menu's words stay on
// the screen, on their plates and clear of each other at the smallest and the widest screen,
// the lines over the play screen fit its width; and English lays out exactly as it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../ScreenTable.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Camera.h"
#include "engine/CatalogueTable.h"
#include "engine/CodePoints.h"
#include "engine/Log.h"
#include "engine/TextLabel.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/art/PanelArt.h"
#include "game/art/TextFit.h"
#include "game/store/StoredKeys.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/FontAtlas.h"

namespace {

class QuietLog : public Log {
public:
    void info(const std::string&) override {}
    void warning(const std::string&) override {}
    void error(const std::string& line) override { ADD_FAILURE() << line; }
};

const FontAtlas& gameFont() {
    static const FontAtlas& font = []() -> const FontAtlas& {
        static FontAtlas f;
        QuietLog log;
        f.build(kEmbeddedFont, kEmbeddedFontSize, log);
        return f;
    }();
    return font;
}

// Where each message is drawn; a message missing here fails the coverage test below, so a new
// text gets its place checked.
// The page's own words are laid out by the browser, which wraps them.
// CardTitle, CardLine and CardButton are on the solved card and the code entry; Pill is the
// small button under the menu; Editor is the level editor and its list of saved levels; Spoken is
// read out by the page's screen reader, never drawn.
enum class Where {
    Image,
    MenuLabel,
    PlayLine,
    Corner,
    Page,
    AdCard,
    CardTitle,
    CardLine,
    CardButton,
    Pill,
    Editor,
    Spoken,
    Screen,  // a screen on the stack, its words fitted by its layout (layout_test checks them)
};
struct Message {
    const char* english;
    Where where;
    TextPlace place = TextPlace::HelpHint;  // for images
    // The longest values a player sees put in for its %d and %s, in turn.
    std::vector<long> numbers = {9999};
    std::vector<std::string> texts = {};
};
// A full level's code, the longest a card or notice shows.
constexpr const char* kLongCode = "BSr1SsPSq1GJaJaRFCgQf";
// A made level's name as long as the renaming keys let it be.
constexpr const char* kLongName = "my own level with the longest name ever";
const Message kMessages[] = {
    {"Press on a dot and drag along its row or column to the next dot.", Where::Image,
     TextPlace::HelpCaption},
    {"Stripes mix where they cross and the mix flows on, so order matters.", Where::Image,
     TextPlace::HelpCaption},
    {"A stripe stays only if the colour arriving matches the far dot.", Where::Image,
     TextPlace::HelpCaptionAboveControls},
    {"Tap to continue", Where::Image, TextPlace::HelpHint},
    {"Undo", Where::Image, TextPlace::HelpControl},
    {"Restart", Where::Image, TextPlace::HelpControl},
    {"Hint", Where::Image, TextPlace::HelpControl},
    {"Tap or press a key to continue", Where::Image, TextPlace::NoticeHint},
    {"The progress file is read-only, so progress made now is not kept.", Where::Image,
     TextPlace::NoticeText},
    {"This browser keeps its storage from the game: progress made now lasts only while this "
     "page is open.",
     Where::Image, TextPlace::NoticeText},
    {"The browser's storage is full: progress made now lasts only while this page is open, "
     "until there is room again.",
     Where::Image, TextPlace::NoticeText},
    {"The browser refused to store progress: what you do now lasts only while this page is "
     "open.",
     Where::Image, TextPlace::NoticeText},
    {"Puzzle of the day", Where::MenuLabel},
    {"Endless", Where::MenuLabel},
    {"%d / %d solved", Where::MenuLabel},
    {"streak %d day", Where::MenuLabel},
    {"easy", Where::MenuLabel},
    {"fair", Where::MenuLabel},
    {"medium", Where::MenuLabel},
    {"hard", Where::MenuLabel},
    {"expert", Where::MenuLabel},
    {"needs more red", Where::PlayLine},
    {"needs more yellow", Where::PlayLine},
    {"needs more blue", Where::PlayLine},
    {"too much red", Where::PlayLine},
    {"too much yellow", Where::PlayLine},
    {"too much blue", Where::PlayLine},
    {"day %d", Where::PlayLine},
    {"level %d", Where::Corner},
    {"Advertisement", Where::AdCard},
    {"This card stands in for a video ad.", Where::AdCard},
    {"Nothing is fetched and nothing is sent.", Where::AdCard},
    {"Click to continue (%d)", Where::AdCard},
    {"Copy progress", Where::Page},
    {"Paste progress", Where::Page},
    {"Install", Where::Page},
    {"Progress copied.", Where::Page},
    {"Progress pasted.", Where::Page},
    {"Your progress code: copy it and paste it on another device.", Where::Page},
    {"Paste a progress code:", Where::Page},
    {"The game stopped with an error. Reload the page to play again.", Where::Page},
    {"The game's graphics were lost: it waits for the browser to give them back.", Where::Page},
    {"The graphics came back but the game cannot draw on them. Reload the page to play on.",
     Where::Page},
    {"Solved!", Where::CardTitle},
    {"Enter a level code", Where::CardTitle},
    {"Puzzle of %s", Where::CardLine, TextPlace::HelpHint, {}, {"May 31"}},
    {"Endless %d x %d, %s: %d solved",
     Where::CardLine,
     TextPlace::HelpHint,
     {12, 12, 9999},
     {"expert"}},
    {"Time %s   Mistakes %d   Hints %d",
     Where::CardLine,
     TextPlace::HelpHint,
     {99, 99},
     {"1:00:00"}},
    {"Streak %d, best %d", Where::CardLine, TextPlace::HelpHint, {9999, 9999}},
    {"Level code %s", Where::CardLine, TextPlace::HelpHint, {}, {kLongCode}},
    {"Enter opens the level, Esc goes back", Where::CardLine},
    {"Share", Where::CardButton},
    {"Next", Where::CardButton},
    {"Open", Where::CardButton},
    {"Cancel", Where::CardButton},
    {"Enter a code", Where::Pill},
    {"The level code %s is copied: paste it to share the level.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode}},
    {"The link to level %s is copied: paste it to share the level.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode}},
    {"The level code %s could not be copied.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode}},
    {"Sound on or off", Where::Spoken},
    {"Paint marks on or off", Where::Spoken},
    {"Endless puzzles", Where::Spoken},
    {"Endless puzzle size", Where::Spoken},
    {"Endless puzzle difficulty", Where::Spoken},
    {"Stripe laid.", Where::Spoken},
    {"Level solved!", Where::Spoken},
    {"Level menu.", Where::Spoken},
    {"Let go before a dot: no stripe laid.", Where::Spoken},
    {"Refused: that paint does not match the dot.", Where::Spoken},
    {"Board cleared.", Where::Spoken},
    {"Pick two dots of the board.", Where::Spoken},
    {"Pick a second dot, not the same one.", Where::Spoken},
    {"Those dots are not in one row or column.", Where::Spoken},
    {"Another dot lies between those two.", Where::Spoken},
    {"A gap in the board lies between those two.", Where::Spoken},
    {"Wait until the board takes a stripe.", Where::Spoken},
    {"Level {1}", Where::Spoken},
    {"Redone. {1}", Where::Spoken},
    {"Stripe taken back. {1}", Where::Spoken},
    {"Stripes laid: {1} of {2}.", Where::Spoken},
    {"Stripes laid: {1}.", Where::Spoken},
    {"Undone. {1}", Where::Spoken},
    {"Make a level", Where::Editor},
    {"My levels", Where::Editor},
    {"My levels: none saved yet", Where::Editor},
    {"Drag from a dot to draw the solution's first stripe", Where::Editor},
    {"Test play", Where::Editor},
    {"Save", Where::Editor},
    {"rows %d", Where::Editor, TextPlace::HelpHint, {12}},
    {"columns %d", Where::Editor, TextPlace::HelpHint, {12}},
    {"Play", Where::Editor},
    {"Rename", Where::Editor},
    {"Done", Where::Editor},
    {"Delete", Where::Editor},
    {"Statistics", Where::Screen},
    {"Levels solved: %d / %d", Where::Screen, TextPlace::HelpHint, {9999, 9999}},
    {"Puzzle of the day: streak %d, best %d", Where::Screen, TextPlace::HelpHint, {9999, 9999}},
    {"Time played: %d h %d min", Where::Screen, TextPlace::HelpHint, {9999, 59}},
    {"Endless levels, solved / skipped", Where::Screen},
    {"Renamed to \"%s\"", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"Deleted \"%s\"", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"\"%s\" is back", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"\"%s\" was deleted in another window", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"Kept \"%s\": another window changed it", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"A name has 1 to 40 letters", Where::Editor},
    {"My levels is full: delete a level to save another", Where::Editor},
    {"My levels is full (%d levels): delete one there to save a new one",
     Where::Editor,
     TextPlace::HelpHint,
     {50}},
    {"Paint marks: the three bars on a dot show its paint. Left, solid: red. Middle, outlined: "
     "yellow. Right, in rungs: blue. The taller the bar, the more of that paint.",
     Where::Image, TextPlace::NoticeText},
    {"The level code %s cannot be played: %s.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode, "the code has a letter no code uses"}},
};

// The message as shown, its values put in.
std::string filled(const Message& m) {
    std::string text = tr(m.english);
    for (long n : m.numbers) text = withNumbers(text, {n});
    for (const std::string& t : m.texts) text = withTexts(text, {tr(t.c_str())});
    return text;
}
int settingOf(const std::string& code) {
    const auto& all = Language::choices();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (code == all[i].code) return static_cast<int>(i) + 1;
    return 0;
}

// The smallest screen of the table and the widest.
std::vector<TableScreen> extremeScreens() {
    TableScreen smallest = kScreenTable[0], widest = kScreenTable[0];
    for (const TableScreen& t : kScreenTable) {
        if (t.width * t.height < smallest.width * smallest.height) smallest = t;
        if (t.width * widest.height > widest.width * t.height) widest = t;
    }
    return {smallest, widest};
}

class TranslationFit : public ::testing::Test {
protected:
    void TearDown() override {
        Language::setSystem("en");
        Language::applySetting(0);
    }
};

TEST_F(TranslationFit, EveryMessageHasAPlaceInThisTest) {
    std::set<std::string> placed;
    for (const Message& m : kMessages) placed.insert(m.english);
    ASSERT_GT(kCatalogueCount, 0u);
    for (std::size_t c = 0; c < kCatalogueCount; ++c)
        for (std::size_t i = 0; i < kCatalogues[c].count; ++i)
            EXPECT_TRUE(placed.count(kCatalogues[c].messages[i].id))
                << "\"" << kCatalogues[c].messages[i].id << "\" (" << kCatalogues[c].code
                << ") is drawn somewhere this test does not look";
}

TEST_F(TranslationFit, TheImagesTextsFitWholeInEveryLanguageAndEnglishAsBefore) {
    const FontAtlas& font = gameFont();
    ASSERT_TRUE(font.ready());
    for (const Language::Choice& language : Language::choices()) {
        SCOPED_TRACE(language.code);
        Language::applySetting(settingOf(language.code));
        for (const Message& m : kMessages) {
            if (m.where != Where::Image) continue;
            std::string text = filled(m);
            if (m.place == TextPlace::HelpControl) text += " Z";  // its key beside it
            const TextFit fit = fitText(font, m.place, text);
            EXPECT_TRUE(fit.fits) << text << " at " << fit.lineHeight;
        }
    }
    // English as it was drawn before its places were fitted: the captions at 56 pixels, the
    // buttons' names and the hints at their one size, the notices as the card chose.
    Language::applySetting(settingOf("en"));
    for (const Message& m : kMessages) {
        if (m.where != Where::Image || m.place == TextPlace::NoticeText) continue;
        std::string text = m.english;
        if (m.place == TextPlace::HelpControl) text += " Z";
        const float first =
            m.place == TextPlace::HelpCaption || m.place == TextPlace::HelpCaptionAboveControls
                ? 56.0f
            : m.place == TextPlace::NoticeHint ? 36.0f
                                               : 38.0f;
        EXPECT_EQ(fitText(font, m.place, text).lineHeight, first) << text;
    }
}

// Every letter a translation uses has its own glyph: none falls back to "?".
TEST_F(TranslationFit, EveryLetterOfEveryTranslationIsInTheFont) {
    const FontAtlas& font = gameFont();
    const FontAtlas::Glyph& fallback = font.atlasGlyph('?', false);
    for (std::size_t c = 0; c < kCatalogueCount; ++c)
        for (std::size_t i = 0; i < kCatalogues[c].count; ++i)
            for (std::size_t f = 0; f < kCatalogues[c].messages[i].formCount; ++f) {
                const std::string text = kCatalogues[c].messages[i].forms[f];
                for (std::size_t at = 0; at < text.size();) {
                    const char32_t ch = nextCodePoint(text, at);
                    if (ch == '?') continue;
                    EXPECT_NE(&font.atlasGlyph(ch, false), &fallback)
                        << kCatalogues[c].code << ": U+" << std::hex << static_cast<unsigned>(ch)
                        << " in " << text;
                }
            }
}

// The cards are drawn at one size on a 1024 x 640 image, two buttons along its foot and the
// pill 288 x 96, so only the words' widths there matter.
TEST_F(TranslationFit, TheCardsAndPillsWordsFitTheirPlacesInEveryLanguage) {
    const FontAtlas& font = gameFont();
    struct Fit {
        Where where;
        float lineHeight, width;
    };
    const Rect button = panelButtonBox(0, 2);
    const Fit fits[] = {
        {Where::CardTitle, 64, kPanelWidth - 2 * 60.0f},
        {Where::CardLine, 46, kPanelWidth - 2 * 60.0f},
        {Where::CardButton, 48, button.width - 24},
        {Where::Pill, 34, kPillWidth - 24.0f},
    };
    for (const Language::Choice& language : Language::choices()) {
        SCOPED_TRACE(language.code);
        Language::applySetting(settingOf(language.code));
        for (const Message& m : kMessages)
            for (const Fit& f : fits)
                if (m.where == f.where) {
                    const std::string text = filled(m);
                    EXPECT_LE(font.textWidth(text, f.lineHeight), f.width) << text;
                }
    }
}

// The editor's words are made smaller where wider than their room (at a tall screen's layout,
// which a short screen scales as a whole); they stay at least 0.6 of their size. A room of 0
// is the English words' own width: a plate sized to fit them.
TEST_F(TranslationFit, TheEditorsWordsStayReadableInTheirRoomsInEveryLanguage) {
    const FontAtlas& font = gameFont();
    struct Room {
        const char* english;
        float size, width;
    };
    const float third = (Hud::kGuiWidth - 2 * 20 - 2 * 10) / 3;  // the action and list buttons
    const Room rooms[] = {
        {"Make a level", 30, 0},
        {"My levels", 30, 0},
        {"My levels: none saved yet", 30, 600},
        {"Drag from a dot to draw the solution's first stripe", 26, Hud::kGuiWidth - 40},
        {"Test play", 30, third},
        {"Save", 30, third},
        {"rows %d", 30, (Hud::kGuiWidth - 40 - 10) / 2 - 2 * 80},
        {"columns %d", 30, (Hud::kGuiWidth - 40 - 10) / 2 - 2 * 80},
        {"Play", 30, third},
        {"Rename", 30, third},
        {"Done", 30, third},
        {"Delete", 30, third},
        // What the list and the editor say, on the line at the foot of the screen.
        {"Renamed to \"%s\"", 26, Hud::kGuiWidth - 40},
        {"Deleted \"%s\"", 26, Hud::kGuiWidth - 40},
        {"\"%s\" is back", 26, Hud::kGuiWidth - 40},
        {"\"%s\" was deleted in another window", 26, Hud::kGuiWidth - 40},
        {"Kept \"%s\": another window changed it", 26, Hud::kGuiWidth - 40},
        {"A name has 1 to 40 letters", 26, Hud::kGuiWidth - 40},
        {"My levels is full: delete a level to save another", 26, Hud::kGuiWidth - 40},
        {"My levels is full (%d levels): delete one there to save a new one", 26,
         Hud::kGuiWidth - 40},
    };
    for (const Message& m : kMessages) {
        if (m.where != Where::Editor) continue;
        const Room* room = nullptr;
        for (const Room& r : rooms)
            if (std::string(r.english) == m.english) room = &r;
        ASSERT_TRUE(room) << m.english << " has no room in this test";
        Language::applySetting(settingOf("en"));
        const float english = font.textWidth(filled(m), room->size);
        const float width = room->width > 0 ? room->width : english;
        EXPECT_LE(english, width) << m.english;
        for (const Language::Choice& language : Language::choices()) {
            Language::applySetting(settingOf(language.code));
            const std::string text = filled(m);
            EXPECT_GE(width / font.textWidth(text, room->size), 0.6f)
                << language.code << ": " << text;
        }
    }
}

struct Box {
    float left, bottom, right, top;
    std::string what;
};

bool overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) + 1e-4f &&
           std::min(a.top, b.top) > std::max(a.bottom, b.bottom) + 1e-4f;
}

TEST_F(TranslationFit, TheMenusWordsStayWholeOnScreenAndApartInEveryLanguage) {
    const FontAtlas& font = gameFont();
    for (const TableScreen& t : extremeScreens()) {
        for (const Language::Choice& language : Language::choices()) {
            SCOPED_TRACE(t.name() + " " + language.code);
            HeadlessGame g;
            g.screen = t.screen();
            // The longest numbers the lines can show.
            g.prefs->set(StoredKeys::kLanguage, settingOf(language.code));
            g.prefs->set(StoredKeys::kDailyStreak, 1000);
            g.prefs->set(StoredKeys::kEndlessDifficulty, 5);
            g.create();
            for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
            ASSERT_EQ(g.game().flow.gameState, States::MENU);
            const Camera& camera = *g.game().rig.cam();
            std::vector<Box> boxes;
            for (const auto& object : g.scene().objects()) {
                const TextLabel* label = object->getComponent<TextLabel>();
                if (!label || !object->activeInHierarchy() || label->text.empty()) continue;
                float size = label->characterSize;
                float width = font.textWidth(label->text, size, label->hAsPadlock);
                if (label->maxWidth > 0 && width > label->maxWidth) {
                    size *= label->maxWidth / width;
                    width = label->maxWidth;
                }
                const std::string what = object->name() + " \"" + label->text + "\"";
                if (language.code == std::string("en")) {
                    EXPECT_EQ(size, label->characterSize) << what << " is drawn smaller";
                }
                EXPECT_GE(size, 0.6f * label->characterSize) << what << " is too small to read";
                const Vec3 at = object->position() + label->anchorOffset;
                boxes.push_back(
                    {at.x - width / 2, at.y - size / 2, at.x + width / 2, at.y + size / 2, what});
            }
            ASSERT_GE(boxes.size(), 8u);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Box& b = boxes[i];
                // Words above the first row show whole (the discs below scroll).
                if (b.bottom > camera.position().y) {
                    const Vec3 lo = camera.worldToScreenPoint({b.left, b.bottom, 0});
                    const Vec3 hi = camera.worldToScreenPoint({b.right, b.top, 0});
                    EXPECT_TRUE(lo.x >= 0 && hi.x <= static_cast<float>(t.width) &&
                                hi.y <= static_cast<float>(t.height))
                        << b.what << " runs off the screen";
                }
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(overlap(b, boxes[j])) << b.what << " over " << boxes[j].what;
            }
        }
    }
}

TEST_F(TranslationFit, TheLinesOverThePlayScreenFitItsWidth) {
    const FontAtlas& font = gameFont();
    for (const TableScreen& t : extremeScreens()) {
        HeadlessGame g;
        g.screen = t.screen();
        g.create();
        ASSERT_TRUE(g.game().hud.guiskin);
        const float fontSize = g.game().hud.guiskin->labelFontSize;
        for (const Language::Choice& language : Language::choices()) {
            SCOPED_TRACE(t.name() + " " + language.code);
            Language::applySetting(settingOf(language.code));
            for (const Message& m : kMessages) {
                const std::string text = withNumbers(tr(m.english), {9999});
                if (m.where == Where::PlayLine) {
                    // Drawn across the GUI's width, made smaller when wider.
                    const float width = font.textWidth(text, fontSize);
                    EXPECT_GE(Hud::kGuiWidth / width, 0.5f) << text;
                    if (language.code == std::string("en")) {
                        EXPECT_LE(width, Hud::kGuiWidth) << text;
                    }
                } else if (m.where == Where::AdCard) {
                    // The card's lines are a share of its side high (the title twice that), and
                    // made smaller where wider than 0.9 of it: the card is the same on every
                    // screen, so only this share matters.
                    const float line = std::string(m.english) == "Advertisement" ? 0.09f : 0.05f;
                    const float width = font.textWidth(text, line);
                    EXPECT_GE(0.9f / width, 0.6f) << text;
                    if (language.code == std::string("en")) {
                        EXPECT_LE(width, 0.9f) << text;
                    }
                } else if (m.where == Where::Corner) {
                    // The corner's box is 0.7 of its line wide for each byte of the text.
                    EXPECT_LE(font.textWidth(text, 1), 0.7f * static_cast<float>(text.size()))
                        << text;
                    const float width = font.textWidth(text, fontSize);
                    EXPECT_GE(Hud::kGuiWidth / width, 0.5f) << text;
                }
            }
        }
    }
}

}  // namespace
