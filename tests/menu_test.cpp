// The level-select menu: discs and labels by progress, the opening slide, taps on discs,
// drag-to-scroll with fling and bounce-back, and the board put back when the menu opens or closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/ui/LevelMenu.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

namespace {

constexpr int kDiscVertices = 73;  // a 64-sided disc: the centre and 36 pairs of rim vertices
// An orthographic size is half the view height in world units, so size 7 shows 14 units over 1920
// pixels, about 0.0073 units a pixel. Tests that use it must keep the 1080 x 1920 screen.
constexpr float kPortraitWorldPerPixel = 14.0f / 1920.0f;  // menu camera size 7 on 1080 x 1920

int levelCount() { return static_cast<int>(Levels::levelSet1().size()); }
// Keys count levels from 0 while disc labels count from 1: the disc labelled "1" is stored under
// level_completed_0.
std::string key(int i) { return "level_completed_" + std::to_string(i); }

// Steps whole frames until the wanted state shows up. A failed ASSERT leaves only this helper, so
// the calling test runs on after the failure is recorded; ASSERT also needs the function to return
// void.
void runUntil(HeadlessGame& g, States state, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && g.game().flow.gameState != state; ++i) g.frame();
    ASSERT_EQ(g.game().flow.gameState, state) << "never reached " << stateName(state);
}

// A game in the open, interactive menu; it opens at start while level 0 is unsolved or all are.
void openMenu(HeadlessGame& g, const std::vector<int>& solved = {}) {
    // The progress has to be stored before create(), which picks the starting state from it.
    // Passing {0} alone would start the game on level 1, and the wait for MENU would fail.
    for (int i : solved) g.prefs->set(key(i), 1);
    g.create();
    runUntil(g, States::MENU);
}

// Scrolling moves the menu root, and a larger y shows rows further down the grid.
float rootY(HeadlessGame& g) { return g.game().levelMenu.menu->position().y; }

// Screen pixel of a point given in the menu mesh's frame, where it shows now.
Vec3 menuPoint(HeadlessGame& g, float x, float y) {
    // The -3 and -2 are the menu mesh's local position under the root. Adding the root's current y
    // makes the pixel right for a scrolled menu too, so it must be taken again after each scroll.
    return g.game().rig.cam()->worldToScreenPoint({x - 3, y - 2 + rootY(g), 0});
}
// Five discs a row, 1.5 units apart: level 7 is column 2, row 1, so (3, -1.5). An index past the
// last level gives the empty slot where its disc would be.
Vec3 discPoint(HeadlessGame& g, int level) {
    return menuPoint(g, 1.5f * static_cast<float>(level % 5),
                     -1.5f * static_cast<float>(level / 5));
}

// Press and release fall in separate frames, so the game sees the pointer down for a frame before
// it goes up. The pointer doesn't move in between, which keeps this within what counts as a click.
void tap(HeadlessGame& g, Vec3 p) {
    g.input.pointerDown(p.x, p.y);
    g.frame();
    g.input.pointerUp();
    g.frame();
}

// A search from the back limited to position 0 can match only at the start of the text, so this is
// a prefix test that accepts a click on whichever level.
bool clicked(const HeadlessGame& g) {
    for (const Event& e : g.recorder.events)
        if (e.kind == "log" && e.text.rfind("CLICK: ", 0) == 0) return true;
    return false;
}

int soundCount(const HeadlessGame& g, const std::string& name) {
    int n = 0;
    for (const Event& e : g.recorder.ofKind("sound")) n += e.name == name ? 1 : 0;
    return n;
}

// A disc depends on two stored values, its own and its predecessor's. It is Completed when both
// are solved, Unlocked when just the predecessor is, and Locked otherwise; disc 0 has no
// predecessor and opens in an empty store.
TEST(MenuDiscs, StateColourAndLabelFollowTheStoredProgress) {
    struct Case {
        const char* name;
        std::vector<int> solved;
        std::vector<MenuDiscState> firstDiscs;  // every later disc is locked
    };
    using S = MenuDiscState;
    const Case cases[] = {
        {"empty store", {}, {S::Unlocked, S::Locked}},
        {"first solved", {0}, {S::Completed, S::Unlocked, S::Locked}},
        // A solved level whose predecessor is unsolved stays locked; the one after it opens.
        {"gap", {2}, {S::Unlocked, S::Locked, S::Locked, S::Unlocked, S::Locked}},
        {"first two solved", {0, 1}, {S::Completed, S::Completed, S::Unlocked, S::Locked}},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        for (int i : c.solved) g.prefs->set(key(i), 1);
        g.create();
        // With level 0 solved the game starts on a level and not in the menu, so the menu is
        // opened by hand for all cases alike.
        g.game().levelMenu.enableMenu();
        Game& game = g.game();
        // The loop below indexes menuNumbers up to levelCount(), so a wrong size must end the test
        // here.
        ASSERT_EQ(game.levelMenu.menuNumbers.size(), static_cast<std::size_t>(levelCount()))
            << c.name;
        for (int i = 0; i < levelCount(); ++i) {
            // Discs past the listed ones fall back to Locked, so each case's list has to reach as
            // far as its last disc that isn't locked.
            const S want = i < static_cast<int>(c.firstDiscs.size())
                               ? c.firstDiscs[static_cast<std::size_t>(i)]
                               : S::Locked;
            // The state is checked twice, once worked out from the store and once read back from
            // the menu, so that a right rule with a wrongly drawn disc still fails.
            EXPECT_EQ(menuDiscState(*g.prefs, i), want) << c.name << " disc " << i;
            EXPECT_EQ(menuDiscStateShown(game.levelMenu, i), want) << c.name << " disc " << i;
            // A locked disc shows "h" in place of its number; disc 3, once open, shows "4".
            const std::string label = want == S::Locked ? "h" : std::to_string(i + 1);
            EXPECT_EQ(game.levelMenu.menuNumbers[static_cast<std::size_t>(i)]->text, label)
                << c.name << " disc " << i;
        }
    }
}

// Unlocked and Completed share full red and differ in green and blue: green is about 0.72 for the
// first and 0.28 for the second.
TEST(MenuDiscs, ColoursAreTheThreeProgressColours) {
    EXPECT_EQ(menuDiscColor(MenuDiscState::Locked), (Color{0.31f, 0.31f, 0.31f, 1}));
    EXPECT_EQ(menuDiscColor(MenuDiscState::Unlocked), (Color{1, 184 / 255.0f, 20 / 255.0f, 1}));
    EXPECT_EQ(menuDiscColor(MenuDiscState::Completed), (Color{1, 72 / 255.0f, 10 / 255.0f, 1}));
}

TEST(MenuDiscs, DiscsAndLabelsSitInAFiveColumnGridUnderTheMenuRoot) {
    HeadlessGame g;
    openMenu(g);
    Game& game = g.game();
    SceneObject& meshObject = game.levelMenu.menu_mesh->object();
    EXPECT_EQ(meshObject.parent(), game.levelMenu.menu);
    // menuPoint relies on this offset to aim its taps. It also centres the grid: columns 0 to 6
    // units across land on world x -3 to 3.
    EXPECT_EQ(meshObject.localPosition, (Vec3{-3, -2, -1}));
    ASSERT_EQ(game.levelMenu.menu_mesh->verticesCount(), levelCount() * kDiscVertices);
    for (int i = 0; i < levelCount(); ++i) {
        const float col = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        // Each disc takes one block of kDiscVertices with its centre first. Disc 7 starts at
        // vertex 511 and its centre is (3, -1.5).
        EXPECT_EQ(game.levelMenu.menu_mesh->vertices[static_cast<std::size_t>(i * kDiscVertices)],
                  (Vec3{1.5f * col, -1.5f * row, 0}))
            << "disc " << i;
        SceneObject& label = game.levelMenu.menuNumbers[static_cast<std::size_t>(i)]->object();
        EXPECT_EQ(label.parent(), &meshObject) << "label " << i;
        // The camera stands at z -10, so a label at -0.1 lies nearer to it than the discs at 0 and
        // is not hidden by them.
        EXPECT_EQ(label.localPosition, (Vec3{1.5f * col, 0.5f - 1.5f * row, -0.1f}))
            << "label " << i;
        EXPECT_EQ(game.levelMenu.menuNumbers[static_cast<std::size_t>(i)]->characterSize,
                  game.levelMenu.menuText->characterSize);
    }
}

TEST(MenuDiscs, LabelsAreMadeOnceAndRewrittenAtEveryOpening) {
    HeadlessGame g;
    openMenu(g);
    Game& game = g.game();
    // This copies the pointers, so the comparison after the second opening shows that the very
    // same labels are reused, not equal new ones.
    const std::vector<TextLabel*> first = game.levelMenu.menuNumbers;
    // The object count would reveal leftovers that the label list doesn't show, such as a second
    // set of labels.
    const std::size_t objects = g.scene().objects().size();
    EXPECT_EQ(first[1]->text, "h");

    // Solving level 0 changes two discs: 0 becomes Completed and 1 opens, so its label turns from
    // "h" to "2".
    g.prefs->set(key(0), 1);
    game.levelMenu.enableMenu();
    EXPECT_EQ(game.levelMenu.menuNumbers, first);
    EXPECT_EQ(g.scene().objects().size(), objects);
    EXPECT_EQ(first[1]->text, "2");
    EXPECT_EQ(menuDiscStateShown(game.levelMenu, 0), MenuDiscState::Completed);
    EXPECT_EQ(game.levelMenu.menu_mesh->verticesCount(),
              levelCount() * kDiscVertices);  // redrawn, not appended
}

// On a wide screen the size is 6 * height / width, here 3.375, which keeps the view 12 units wide.
// On 1080 x 2340 size 7 would reach only about 3.23 units to each side and cut the outer discs,
// whose rims lie at 3.5; size 9 reaches about 4.15. A square screen still gets 7.
TEST(MenuOpening, CameraSizeFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float size;
    };
    const Case cases[] = {
        {1080, 1920, 7},
        {1000, 1000, 7},
        {1920, 1080, 6 * 1080.0f / 1920.0f},
        {1080, 2340, 9},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        // The screen has to be set before create(), because the camera size is checked without
        // running a frame after it.
        g.screen = {c.width, c.height};
        g.create();
        Camera* camera = g.game().rig.cam();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << c.width << "x" << c.height;
        EXPECT_EQ(camera->position(), (Vec3{0, 0, -10}));
    }
}

TEST(MenuOpening, RisesFromBelowWithAnOvershootAndSettlesWhereItWasLeft) {
    HeadlessGame g;
    g.create();
    Game& game = g.game();
    EXPECT_EQ(game.flow.gameState, States::LOAD_MENU);
    EXPECT_TRUE(game.levelMenu.menu->activeSelf());
    EXPECT_FALSE(game.view.mesh->object().activeSelf());
    EXPECT_FALSE(game.view.mesh_animated->object().activeSelf());
    EXPECT_EQ(soundCount(g, "menu"), 1);
    EXPECT_FLOAT_EQ(rootY(g), -1.5f * 7);  // the first step runs at once

    float highest = rootY(g);
    // The time limit keeps the loop from running forever if the state never changes; the checks
    // below then fail.
    while (game.flow.gameState == States::LOAD_MENU && g.time.time < 2) {
        g.frame();
        highest = std::max(highest, rootY(g));
    }
    EXPECT_EQ(game.flow.gameState, States::MENU);
    // The slide lasts 1.3 s and ends on the first frame at or past that time, so it may overrun by
    // up to one frame.
    EXPECT_GE(g.time.time, 1.3f - 1e-4f);
    EXPECT_LE(g.time.time, 1.3f + 1.0f / 60 + 1e-4f);
    EXPECT_GT(highest, 0.0f);  // the elastic overshoot
    // An exact comparison: the slide must end on the saved scroll position itself, which is 0 in a
    // new game, and not merely close to it.
    EXPECT_EQ(rootY(g), 0.0f);
}

// Scrolling the menu up by a pointer moved `pixels` up over `frames` frames, held still, then
// released.
void scrollBy(HeadlessGame& g, Vec3 from, float pixels, int frames, int stillFrames) {
    // The press gets a frame of its own, so the drag is measured from this point and the first
    // movement isn't lost in the press.
    g.input.pointerDown(from.x, from.y);
    g.frame();
    for (int i = 1; i <= frames; ++i) {
        // Each position is worked out from the start, not added to the last one, so rounding
        // doesn't build up over the frames.
        g.input.pointerMove(from.x,
                            from.y + pixels * static_cast<float>(i) / static_cast<float>(frames));
        g.frame();
    }
    for (int i = 0; i < stillFrames; ++i) g.frame();
    g.input.pointerUp();
    g.frame();
}

TEST(MenuScrolling, ReopeningReturnsToThePositionOfTheLastRelease) {
    HeadlessGame g;
    openMenu(g);
    // Held still before the release: no fling, and too long for a tap.
    const float pixels = 0.8f / kPortraitWorldPerPixel;
    // The start point lies about 1.06 units from disc 0's centre, outside its 0.5 radius. The 0.8
    // units are about 110 pixels over 8 frames, and the 30 still frames outlast the ten frames
    // that count for a fling.
    scrollBy(g, menuPoint(g, 0.75f, 0.75f), pixels, 8, 30);
    EXPECT_NEAR(rootY(g), 0.8f, 1e-4f);
    const float released = rootY(g);
    EXPECT_EQ(g.game().levelMenu.menuScrollTo.y, released);

    // discPoint adds the scrolled root position, so this still hits disc 0. Leaving for a level
    // and coming back is what puts the saved position to use.
    tap(g, discPoint(g, 0));
    ASSERT_EQ(g.game().flow.gameState, States::LEVEL_STARTING);
    g.game().levelMenu.enableMenu();
    runUntil(g, States::MENU);
    EXPECT_EQ(rootY(g), released);
}

// The scroll delta has the opposite sign to the root's movement: dragging up gives a negative
// delta, and the root moves by -0.7 times it. In each frame after the release the delta first
// shrinks by the factor 1 - 5 * dt.
TEST(MenuScrolling, AFastReleaseFlingsWithTheLargestRecentMovementAndComesToRest) {
    HeadlessGame g;
    openMenu(g);
    Game& game = g.game();
    const Vec3 start = menuPoint(g, 0.75f, 0.75f);
    g.input.pointerDown(start.x, start.y);
    g.frame();
    float y = start.y;
    for (int i = 0; i < 4; ++i) {  // fast: 6 pixels a frame
        y += 6;
        g.input.pointerMove(start.x, y);
        g.frame();
    }
    y += 1;  // the last frame is slow; the fling still takes the fast movement
    g.input.pointerMove(start.x, y);
    g.frame();
    const float before = rootY(g);
    // Six pixels are 0.04375 units. At a dt of 1/60 the first decay leaves about -0.0401, so the
    // root rises by about 0.028 in the release frame.
    const float fastSample = -6 * kPortraitWorldPerPixel;
    g.input.pointerUp();
    g.frame();
    EXPECT_FALSE(game.levelMenu.scrolling);
    const float decayed = fastSample * (1 - 5 * g.dt);
    EXPECT_NEAR(game.levelMenu.scrollDelta, decayed, 1e-4f);
    EXPECT_NEAR(rootY(g) - before, -0.7f * decayed, 1e-4f);

    float last = rootY(g);
    for (int i = 0; i < 120; ++i) {
        g.frame();
        EXPECT_GE(rootY(g), last);  // coasting on in the drag's direction, never back
        last = rootY(g);
    }
    EXPECT_LE(std::fabs(game.levelMenu.scrollDelta), 0.01f);
    // The delta must not go on shrinking for ever: once it is down to 0.01 the menu stands still,
    // so the position is compared exactly.
    g.frames(10);
    EXPECT_EQ(rootY(g), last);
    EXPECT_FALSE(clicked(g));
}

TEST(MenuScrolling, OnlyTheLastTenFramesCountForTheFling) {
    HeadlessGame g;
    openMenu(g);
    const Vec3 start = menuPoint(g, 0.75f, 0.75f);
    g.input.pointerDown(start.x, start.y);
    g.frame();
    // Twenty pixels in one frame are about 0.146 units, far above the 0.01 at which coasting ends,
    // so the menu would visibly move if this sample still counted.
    g.input.pointerMove(start.x, start.y + 20);  // one fast frame
    g.frame();
    g.frames(10);  // then ten still ones
    const float before = rootY(g);
    g.input.pointerUp();
    g.frame();
    EXPECT_EQ(g.game().levelMenu.scrollDelta, 0.0f);
    EXPECT_EQ(rootY(g), before);
}

TEST(MenuScrolling, PastTheStartItIsPulledBackAndSettlesAtZero) {
    HeadlessGame g;
    openMenu(g);
    const Vec3 start = menuPoint(g, 0.75f, 0.75f);
    g.input.pointerDown(start.x, start.y);
    g.frame();
    // The finger asks for -1, about 137 pixels down. The pull-back takes 40 % of the part beyond
    // the limit, which leaves -0.6.
    g.input.pointerMove(start.x, start.y - 1 / kPortraitWorldPerPixel);  // one unit down
    g.frame();
    // It follows the finger against a 40 % pull-back.
    EXPECT_NEAR(rootY(g), -0.6f, 1e-4f);
    g.input.pointerUp();
    // After the release the root is eased back over many frames, so the check has a tolerance
    // where a scroll at rest is compared exactly.
    g.frames(120);
    EXPECT_NEAR(rootY(g), 0.0f, 1e-4f);
}

TEST(MenuScrolling, PastTheLastRowItIsPulledBackAndSettlesThere) {
    HeadlessGame g;
    openMenu(g);
    // The integer division drops a part-filled row: 23 levels give 4 * 1.5 = 6. With the root
    // there, row 4 stands where row 0 stood at the start.
    const float yMax = static_cast<float>(levelCount() / 5) * 1.5f;
    const Vec3 start = menuPoint(g, 0.75f, 0.75f);
    g.input.pointerDown(start.x, start.y);
    g.frame();
    g.input.pointerMove(start.x, start.y + (yMax - 0.5f) / kPortraitWorldPerPixel);
    g.frame();
    EXPECT_NEAR(rootY(g), yMax - 0.5f, 1e-3f);  // below the end: no pull-back
    // One unit past the end keeps 60 % of the excess, so the root stands at yMax + 0.6.
    g.input.pointerMove(start.x, start.y + (yMax + 1) / kPortraitWorldPerPixel);
    g.frame();
    EXPECT_NEAR(rootY(g), yMax + 0.6f, 1e-3f);
    // If the pull-back acted on the shown position instead, the excess would shrink with each
    // frame, from 0.6 to 0.36 and on towards 0, while the finger stays still.
    g.frames(20);  // held: the pull-back acts on the finger's target every frame
    EXPECT_NEAR(rootY(g), yMax + 0.6f, 1e-3f);
    g.input.pointerUp();
    g.frames(120);
    EXPECT_NEAR(rootY(g), yMax, 1e-3f);
}

TEST(MenuClicks, ATapOnAnOpenDiscLoadsItsLevelFromTheRight) {
    HeadlessGame g;
    openMenu(g);
    Game& game = g.game();
    // Set beforehand so that the check below proves that the click resets it.
    game.flow.moveForward = true;
    tap(g, discPoint(g, 0));
    EXPECT_TRUE(g.recorder.hasLog("CLICK: 0"));
    EXPECT_EQ(soundCount(g, "click"), 1);
    EXPECT_EQ(game.flow.gameState, States::LEVEL_STARTING);
    EXPECT_EQ(game.flow.currentLevelI, 0);
    EXPECT_FALSE(game.flow.moveForward);
    EXPECT_EQ(g.recorder.ofKind("report").back().title, "Level-0");
    EXPECT_LT(game.rig.cam()->position().x,
              2.25f);  // parked left of the board: it enters from the right
    EXPECT_FALSE(game.levelMenu.menu->activeSelf());
    EXPECT_TRUE(game.view.mesh->object().activeSelf());
}

TEST(MenuClicks, TapsThatAreNotClicksOnAnOpenLevelDoNothing) {
    struct Case {
        const char* name;
        float x, y;  // menu mesh frame
    };
    // The store is empty, so disc 1 is locked. A point at x 0.75 is 0.75 from both neighbours,
    // beyond the 0.5 radius. The last two lie in column -1 and row -1, which row * 5 + column
    // would turn into levels -1 and -5.
    const Case cases[] = {
        {"locked disc", 1.5f, 0},
        {"between discs", 0.75f, 0},
        {"left of the grid", -1.5f, 0},
        {"above the grid", 0, 1.5f},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        openMenu(g);
        tap(g, menuPoint(g, c.x, c.y));
        EXPECT_FALSE(clicked(g)) << c.name;
        EXPECT_EQ(soundCount(g, "click"), 0) << c.name;
        EXPECT_EQ(g.game().flow.gameState, States::MENU) << c.name;
    }
}

// Converting a float outside int's range to int is undefined in C++, so such a position can't
// simply be cast to a row or column. At 3e38 even small multiplications overflow to infinity.
TEST(MenuClicks, TapsFarOffTheScreenAreNoLevel) {
    constexpr float kHuge = 1e12f;
    struct Case {
        const char* name;
        float x, y;  // screen pixels
    };
    const Case cases[] = {
        {"far right", kHuge, 500},
        {"far left", -kHuge, 500},
        {"far up", 500, kHuge},
        {"far down", 500, -kHuge},
        {"far down-left", -kHuge, -kHuge},
        {"at float's end", 3e38f, -3e38f},
    };
    // On a 1 x 1 screen one pixel spans the whole menu, so even a position held at the input's
    // limit is billions of rows away.
    for (const Screen& screen : {Screen{1080, 1920}, Screen{1, 1}})
        for (const Case& c : cases) {
            HeadlessGame g;
            g.screen = screen;
            openMenu(g);
            // Raw pixels are passed here, without menuPoint, as the point is the size of the
            // numbers themselves.
            tap(g, {c.x, c.y, 0});
            EXPECT_FALSE(clicked(g)) << c.name << " on " << screen.width << " px";
            EXPECT_EQ(g.game().flow.gameState, States::MENU)
                << c.name << " on " << screen.width << " px";
        }
}

TEST(MenuClicks, TheSlotAfterTheLastLevelIsNoLevel) {
    HeadlessGame g;
    std::vector<int> all;
    // Solving everything makes this the hard case: the slot's predecessor is solved, so the
    // unlocking rule alone would call the slot open. The menu still opens at start because no
    // level is left to play.
    for (int i = 0; i < levelCount(); ++i) all.push_back(i);
    openMenu(g, all);
    tap(g, discPoint(g, levelCount()));
    EXPECT_FALSE(clicked(g));
    EXPECT_EQ(g.game().flow.gameState, States::MENU);
}

TEST(MenuClicks, TheDiscEdgeIsOutsideAndJustInsideIsIn) {
    struct Case {
        const char* name;
        float screenY;
        bool clicks;
    };
    // The screen centre is world (0, 0), which with the root at 1.5 is exactly 0.5 above disc 2.
    const Case cases[] = {{"exactly 0.5 away", 960, false}, {"just inside", 959, true}};
    for (const Case& c : cases) {
        HeadlessGame g;
        // Solving level 1 opens disc 2, while level 0 stays unsolved and so the game still starts
        // in the menu.
        openMenu(g, {1});
        g.game().levelMenu.menu->setPosition({0, 1.5f, 0});
        tap(g, {540, c.screenY, 0});
        EXPECT_EQ(clicked(g), c.clicks) << c.name;
        EXPECT_EQ(g.recorder.hasLog("CLICK: 2"), c.clicks) << c.name;
    }
}

TEST(MenuClicks, OnlyAShortStillTapIsAClick) {
    struct Case {
        const char* name;
        int heldFrames;    // frames of 0.1 s after the press frame
        float movePixels;  // pointer movement in one of them
        bool clicks;
    };
    const Case cases[] = {
        {"quick", 2, 0, true},
        {"held 0.5 s", 4, 0, false},
        {"small movement", 2, 2, true},             // about 0.015 world units
        {"movement of 0.02 or more", 2, 3, false},  // about 0.022
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        openMenu(g);
        Vec3 p = discPoint(g, 0);
        g.input.pointerDown(p.x, p.y);
        g.frame(0.1f);
        for (int i = 0; i < c.heldFrames; ++i) {
            // The pointer moves in the first held frame and then rests, so a movement must rule
            // out the click even when the pointer is still at the release.
            if (i == 0) g.input.pointerMove(p.x, p.y + c.movePixels);
            g.frame(0.1f);
        }
        g.input.pointerUp();
        g.frame(0.1f);
        EXPECT_EQ(clicked(g), c.clicks) << c.name;
    }
}

// A board left hidden or moved through the menu button, or by a load from the menu, is put back.
void expectBoardRestored(HeadlessGame& g, const char* name) {
    // Both meshes are checked for both kinds of change, since a help screen switches the renderer
    // off while a hop or shake moves the object.
    for (Mesh* m : {g.game().view.mesh, g.game().view.mesh_animated}) {
        EXPECT_TRUE(m->meshrenderer->enabled) << name;
        EXPECT_EQ(m->object().position(), (Vec3{0, 0, 0})) << name;
    }
}

void pressMenuButton(HeadlessGame& g) {
    const float s = static_cast<float>(g.screen.width) / 1000;
    // The button is placed in thousandths of the screen width, from the top left corner, while
    // pointer y counts up from the bottom. On 1080 x 1920 the scale is 1.08 and the press lands at
    // about (84, 1847).
    g.input.pointerDown((30 + 48) * s, static_cast<float>(g.screen.height) - (20 + 48) * s);
    g.frame();
    g.input.pointerUp();
    g.frame();
}

TEST(MenuBoardRestore, LeavingAHopAShakeOrAHelpScreenThroughTheMenuButton) {
    struct Case {
        const char* name;
        States state;
        int frames;
        bool viaButton;  // a press on the help screen would also dismiss it, so open the menu
                         // directly
    };
    const Case cases[] = {
        {"hop", States::LEVEL_COMPLETED, 30, true},
        {"shake", States::FAIL_ANIMATION, 10, true},
        {"help screen", States::SHOW_HELP, 1, false},
    };
    for (const Case& c : cases) {
        HeadlessGame g;
        // With level 0 solved the game starts on a level, so there is a board to disturb.
        g.prefs->set(key(0), 1);
        g.create();  // starts on level 1
        runUntil(g, States::WAITING_INPUT);
        Game& game = g.game();
        // The states are forced with setState and not reached by play, so the test fills in the
        // camera's last position itself.
        game.rig.cameraLastPosition = game.rig.cam()->position();
        game.flow.setState(c.state);
        g.frames(c.frames);
        ASSERT_EQ(game.flow.gameState, c.state) << c.name;
        // Proves that the board really is hidden or moved at this moment. Without it, a case whose
        // animation had not begun or was already over would pass with nothing to restore.
        if (c.state == States::SHOW_HELP) {
            ASSERT_FALSE(game.view.mesh->meshrenderer->enabled) << c.name;
        } else {
            ASSERT_NE(game.view.mesh->object().position(), (Vec3{0, 0, 0})) << c.name;
        }
        if (c.viaButton)
            pressMenuButton(g);
        else
            game.levelMenu.enableMenu();
        EXPECT_EQ(game.flow.gameState, States::LOAD_MENU) << c.name;
        expectBoardRestored(g, c.name);
        EXPECT_EQ(game.flow.failAnimationDelta, 0.0f)
            << c.name;  // the next shake lasts its full length
    }
}

TEST(MenuBoardRestore, LoadingALevelFromTheMenuShowsTheBoardAtTheOrigin) {
    HeadlessGame g;
    openMenu(g);
    Game& game = g.game();
    // The board is disturbed with the menu already open, so the restoring done at opening can't
    // account for the result; loading the level has to do it.
    for (Mesh* m : {game.view.mesh, game.view.mesh_animated}) {
        m->meshrenderer->enabled = false;
        m->object().setPosition({0.4f, 0.1f, 0});
    }
    tap(g, discPoint(g, 0));
    ASSERT_EQ(game.flow.gameState, States::LEVEL_STARTING);
    expectBoardRestored(g, "menu click");
    EXPECT_TRUE(game.view.mesh->object().activeSelf());
    EXPECT_TRUE(game.view.mesh_animated->object().activeSelf());
}

}  // namespace
