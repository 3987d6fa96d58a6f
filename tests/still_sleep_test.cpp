// A game that sleeps while it stands still wakes to what a game that kept stepping shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/HeadlessGame.h"
#include "app/sim/Replay.h"
#include "engine/AdCard.h"
#include "game/Game.h"
#include "game/maker/MyLevels.h"
#include "rules/Levels.h"

namespace {

constexpr double kSleepSeconds = 10;

std::string eventText(const Event& e) {
    std::ostringstream o;
    o << e.frame << ' ' << e.time << ' ' << e.kind << '|' << e.level << '|' << e.text << '|'
      << e.type << '|' << e.title << '|' << e.category << '|' << e.action << '|' << e.label << '|'
      << e.value << '|' << e.name << '|' << e.placement;
    return o.str();
}

// Everything a run leaves: its log, reports, sounds and states, the dump and the clocks.
std::vector<std::string> whatItLeft(HeadlessGame& game) {
    std::vector<std::string> left;
    for (const Event& e : game.recorder.events) left.push_back(eventText(e));
    left.push_back(dumpFields(game));
    std::ostringstream clocks;
    clocks << game.time.time << ' ' << game.time.fixedSteps << ' ' << game.time.frameCount << ' '
           << game.game().flow.levelPlayTime;
    left.push_back(clocks.str());
    return left;
}

// Frames as the window runs them until the game says it may sleep; the frames it took.
int framesUntilAsleep(HeadlessGame& game) {
    int i = 0;
    for (; i < 2000 && game.session().idleFor() <= 0; ++i) game.drawnFrame();
    return i;
}

void tap(HeadlessGame& game, float x, float y) {
    game.session().pointerDown(x, y);
    game.drawnFrame();
    game.session().pointerUp();
    game.drawnFrame();
}

void drag(HeadlessGame& game, int fromColumn, int fromRow, int toColumn, int toRow) {
    const auto from = cellScreenPoint(game, fromColumn, fromRow);
    const auto to = cellScreenPoint(game, toColumn, toRow);
    ASSERT_TRUE(from && to);
    game.session().pointerDown(from->x, from->y);
    game.drawnFrame();
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        game.session().pointerMove(from->x + (to->x - from->x) * t,
                                   from->y + (to->y - from->y) * t);
        game.drawnFrame();
    }
    game.session().pointerUp();
    game.drawnFrame();
}

// A board with a red dot over a red one and a red dot over a blue one: the upper stripe is
// right and solves it, the lower one is wrong.
Level& twoRowLevel() {
    static std::optional<Level> level;
    level.emplace(PixelGrid{{Levels::c(1, 0, 0), Levels::pixel(), Levels::c(1, 0, 0)},
                            {Levels::c(1, 0, 0), Levels::pixel(), Levels::c(0, 0, 1)}},
                  std::nullopt, 1);
    return *level;
}

void openTwoRowLevel(HeadlessGame& game) {
    framesUntilAsleep(game);
    game.game().flow.loadLevelWithData(twoRowLevel(), false);
}

void menuThenLevel(HeadlessGame& game, int levelI) {
    framesUntilAsleep(game);
    game.game().flow.loadLevel(levelI, false);
}

constexpr float kCardSeconds = 5;

// Level 1 solved once the ad's spacing has passed, with a card that covers the game.
void solvedUnderAnAdCard(HeadlessGame& game) {
    game.ads.cover.emplace(kCardSeconds);
    menuThenLevel(game, 0);
    game.frames(120);  // the help card
    tap(game, 270, 480);
    ASSERT_LT(framesUntilAsleep(game), 2000);
    game.sleep(100);
    drag(game, 0, 1, 2, 1);
    ASSERT_TRUE(game.ads.showing());
}

struct StillCase {
    const char* name;
    std::function<void(HeadlessGame&)> toStill;     // from the start to the still screen
    std::function<void(HeadlessGame&)> afterSleep;  // the input that wakes it, and what follows
    double seconds = kSleepSeconds;                 // how long it stands still
    States still = States::MENU;                    // the state it sleeps in
};

enum class Through { Stepping, Sleeping, SleepingUntilInput };

// Runs a case through the still seconds stepping at 60 Hz, or sleeping (then the seconds handed
// over at once, or by the input that arrives inside the wait, as the window's does), and gives
// back what the run left.
std::vector<std::string> run(const StillCase& c, Through through) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.ads.ready = true;  // a solved level shows the ad once its spacing has passed
    game.create();
    c.toStill(game);
    EXPECT_LT(framesUntilAsleep(game), 2000) << c.name << ": the game never stood still";
    EXPECT_GT(game.session().idleFor(), 0) << c.name;
    EXPECT_EQ(game.game().flow.gameState, c.still) << c.name;
    double wallClock = 0;
    if (through == Through::Sleeping) {
        game.sleep(c.seconds);
    } else if (through == Through::Stepping) {
        for (int i = 0; i < c.seconds * 60; ++i) game.drawnFrame();
    } else {
        game.session().beginSleep([&wallClock] { return wallClock; }, 0);
        wallClock = c.seconds;
    }
    if (through != Through::SleepingUntilInput) {
        EXPECT_GT(game.session().idleFor(), 0) << c.name << ": still after the still seconds";
    }
    c.afterSleep(game);
    if (through == Through::SleepingUntilInput) {
        EXPECT_NEAR(game.session().wakeUp(), 0, 1e-6) << c.name << ": the input took them in";
    }
    for (int i = 0; i < 600; ++i) game.drawnFrame();
    return whatItLeft(game);
}

TEST(StillSleep, ASleptRunLeavesWhatASteppedRunLeaves) {
    const auto tapMiddle = [](HeadlessGame& game) { tap(game, 270, 480); };
    const std::vector<StillCase> cases = {
        {"menu, then level 1 from its disc", [](HeadlessGame&) {},
         [](HeadlessGame& game) {
             const auto disc = levelDiscScreenPoint(game, 0);
             ASSERT_TRUE(disc);
             tap(game, disc->x, disc->y);
         }},
        {"the menu after a fling, then a disc",
         [](HeadlessGame& game) {
             framesUntilAsleep(game);
             game.session().pointerDown(270, 300);
             game.drawnFrame();
             for (int i = 1; i <= 6; ++i) {
                 game.session().pointerMove(270, 300 + 60.0f * static_cast<float>(i));
                 game.drawnFrame();
             }
             game.session().pointerUp();
             game.drawnFrame();
             EXPECT_EQ(game.session().idleFor(), 0) << "the fling";
         },
         [](HeadlessGame& game) {
             EXPECT_NE(game.game().levelMenu.menu->position().y, 0) << "the fling scrolled";
             const auto disc = levelDiscScreenPoint(game, 0);
             ASSERT_TRUE(disc);
             tap(game, disc->x, disc->y);
         }},
        {"the board of level 1, then its stripe",
         [tapMiddle](HeadlessGame& game) {
             menuThenLevel(game, 0);
             game.frames(120);  // the help card
             tapMiddle(game);
         },
         [](HeadlessGame& game) { drag(game, 0, 1, 2, 1); }, kSleepSeconds, States::WAITING_INPUT},
        // The ad's spacing runs on the game clock: solved after the slept seconds it shows.
        {"the board of level 1 for two minutes, then its stripe and the ad",
         [tapMiddle](HeadlessGame& game) {
             menuThenLevel(game, 0);
             game.frames(120);
             tapMiddle(game);
         },
         [](HeadlessGame& game) {
             drag(game, 0, 1, 2, 1);
             const auto& events = game.recorder.events;
             EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                                     [](const Event& e) { return e.kind == "ad"; }));
         },
         120, States::WAITING_INPUT},
        {"the help card of level 1, then a tap and its stripe",
         [](HeadlessGame& game) { menuThenLevel(game, 0); },
         [tapMiddle](HeadlessGame& game) {
             tapMiddle(game);
             drag(game, 0, 1, 2, 1);
         },
         kSleepSeconds, States::SHOW_HELP},
        {"the help card of level 4, then Select",
         [](HeadlessGame& game) { menuThenLevel(game, 3); },
         [](HeadlessGame& game) {
             game.session().pressKey(GameKey::Select);
             game.drawnFrame();
         },
         kSleepSeconds, States::SHOW_HELP},
        {"the help after a first wrong stripe, then a tap and the right stripe",
         [](HeadlessGame& game) {
             openTwoRowLevel(game);
             ASSERT_LT(framesUntilAsleep(game), 2000);
             drag(game, 0, 1, 2, 1);
         },
         [tapMiddle](HeadlessGame& game) {
             tapMiddle(game);
             drag(game, 0, 0, 2, 0);
             EXPECT_EQ(game.game().flow.gameState, States::LEVEL_COMPLETED);
         },
         kSleepSeconds, States::SHOW_HELP},
        {"a card over the help card, then a tap for each",
         [](HeadlessGame& game) {
             menuThenLevel(game, 0);
             game.frames(120);
             game.session().notices().post(verbatim("Progress cannot be kept here."));
         },
         [tapMiddle](HeadlessGame& game) {
             tapMiddle(game);
             EXPECT_FALSE(game.session().notices().showing());
             tapMiddle(game);
         },
         kSleepSeconds, States::SHOW_HELP},
        {"under an ad card, then a click", solvedUnderAnAdCard,
         [](HeadlessGame& game) {
             tap(game, 270, 480);
             EXPECT_FALSE(game.ads.showing());
         },
         2.5, States::LEVEL_COMPLETED},
        {"a generated level's board, then a hint",
         [](HeadlessGame& game) {
             framesUntilAsleep(game);
             ASSERT_TRUE(game.session().openCodeAtStart("1F8Q-T922"));
         },
         [](HeadlessGame& game) {
             const auto hint = buttonScreenPoint(game, "hint");
             ASSERT_TRUE(hint);
             tap(game, hint->x, hint->y);
         },
         kSleepSeconds, States::WAITING_INPUT},
    };
    for (const StillCase& c : cases) {
        const std::vector<std::string> stepped = run(c, Through::Stepping);
        EXPECT_EQ(run(c, Through::Sleeping), stepped) << c.name;
        EXPECT_EQ(run(c, Through::SleepingUntilInput), stepped) << c.name << ", woken by input";
    }
}

TEST(StillSleep, AnAdCardLooksTheSameForTheFramesItSays) {
    for (const float dt : {1.0f / 60, 1.0f / 30, 0.1f, 0.37f, 2.0f}) {
        AdCard card(kCardSeconds);
        EXPECT_EQ(card.framesLookingTheSame(dt), 0) << "no card";
        card.show();
        int looks = 0;
        while (card.showing()) {
            const int same = card.framesLookingTheSame(dt), shown = card.secondsShown();
            for (int i = 0; i < same; ++i) {
                card.advance(dt, false);
                ASSERT_TRUE(card.showing()) << dt;
                ASSERT_EQ(card.secondsShown(), shown) << dt;
            }
            card.advance(dt, false);
            EXPECT_TRUE(!card.showing() || card.secondsShown() != shown) << dt;
            ++looks;
        }
        EXPECT_EQ(looks, dt < 1 ? 5 : 3) << dt << ": one look per whole second shown";
    }
    AdCard card(kCardSeconds);
    card.show();
    EXPECT_EQ(card.framesLookingTheSame(0), 0);
}

// The card counts down whole seconds: the game sleeps from one to the next and wakes with the
// frame that shows the new one, the game clock held meanwhile.
TEST(StillSleep, UnderAnAdCardTheGameWakesForEachWholeSecond) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.ads.ready = true;
    game.create();
    solvedUnderAnAdCard(game);
    const double clock = game.time.time;
    int wakes = 0;
    while (game.ads.showing() && wakes < 10) {
        const double idle = game.session().idleFor();
        ASSERT_GT(idle, 0) << "a card between two whole seconds";
        const int shown = game.ads.cover->secondsShown();
        for (int i = 1; i < std::lround(idle * 60); ++i) {
            game.frame();
            ASSERT_EQ(game.ads.cover->secondsShown(), shown) << "woken before it was due";
        }
        game.frame();
        ASSERT_TRUE(!game.ads.showing() || game.ads.cover->secondsShown() == shown - 1)
            << "woken after it was due";
        EXPECT_EQ(game.time.time, clock) << "the game waits under the card";
        EXPECT_TRUE(game.drawnFrame()) << "the waking frame is drawn";
        ++wakes;
    }
    EXPECT_EQ(wakes, 5);
    EXPECT_EQ(game.session().idleFor(), 0) << "the board glides on";
}

TEST(StillSleep, TheStillSecondsCountAsPlayTime) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.create();
    framesUntilAsleep(game);
    game.game().flow.loadLevel(1, false);
    ASSERT_LT(framesUntilAsleep(game), 2000);
    ASSERT_EQ(game.game().flow.gameState, States::WAITING_INPUT);
    const double clock = game.time.time;
    const float played = game.game().flow.levelPlayTime;
    EXPECT_NEAR(game.sleep(kSleepSeconds + 0.01), 0.01, 1e-6) << "the part shorter than a frame";
    EXPECT_NEAR(game.time.time - clock, kSleepSeconds, 1e-3);
    EXPECT_NEAR(game.game().flow.levelPlayTime - played, kSleepSeconds, 1e-3);
}

TEST(StillSleep, NothingSleepsWhileSomethingMovesOrIsHeld) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.create();
    EXPECT_EQ(game.session().idleFor(), 0) << "the menu's opening";
    framesUntilAsleep(game);
    game.game().flow.loadLevel(1, false);
    game.drawnFrame();
    EXPECT_EQ(game.session().idleFor(), 0) << "the glide onto the board";
    ASSERT_LT(framesUntilAsleep(game), 2000);
    game.session().pointerDown(10, 10);
    game.drawnFrame();
    EXPECT_EQ(game.session().idleFor(), 0) << "a held pointer";
    game.session().pointerUp();
    game.drawnFrame();
    EXPECT_EQ(game.session().idleFor(), 0) << "the frames right after the input";
}

// A press and a release on anything, quick or held, leave a game that sleeps within a second
// of the last motion the press starts (a hint's ghost runs its two seconds, a board still
// gliding in arrives): nothing it starts keeps moving by itself, and nothing wakes it later.
TEST(StillSleep, EveryPressAndReleaseEndsInSleepWithinASecond) {
    // Level 1's board is a dot, an empty cell and a dot in its middle row.
    const auto level1 = [](HeadlessGame& game) {
        menuThenLevel(game, 0);
        game.frames(120);  // the help card
        tap(game, 270, 480);
        framesUntilAsleep(game);
    };
    const auto level1Hint = [level1](HeadlessGame& game) {
        level1(game);
        const auto hint = buttonScreenPoint(game, "hint");
        ASSERT_TRUE(hint);
        tap(game, hint->x, hint->y);
        game.frames(20);
    };
    const auto withHole = [](HeadlessGame& game) {
        framesUntilAsleep(game);
        static std::optional<Level> level;
        level.emplace(PixelGrid{{Levels::c(1, 0, 0), Levels::disabled(), Levels::c(1, 0, 0)},
                                {Levels::c(1, 0, 0), Levels::pixel(), Levels::c(0, 0, 1)}},
                      std::nullopt, 1);
        game.game().flow.loadLevelWithData(*level, false);
        framesUntilAsleep(game);
    };
    // Level 2 in the last frames of its glide, its dots already where they come to rest.
    const auto level2Arriving = [](HeadlessGame& game) {
        menuThenLevel(game, 1);
        for (int i = 0; i < 200 && !cellScreenPoint(game, 0, 0); ++i) game.drawnFrame();
    };
    using Point = std::function<std::optional<Vec3>(HeadlessGame&)>;
    const auto cell = [](int column, int row) -> Point {
        return [column, row](HeadlessGame& game) { return cellScreenPoint(game, column, row); };
    };
    const auto button = [](const char* name) -> Point {
        return [name](HeadlessGame& game) { return buttonScreenPoint(game, name); };
    };
    const Point outside = [](HeadlessGame&) { return std::optional<Vec3>(Vec3{270, 40, 0}); };
    constexpr double kHintSeconds = 2;
    struct Target {
        const char* name;
        std::function<void(HeadlessGame&)> open;
        Point at;
        double movesFor = 0;  // seconds of motion the press itself starts or finds under way
    };
    const std::vector<Target> targets = {
        {"level 1's start dot", level1, cell(0, 1)},
        {"level 1's finish dot", level1, cell(2, 1)},
        {"level 1's empty cell", level1, cell(1, 1)},
        {"outside level 1's board", level1, outside},
        {"the restart button", level1, button("restart")},
        {"the undo button, dimmed", level1, button("undo")},
        {"the hint button", level1, button("hint"), kHintSeconds},
        {"a hole", withHole, cell(1, 0)},
        {"a dot over a hole", withHole, cell(0, 0)},
        {"the menu between its discs", [](HeadlessGame& game) { framesUntilAsleep(game); },
         outside},
        {"level 1's start dot under its help card",
         [](HeadlessGame& game) {
             menuThenLevel(game, 0);
             framesUntilAsleep(game);
         },
         cell(0, 1)},
        {"level 2's dot as it arrives", level2Arriving, cell(0, 0), 0.5},
        {"level 1's start dot under the hint's ghost", level1Hint, cell(0, 1), kHintSeconds},
        {"level 1's empty cell under the hint's ghost", level1Hint, cell(1, 1), kHintSeconds},
        {"the hint under the hint's ghost", level1Hint, button("hint"), kHintSeconds},
    };
    for (const Target& t : targets) {
        for (const int held : {0, 1, 10, 45}) {
            HeadlessGame game;
            game.screen = {540, 960};
            game.create();
            t.open(game);
            const auto at = t.at(game);
            ASSERT_TRUE(at) << t.name;
            game.session().pointerDown(at->x, at->y);
            for (int i = 0; i < held; ++i) {
                // A hand never holds a pointer quite still.
                game.session().pointerMove(at->x + static_cast<float>(i % 3), at->y);
                game.drawnFrame();
            }
            game.session().pointerUp();  // held 0: in the frame of the press
            game.drawnFrame();
            EXPECT_LE(framesUntilAsleep(game), std::lround((t.movesFor + 1) * 60))
                << t.name << ", held " << held << " frames: awake in "
                << stateName(game.game().flow.gameState);
            for (int i = 0; i < 600; ++i) game.drawnFrame();
            EXPECT_GT(game.session().idleFor(), 0) << t.name << ", held " << held;
        }
    }
}

// The states that never sleep are the ones that move: every frame in them draws something new
// (the menu's opening, the level's label sliding in with the board, the hop after a solved
// level, the glide back to the previous level, the shake after a wrong stripe).
TEST(StillSleep, EveryFrameOfAStateThatStaysAwakeDrawsSomethingNew) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.create();
    std::vector<std::string> seen, still;
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const bool changed = game.drawnFrame();
            const States state = game.game().flow.gameState;
            if (state == States::MENU || state == States::WAITING_INPUT ||
                state == States::SHOW_HELP || state == States::DRAGGING)
                continue;
            const std::string name = stateName(state);
            if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
            if (!changed) still.push_back(name);
        }
    };
    frames(200);
    const auto disc = levelDiscScreenPoint(game, 0);
    ASSERT_TRUE(disc);
    tap(game, disc->x, disc->y);
    frames(200);
    tap(game, 270, 480);  // the help card goes
    frames(60);
    drag(game, 0, 1, 2, 1);
    frames(400);
    ASSERT_EQ(game.game().flow.currentLevelI, 1);
    const auto prev = buttonScreenPoint(game, "prev");
    ASSERT_TRUE(prev);
    tap(game, prev->x, prev->y);
    frames(400);
    game.game().flow.clickToContinueFromHelp = false;  // level 1's help card is behind us
    game.game().flow.loadLevelWithData(twoRowLevel(), false);
    frames(200);
    game.game().flow.hintShownOnThisSession = true;  // the shake, not the help
    drag(game, 0, 1, 2, 1);
    frames(200);
    const std::vector<std::string> awake = {"LOAD_MENU", "LEVEL_STARTING", "LEVEL_COMPLETED",
                                            "LEVEL_PREVIOUS", "FAIL_ANIMATION"};
    EXPECT_EQ(seen, awake);
    EXPECT_EQ(still, std::vector<std::string>{});
}

}  // namespace

// A tap that changes a screen after the frame drew it keeps the game awake for the frame that
// shows the change: in My levels, Rename shows the name being typed and each letter typed on
// the screen's keys shows at once, as a window that sleeps between taps draws them.
TEST(StillSleep, AScreenChangedByATapIsDrawnBeforeTheGameSleeps) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.create();
    SavedLevel level;
    level.name = "abc";
    level.code = "x";
    MyLevels(*game.prefs).save(level);
    for (int i = 0; i < 200; ++i) game.drawnFrame();
    game.game().myLevels.open();
    auto nameShown = [&]() -> std::string {
        for (const GuiCommand& c : game.gui.commands())
            if (c.kind == GuiCommand::Kind::Label && !c.text.empty() && c.text.back() == '_')
                return c.text;
        return "";
    };
    for (const char* button : {"my-level-rename", "my-level-key-d", "my-level-key-e"}) {
        framesUntilAsleep(game);
        ASSERT_GT(game.session().idleFor(), 0) << button << ": the game never slept";
        const std::optional<Rect> r = game.game().hud.buttonRect(button);
        ASSERT_TRUE(r) << button;
        const float scale = game.game().hud.guiScale();
        const std::string before = nameShown();
        // A quick tap, pressed and lifted between two frames, as a sleeping window gets it.
        game.session().pointerDown(
            (r->x + r->width / 2) * scale,
            static_cast<float>(game.screen.height) - (r->y + r->height / 2) * scale);
        game.session().pointerUp();
        game.drawnFrame();
        // The tapped frame drew the screen as it was; the game must not sleep before the next.
        EXPECT_EQ(game.session().idleFor(), 0) << button;
        game.drawnFrame();
        EXPECT_NE(nameShown(), before) << button;
    }
    EXPECT_EQ(nameShown(), "abcde_");
}
