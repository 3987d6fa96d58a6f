// The state machine's timed work: camera glides with the arrival snap, the hop after a solved
// level, the glide back, the rejection shake, the play-time clock, help screens and GUIclick.
#include <gtest/gtest.h>

#include <cmath>

#include "app/sim/HeadlessGame.h"
#include "corners_level.h"
#include "engine/Camera.h"
#include "game/Game.h"
#include "game/art/Colours.h"
#include "game/view/Easing.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

namespace {

// Upper bound for the loops that wait on a state. If a state never changes, the loop ends after
// 1000 frames and the check after it fails, instead of the test hanging.
constexpr int kFrameLimit = 1000;

// Cells lie 1.5 apart with cell (0, 0) at the origin and rows running towards negative y, so the
// centre is half the span between the first and last cell. Three columns and three rows give (1.5,
// -1.5); a single row or column gives 0 on that axis. A level must be loaded, because currentLevel
// is dereferenced unchecked.
Vec3 boardCentre(const Game& game) {
    const PixelGrid& grid = game.flow.currentLevel->levelData;
    return {1.5f * static_cast<float>(grid.cols() - 1) * 0.5f,
            1.5f * static_cast<float>(1 - grid.rows()) * 0.5f, -10};
}

// Started on catalogue level 1 (level 0 solved), so no menu is in the way.
struct StateMachineTest : ::testing::Test {
    HeadlessGame g;
    Level level = cornersLevel();

    void SetUp() override {
        // Written before create() so that the game already finds level 0 solved when it starts.
        g.prefs->set("level_completed_0", 1);
        g.create();
    }
    Game& game() { return g.game(); }
    Camera& camera() { return *g.game().rig.cam(); }

    // Frames until the state changes; the number of frames run.
    int runWhile(States state) {
        // The count includes the frame in which the state changed and is 0 if the game was not in
        // that state to begin with. At the frame limit it returns without complaint, so callers
        // check the state themselves.
        int frames = 0;
        while (game().flow.gameState == state && frames < kFrameLimit) {
            g.frame();
            ++frames;
        }
        return frames;
    }
    // Loads a catalogue level and lets it arrive, past its help screen if it has one.
    void arriveOn(int levelI) {
        game().flow.loadLevel(levelI, false);
        runWhile(States::LEVEL_STARTING);
        // The help screen is left through setState and not by a press, so no pointer is still held
        // when the test begins its own input.
        if (game().flow.gameState == States::SHOW_HELP) game().flow.setState(States::WAITING_INPUT);
        // A failed ASSERT leaves just this helper; the calling test carries on after it.
        ASSERT_EQ(game().flow.gameState, States::WAITING_INPUT);
    }
    std::size_t eventCount() const { return g.recorder.events.size(); }
    // Pass an eventCount() taken before the action under test. Titles come back in the order they
    // were recorded, so comparing with a one-element vector also proves that nothing else was
    // reported.
    std::vector<std::string> screenReportsSince(std::size_t from) const {
        std::vector<std::string> titles;
        for (std::size_t i = from; i < g.recorder.events.size(); ++i)
            if (g.recorder.events[i].kind == "report" && g.recorder.events[i].type == "screen")
                titles.push_back(g.recorder.events[i].title);
        return titles;
    }
};

TEST_F(StateMachineTest, LevelStartingGlidesAShareOfTheGapAndArrivesOnXAlone) {
    struct Case {
        bool help;
        States arrivesIn;
        int countedBeforeArrival;  // frames of play time besides those spent gliding
    };
    // The frame that arrives in WAITING_INPUT already counts as play, while the one that arrives
    // in SHOW_HELP does not. After 40 frames the clock should read 40 * dt without help and 39 *
    // dt with it.
    const Case cases[] = {{false, States::WAITING_INPUT, 0}, {true, States::SHOW_HELP, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help ? "with help" : "without help");
        game().flow.loadLevelWithData(level, false);
        // Set after the load and before the first frame, so the flag is in place when the arrival
        // picks the next state.
        game().flow.clickToContinueFromHelp = c.help;
        const Vec3 target = boardCentre(game());
        Vec3 p = camera().position() + Vec3{0, 1000, 0};  // far off in y: arrival ignores it
        camera().setPosition(p);
        const Color background = camera().backgroundColor;

        g.frame();
        // Each axis closes 15 % of its own gap per frame, so x and y shrink by the same factor.
        // With an x gap of 10 and a y gap near 1000, y stays about 100 times as far off, and is
        // still about 1 away when x gets down to 0.01.
        const float expectedX = p.x + (target.x - p.x) * 0.15f;
        EXPECT_FLOAT_EQ(camera().position().x, expectedX);
        EXPECT_FLOAT_EQ(camera().position().y, p.y + (target.y - p.y) * 0.15f);
        const Color blended = Color::lerp(background, toColor(kCornersBackground), 0.15f);
        EXPECT_FLOAT_EQ(camera().backgroundColor.g, blended.g);
        EXPECT_FLOAT_EQ(camera().backgroundColor.b, blended.b);

        int frames = 1;
        while (game().flow.gameState == States::LEVEL_STARTING && frames < kFrameLimit) {
            // Looks at the place the previous frame left behind: had x been within 0.01 there,
            // that same frame should have ended the glide.
            EXPECT_GE(std::fabs(camera().position().x - target.x), 0.01f) << "frame " << frames;
            // Kept from before each frame, so after the loop p is where the camera stood one frame
            // before the snap.
            p = camera().position();
            g.frame();
            ++frames;
        }
        EXPECT_EQ(game().flow.gameState, c.arrivesIn);
        EXPECT_GT(std::fabs(p.y - target.y), 0.5f) << "y was still far off the frame before";
        EXPECT_EQ(camera().position(), target) << "snapped in all three coordinates";
        EXPECT_FLOAT_EQ(game().flow.levelPlayTime,
                        static_cast<float>(frames + c.countedBeforeArrival) * g.dt);
    }
}

TEST_F(StateMachineTest, RejectionShakesBothMeshesThenHandsBackToPlay) {
    arriveOn(1);
    // An eighth of a second is exact in binary, so four frames add up to exactly 0.5 s and the
    // test can tell "reached" from "past" without rounding getting in the way.
    g.dt = 0.125f;
    game().flow.failAnimationLength = 0.5f;
    game().flow.setState(States::FAIL_ANIMATION);
    const float playTime = game().flow.levelPlayTime;
    for (int frame = 1; frame <= 4; ++frame) {
        g.frame();
        const float x = Easing::shake(0.125f * static_cast<float>(frame) / 0.5f, 0.8f, 3);
        EXPECT_EQ(game().flow.gameState, States::FAIL_ANIMATION)
            << "frame " << frame << ": 0.5 s is not past 0.5 s";
        EXPECT_EQ(game().view.mesh->object().position(), (Vec3{x, 0, 0})) << frame;
        EXPECT_EQ(game().view.mesh_animated->object().position(), (Vec3{x, 0, 0})) << frame;
        EXPECT_FLOAT_EQ(game().flow.levelPlayTime, playTime) << "shaking is not play time";
    }
    // The fifth frame brings the shake to 0.625 s, past its 0.5 s. It has to put both meshes back
    // at the origin and zero the timer, or the next rejection would start part way through.
    g.frame();
    EXPECT_EQ(game().flow.gameState, States::WAITING_INPUT);
    EXPECT_EQ(game().view.mesh->object().position(), Vec3{});
    EXPECT_EQ(game().view.mesh_animated->object().position(), Vec3{});
    EXPECT_FLOAT_EQ(game().flow.failAnimationDelta, 0);
    EXPECT_FLOAT_EQ(game().flow.levelPlayTime, playTime + 0.125f)
        << "the frame back in play counts";
}

TEST_F(StateMachineTest, ASolvedLevelHopsThenTheCameraGlidesOnToTheNextLevel) {
    arriveOn(1);
    g.dt = 0.25f;
    const Vec3 start = camera().position();
    // The state is forced here and not reached by play, so the test stores the camera's place
    // itself before the glide.
    game().rig.cameraLastPosition = start;
    game().flow.setState(States::LEVEL_COMPLETED);
    const float parkX = start.x + 1.55f * camera().orthographicSize;  // portrait screen
    for (int frame = 1; frame <= 8; ++frame) {                        // 2 s: the hop, camera still
        g.frame();
        // Frame 4 is at 1 s of 2, progress 0.5 and the top of the hop; frame 8 is at progress 1,
        // which still belongs to the hop.
        const float hop = Easing::sinwave(0.25f * static_cast<float>(frame) / 2, 0.2f);
        EXPECT_EQ(game().view.mesh->object().position(), (Vec3{0, hop, 0})) << frame;
        EXPECT_EQ(camera().position(), start) << frame;
    }
    // The loop takes its expected heights from the same easing function the game uses, so this
    // pins the real peak: a function that returned 0 throughout would pass the loop but not this
    // line.
    EXPECT_NEAR(Easing::sinwave(0.5f, 0.2f), 0.2f, 1e-6f);
    g.frame();
    EXPECT_EQ(game().view.mesh->object().position(), Vec3{}) << "the board is put back";
    // A quarter-second frame glides as far as fifteen 60ths of 15 % each would.
    const float share = 1 - std::pow(0.85f, 15.0f);
    // 0.85 to the 15th is about 0.087, so this one long frame covers about 91 % of the way. The
    // ninth frame both ends the hop and starts the glide.
    EXPECT_NEAR(camera().position().x, start.x + (parkX - start.x) * share, 1e-4f);

    const std::size_t before = eventCount();
    runWhile(States::LEVEL_COMPLETED);
    ASSERT_EQ(game().flow.gameState, States::LEVEL_STARTING);
    EXPECT_EQ(game().flow.currentLevelI, 2);
    EXPECT_EQ(screenReportsSince(before), std::vector<std::string>{"Level-2"});
    bool loggedIndexFirst = false;
    // The scan stops at the first report, so the log line "1" is found just when it was written
    // before the new level's screen report.
    for (std::size_t i = before; i < g.recorder.events.size(); ++i) {
        const Event& e = g.recorder.events[i];
        if (e.kind == "report") break;
        loggedIndexFirst = loggedIndexFirst || (e.kind == "log" && e.text == "1");
    }
    EXPECT_TRUE(loggedIndexFirst) << "the finished level's index is logged on arrival";
    // Taken after the hand-over, since boardCentre reads the current level and that is now level
    // 2.
    const Vec3 centre = boardCentre(game());
    EXPECT_NEAR(camera().position().x, centre.x - 1.55f * camera().orthographicSize, 1e-4f)
        << "parked left: the next board comes in from the right";
    EXPECT_FLOAT_EQ(game().flow.levelPlayTime, g.dt)
        << "the hand-over frame into LEVEL_STARTING counts";
}

TEST_F(StateMachineTest, SolvingTheLastLevelOpensTheMenuAfterTheGlide) {
    // Derived from the catalogue's size, so the test still aims at the last level when levels are
    // added.
    const int last = static_cast<int>(Levels::levelSet1().size()) - 1;
    arriveOn(last);
    game().rig.cameraLastPosition = camera().position();
    game().flow.setState(States::LEVEL_COMPLETED);
    const std::size_t before = eventCount();
    runWhile(States::LEVEL_COMPLETED);
    EXPECT_EQ(game().flow.gameState, States::LOAD_MENU);
    EXPECT_TRUE(screenReportsSince(before).empty());
    EXPECT_TRUE(g.recorder.hasLog(std::to_string(last)));
}

TEST_F(StateMachineTest, PreviousGlidesLeftWithoutAHopAndLoadsTheLevelBefore) {
    struct Case {
        int from, to;
        // Going back, the camera leaves to the left and is then set down to the right of the new
        // board, which comes in from the left. The reload of level 0 parks it on the left, as a
        // forward step does.
        bool parkedRight;
    };
    const Case cases[] = {{2, 1, true}, {0, 0, false}};  // on the first level it reloads itself
    for (const Case& c : cases) {
        SCOPED_TRACE("from level " + std::to_string(c.from));
        // The second case starts while the level loaded by the first is still gliding in; arriveOn
        // loads over it.
        arriveOn(c.from);
        const Vec3 start = camera().position();
        game().rig.cameraLastPosition = start;
        game().flow.setState(States::LEVEL_PREVIOUS);
        g.frame();
        EXPECT_EQ(game().view.mesh->object().position(), Vec3{});
        // A single frame has already moved the camera by the full 15 % share, which shows that no
        // hop comes before this glide.
        EXPECT_FLOAT_EQ(camera().position().x, start.x - 1.55f * camera().orthographicSize * 0.15f);

        const std::size_t before = eventCount();
        runWhile(States::LEVEL_PREVIOUS);
        EXPECT_EQ(game().flow.gameState, States::LEVEL_STARTING);
        EXPECT_EQ(game().flow.currentLevelI, c.to);
        EXPECT_EQ(screenReportsSince(before),
                  std::vector<std::string>{"Level-" + std::to_string(c.to)});
        const float centreX = boardCentre(game()).x;
        EXPECT_EQ(camera().position().x > centreX, c.parkedRight);
    }
}

TEST_F(StateMachineTest, ThePressThatClosesAHelpScreenStartsNoDrag) {
    game().flow.loadLevelWithData(level, false);
    game().flow.clickToContinueFromHelp = true;
    runWhile(States::LEVEL_STARTING);
    ASSERT_EQ(game().flow.gameState, States::SHOW_HELP);
    // Both renderers are switched off by hand, so the checks below prove that closing the help
    // switches them on again.
    game().view.mesh->meshrenderer->enabled = false;
    game().view.mesh_animated->meshrenderer->enabled = false;

    // Worked out after the arrival, because the screen point of a cell moves with the camera.
    const Vec3 startCell = camera().worldToScreenPoint({0, 0, 0});
    g.input.pointerDown(startCell.x, startCell.y);
    g.frame();
    EXPECT_EQ(game().flow.gameState, States::WAITING_INPUT);
    EXPECT_TRUE(game().view.mesh->meshrenderer->enabled);
    EXPECT_TRUE(game().view.mesh_animated->meshrenderer->enabled);
    g.frame();
    EXPECT_EQ(game().flow.gameState, States::WAITING_INPUT) << "the held press no longer counts";

    g.input.pointerUp();
    // A frame has to run with the pointer up, so that the game sees the release before the next
    // press.
    g.frame();
    g.input.pointerDown(startCell.x, startCell.y);
    g.frame();
    EXPECT_EQ(game().flow.gameState, States::DRAGGING)
        << "a fresh press on the same start cell drags";
}

TEST_F(StateMachineTest, ATouchAlsoClosesAHelpScreen) {
    game().flow.loadLevelWithData(level, false);
    game().flow.clickToContinueFromHelp = true;
    runWhile(States::LEVEL_STARTING);
    const float playTime = game().flow.levelPlayTime;
    g.frames(3);
    EXPECT_EQ(game().flow.gameState, States::SHOW_HELP);
    EXPECT_FLOAT_EQ(game().flow.levelPlayTime, playTime) << "a help screen is not play time";
    g.input.setTouchCount(1);
    g.frame();
    EXPECT_EQ(game().flow.gameState, States::WAITING_INPUT);
}

// Days of play on one level, each frame through the game's own update: the play time keeps
// pace with the frames' own times, and the report gets its whole seconds.
TEST_F(StateMachineTest, PlayTimeKeepsPaceThroughDaysOfPlayAtAnyFrameRate) {
    struct Case {
        const char* name;
        float dt;
        long frames;
    };
    constexpr long kHour = 3600;
    // Frame counts are seconds times frame rate: 46 hours at 60 fps is 9,936,000 frames, and 6.1
    // days at 10 fps is 61 * 24 * 3600 = 5,270,400.
    const Case cases[] = {
        {"46 hours at 60 fps", 1.0f / 60, 46 * kHour * 60},
        {"46 hours at 10 fps", 0.1f, 46 * kHour * 10},
        {"6.1 days at 10 fps", 0.1f, 61 * 24 * kHour},
    };
    for (const Case& c : cases) {
        arriveOn(1);
        game().flow.levelPlayTime = 0;
        // The loop calls update() directly and not through g.frame(), so the frame time is put on
        // the clock by hand.
        g.time.deltaTime = c.dt;
        for (long i = 0; i < c.frames; ++i) game().update();
        ASSERT_EQ(game().flow.gameState, States::WAITING_INPUT) << c.name;
        // Uses the float frame time widened to double, since 0.1f is slightly more than 0.1: the
        // long case gives about 527040.008 s, reported as 527040. A single-precision running sum
        // would fail here, as beyond 131072 s its steps are 1/64 s and each added 1/60 s would
        // shrink to that.
        const double played = static_cast<double>(c.frames) * static_cast<double>(c.dt);
        EXPECT_NEAR(game().flow.levelPlayTime, played, 1e-3) << c.name;

        const std::size_t before = eventCount();
        game().flow.completeLevel();
        // Stays at -1 if no play-time event is sent, which no expected value equals.
        long reported = -1;
        for (std::size_t i = before; i < g.recorder.events.size(); ++i)
            if (g.recorder.events[i].action == "playtime") reported = g.recorder.events[i].value;
        EXPECT_EQ(reported, static_cast<long>(played)) << c.name;
    }
}

TEST(StateMachineMenu, AConsumedGuiPressSkipsOneMenuFrame) {
    HeadlessGame g;
    g.create();
    Game& game = g.game();
    for (int i = 0; i < kFrameLimit && game.flow.gameState != States::MENU; ++i) g.frame();
    ASSERT_EQ(game.flow.gameState, States::MENU);

    // The new size serves as a probe: the rig takes over the screen width when the menu frame
    // really runs, so an unchanged 1080 shows that the frame was skipped.
    g.screen = {1920, 1080};
    game.flow.GUIclick = true;
    g.frame();
    EXPECT_EQ(game.rig.screenWidth, 1080) << "no camera resize on the skipped frame";
    EXPECT_FALSE(game.flow.GUIclick) << "cleared after the frame's updates";
    g.frame();
    EXPECT_EQ(game.rig.screenWidth, 1920);
    // The size scales with height over width: 6.5 * 1080 / 1920 = 3.65625.
    EXPECT_NEAR(game.rig.cam()->orthographicSize, 6.5f * 1080 / 1920, 1e-5f);
}

}  // namespace
