// The solved card and the code entry: what they say, and which presses they take from the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ScreenTable.h"
#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "engine/TextLabel.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/maker/MyLevels.h"
#include "game/store/StoredKeys.h"
#include "game/ui/Notices.h"
#include "game/ui/ShareTexts.h"
#include "game/ui/SolvedCard.h"
#include "rules/generator/LevelCode.h"

namespace {

// Plays a headless game frame by frame and compares its card, code entry and menu labels with
// expected text. Screen size, stored settings and today's date are set before create(), then
// runUntil() steps the game to the state a test needs. Pointer, key and text input goes in through
// the session, and pointer steps are followed by a frame so that the game can act on them.
// SolvedResult values made by hand go either straight to SolvedCard::textFor() or to onSolved(),
// which shows the card without a level being played.
void runUntil(HeadlessGame& g, States state, int maxFrames = 600) {
    // Runs no frame if the state is already reached. The limit turns a state that does not come
    // into a failure instead of an endless loop.
    for (int i = 0; i < maxFrames && g.game().flow.gameState != state; ++i) g.frame();
    // A failed ASSERT returns from this helper only, so the calling test carries on with its next
    // line.
    ASSERT_EQ(g.game().flow.gameState, state) << "never reached " << stateName(state);
}

// Matches the whole text of a log event and ignores its level, so a changed space in the expected
// line already counts as missing.
bool logged(const HeadlessGame& g, const std::string& text) {
    for (const Event& e : g.recorder.ofKind("log"))
        if (e.text == text) return true;
    return false;
}

SolvedResult endlessResult() {
    SolvedResult r;
    r.code = "10Z7-9E7Q";
    // Seconds, mistakes and hints, in that order. 125.7 s is two minutes and 5.7 s, shown as 2:05
    // because the fraction is dropped.
    r.tally = {125.7, 2, 1};
    r.size = 4;
    r.difficulty = 1;
    r.solvedCount = 12;
    return r;
}

// A press at a point in GUI units, as the pointer gives it (pixels from the bottom left).
void pressAtGui(HeadlessGame& g, Vec2 gui) {
    const float s = g.game().hud.guiScale();
    // GUI y runs down from the top while the pointer's y runs up from the bottom, so it is scaled
    // and then flipped: at scale 2 on a screen 1920 high, GUI y 100 becomes 1920 - 200 = 1720.
    g.session().pointerDown(gui.x * s, static_cast<float>(g.screen.height) - gui.y * s);
    g.frame();
    g.session().pointerUp();
    g.frame();
}

}  // namespace

TEST(ShareTexts, ClockAndDayAsAPlayerReadsThem) {
    // Fractions are cut, not rounded: 3599.5 stays 59:59 and does not become an hour. Hours appear
    // once they are needed, 3723 being 3600 + 2 * 60 + 3. Negative and non-finite times fall back
    // to 0:00.
    const struct {
        double seconds;
        const char* shown;
    } clocks[] = {
        {0, "0:00"},
        {4.9, "0:04"},
        {65, "1:05"},
        {3599.5, "59:59"},
        {3723, "1:02:03"},
        {-3, "0:00"},
        {std::numeric_limits<double>::quiet_NaN(), "0:00"},
        {std::numeric_limits<double>::infinity(), "0:00"},
    };
    for (const auto& c : clocks) EXPECT_EQ(ShareTexts::clockText(c.seconds), c.shown) << c.seconds;
    EXPECT_EQ(ShareTexts::dayText({2024, 5, 17}), "May 17");
    EXPECT_EQ(ShareTexts::dayText({2025, 12, 31}), "Dec 31");
    // A value that holds its own name is put in once, not again and again.
    EXPECT_EQ(ShareTexts::fill("{a} and {a}", {{"a", "{a}!"}}), "{a}! and {a}!");
}

TEST(SolvedCard, SaysHowTheLevelWentAndWhereTheStreakStands) {
    SolvedResult daily;
    daily.daily = true;
    daily.code = "1NB4-KABP";
    daily.tally = {61, 0, 0};
    daily.date = {2024, 5, 17};
    daily.streak = 3;
    daily.bestStreak = 8;
    const PanelText d = SolvedCard::textFor(daily);
    EXPECT_EQ(d.title, "Solved!");
    // An ASSERT, because the lines are indexed next and a shorter list would be read past its end.
    ASSERT_EQ(d.lines.size(), 4u);
    EXPECT_EQ(d.lines[0], "Puzzle of May 17");
    EXPECT_EQ(d.lines[1], "Time 1:01   Mistakes 0   Hints 0");
    EXPECT_EQ(d.lines[2], "Streak 3, best 8");
    EXPECT_EQ(d.lines[3], "Level code 1NB4-KABP");
    EXPECT_EQ(d.buttons, (std::vector<std::string>{"Share", "Next"}));

    const PanelText e = SolvedCard::textFor(endlessResult());
    ASSERT_EQ(e.lines.size(), 3u) << "no streak for endless play";
    EXPECT_EQ(e.lines[0], "Endless 4 x 4, easy: 12 solved");
    EXPECT_EQ(e.lines[1], "Time 2:05   Mistakes 2   Hints 1");
}

// The card is drawn in the player's language while its log line stays English.
class SolvedCardInGerman : public ::testing::Test {
protected:
    // The language is set through static calls and so outlives the test. Without this reset, later
    // tests in the same process would get German text where they expect English.
    void TearDown() override {
        Language::setSystem("en");
        Language::applySetting(0);
    }
};

TEST_F(SolvedCardInGerman, ShowsTheLanguageChosenAndLogsEnglish) {
    const auto& all = Language::choices();
    // The stored setting is the position in choices() plus one, which leaves 0 free to mean here
    // that German was not found.
    int german = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].code == std::string("de")) german = static_cast<int>(i) + 1;
    ASSERT_GT(german, 0);
    HeadlessGame g;
    g.prefs->set(StoredKeys::kLanguage, german);
    g.create();
    runUntil(g, States::MENU);
    ASSERT_EQ(Language::current(), "de");
    g.game().generated.onSolved(endlessResult());
    // The log line is the card's three lines joined by bars, without the title and the buttons.
    EXPECT_TRUE(logged(g,
                       "Solved card: Endless 4 x 4, easy: 12 solved | Time 2:05   Mistakes 2   "
                       "Hints 1 | Level code 10Z7-9E7Q"));
    const PanelText shown = SolvedCard::textFor(endlessResult());
    EXPECT_EQ(shown.title, "Gelöst!");
    ASSERT_EQ(shown.lines.size(), 3u);
    EXPECT_EQ(shown.lines[0], "Endlos 4 x 4, leicht: 12 gelöst");
    EXPECT_EQ(shown.lines[1], "Zeit 2:05   Fehler 2   Tipps 1");
    EXPECT_EQ(shown.lines[2], "Levelcode 10Z7-9E7Q");
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Teilen", "Weiter"}));
    // With true as second argument the text comes out in English although German is still the
    // current language.
    EXPECT_EQ(SolvedCard::textFor(endlessResult(), true).lines[0],
              "Endless 4 x 4, easy: 12 solved");
}

TEST(SolvedCard, APressOnItStaysItsOwnAndAPressBesideItGoesOnToTheGame) {
    // One upright and one wide screen, since the GUI scale and the place of the card depend on the
    // size.
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        HeadlessGame g;
        g.screen.width = width;
        g.screen.height = height;
        g.create();
        runUntil(g, States::MENU);
        g.game().generated.onSolved(endlessResult());
        const SolvedCard& card = g.session().sharing().solvedCard();
        ASSERT_TRUE(card.showing());
        // Copied while the card is showing, which the ASSERT above makes sure of before the
        // dereference.
        const Rect r = *card.rect();
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, 1000.0f);
        // The height is in pixels, so it is divided by the scale to compare it with the card's GUI
        // units.
        EXPECT_LE(r.y + r.height, static_cast<float>(height) / g.game().hud.guiScale());

        // The card's own face: nothing happens, behind it or on it.
        pressAtGui(g, {r.x + r.width / 2, r.y + 8});
        EXPECT_TRUE(card.showing()) << width;
        EXPECT_EQ(g.game().flow.gameState, States::MENU);

        // Level 1's disc, above the card: the card goes and the disc opens its level.
        const std::optional<Vec3> disc = levelDiscScreenPoint(g.game(), 0);
        ASSERT_TRUE(disc);
        // The disc's point is already in pointer pixels, so it goes in directly and not through
        // pressAtGui().
        g.session().pointerDown(disc->x, disc->y);
        g.frame();
        g.session().pointerUp();
        g.frame();
        EXPECT_FALSE(card.showing()) << width;
        // The log counts levels from 0, so this is level 1. One press has both closed the card and
        // reached the disc.
        EXPECT_TRUE(logged(g, "CLICK: 0")) << width;
    }
}

// Share and Next are painted into the card at its scale, smaller than a fingertip on a small
// card: a tap lands on each within a fingertip's reach of its drawing, and acts when it lifts,
// at every screen of the table.
TEST(SolvedCard, ItsButtonsTakeAFingertipsTapAndActWhenItLifts) {
    for (const TableScreen& table : kScreenTable) {
        for (const char* button : {"solved-share", "solved-next"}) {
            HeadlessGame g;
            g.screen = table.screen();
            g.create();
            runUntil(g, States::MENU);
            g.game().generated.onSolved(endlessResult());
            g.frame();
            const SolvedCard& card = g.session().sharing().solvedCard();
            const Rect drawn = *card.buttonRect(button);
            // The point a fingertip's half side above the drawing's middle, or its top where
            // the drawing is taller than that.
            const float s = g.game().hud.guiScale();
            const float reach = std::max(drawn.height / 2 - 1, g.screen.touchPixels / s / 2 - 1);
            const float x = drawn.x + drawn.width / 2, y = drawn.y + drawn.height / 2 - reach;
            g.session().pointerDown(x * s, static_cast<float>(g.screen.height) - y * s);
            g.frame();
            EXPECT_TRUE(card.showing()) << table.name() << " " << button;
            EXPECT_FALSE(logged(g, "Share level code 10Z7-9E7Q: copied")) << table.name();
            g.session().pointerUp();
            g.frame();
            const bool share = std::string(button) == "solved-share";
            EXPECT_EQ(logged(g, "Share level code 10Z7-9E7Q: copied"), share)
                << table.name() << " " << button;
            EXPECT_EQ(card.showing(), share) << table.name() << " " << button;
            EXPECT_EQ(g.game().flow.gameState, States::MENU) << table.name();
        }
    }
}

// The cards lie in their layers whichever came first: a notice over the solved card takes the
// first tap, and the card under it the next.
TEST(SolvedCard, LiesUnderANoticeWhicheverCameFirst) {
    for (const bool noticeFirst : {false, true}) {
        HeadlessGame g;
        g.create();
        runUntil(g, States::MENU);
        Notices& notices = g.session().notices();
        if (noticeFirst) notices.post(verbatim("Progress could not be kept."));
        g.game().generated.onSolved(endlessResult());
        if (!noticeFirst) notices.post(verbatim("Progress could not be kept."));
        g.frame();
        EXPECT_EQ(g.game().screens.top(), &notices) << noticeFirst;
        EXPECT_EQ(g.game().screens.covering(), nullptr) << "the game goes on under the cards";
        const SolvedCard& card = g.session().sharing().solvedCard();
        const Rect next = *card.buttonRect("solved-next");
        pressAtGui(g, {next.x + next.width / 2, next.y + next.height / 2});
        EXPECT_FALSE(notices.showing()) << noticeFirst;
        EXPECT_TRUE(card.showing()) << noticeFirst;
        pressAtGui(g, {next.x + next.width / 2, next.y + next.height / 2});
        EXPECT_FALSE(card.showing()) << noticeFirst;
        EXPECT_TRUE(g.game().screens.empty()) << noticeFirst;
    }
}

// On a narrow screen Share, in the previous button's place, is drawn smaller than a fingertip:
// it takes a tap on the whole of that button's touch area, as the previous button does.
TEST(SharePill, TakesATapOnThePreviousButtonsTouchArea) {
    HeadlessGame g;
    g.screen = {320, 1000};
    g.create();
    runUntil(g, States::MENU);
    GeneratorParams p;
    p.size = 9;
    p.difficulty = 3;
    p.seed = 7;
    ASSERT_TRUE(g.game().generated.playCode(levelCode(p)).empty());
    runUntil(g, States::WAITING_INPUT);
    const Rect drawn = *g.session().sharing().buttonRect("share");
    const Rect touch = *g.game().hud.touchRect("prev");
    ASSERT_GT(touch.height, drawn.height + 2);
    // Inside the touch area, below the drawing.
    const Vec2 at{drawn.x + drawn.width / 2, (drawn.y + drawn.height + touch.y + touch.height) / 2};
    pressAtGui(g, at);
    bool shared = false;
    for (const Event& e : g.recorder.ofKind("log"))
        shared = shared || e.text.rfind("Share level code " + levelCode(p), 0) == 0;
    EXPECT_TRUE(shared);
}

TEST(CodeEntry, TakesBothKindsOfCodeAsTyped) {
    struct Case {
        const char* typed;
        const char* kept;  // what the entry holds
        const char* code;  // what Open hands on
    };
    const Case cases[] = {
        // A level code: any case, dashes and spaces; opened in capitals without the dash.
        {"1nb4-kabp \xc3\xa9!", "1nb4-kabp", "1NB4KABP"},
        {"1F8Q-T923", "1F8Q-T923", "1F8QT923"},
        // A full-level code keeps its case and every symbol of its alphabet, '-' and '_' too.
        {"BJYDHcICdAAAAAvL", "BJYDHcICdAAAAAvL", "BJYDHcICdAAAAAvL"},
        {"BSr1-Ss_PSq1 GJaJaRFCgQf", "BSr1-Ss_PSq1GJaJaRFCgQf", "BSr1-Ss_PSq1GJaJaRFCgQf"},
        // A '_' is no level code's symbol: the text is handed on as typed, to be refused.
        {"1nb4_kab", "1nb4_kab", "1nb4_kab"},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        g.create();
        runUntil(g, States::MENU);
        ASSERT_TRUE(g.session().sharing().pressButton("enter-code"));
        g.session().sharing().typeText(c.typed);
        const CodeEntry& entry = g.session().sharing().codeEntry();
        EXPECT_EQ(entry.typed(), c.kept) << c.typed;
        EXPECT_EQ(entry.code(), c.code) << c.typed;
    }
}

TEST(CodeEntry, KeepsAWholePastedCodeAndTakesEveryKeyWhileOpen) {
    HeadlessGame g;
    g.create();
    runUntil(g, States::MENU);
    ASSERT_TRUE(g.session().sharing().pressButton("enter-code"));
    const CodeEntry& entry = g.session().sharing().codeEntry();
    ASSERT_TRUE(entry.isOpen());
    g.session().sharing().typeText(std::string(CodeEntry::kMaxTyped + 50, 'A'));
    EXPECT_EQ(entry.typed().size(), CodeEntry::kMaxTyped);
    // "m" is the sound key elsewhere; here it is a letter of the code, a capital with Shift.
    const bool soundWas = g.game().progress().soundOff();
    KeyChord erase{"backspace"}, m{"m"}, bigM{"m"}, minus{"minus"}, underscore{"minus"};
    bigM.shift = underscore.shift = true;
    for (int i = 0; i < 4; ++i) g.session().key(erase, kReplayKeys);
    for (const KeyChord& k : {m, bigM, minus, underscore}) g.session().key(k, kReplayKeys);
    EXPECT_EQ(entry.typed().substr(entry.typed().size() - 4), "mM-_");
    EXPECT_EQ(g.game().progress().soundOff(), soundWas);
    g.clipboard = "10z7 9e7q";
    KeyChord paste{"v"};
    paste.ctrl = true;
    KeyChord escape{"escape"};
    g.session().key(escape, kReplayKeys);
    ASSERT_FALSE(entry.isOpen());
    g.session().sharing().pressButton("enter-code");
    g.session().key(paste, kReplayKeys);
    EXPECT_EQ(entry.code(), "10Z79E7Q");
    KeyChord enter{"enter"};
    g.session().key(enter, kReplayKeys);
    EXPECT_FALSE(entry.isOpen());
    runUntil(g, States::WAITING_INPUT);
    EXPECT_EQ(g.session().sharing().codeInPlay(), "10Z7-9E7Q");
}

namespace {

void dragCells(HeadlessGame& g, Int2 from, Int2 to) {
    const std::optional<Vec3> a = cellScreenPoint(g.game(), g.screen, from.x, from.y);
    const std::optional<Vec3> b = cellScreenPoint(g.game(), g.screen, to.x, to.y);
    ASSERT_TRUE(a && b);
    g.session().pointerDown(a->x, a->y);
    g.frame();
    // Eight small moves with a frame after each make the pointer pass over the cells in between
    // instead of jumping to the end; the last one, 8 / 8, lands on the target.
    for (int i = 1; i <= 8; ++i) {
        const Vec3 p = *a + (*b - *a) * (static_cast<float>(i) / 8);
        g.session().pointerMove(p.x, p.y);
        g.frame();
    }
    g.session().pointerUp();
    g.frame();
}

// A missing label gives a text with its name, so a failed comparison tells which one was not
// found.
std::string labelShown(HeadlessGame& g, const std::string& name) {
    SceneObject* label = g.scene().find(name);
    return label && label->getComponent<TextLabel>() ? label->getComponent<TextLabel>()->text
                                                     : "(no label " + name + ")";
}

}  // namespace

// The same easy 4 x 4 level solved from endless play and from its code: only endless play
// brings the card and counts it; the code's level goes back to the menu as it always did.
TEST(SolvedCard, ComesForEndlessPlayAndNotForALevelOpenedByItsCode) {
    for (const bool byCode : {false, true}) {
        HeadlessGame g;
        // Size 4 and difficulty 1 lead endless play to the very level that the code names, as the
        // codeInPlay() check confirms for both ways.
        g.prefs->set("endless_size", 4);
        g.prefs->set("endless_difficulty", 1);
        g.create();
        runUntil(g, States::MENU);
        if (byCode) {
            ASSERT_TRUE(g.session().openCodeAtStart("10Z7-9E7Q"));
        } else {
            g.game().generated.playEndless();
        }
        runUntil(g, States::WAITING_INPUT);
        EXPECT_EQ(g.session().sharing().codeInPlay(), "10Z7-9E7Q") << byCode;
        dragCells(g, {1, 2}, {1, 0});
        dragCells(g, {2, 0}, {2, 2});
        // This stripe runs along row 1 and crosses the two drawn before it, at columns 1 and 2.
        dragCells(g, {0, 1}, {3, 1});
        // Stops early when the card appears. For the level opened by code all 400 frames pass,
        // which gives a wrongly shown card time to turn up.
        for (int i = 0; i < 400 && !g.session().sharing().solvedCard().showing(); ++i) g.frame();
        EXPECT_EQ(g.session().sharing().solvedCard().showing(), !byCode) << byCode;
        // The key holds size and difficulty, so this counts solved easy 4 x 4 levels.
        EXPECT_EQ(g.prefs->get("endless_solved_4_1"), byCode ? 0 : 1) << byCode;
        if (byCode) runUntil(g, States::MENU);
        EXPECT_EQ(g.prefs->has("level_completed_0"), false) << "no catalogue level is marked";
    }
}

TEST(MenuEntries, TheDaysPlateShowsItsDate) {
    HeadlessGame g;
    // Set before create(), so that the plate is built with this date and not the real one.
    g.session().setToday({2024, 2, 29});
    g.create();
    runUntil(g, States::MENU);
    EXPECT_EQ(labelShown(g, "menu_daily"), "Puzzle of Feb 29");
}

TEST(MadeLevels, AFullLevelCodeIsCalledByItsNameInMyLevelsOrAsAShared) {
    // Level 4's design; saved under a name in one game and not in the other.
    const std::string code = "BSr1SsPSq1GJaJaRFCgQf";
    struct Case {
        bool saved;
        const char* label;
    };
    for (const Case c : {Case{true, "garden path"}, Case{false, "shared level"}}) {
        HeadlessGame g;
        g.create();
        if (c.saved) {
            for (auto [name, levelCode] : {std::pair{"first try", "BBxg5yCDYAAAAA58"},
                                           std::pair{"garden path", code.c_str()}}) {
                SavedLevel level;
                level.name = name;
                level.code = levelCode;
                ASSERT_EQ(MyLevels(*g.prefs).save(level), MyLevels::Outcome::Done);
            }
        }
        ASSERT_TRUE(g.session().openCodeAtStart(code));
        runUntil(g, States::WAITING_INPUT);
        EXPECT_EQ(g.game().hud.corner.text(), c.label);
        EXPECT_EQ(g.game().generated.label(), c.label);
    }
}

TEST(MadeLevels, TheCardOfAMadeLevelNamesItAndShortensALongName) {
    SolvedResult r;
    r.made = true;
    r.code = "BSr1SsPSq1GJaJaRFCgQf";
    r.name = "a walk along the river";
    const PanelText named = SolvedCard::textFor(r, true);
    ASSERT_FALSE(named.lines.empty());
    EXPECT_EQ(named.lines[0], "Made level \"a walk along t...\"");
    // No line repeats a code as long as a made level's.
    for (const std::string& line : named.lines) EXPECT_EQ(line.find(r.code), std::string::npos);
    r.name = "\xc3\xa9t\xc3\xa9";  // "été": whole characters, kept whole
    EXPECT_EQ(SolvedCard::textFor(r, true).lines[0], "Made level \"\xc3\xa9t\xc3\xa9\"");
    r.name.clear();
    EXPECT_EQ(SolvedCard::textFor(r, true).lines[0], "A level made in the editor");
}
