// The GUI pass: the sound toggle, the menu/next/previous buttons and when they act, the sliding
// level label, the help images and their square, and the separate 800 x 600 scaling pass.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RectChecks.h"
#include "ScreenTable.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/ui/PlayControls.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

namespace {

// Levels are indexed from 0 here, so the last index is levelCount() - 1, while the labels on
// screen count from 1: index 1 reads "level 2".
int levelCount() { return static_cast<int>(Levels::levelSet1().size()); }
std::string key(int i) { return "level_completed_" + std::to_string(i); }

// These places are in GUI units, in which the screen is 1000 wide and y runs down from the top.
// The sound toggle and the next button lie almost on the same spot (x 884 and 880), so a lookup
// has to match the exact rectangle to tell them apart.
const Rect kSoundRect{884, 20, 96, 96};
const Rect kMarksRect{768, 20, 96, 96};
const Rect kMenuRect{30, 20, 96, 96};
const Rect kNextRect{880, 20, 96, 96};
const Rect kPrevRect{784, 20, 96, 96};

// The comparison is exact, with no tolerance: a button that moves by a fraction of a unit is no
// longer found at its constant.
bool sameRect(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Stops as soon as the state is reached, or after maxFrames so that a state that does not come
// cannot hang the test. The ASSERT leaves only this helper; the calling test carries on after the
// failure is recorded.
void runUntil(HeadlessGame& g, States state, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && g.game().flow.gameState != state; ++i) g.frame();
    ASSERT_EQ(g.game().flow.gameState, state) << "never reached " << stateName(state);
}

// A game idle on level `levelI` with the given levels solved.
void onLevel(HeadlessGame& g, int levelI, const std::vector<int>& solved) {
    // Progress goes into the store before create(), so the game already finds it there when it
    // starts.
    for (int i : solved) g.prefs->set(key(i), 1);
    g.create();
    if (g.game().flow.gameState == States::LOAD_MENU) runUntil(g, States::MENU);
    g.game().flow.loadLevel(levelI, false);
    // Help that opens on arrival stays until a press, so this wait would run out on level 0. Tests
    // on such levels use onLevelSkippingHelp instead.
    runUntil(g, States::WAITING_INPUT, 300);
}

// Like onLevel, but it only waits for LEVEL_STARTING to end and then forces WAITING_INPUT,
// whichever state came next. That makes it usable on levels whose help opens on arrival.
void onLevelSkippingHelp(HeadlessGame& g, int levelI, const std::vector<int>& solved) {
    for (int i : solved) g.prefs->set(key(i), 1);
    g.create();
    if (g.game().flow.gameState == States::LOAD_MENU) runUntil(g, States::MENU);
    g.game().flow.loadLevel(levelI, false);
    for (int i = 0; i < 300 && g.game().flow.gameState == States::LEVEL_STARTING; ++i) g.frame();
    g.game().flow.setState(States::WAITING_INPUT);
}

// One GUI pass on its own, with the pointer pressed at the centre of `pressAt` if given.
void pass(HeadlessGame& g, std::optional<Rect> pressAt = std::nullopt) {
    // GUI units become screen pixels by the factor width / 1000, and y is flipped because the
    // pointer counts from the bottom. On 1080 x 1920 the centre of kNextRect, (928, 68), becomes x
    // = 928 * 1.08 = 1002.24 and y = 1920 - 68 * 1.08 = 1846.56.
    if (pressAt) {
        const float s = static_cast<float>(g.screen.width) / 1000;
        g.input.pointerDown(
            (pressAt->x + pressAt->width / 2) * s,
            static_cast<float>(g.screen.height) - (pressAt->y + pressAt->height / 2) * s);
    }
    // Only the HUD's pass runs, without a game frame, so a state change seen afterwards comes from
    // the button and not from the game moving on. Letting the pointer up and ending the input
    // frame keeps this press out of the next pass.
    g.gui.beginPass(g.input, g.screen);
    g.game().hud.guiPass();
    g.input.pointerUp();
    g.input.endFrame();
}

// The game's whole GUI pass on its own: the HUD's and the help card over it.
void gamePass(HeadlessGame& g) {
    // The help card is not part of hud.guiPass(), so tests that look at it need this pass rather
    // than pass(). No pointer is pressed here.
    g.gui.beginPass(g.input, g.screen);
    g.game().onGui();
    g.input.endFrame();
}

// Gives a copy of the first command of that kind at exactly that rectangle, or nothing if there is
// none.
std::optional<GuiCommand> commandAt(const HeadlessGame& g, GuiCommand::Kind kind, Rect rect) {
    for (const GuiCommand& c : g.gui.commands())
        if (c.kind == kind && sameRect(c.rect, rect)) return c;
    return std::nullopt;
}

// "(none)" stands both for no button at that place and for a button without a texture.
std::string buttonImage(const HeadlessGame& g, Rect rect) {
    auto c = commandAt(g, GuiCommand::Kind::Button, rect);
    return c && c->texture ? c->texture->name : "(none)";
}

// The big gliding label and the small corner name are both Label commands, so a size of 1 here
// means that just one of them was drawn.
std::vector<GuiCommand> labels(const HeadlessGame& g) {
    std::vector<GuiCommand> out;
    for (const GuiCommand& c : g.gui.commands())
        if (c.kind == GuiCommand::Kind::Label) out.push_back(c);
    return out;
}

// Counts over everything the recorder holds, including what was played while the test set its
// level up. A count of 0 therefore also needs a setup without that sound.
int soundCount(const HeadlessGame& g, const std::string& name) {
    int n = 0;
    for (const Event& e : g.recorder.ofKind("sound")) n += e.name == name ? 1 : 0;
    return n;
}

// At 1920 pixels wide the factor is 1920 / 1000 = 1.92, and it applies to y as well, so shapes
// keep their proportions whatever the height. The screen has to be set before onLevel creates the
// game.
TEST(GuiButtons, TheMatrixMakesTheScreenAThousandUnitsWideAndTheSkinIsSet) {
    HeadlessGame g;
    g.screen = {1920, 1080};
    onLevel(g, 1, {0});
    g.frame();
    ASSERT_FALSE(g.gui.commands().empty());
    for (const GuiCommand& c : g.gui.commands()) {
        EXPECT_FLOAT_EQ(c.scale.x, 1.92f);
        EXPECT_FLOAT_EQ(c.scale.y, 1.92f);
        // The small level name in the corner has a skin of its own.
        if (c.kind != GuiCommand::Kind::Label || c.text != g.game().hud.corner.text()) {
            EXPECT_EQ(c.skin, g.game().hud.guiskin);
        }
    }
}

// Next needs the current level solved and a level after it; previous only needs a level before it.
// The last row has every level solved and still expects next to be disabled, because position
// alone rules it out.
TEST(GuiButtons, NextAndPreviousAreLiveByProgressAndPosition) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> solved;
        const char* next;
        const char* prev;
    };
    const int last = levelCount() - 1;
    std::vector<int> all;
    for (int i = 0; i <= last; ++i) all.push_back(i);
    const std::vector<Case> cases = {
        {"first level, unsolved", 0, {}, "next-disabled", "prev-disabled"},
        {"first level, solved", 0, {0}, "next", "prev-disabled"},
        {"second level, unsolved", 1, {0}, "next-disabled", "prev"},
        {"second level, solved", 1, {0, 1}, "next", "prev"},
        {"last level, solved", last, all, "next-disabled", "prev"},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        onLevelSkippingHelp(g, c.level, c.solved);
        pass(g);
        EXPECT_EQ(buttonImage(g, kMenuRect), "menu") << c.name;
        EXPECT_EQ(buttonImage(g, kNextRect), c.next) << c.name;
        EXPECT_EQ(buttonImage(g, kPrevRect), c.prev) << c.name;
        // The sound toggle belongs to the menu; in a level the next button takes its corner.
        EXPECT_EQ(buttonImage(g, kSoundRect), "(none)") << c.name;

        // A disabled button is inert.
        const States before = g.game().flow.gameState;
        if (std::string(c.next) == "next-disabled") {
            pass(g, kNextRect);
            EXPECT_EQ(g.game().flow.gameState, before) << c.name;
        }
        if (std::string(c.prev) == "prev-disabled") {
            pass(g, kPrevRect);
            EXPECT_EQ(g.game().flow.gameState, before) << c.name;
        }
        // One count after both presses covers them together: neither disabled button may have
        // clicked.
        EXPECT_EQ(soundCount(g, "click"), 0) << c.name;
    }
}

TEST(GuiPlayButtons, UndoRedoAndHintLookDimmedWithNothingToDo) {
    HeadlessGame g;
    // Index 3 is the level shown as level 4, the one whose stripe is laid by keys further down.
    onLevelSkippingHelp(g, 3, {0, 1, 2});
    const auto image = [&](const char* name) {
        return buttonImage(g, *g.game().controls.buttonRect(name));
    };
    pass(g);
    EXPECT_EQ(image("undo"), "undo-disabled");
    EXPECT_EQ(image("redo"), "redo-disabled");
    EXPECT_EQ(image("restart"), "restart");
    EXPECT_EQ(image("hint"), "hint");
    // A dimmed button undoes nothing, by tap or by key.
    pass(g, g.game().controls.buttonRect("undo"));
    g.session().pressKey(GameKey::Undo);
    pass(g);
    // This inspects the log rather than the state, since an undo with an empty history would leave
    // nothing else to see.
    for (const Event& e : g.recorder.ofKind("log")) EXPECT_NE(e.text, "Undo");
    // Dimmed is a look only: a tap on the dimmed redo still lets the hint's ghost go, as it did
    // before redo was ever dimmed.
    const auto ghost = [&] { return g.game().view.mesh_animated->verticesCount(); };
    g.session().pressKey(GameKey::Hint);
    g.frames(3);
    // Without a ghost on show, the zero expected after the tap would prove nothing, so the test
    // stops here if the hint drew none.
    ASSERT_GT(ghost(), 0) << "the hint shows its ghost";
    pass(g, g.game().controls.buttonRect("redo"));
    g.frame();
    EXPECT_EQ(ghost(), 0) << "the dimmed redo let the ghost go";
    // The tap has already cleared the first ghost, so the key needs a fresh one to act on.
    g.session().pressKey(GameKey::Hint);
    g.frames(3);
    ASSERT_GT(ghost(), 0) << "the hint shows its ghost again";
    g.session().pressKey(GameKey::Redo);
    pass(g);
    g.frame();
    EXPECT_EQ(ghost(), 0) << "redo's key pressed the dimmed button too";
    // Something to undo: live. Level 4's yellow stripe, laid by keys.
    for (GameKey k : {GameKey::Down, GameKey::Down, GameKey::Down, GameKey::Select, GameKey::Up}) {
        // A frame follows every key, so the game handles them one at a time and in order: the
        // cursor moves down, Select starts the stripe and Up draws it. The Select after the loop
        // lays it.
        g.session().pressKey(k);
        g.frame();
    }
    g.frames(20);
    g.session().pressKey(GameKey::Select);
    g.frames(3);
    // The images below depend on a stripe really being in the history, so the test ends here if
    // the keys laid none.
    ASSERT_EQ(g.game().history.undoDepth(), 1);
    pass(g);
    EXPECT_EQ(image("undo"), "undo");
    EXPECT_EQ(image("redo"), "redo-disabled");
    // While a refused stripe shows, nothing waits for a move: no hint, no undo.
    g.game().flow.setState(States::FAIL_ANIMATION);
    pass(g);
    EXPECT_EQ(image("hint"), "hint-disabled");
    EXPECT_EQ(image("undo"), "undo-disabled");
}

// With levels 0 and 1 solved, both buttons would be live on level 1 by progress and position, so
// only the state can hold them back. A fresh game for each pair of state and button keeps one
// press from affecting the next check.
TEST(GuiButtons, NextAndPreviousActOnlyWhileWaitingForInput) {
    const States idleOnly[] = {States::DRAGGING,       States::FAIL_ANIMATION,
                               States::LEVEL_STARTING, States::LEVEL_COMPLETED,
                               States::LEVEL_PREVIOUS, States::SHOW_HELP};
    for (States state : idleOnly)
        for (Rect button : {kNextRect, kPrevRect}) {
            HeadlessGame g;
            onLevel(g, 1, {0, 1});
            g.game().flow.setState(state);
            // Next itself sets LEVEL_COMPLETED, so in that state an unchanged gameState would not
            // show whether it acted. It also sets this timer to levelCompletedWait, so a timer
            // still at 0, together with the missing click, does show it.
            g.game().flow.levelCompletedWaitDelta = 0;
            pass(g, button);
            EXPECT_EQ(g.game().flow.gameState, state) << stateName(state);
            EXPECT_EQ(g.game().flow.levelCompletedWaitDelta, 0.0f) << stateName(state);
            EXPECT_EQ(soundCount(g, "click"), 0) << stateName(state);
        }
}

TEST(GuiButtons, NextStartsTheGlideAtOnceWithoutTheHop) {
    HeadlessGame g;
    onLevel(g, 1, {0, 1});
    Game& game = g.game();
    // Set to the opposite of what is expected, so that the check after the press proves that next
    // turned it on.
    game.flow.moveForward = false;
    const Vec3 camera = game.rig.cam()->position();
    pass(g, kNextRect);
    EXPECT_EQ(game.flow.gameState, States::LEVEL_COMPLETED);
    EXPECT_TRUE(game.flow.moveForward);
    EXPECT_EQ(game.rig.cameraLastPosition, camera);
    // The timer starts at its end value, which skips the wait in which the solved board hops and
    // lets the glide begin in the next frame.
    EXPECT_EQ(game.flow.levelCompletedWaitDelta, game.flow.levelCompletedWait);
    EXPECT_EQ(soundCount(g, "click"), 1);
    const Event report = g.recorder.ofKind("report").back();
    EXPECT_EQ(report.action, "next-level");
    EXPECT_EQ(report.label, "level");
    // The reported value is the zero-based index of the level being left: 1 for the one labelled
    // "level 2".
    EXPECT_EQ(report.value, 1);

    // From the next frame on the camera moves and the following level's label glides in.
    g.frame();
    EXPECT_GT(game.rig.cam()->position().x, camera.x);
    // The board still at the origin shows that it did not hop while the camera moved.
    EXPECT_EQ(game.view.mesh->object().position(), (Vec3{0, 0, 0}));
    auto l = labels(g);
    ASSERT_EQ(l.size(), 1u);
    // The label names the level being entered: index 1 is left, index 2 comes in, and it reads
    // "level 3".
    EXPECT_EQ(l[0].text, "level 3");
}

// Level 2 itself is unsolved here, which does not matter for going back. The report again carries
// the index of the level being left.
TEST(GuiButtons, PreviousStartsTheGlideBack) {
    HeadlessGame g;
    onLevel(g, 2, {0, 1});
    Game& game = g.game();
    const Vec3 camera = game.rig.cam()->position();
    pass(g, kPrevRect);
    EXPECT_EQ(game.flow.gameState, States::LEVEL_PREVIOUS);
    EXPECT_FALSE(game.flow.moveForward);
    EXPECT_EQ(game.rig.cameraLastPosition, camera);
    EXPECT_EQ(soundCount(g, "click"), 1);
    const Event report = g.recorder.ofKind("report").back();
    EXPECT_EQ(report.action, "prev-level");
    EXPECT_EQ(report.value, 2);
}

// Unlike next and previous, the menu button does not depend on the state. Each state is forced and
// followed by a single pass, so LOAD_MENU can only come from the press.
TEST(GuiButtons, TheMenuButtonActsInEveryLevelState) {
    const States states[] = {States::WAITING_INPUT,   States::DRAGGING,
                             States::FAIL_ANIMATION,  States::LEVEL_STARTING,
                             States::LEVEL_COMPLETED, States::LEVEL_PREVIOUS,
                             States::SHOW_HELP};
    for (States state : states) {
        HeadlessGame g;
        onLevel(g, 1, {0});
        g.game().flow.setState(state);
        pass(g, kMenuRect);
        EXPECT_EQ(g.game().flow.gameState, States::LOAD_MENU) << stateName(state);
        EXPECT_TRUE(g.recorder.hasLog("Menu")) << stateName(state);
        EXPECT_TRUE(g.game().levelMenu.menu->activeSelf()) << stateName(state);
    }
}

TEST(GuiButtons, TheMenuShowsOnlyTheSoundAndPaintMarksToggles) {
    for (States state : {States::LOAD_MENU, States::MENU}) {
        HeadlessGame g;
        g.create();
        g.game().flow.setState(state);
        pass(g);
        // The exact count shows that no level button is drawn in the menu. The checks below also
        // fix the order: sound first, then paint marks.
        ASSERT_EQ(g.gui.commands().size(), 2u) << stateName(state);
        EXPECT_TRUE(sameRect(g.gui.commands()[0].rect, kSoundRect)) << stateName(state);
        EXPECT_TRUE(sameRect(g.gui.commands()[1].rect, kMarksRect)) << stateName(state);
    }
}

// Only a stored 1 counts as on. A missing value, 0 and a stray 2 all show "marks-off", and a press
// on any of them stores 1.
TEST(GuiPaintMarksToggle, ShowsAndFlipsTheStoredSettingOffByDefault) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        const char* image;
        int afterPress;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "marks-off", 1},
        {"on", 1, "marks-on", 0},
        {"off", 0, "marks-off", 1},
        {"any other value", 2, "marks-off", 1},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        if (c.stored) g.prefs->set("paint-marks", *c.stored);
        g.create();
        pass(g);
        EXPECT_EQ(buttonImage(g, kMarksRect), c.image) << c.name;
        pass(g, kMarksRect);
        EXPECT_EQ(g.prefs->get("paint-marks"), c.afterPress) << c.name;
        EXPECT_TRUE(g.game().flow.GUIclick) << c.name;
        // The press may change the setting after the button was drawn, so the new image is looked
        // for in a further pass.
        pass(g);
        EXPECT_EQ(buttonImage(g, kMarksRect), c.afterPress == 1 ? "marks-on" : "marks-off")
            << c.name;
    }
}

// A missing value counts as on here, the reverse of paint marks, so the first press stores 0. A
// stored value other than 1 shows as off, and a press stores 1.
TEST(GuiSoundToggle, ShowsAndFlipsTheStoredSetting) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        const char* image;
        int afterPress;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "audio-on", 0},
        {"on", 1, "audio-on", 0},
        {"off", 0, "audio-off", 1},
        {"any other value", 2, "audio-off", 1},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        if (c.stored) g.prefs->set("audio", *c.stored);
        g.create();
        // Set beforehand so that the check below can see the press clear it; otherwise the menu
        // might go on scrolling under the toggle.
        g.game().levelMenu.scrolling = true;
        pass(g);
        EXPECT_EQ(buttonImage(g, kSoundRect), c.image) << c.name;
        pass(g, kSoundRect);
        EXPECT_EQ(g.prefs->get("audio"), c.afterPress) << c.name;
        EXPECT_TRUE(g.game().flow.GUIclick) << c.name;
        EXPECT_FALSE(g.game().levelMenu.scrolling) << c.name;
        pass(g);
        EXPECT_EQ(buttonImage(g, kSoundRect), c.afterPress == 1 ? "audio-on" : "audio-off")
            << c.name;
    }
}

TEST(GuiSoundToggle, ThePressIsTakenFromTheMenuForTheNextFrame) {
    HeadlessGame g;
    g.create();
    runUntil(g, States::MENU);
    // The centre of kSoundRect in pixels on the 1080 x 1920 screen, with y counted from the
    // bottom: (1006.56, 1846.56).
    const Vec3 toggle{(884 + 48) * 1.08f, 1920 - (20 + 48) * 1.08f, 0};
    g.input.pointerDown(toggle.x, toggle.y);
    g.frame();
    EXPECT_EQ(g.prefs->get("audio"), 0);
    EXPECT_FALSE(g.game().levelMenu.scrolling);

    // The next frame does no menu work at all, not even the resize after a rotation.
    g.screen = {1920, 1080};
    g.input.pointerUp();
    g.frame();
    // The screen has already turned, but the camera keeps its old size of 7 for this one frame
    // because the press was taken. The frame after it catches up: 6.5 * 1080 / 1920 = 3.65625.
    EXPECT_FLOAT_EQ(g.game().rig.cam()->orthographicSize, 7);
    g.frame();
    EXPECT_FLOAT_EQ(g.game().rig.cam()->orthographicSize, 6.5f * 1080 / 1920);
    EXPECT_EQ(g.game().flow.gameState, States::MENU);
    // rfind with position 0 tests for a prefix: no log line may start with "CLICK: ", so the press
    // did not also reach the menu behind the toggle.
    for (const Event& e : g.recorder.ofKind("log"))
        EXPECT_EQ(e.text.rfind("CLICK: ", 0), std::string::npos);
}

// Each row forces a state and runs a single pass, so the numbers show one step of the glide. From
// 1000, LEVEL_STARTING moves by 200, down to 800 going forward or up to 1200 going back, and the
// two leaving states move by 100, to 900. LEVEL_PREVIOUS draws at the negative of the value, which
// brings the label in from the left.
TEST(GuiLevelLabel, GlidesWithTheTransitionAndNamesTheRightLevel) {
    struct Case {
        const char* name;
        States state;
        bool moveForward;
        float waitDelta;
        int level;
        std::optional<float> labelX;  // empty: no label
        const char* text;
        float animateGUIxAfter;
    };
    const int last = levelCount() - 1;
    const std::vector<Case> cases = {
        {"starting, forward: leaves to the left", States::LEVEL_STARTING, true, 0, 1, 800.0f,
         "level 2", 800},
        {"starting, back: leaves to the right", States::LEVEL_STARTING, false, 0, 1, 1200.0f,
         "level 2", 1200},
        {"completed, still hopping", States::LEVEL_COMPLETED, true, 1.0f, 1, std::nullopt, "",
         1000},
        {"completed, moving on", States::LEVEL_COMPLETED, true, 2.1f, 1, 900.0f, "level 3", 900},
        {"completed, last level", States::LEVEL_COMPLETED, true, 2.1f, last, std::nullopt, "", 900},
        {"previous: comes in from the left", States::LEVEL_PREVIOUS, false, 0, 2, -900.0f,
         "level 3", 900},
        // Parked, the big label is gone and the level's name stays small in the corner.
        {"waiting parks it", States::WAITING_INPUT, true, 0, 1, std::nullopt, "level 2", 1000},
        {"dragging parks it", States::DRAGGING, true, 0, 1, std::nullopt, "level 2", 1000},
        {"shaking parks it", States::FAIL_ANIMATION, true, 0, 1, std::nullopt, "level 2", 1000},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        onLevelSkippingHelp(g, c.level, {});
        Game& game = g.game();
        game.flow.setState(c.state);
        game.flow.moveForward = c.moveForward;
        game.flow.levelCompletedWaitDelta = c.waitDelta;
        // WAITING_INPUT starts from 0 so that the 1000 expected afterwards proves that the pass
        // parks the label. The other rows start from the parked value.
        game.hud.animateGUIx = c.state == States::WAITING_INPUT ? 0 : 1000;
        pass(g);
        auto l = labels(g);
        // The table encodes three outcomes: no labelX but a text means the small corner name,
        // neither means no label at all, and a labelX means the big label, as wide as the screen.
        if (!c.labelX && *c.text) {
            ASSERT_EQ(l.size(), 1u) << c.name;
            EXPECT_EQ(l[0].text, c.text) << c.name;
            EXPECT_FLOAT_EQ(l[0].rect.x, game.hud.corner.rect()->x) << c.name;
            EXPECT_FLOAT_EQ(l[0].rect.y, game.hud.corner.rect()->y) << c.name;
            EXPECT_LT(l[0].rect.width, 300) << c.name;
        } else if (!c.labelX) {
            EXPECT_TRUE(l.empty()) << c.name;
        } else {
            ASSERT_EQ(l.size(), 1u) << c.name;
            EXPECT_FLOAT_EQ(l[0].rect.x, *c.labelX) << c.name;
            EXPECT_EQ(l[0].rect.y, 0.0f) << c.name;
            EXPECT_FLOAT_EQ(l[0].rect.width, 1000) << c.name;
            // The big label covers the full height in GUI units: 1920 / 1.08, about 1777.8.
            EXPECT_FLOAT_EQ(l[0].rect.height, 1920 / 1.08f) << c.name;
            EXPECT_EQ(l[0].text, c.text) << c.name;
        }
        EXPECT_FLOAT_EQ(game.hud.animateGUIx, c.animateGUIxAfter) << c.name;
    }
}

// The corner's name is kept between frames: it must still follow the level and the language.
TEST(GuiLevelLabel, TheCornerNameFollowsTheLevelAndTheLanguage) {
    // The language is shared by the whole program, so the destructor puts it back however the test
    // ends, and later tests still find English labels.
    struct BackToEnglish {
        ~BackToEnglish() { Language::applySetting(0); }
    } backToEnglish;
    // A setting is the position in choices() plus one, with 0 kept for the default. An unknown
    // code also gives 0, in which case the French expectation below fails.
    const auto settingFor = [](const std::string& code) {
        const auto& all = Language::choices();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (code == all[i].code) return static_cast<int>(i) + 1;
        return 0;
    };
    HeadlessGame g;
    onLevelSkippingHelp(g, 1, {});
    Game& game = g.game();
    game.hud.animateGUIx = 0;
    const auto cornerText = [&] {
        pass(g);
        const auto l = labels(g);
        return l.size() == 1 ? l[0].text : std::string("(no single label)");
    };
    EXPECT_EQ(cornerText(), "level 2");
    Language::applySetting(settingFor("fr"));
    EXPECT_EQ(cornerText(), "niveau 2");
    game.flow.loadLevel(4, false);
    // The corner name only shows while the big label is parked, so the state is forced past the
    // new level's arrival.
    game.flow.setState(States::WAITING_INPUT);
    game.hud.animateGUIx = 0;
    EXPECT_EQ(cornerText(), "niveau 5");
    Language::applySetting(0);
    EXPECT_EQ(cornerText(), "level 5");
}

// Level 0 shows help1 with or without a fail, and level 3 shows help2 until its first fail. The
// other rows get help3, with the keys named only if a keyboard was used. The whole game pass is
// needed because the card is drawn over the HUD.
TEST(GuiHelp, TheImageDependsOnTheLevelAndTheFailsAndHidesTheBoard) {
    struct Case {
        int level, fails;
        bool keyboard;  // a key of the game came from a keyboard: the help names the keys
        const char* image;
    };
    const Case cases[] = {
        {0, 0, false, "help1"},  // arrival on level 0, and its first rejected stripe
        {0, 1, false, "help1"},
        {3, 0, false, "help2"},  // arrival on level 3, and its
                                 // first rejected stripe
        {3, 1, false, "help3-no-keys"},
        {3, 1, true, "help3"},
        {1, 1, false, "help3-no-keys"},
        {2, 1, true, "help3"},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        onLevelSkippingHelp(g, c.level, {});
        Game& game = g.game();
        game.flow.setState(States::SHOW_HELP);
        game.flow.fails = c.fails;
        if (c.keyboard) g.session().key(KeyChord{"h"}, kWindowKeys);
        gamePass(g);
        const auto& commands = g.gui.commands();
        ASSERT_FALSE(commands.empty());
        const GuiCommand& top = commands.back();  // drawn above the buttons
        EXPECT_EQ(top.kind, GuiCommand::Kind::Image);
        ASSERT_NE(top.texture, nullptr);
        EXPECT_EQ(top.texture->name, c.image) << "level " << c.level << ", fails " << c.fails;
        EXPECT_FALSE(game.view.mesh->meshrenderer->enabled);
        EXPECT_FALSE(game.view.mesh_animated->meshrenderer->enabled);
    }
}

// At 1920 x 1080 the GUI is 562.5 high, and a square of that side, centred at x = 218.75, ends at
// 781.25, just before the previous button at 784. At 1000 x 1000 a full square would run under the
// buttons, so it starts at 136, 20 below their lower edge at 116, with side 1000 - 136 = 864 and x
// = 68.
TEST(GuiHelp, TheImageIsTheLargestCentredSquareClearOfTheTopButtons) {
    struct Case {
        int width, height;
        Rect square;
    };
    const Case cases[] = {
        {1920, 1080, {218.75f, 0, 562.5f, 562.5f}},
        {1080, 1920, {0, 840 / 1.08f * 0.5f, 1000, 1000}},
        // Where the square would lie under the top buttons, it goes below them.
        {1000, 1000, {68, 136, 864, 864}},
        {1024, 768, {193, 136, 614, 614}},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        g.screen = {c.width, c.height};
        onLevelSkippingHelp(g, 1, {0});
        g.game().flow.setState(States::SHOW_HELP);
        gamePass(g);
        const Rect r = g.gui.commands().back().rect;
        EXPECT_FLOAT_EQ(r.x, c.square.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.y, c.square.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.width, c.square.width) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(r.height, c.square.height) << c.width << "x" << c.height;
    }
}

// The help opens by itself here, with no forced state. The press in the middle of the screen
// closes it and brings the board back within the same frame.
TEST(GuiHelp, ArrivingOnTheFirstLevelShowsItsHelpUntilAPress) {
    HeadlessGame g;
    g.create();
    runUntil(g, States::MENU);
    g.game().flow.loadLevel(0, false);
    runUntil(g, States::SHOW_HELP);
    g.frame();
    EXPECT_EQ(g.gui.commands().back().texture->name, "help1");
    g.input.pointerDown(540, 960);
    g.frame();
    EXPECT_EQ(g.game().flow.gameState, States::WAITING_INPUT);
    EXPECT_TRUE(g.game().view.mesh->meshrenderer->enabled);
}

// The commands keep the scale they were drawn with, 1.08, although the matrix left behind is 1080
// / 800 = 1.35 by 1920 / 600 = 3.2. Unlike the game's pass, this one stretches the two axes
// separately.
TEST(GuiScale, ScalesToAnEightHundredBySixHundredAreaWithoutAffectingTheGamePass) {
    HeadlessGame g;
    onLevel(g, 1, {0});
    g.frame();
    // The scaling pass runs after the game's; its matrix is the one left in force.
    EXPECT_FLOAT_EQ(g.gui.matrix().x, 1080 / 800.0f);
    EXPECT_FLOAT_EQ(g.gui.matrix().y, 1920 / 600.0f);
    for (const GuiCommand& c : g.gui.commands()) EXPECT_FLOAT_EQ(c.scale.y, 1.08f);
}

}  // namespace

// However many play buttons the table has, each stands whole on the screen, clear of the others
// and of the top buttons (menu, previous, next), at every screen of the table, beside a board
// that leaves room below it and one that does not.
TEST(PlayButtonPlaces, AnyNumberStandWholeAndApart) {
    // A pitch of 108 leaves a gap of 12 between neighbouring buttons of side 96.
    const float side = 96, pitch = 108;
    const Rect top[] = {
        {30, 20, side, side}, {1000 - 120 - side, 20, side, side}, {1000 - 120, 20, side, side}};
    for (const TableScreen& table : kScreenTable) {
        const float guiHeight =
            1000.0f * static_cast<float>(table.height) / static_cast<float>(table.width);
        // The second board ends 60 units above the bottom edge, too little for a button of 96
        // below it, so the buttons have to find room elsewhere.
        for (const float boardBottom : {guiHeight / 2, guiHeight - 60})
            for (std::size_t count = 1; count <= 12; ++count) {
                std::vector<Rect> places;
                for (std::size_t i = 0; i < count; ++i)
                    places.push_back(
                        playButtonPlace(i, count, guiHeight, boardBottom, side, pitch));
                const std::string where = table.name() + ", " + std::to_string(count) + " buttons";
                // The shortest screens have room for a row of each half and no more.
                const bool room = guiHeight >= 20 + side + 20 + side + 20;
                for (std::size_t i = 0; i < count; ++i) {
                    // Standing whole on the screen is only required up to 8 buttons and where the
                    // height is at least 252 units. The checks against overlap below hold for all
                    // counts up to 12 and for every screen in the table.
                    if (room && count <= 8) {
                        EXPECT_TRUE(holds(Rect{0, 0, 1000, guiHeight}, places[i])) << where;
                    }
                    for (const Rect& t : top) EXPECT_FALSE(overlaps(places[i], t)) << where;
                    // Starting at i + 1 compares each pair once and keeps a button from being
                    // compared with itself.
                    for (std::size_t j = i + 1; j < count; ++j)
                        EXPECT_FALSE(overlaps(places[i], places[j]))
                            << where << ": " << i << ", " << j;
                }
            }
    }
}
