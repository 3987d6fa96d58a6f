// A frame that shows nothing new is told apart from one that does: the still menu and the
// still board draw nothing new, and every kind of change a renderer shows is noticed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BareScene.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Camera.h"
#include "engine/DrawnState.h"
#include "engine/EngineMesh.h"
#include "engine/ImageQuad.h"
#include "engine/TextLabel.h"
#include "game/Game.h"
#include "game/view/Mesh.h"

namespace {

// Checks whether a change would show on the screen by comparing a scene, a GUI pass or a whole
// game with its own earlier state. Drawn holds one of each drawn component, and its fingerprint is
// read before and after a single change; the two numbers must differ just where the change can be
// seen. The GUI test compares whole passes the same way. The game test steps real frames and asks
// the session whether the last one changed, first waiting for stillness, then loading a level,
// tapping and dragging.
struct Drawn {
    BareScene bare;
    Camera& camera = bare.add<Camera>("camera");
    MeshFilter& filter = bare.add<MeshFilter>("mesh");
    // Sits on the same object as the filter, so filter must be declared above it: members are
    // built in declaration order, and bare comes first because the references are made from it.
    MeshRenderer& meshRenderer = filter.object().addComponent<MeshRenderer>();
    TextLabel& label = bare.add<TextLabel>("label");
    ImageQuad& quad = bare.add<ImageQuad>("backdrop");
    Texture image, otherImage;
    GuiSkin skin;

    Drawn() {
        label.text = "level 1";
        quad.texture = &image;
    }
    // Takes in scene, GUI, input and screen together, so one number answers for all four; no clock
    // is passed in.
    std::uint64_t fingerprint() const {
        return drawnStateFingerprint(bare.scene, bare.gui, bare.input, bare.screen);
    }
};

TEST(DrawnState, EveryDrawnChangeAltersTheFingerprintAndTimeAloneDoesNot) {
    struct Case {
        const char* what;
        std::function<void(Drawn&)> change;
        bool shows;
    };
    // The flag says whether the change must alter the fingerprint. It is false for the first two
    // cases only: time alone, and a pointer that moves without being pressed.
    const std::vector<Case> cases = {
        {"the clock runs", [](Drawn& d) { d.bare.frame(0.5f); }, false},
        {"the pointer moves while up", [](Drawn& d) { d.bare.input.pointerMove(10, 20); }, false},
        {"the camera moves",
         [](Drawn& d) {
             d.camera.setPosition({0, 0.01f, -10});
         },
         true},
        {"the camera zooms", [](Drawn& d) { d.camera.orthographicSize = 6; }, true},
        {"the clear colour changes", [](Drawn& d) { d.camera.backgroundColor.g = 0.5f; }, true},
        {"a mesh is uploaded", [](Drawn& d) { ++d.filter.mesh.version; }, true},
        {"a mesh is hidden", [](Drawn& d) { d.meshRenderer.enabled = false; }, true},
        {"an object is switched off", [](Drawn& d) { d.filter.object().setActive(false); }, true},
        {"an object is scaled", [](Drawn& d) { d.filter.object().localScale.x = 2; }, true},
        {"a label's text changes", [](Drawn& d) { d.label.text = "level 2"; }, true},
        {"a label's colour changes", [](Drawn& d) { d.label.color.a = 0.5f; }, true},
        {"the backdrop image changes", [](Drawn& d) { d.quad.texture = &d.otherImage; }, true},
        {"the screen is resized", [](Drawn& d) { d.bare.screen.width = 540; }, true},
        {"the pointer goes down", [](Drawn& d) { d.bare.input.pointerDown(10, 20); }, true},
        {"the GUI draws a label",
         [](Drawn& d) {
             // The comma operator runs setSkin before label, so the skin is in place when the
             // label is drawn.
             d.bare.gui.setSkin(&d.skin), d.bare.gui.label({0, 0, 10, 10}, "3");
         },
         true},
    };
    for (const Case& c : cases) {
        // A new Drawn for each case keeps one change from leaking into the next, so a differing
        // number can only come from this case's change.
        Drawn d;
        const std::uint64_t before = d.fingerprint();
        // Reading twice without a change must give the same number, or the comparison after the
        // change would prove nothing.
        EXPECT_EQ(d.fingerprint(), before) << c.what << ": the same state twice";
        c.change(d);
        EXPECT_EQ(d.fingerprint() != before, c.shows) << c.what;
    }
}

TEST(DrawnState, AGuiCommandListThatDrawsTheSameIsStill) {
    Drawn d;
    GuiSkin skin;
    auto pass = [&](const std::string& text) {
        // Each call begins a new pass and issues the same commands, so the text is the only thing
        // that differs between the three calls.
        d.bare.gui.beginPass(d.bare.input, d.bare.screen);
        d.bare.gui.setSkin(&skin);
        d.bare.gui.drawTexture({0, 0, 100, 100}, &d.image);
        d.bare.gui.label({0, 0, 100, 20}, text);
        return d.fingerprint();
    };
    const std::uint64_t first = pass("level 4");
    EXPECT_EQ(pass("level 4"), first);
    EXPECT_NE(pass("level 5"), first);
}

// Steps the game until `frames` frames in a row drew nothing new; the frames it took.
int framesUntilStill(HeadlessGame& game, int frames, int limit = 2000) {
    // Gives back limit when the game never settles, which is why callers assert that the result is
    // below 2000. The smallest possible result is frames itself, so 120 for a game that is still
    // from the start.
    int still = 0, i = 0;
    for (; i < limit && still < frames; ++i) {
        game.frame();
        // One changed frame throws the count back to 0, so only an unbroken run of still frames
        // ends the loop.
        still = game.session().drawnFrameChanged() ? 0 : still + 1;
    }
    return i;
}

TEST(DrawnState, TheMenuAndTheBoardSettleAndADragShowsInItsOwnFrame) {
    HeadlessGame game;
    game.screen = {540, 960};
    game.create();
    EXPECT_TRUE(game.session().drawnFrameChanged()) << "the first frame is always drawn";
    // The menu's opening moves, then the menu stands still.
    ASSERT_LT(framesUntilStill(game, 120), 2000) << "the menu never stood still";

    Game& g = game.game();
    g.flow.loadLevel(0, false);
    game.frame();
    EXPECT_TRUE(game.session().drawnFrameChanged()) << "the level appearing";
    ASSERT_LT(framesUntilStill(game, 120), 2000) << "the help card never stood still";
    // Level 1 opens on its help card; a tap takes it away and the board is played.
    ASSERT_EQ(g.flow.gameState, States::SHOW_HELP);
    // The press and the release each get a frame of their own, so the game sees the pointer down
    // before it sees it up.
    game.session().pointerDown(static_cast<float>(game.screen.width) / 2,
                               static_cast<float>(game.screen.height) / 2);
    game.frame();
    game.session().pointerUp();
    game.frame();
    ASSERT_EQ(g.flow.gameState, States::WAITING_INPUT);
    ASSERT_LT(framesUntilStill(game, 120), 2000) << "the board never stood still";
    // Stops the test here if there is no mesh, since the following lines dereference the pointer.
    ASSERT_NE(g.view.mesh_animated, nullptr);
    EXPECT_EQ(g.view.mesh_animated->verticesCount(), 0) << "no stripe follows the pointer yet";
    // Taken once the board is still and compared at the end, to show that time went on through the
    // frames in between.
    const double clockBefore = game.time.time;

    // Level 1 has a dot at (0, 1); the press starts a drag there, and the stripe drawn after
    // the pointer shows in the frame of the move.
    auto from = cellScreenPoint(game, 0, 1), to = cellScreenPoint(game, 2, 1);
    // Both points may be empty, and they are dereferenced below, so the test must stop here if a
    // cell has no place on the screen.
    ASSERT_TRUE(from && to);
    game.session().pointerDown(from->x, from->y);
    game.frame();
    ASSERT_EQ(g.flow.gameState, States::DRAGGING) << "the press on the dot starts a drag";
    EXPECT_TRUE(game.session().drawnFrameChanged()) << "the press";
    game.session().pointerMove(to->x, to->y);
    game.frame();
    EXPECT_GT(g.view.mesh_animated->verticesCount(), 0) << "the stripe following the pointer";
    EXPECT_TRUE(game.session().drawnFrameChanged()) << "the stripe following the pointer";
    EXPECT_GT(game.time.time, clockBefore) << "the clock ran on while nothing moved";
}

}  // namespace
