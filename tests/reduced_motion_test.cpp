// Less motion: the menu stands at rest from its opening's first frame, the board neither shakes
// nor hops, and the camera cuts between levels, while every state lasts as long as with full
// motion; and the V key keeps the setting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/sim/HeadlessGame.h"
#include "engine/Camera.h"
#include "game/Game.h"
#include "game/view/Mesh.h"

namespace {

// One pass of a test that runs the same steps both ways; `what` labels the failures of that pass.
struct MotionRun {
    bool reduced;
    const char* what;
};
constexpr MotionRun kRuns[] = {{false, "full motion"}, {true, "less motion"}};

// The settings must be stored before create(), so that the game finds them from its first frame
// on.
std::unique_ptr<HeadlessGame> started(bool reduced, bool solvedFirst) {
    auto g = std::make_unique<HeadlessGame>();
    g->screen = Screen{540, 960};
    if (reduced) g->prefs->set("reduced_motion", 1);
    if (solvedFirst) g->prefs->set("level_completed_0", 1);
    g->create();
    return g;
}

TEST(ReducedMotion, TheMenuStandsAtRestFromItsFirstFrameAndOpensAsLongAsEver) {
    int framesToOpen[2] = {0, 0};
    for (const MotionRun& run : kRuns) {
        SCOPED_TRACE(run.what);
        auto g = started(run.reduced, false);  // an empty store opens the menu
        Game& game = g->game();
        ASSERT_EQ(game.flow.gameState, States::LOAD_MENU);
        g->frame();
        // Taken after exactly one frame: with less motion the menu must already be at its resting
        // height, with full motion still more than one unit below it.
        const float y = game.levelMenu.menu->position().y;
        if (run.reduced)
            EXPECT_EQ(y, game.levelMenu.menuScrollTo.y);
        else
            EXPECT_LT(y, game.levelMenu.menuScrollTo.y - 1) << "still rising";
        // Starts at 1 for the frame already run above. The limit of 600 ends the loop if the menu
        // never opens.
        int frames = 1;
        while (game.flow.gameState != States::MENU && frames < 600) {
            g->frame();
            ++frames;
        }
        framesToOpen[run.reduced ? 1 : 0] = frames;
    }
    // Anything that waits for the opening may rely on its length, so less motion must change the
    // picture and not the timing.
    EXPECT_EQ(framesToOpen[0], framesToOpen[1]) << "the 1.3 s opening keeps its length";
}

TEST(ReducedMotion, ARefusedStripeShakesNothingButTakesItsTime) {
    int framesShaking[2] = {0, 0};
    for (const MotionRun& run : kRuns) {
        SCOPED_TRACE(run.what);
        auto g = started(run.reduced, true);
        Game& game = g->game();
        game.flow.loadLevel(1, false);
        for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT; ++i) g->frame();
        // Enters the refused state directly, so the test needs no stroke that the rules would turn
        // down.
        game.flow.setState(States::FAIL_ANIMATION);
        float farthest = 0;
        int frames = 0;
        while (game.flow.gameState == States::FAIL_ANIMATION && frames < 600) {
            g->frame();
            ++frames;
            // A shake swings to both sides and passes through the middle, so the largest distance
            // is kept and not the last position.
            farthest = std::max(farthest, std::fabs(game.view.mesh->object().position().x));
        }
        framesShaking[run.reduced ? 1 : 0] = frames;
        // Exactly zero and not merely small: with less motion the board must not be moved sideways
        // at all.
        if (run.reduced)
            EXPECT_EQ(farthest, 0);
        else
            EXPECT_GT(farthest, 0.1f);
    }
    EXPECT_EQ(framesShaking[0], framesShaking[1]);
}

TEST(ReducedMotion, TheCameraCutsToTheNextLevelWhereItGlidesWithFullMotion) {
    for (const MotionRun& run : kRuns) {
        SCOPED_TRACE(run.what);
        auto g = started(run.reduced, true);
        g->prefs->set("level_completed_1", 1);
        Game& game = g->game();
        game.flow.loadLevel(1, false);
        for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT; ++i) g->frame();
        game.flow.skipToNextLevel();
        int frames = 0;
        float hop = 0;
        // Both conditions are needed, since waiting for input alone would also fit the level being
        // left.
        while ((game.flow.gameState != States::WAITING_INPUT || game.flow.currentLevelI != 2) &&
               frames < 600) {
            g->frame();
            ++frames;
            hop = std::max(hop, std::fabs(game.view.mesh->object().position().y));
        }
        ASSERT_EQ(game.flow.currentLevelI, 2);
        EXPECT_EQ(hop, 0) << "next skips the hop either way";
        // A cut may take up to three frames to settle, while a glide must last more than twenty;
        // the gap between keeps small timing changes from blurring the two.
        if (run.reduced)
            EXPECT_LE(frames, 3);
        else
            EXPECT_GT(frames, 20);
    }
}

TEST(ReducedMotion, TheVKeyTurnsTheStoredSettingOnAndOff) {
    auto g = started(false, false);
    Game& game = g->game();
    EXPECT_FALSE(game.motion.reduced()) << "off by default";
    // The first press switches from off to on and must reach the store, the running game and the
    // log.
    g->session().key(KeyChord{"v"}, kWindowKeys);
    g->frame();
    EXPECT_EQ(g->prefs->get("reduced_motion"), 1);
    EXPECT_TRUE(game.motion.reduced());
    EXPECT_TRUE(g->recorder.hasLog("Reduced motion on"));
    // No frame runs after this second press, so the checks below also show that the key takes
    // effect at once.
    g->session().key(KeyChord{"v"}, kWindowKeys);
    EXPECT_EQ(g->prefs->get("reduced_motion"), 0);
    EXPECT_FALSE(game.motion.reduced());
    // What the page or the command line asks holds for the run, whatever is stored.
    game.motion.asked = true;
    EXPECT_TRUE(game.motion.reduced());
    EXPECT_EQ(g->prefs->get("reduced_motion"), 0);
}

}  // namespace
