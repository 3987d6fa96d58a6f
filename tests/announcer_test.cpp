// What a screen reader is told: the level opened, stripes laid, refused, undone and redone, the
// hint, the solved level and the menu's focus, played through the headless game.
#include "game/ui/Announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay/ScreenPoints.h"
#include "game/maker/MyLevels.h"
#include "play_fixture.h"

namespace {

using Kind = Announcement::Kind;

std::vector<std::string> texts(const std::vector<Announcement>& said) {
    std::vector<std::string> out;
    for (const Announcement& a : said) out.push_back(a.text);
    return out;
}

std::vector<Kind> kinds(const std::vector<Announcement>& said) {
    std::vector<Kind> out;
    for (const Announcement& a : said) out.push_back(a.kind);
    return out;
}

// A yellow dot, two empty cells and a finish dot of the paint the test gives it.
class OneRow : public PlayBoard {
public:
    explicit OneRow(Pixel finish)
        : PlayBoard({{dot(0, 1, 0), blank(), blank(), finish}, {hole(), hole(), hole(), hole()}},
                    3) {
        said = &addAnnouncer(g.session().scene(), game());
        game().flow.currentLevelI = 0;  // the board is said as the first level
        load();
    }
    Announcer* said;
};

TEST(Announcer, OpeningLayingUndoingAndRedoingSayWhereAndHowMany) {
    OneRow board(dot(0, 1, 0));
    EXPECT_EQ(texts(board.said->take()),
              (std::vector<std::string>{"Level 1: 2 rows by 4 columns, 2 dots."}));

    board.drawStripe({0, 0}, {3, 0});
    EXPECT_EQ(texts(board.said->take()),
              (std::vector<std::string>{
                  "Stripe laid from row 1, column 1 to row 1, column 4, yellow (red 0, yellow 1, "
                  "blue 0). Stripes laid: 1 of 3."}));

    board.g.session().pressKey(GameKey::Undo);
    board.settle();
    board.g.frames(5);
    EXPECT_EQ(texts(board.said->take()),
              (std::vector<std::string>{"Undone. Taken back: the stripe from row 1, column 1 to "
                                        "row 1, column 4. Stripes laid: 0 of 3."}));
    board.g.session().pressKey(GameKey::Redo);
    board.g.frames(5);
    EXPECT_EQ(texts(board.said->take()),
              (std::vector<std::string>{"Redone. Laid again: the stripe from row 1, column 1 to "
                                        "row 1, column 4. Stripes laid: 1 of 3."}));
    board.g.session().pressKey(GameKey::Restart);
    board.g.frames(5);
    EXPECT_EQ(texts(board.said->take()), (std::vector<std::string>{"Board cleared."}));
}

// A refusal names what the stripe's paint lacked; the very first one of a session brings the
// help screen without the paint aid, and the help is said after it.
TEST(Announcer, ARefusedStripeSaysWhatItsPaintLacked) {
    struct Case {
        const char* name;
        bool helpSeen;
        std::vector<std::string> wanted;
        std::vector<Kind> kinds;
    } cases[] = {
        {"after the help", true, {"Refused: needs more red."}, {Kind::Refused}},
        {"the first, with the help",
         false,
         {"Refused: needs more red.",
          "Press on a dot and drag along its row or column to the next dot. Tap to continue"},
         {Kind::Refused, Kind::Shown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneRow board(dot(0.5f, 1, 0));
        board.game().flow.hintShownOnThisSession = c.helpSeen;
        board.said->take();
        board.stroke({0, 0}, {3, 0});
        board.g.frames(2);
        const std::vector<Announcement> said = board.said->take();
        EXPECT_EQ(texts(said), c.wanted);
        EXPECT_EQ(kinds(said), c.kinds);
    }
}

TEST(Announcer, LettingGoBeforeADotIsNoRefusal) {
    OneRow board(dot(0, 1, 0));
    board.said->take();
    board.stroke({0, 0}, {1, 0});
    board.settle();
    EXPECT_EQ(kinds(board.said->take()), (std::vector<Kind>{Kind::LetGo}));
}

// The first catalogue level played by its hints to the end: each hint names the stripe that is
// then laid, and the last one solves the level.
TEST(Announcer, HintsNameTheStripesThatSolveTheLevel) {
    HeadlessGame g;
    g.screen = {1080, 1920};
    g.create();
    Announcer& said = addAnnouncer(g.session().scene(), g.game());
    g.session().openLevelAtStart(0);
    Game& game = g.game();
    auto settle = [&] {
        for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT &&
                        game.flow.gameState != States::LEVEL_COMPLETED;
             ++i) {
            if (game.flow.gameState == States::SHOW_HELP) g.session().pressKey(GameKey::Select);
            g.frame();
        }
    };
    settle();
    const std::vector<std::string> opened = texts(said.take());
    ASSERT_FALSE(opened.empty());
    // The menu slides in at a first start before the level opens over it, with its help.
    EXPECT_EQ(opened[opened.size() - 2].rfind("Level 1: ", 0), 0u) << opened[opened.size() - 2];
    EXPECT_EQ(opened.back().rfind("Press on a dot", 0), 0u) << opened.back();

    std::vector<Announcement> all;
    for (int turn = 0; turn < 20 && game.flow.gameState == States::WAITING_INPUT; ++turn) {
        g.session().pressKey(GameKey::Hint);
        g.frames(3);
        ASSERT_TRUE(game.controls.lastHint && game.controls.lastHint->next);
        const StripeMove m = *game.controls.lastHint->next;
        const std::vector<Announcement> hint = said.take();
        ASSERT_EQ(kinds(hint), (std::vector<Kind>{Kind::Hint}));
        const std::string where =
            fillIn("row {1}, column {2} to row {3}, column {4}",
                   {std::to_string(m.from.y + 1), std::to_string(m.from.x + 1),
                    std::to_string(m.to.y + 1), std::to_string(m.to.x + 1)});
        EXPECT_EQ(hint[0].text, "Hint: a stripe from " + where + ".");

        const Vec3 a = *cellScreenPoint(g, m.from.x, m.from.y);
        const Vec3 b = *cellScreenPoint(g, m.to.x, m.to.y);
        g.input.pointerDown(a.x, a.y);
        g.frame();
        for (int i = 1; i <= 24; ++i) {
            const Vec3 p = a + (b - a) * (static_cast<float>(i) / 24);
            g.input.pointerMove(p.x, p.y);
            g.frame();
        }
        g.input.pointerUp();
        g.frames(2);
        settle();
        const std::vector<Announcement> laid = said.take();
        ASSERT_FALSE(laid.empty());
        EXPECT_EQ(laid[0].text.rfind("Stripe laid", 0), 0u) << laid[0].text;
        all.insert(all.end(), laid.begin(), laid.end());
    }
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().kind, Kind::Solved);
    EXPECT_EQ(all.back().text, "Level solved!");
}

TEST(Announcer, TheMenuAndItsFocusedEntryAreSaid) {
    HeadlessGame g;
    g.screen = {1080, 1920};
    g.create();
    Announcer& said = addAnnouncer(g.session().scene(), g.game());
    g.frames(120);
    EXPECT_EQ(texts(said.take()), (std::vector<std::string>{"Level menu."}));
    g.session().pressKey(GameKey::Right);
    g.frames(3);
    g.session().pressKey(GameKey::Right);
    g.frames(3);
    EXPECT_EQ(texts(said.take()), (std::vector<std::string>{"Level 1, open", "Level 2, locked"}));
    g.session().pressKey(GameKey::Home);
    g.frames(3);
    g.session().pressKey(GameKey::Right);
    g.frames(3);
    EXPECT_EQ(texts(said.take()), (std::vector<std::string>{"Sound: on", "Paint marks: off"}));
    // Turning a toggle says its new value.
    g.session().pressKey(GameKey::Select);
    g.frames(3);
    EXPECT_EQ(texts(said.take()), (std::vector<std::string>{"Paint marks: on"}));
}

// Tab walks every entry of the menu, each said as it is reached: the toggles, the plates, the
// row (My levels only once a level is kept, the code entry, the speech toggle only where speech
// can work), then the discs. Enter on a screen's entry opens it and it is said;
// leaving it says the menu and the focus again.
TEST(Announcer, TabReachesEveryMenuEntryAndEachIsSaid) {
    const std::vector<std::string> before{
        "Sound: on",           "Paint marks: off",          "Puzzle of the day", "Endless puzzles",
        "Endless puzzle size", "Endless puzzle difficulty", "Language: English", "Make a level"};
    struct Case {
        bool kept;
        std::optional<bool> speech;
        std::vector<std::string> row;  // after Make a level
    };
    const Case cases[] = {
        {false, std::nullopt, {"Statistics", "Enter a code"}},
        {true, std::nullopt, {"My levels", "Statistics", "Enter a code"}},
        {false, false, {"Statistics", "Enter a code", "Speech off"}},
        {true, true, {"My levels", "Statistics", "Enter a code", "Speech on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.back());
        HeadlessGame g;
        g.screen = {1080, 1920};
        if (c.kept) {
            SavedLevel level;
            level.name = "Mine";
            level.code = "x";
            ASSERT_EQ(MyLevels(*g.prefs).save(level), MyLevels::Outcome::Done);
        }
        g.create();
        g.game().controls.speech = c.speech;
        Announcer& said = addAnnouncer(g.session());
        g.frames(120);
        said.take();
        std::vector<std::string> want = before;
        want.insert(want.end(), c.row.begin(), c.row.end());
        want.emplace_back("Level 1, open");
        for (std::size_t i = 0; i < want.size(); ++i) {
            g.session().pressKey(GameKey::FocusNext);
            g.frames(2);
        }
        EXPECT_EQ(texts(said.take()), want);

        // Back to Statistics.
        for (int i = 0; i < 5 && texts(said.take()) != std::vector<std::string>{"Statistics"};
             ++i) {
            g.session().pressKey(GameKey::FocusPrevious);
            g.frames(2);
        }
        ASSERT_EQ(g.game().keys.buttonFocus, std::optional<std::string>("statistics"));
        g.session().pressKey(GameKey::Select);
        g.frames(4);
        const std::vector<std::string> opened = texts(said.take());
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].rfind("Statistics. Levels solved: 0 / ", 0), 0u) << opened[0];
        // Tab does nothing under the screen; Esc leaves it.
        g.session().pressKey(GameKey::FocusNext);
        g.frames(2);
        EXPECT_TRUE(said.take().empty());
        g.session().pressKey(GameKey::Menu);
        g.frames(4);
        EXPECT_EQ(texts(said.take()), (std::vector<std::string>{"Level menu.", "Statistics"}));
        // Enter on the speech toggle asks the front end to turn speech over, as its key does.
        if (c.speech) {
            const int toggles = g.game().controls.speechToggles;
            for (int i = 0; i < 2; ++i) {
                g.session().pressKey(GameKey::FocusNext);
                g.frames(2);
            }
            ASSERT_EQ(g.game().keys.buttonFocus, std::optional<std::string>("speech"));
            g.session().pressKey(GameKey::Select);
            g.frames(2);
            EXPECT_EQ(g.game().controls.speechToggles, toggles + 1);
        }
    }
}

// What shows over the game is said when it comes: the help screen a level opens with, a notice
// card, the solved card (each card's announcement() is what is heard), a screen of the stack
// (statistics) once it is laid out.
TEST(Announcer, HelpScreensCardsAndScreensSayWhatTheyShow) {
    HeadlessGame g;
    g.screen = {1080, 1920};
    g.create();
    Announcer& said = addAnnouncer(g.session());
    g.session().openLevelAtStart(0);
    for (int i = 0; i < 600 && g.game().flow.gameState != States::SHOW_HELP; ++i) g.frame();
    g.frames(2);
    // A card on top of the stack says in announcement() what is heard for it.
    const auto topSays = [&g] {
        const GameScreen* top = g.game().screens.top();
        return top ? top->announcement(*g.game().screens.layoutOf(*top)) : std::string();
    };
    std::vector<std::string> heard = texts(said.take());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(),
              "Press on a dot and drag along its row or column to the next dot. Tap to continue");
    EXPECT_EQ(topSays(), heard.back());

    g.session().notices().post(verbatim("That level code is not one of the game's."));
    g.frames(2);
    EXPECT_EQ(texts(said.take()),
              (std::vector<std::string>{"That level code is not one of the game's."}));
    EXPECT_EQ(topSays(), "That level code is not one of the game's.");
    g.session().notices().dismiss();

    SolvedResult solved;
    solved.code = "10Z7-9E7Q";
    solved.tally = {125.7, 2, 1};
    solved.size = 4;
    solved.difficulty = 1;
    solved.solvedCount = 12;
    g.game().generated.onSolved(solved);
    g.frames(2);
    heard = texts(said.take());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0],
              "Solved! Endless 4 x 4, easy: 12 solved. Time 2:05   Mistakes 2   Hints 1. Level "
              "code 10Z7-9E7Q. Share. Next.");
    EXPECT_EQ(topSays(), heard[0]);
    g.session().sharing().pressButton("solved-next");

    g.game().statistics.open();
    g.frames(4);
    heard = texts(said.take());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("Statistics. ", 0), 0u) << heard[0];
}

TEST(Announcer, FillInReplacesEveryMarkAndLeavesOthers) {
    EXPECT_EQ(fillIn("{2} of {1}, {1} again, {3} stays", {"a", "b"}), "b of a, a again, {3} stays");
    EXPECT_EQ(fillIn("{10} and {1}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}),
              "ten and 1");
}

}  // namespace
