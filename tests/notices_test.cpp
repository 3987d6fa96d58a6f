// The notice cards: a bad level code at start and a store that will not keep progress each show
// a card once, over everything; a tap or a key takes it away and reaches nothing under it.
#include "game/ui/Notices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Translate.h"
#include "game/Game.h"

namespace {

int settingFor(const std::string& code) {
    const auto& all = Language::choices();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (code == all[i].code) return static_cast<int>(i) + 1;
    return 0;
}

constexpr const char* kDamagedCode = "1F8Q-T923";  // one character off a good code

// A store that keeps everything in memory and says, when told to, that it will not keep it.
class StoreThatSays : public MemoryPrefs {
public:
    std::string reason;
    std::string notKeptReason() const override { return reason; }
};

class NoticeGame {
public:
    NoticeGame() {
        auto owned = std::make_unique<StoreThatSays>();
        store = owned.get();
        g = std::make_unique<HeadlessGame>(std::move(owned));
        g->screen = {1080, 1920};
    }

    Notices& notices() { return g->session().notices(); }
    Game& game() { return g->game(); }
    void frames(int n) { g->frames(n); }
    void runUntil(States state, int limit = 600) {
        for (int i = 0; i < limit && game().flow.gameState != state; ++i) g->frame();
        ASSERT_EQ(game().flow.gameState, state) << "never reached " << stateName(state);
    }
    // A press and, a frame later, its release, through the session as every front end sends it.
    void tap(Vec3 p) {
        g->session().pointerDown(p.x, p.y);
        g->frame();
        g->session().pointerUp();
        g->frame();
    }
    void tapDisc(int level) { tap(*levelDiscScreenPoint(*g, level)); }
    int logged(const std::string& text) const {
        int n = 0;
        for (const Event& e : g->recorder.events)
            if (e.kind == "log" && e.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // The card is the last thing the GUI pass drew.
    bool cardDrawnOnTop() const {
        const auto& commands = g->gui.commands();
        return !commands.empty() && commands.back().texture &&
               commands.back().texture->name == "notice";
    }

    StoreThatSays* store = nullptr;
    std::unique_ptr<HeadlessGame> g;
};

TEST(Notices, ABadCodeAtStartShowsTheMenuWithACardSayingWhy) {
    NoticeGame t;
    t.g->create();
    EXPECT_FALSE(t.g->session().openCodeAtStart(kDamagedCode));
    t.runUntil(States::MENU);
    ASSERT_TRUE(t.notices().showing());
    EXPECT_EQ(t.notices().text(),
              "The level code 1F8Q-T923 cannot be played: the code does not check out: a "
              "character is mistyped or missing.");
    EXPECT_EQ(t.logged("cannot be played"), 2) << "the error line as before, and the card's line";
    EXPECT_TRUE(t.cardDrawnOnTop());
    const std::optional<Rect> card = t.notices().rect();
    ASSERT_TRUE(card);
    // Centred, 0.9 of the width of a portrait screen, 16:9.
    EXPECT_NEAR(card->x, 50, 0.01);
    EXPECT_NEAR(card->width, 900, 0.01);
    EXPECT_NEAR(card->height, 506.25, 0.01);
    EXPECT_NEAR(card->y + card->height / 2, 1920 / 1.08f / 2, 0.01);

    // A tap on level 1's disc takes the card away and opens nothing; the next one opens it.
    t.tapDisc(0);
    EXPECT_FALSE(t.notices().showing());
    EXPECT_FALSE(t.cardDrawnOnTop());
    EXPECT_EQ(t.logged("Notice dismissed"), 1);
    t.frames(5);
    EXPECT_EQ(t.game().flow.gameState, States::MENU);
    EXPECT_EQ(t.logged("CLICK: "), 0);
    t.tapDisc(0);
    EXPECT_EQ(t.logged("CLICK: 0"), 1);
}

TEST(Notices, AGoodCodeShowsNoCard) {
    NoticeGame t;
    t.g->create();
    ASSERT_TRUE(t.g->session().openCodeAtStart("1F8Q-T922"));
    t.frames(3);
    EXPECT_FALSE(t.notices().showing());
    EXPECT_EQ(t.logged("Notice"), 0);
}

// Each key takes the card away and does nothing else: no sound setting, no marks, no focus, no
// level opened.
TEST(Notices, AnyKeyTakesTheCardAwayAndNothingElse) {
    const GameKey keys[] = {GameKey::SoundToggle, GameKey::PaintMarksToggle,
                            GameKey::Right,       GameKey::Select,
                            GameKey::Menu,        GameKey::End};
    for (GameKey key : keys) {
        NoticeGame t;
        t.g->create();
        t.g->session().openCodeAtStart(kDamagedCode);
        t.runUntil(States::MENU);
        t.game().keys.focus = 0;  // Select would open level 1
        ASSERT_TRUE(t.notices().showing());
        t.g->session().pressKey(key);
        t.frames(3);
        const int k = static_cast<int>(key);
        EXPECT_FALSE(t.notices().showing()) << "key " << k;
        EXPECT_FALSE(t.g->prefs->has("audio")) << "key " << k;
        EXPECT_FALSE(t.g->prefs->has("paint-marks")) << "key " << k;
        EXPECT_EQ(t.game().keys.focus, 0) << "key " << k;
        EXPECT_EQ(t.game().flow.gameState, States::MENU) << "key " << k;
    }
}

TEST(Notices, AStoreThatWillNotKeepProgressGetsItsCardOnce) {
    NoticeGame t;
    t.store->reason = "Progress cannot be saved: the disk is full.";
    t.g->create();
    t.frames(1);
    ASSERT_TRUE(t.notices().showing());
    EXPECT_EQ(t.notices().text(), "Progress cannot be saved: the disk is full.");
    t.runUntil(States::MENU);
    t.tap({540, 960, 0});
    EXPECT_FALSE(t.notices().showing());
    // The store still says so, every frame: the card does not come back, nor after a spell
    // where the store kept everything.
    t.frames(120);
    t.store->reason.clear();
    t.frames(10);
    t.store->reason = "Progress cannot be saved: the disk is full.";
    t.frames(10);
    EXPECT_FALSE(t.notices().showing());
    EXPECT_EQ(t.logged("Notice: Progress cannot be saved"), 1);

    // Another reason is news.
    t.store->reason = "Progress cannot be saved: the file is read-only.";
    t.frames(1);
    EXPECT_TRUE(t.notices().showing());
    EXPECT_EQ(t.notices().text(), "Progress cannot be saved: the file is read-only.");
}

TEST(Notices, CardsWaitTheirTurn) {
    NoticeGame t;
    t.store->reason = "First.";
    t.g->create();
    t.g->session().openCodeAtStart(kDamagedCode);
    t.runUntil(States::MENU);
    EXPECT_EQ(t.notices().text(), "First.");
    t.g->session().pressKey(GameKey::Select);
    t.frames(1);
    EXPECT_NE(t.notices().text().find("cannot be played"), std::string::npos);
    t.g->session().pressKey(GameKey::Select);
    t.frames(1);
    EXPECT_FALSE(t.notices().showing());
    EXPECT_EQ(t.logged("Notice dismissed"), 2);
}

// On level 1's help screen a finger that takes the card away leaves the help where it is (the
// help goes at any touch).
TEST(Notices, ATouchOnACardOverTheHelpLeavesTheHelp) {
    NoticeGame t;
    t.g->create();
    t.runUntil(States::MENU);
    t.tapDisc(0);
    t.runUntil(States::SHOW_HELP);
    t.store->reason = "Not kept.";
    t.frames(1);
    ASSERT_TRUE(t.notices().showing());
    EXPECT_TRUE(t.cardDrawnOnTop());
    // As the page sends a finger: the count, then the press; the count again with each move.
    t.g->session().setTouchCount(1);
    t.g->session().pointerDown(540, 960);
    t.frames(1);
    t.g->session().setTouchCount(1);
    t.g->session().pointerMove(560, 900);
    t.frames(2);
    t.g->session().setTouchCount(0);
    t.g->session().pointerUp();
    t.frames(3);
    EXPECT_FALSE(t.notices().showing());
    EXPECT_EQ(t.game().flow.gameState, States::SHOW_HELP);
    t.tap({540, 960, 0});
    EXPECT_EQ(t.game().flow.gameState, States::WAITING_INPUT);
}

// A card that comes while a stripe is being drawn leaves that finger to the game: the release
// still ends the drag.
TEST(Notices, ACardDuringADragLetsThatDragEnd) {
    NoticeGame t;
    t.g->prefs->set("level_completed_0", 1);
    t.g->prefs->set("level_completed_1", 1);
    t.g->create();
    t.runUntil(States::WAITING_INPUT);  // level 3 opens, no help there
    const Vec3 from = *cellScreenPoint(*t.g, 0, 0);
    t.g->session().pointerDown(from.x, from.y);
    t.frames(2);
    ASSERT_EQ(t.game().flow.gameState, States::DRAGGING);
    t.store->reason = "Not kept.";
    t.frames(1);
    ASSERT_TRUE(t.notices().showing());
    t.g->session().pointerUp();
    t.frames(2);
    EXPECT_NE(t.game().flow.gameState, States::DRAGGING);
    EXPECT_TRUE(t.notices().showing()) << "that release was the drag's, not a tap on the card";
}

TEST(NoticeText, KeepsEveryCharacterAndCutsOnlyLongOutsideText) {
    const struct {
        const char* in;
        std::size_t limit;
        const char* out;
    } cases[] = {
        {"plain words, 1-2-3.", 40, "plain words, 1-2-3."},
        {"tab\there\nand there", 40, "tab here and there"},
        {"caf\xc3\xa9 \xe2\x82\xac"
         "5",
         40,
         "caf\xc3\xa9 \xe2\x82\xac"
         "5"},
        {"a stray \x80 byte", 40, "a stray \xef\xbf\xbd byte"},  // shown as the mark for it
        {"0123456789", 10, "0123456789"},
        {"0123456789A", 10, "0123456789\xe2\x80\xa6"},
        // Characters are counted, not bytes: ten Cyrillic letters are ten.
        {"\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96", 10,
         "\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96\xd0\x96"},
        {"", 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(noticeText(c.in, c.limit), c.out) << c.in;
}

TEST(NoticeText, LongCodesAreCutOnTheCard) {
    NoticeGame t;
    t.g->create();
    t.g->session().openCodeAtStart(std::string(5000, 'Q'));
    t.runUntil(States::MENU);
    ASSERT_TRUE(t.notices().showing());
    EXPECT_EQ(t.notices().text().rfind(
                  "The level code QQQQQQQQQQQQQQQQQQQQQQQQ\xe2\x80\xa6 cannot be played", 0),
              0u)
        << t.notices().text();
}

// A card is said in the language shown when it is drawn: whole, with its letters, and again in
// the next language on the frame after a switch, with a new image painted.
TEST(Notices, ACardFollowsTheLanguageShown) {
    const struct {
        const char* code;
        const char* says;
    } cases[] = {
        {"de", "Der Levelcode 1F8Q-T923"},
        {"ru", "\xd0\xa3\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb5\xd0\xbd\xd1\x8c"},  // Уровень
    };
    struct BackToEnglish {
        ~BackToEnglish() { Language::applySetting(0); }
    } backToEnglish;
    NoticeGame t;
    t.g->create();
    t.g->session().openCodeAtStart(kDamagedCode);
    t.runUntil(States::MENU);
    const std::string english = t.notices().text();
    ASSERT_NE(english.find("cannot be played"), std::string::npos);
    const Texture* before = t.g->gui.commands().back().texture;
    for (const auto& c : cases) {
        Language::applySetting(settingFor(c.code));
        t.frames(1);
        EXPECT_NE(t.notices().text().find(c.says), std::string::npos) << t.notices().text();
        EXPECT_EQ(t.notices().text().find('?'), std::string::npos) << t.notices().text();
        ASSERT_TRUE(t.cardDrawnOnTop());
        EXPECT_NE(t.g->gui.commands().back().texture, before) << c.code << ": painted again";
        before = t.g->gui.commands().back().texture;
    }
    EXPECT_EQ(t.logged("Notice: The level code 1F8Q-T923 cannot be played"), 1)
        << "logged once, in English";
    Language::applySetting(settingFor("en"));
    t.frames(1);
    EXPECT_EQ(t.notices().text(), english);
}

}  // namespace
