// Level loading: what a load draws into the board mesh, camera sizing on each screen shape,
// parking beside the board, the grid mapping and the camera lookup.
#include <gtest/gtest.h>

#include <cmath>

#include "BareScene.h"
#include "app/sim/HeadlessGame.h"
#include "corners_level.h"
#include "engine/Camera.h"
#include "game/Game.h"
#include "game/art/Colours.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

namespace {

// Loads a small level of three rows and four columns through a headless game and reads back what
// the load left behind: mesh vertices, camera position and size, flow fields and log events.
// LoadedGame supplies the started game; readCircle and readHelpers then walk the board mesh along
// one running index, so blocks have to be read in drawing order, row by row. Two tests load
// catalogue levels by index instead, and the camera lookup runs in a bare scene. Sides records
// towards which neighbours a start disc's helper triangles point.
struct Sides {
    bool top = false, right = false, bottom = false, left = false;
    friend bool operator==(Sides a, Sides b) {
        return a.top == b.top && a.right == b.right && a.bottom == b.bottom && a.left == b.left;
    }
};

// The game started on a level (so the menu is out of the way), then given `level`.
struct LoadedGame {
    HeadlessGame g;
    // A member rather than a local of the constructor, because flow.currentLevel holds this
    // object's address after the load.
    Level level = cornersLevel();
    // The order matters: the stored completion has to be there before create() reads it, and the
    // screen before the load, since the parking distance follows the camera size, which follows
    // the screen shape.
    explicit LoadedGame(bool fromLeft = false, Screen screen = {}) {
        g.screen = screen;
        g.prefs->set("level_completed_0", 1);
        g.create();
        g.game().flow.loadLevelWithData(level, fromLeft);
    }
    Game& game() { return g.game(); }
    Camera& camera() { return *g.game().rig.cam(); }
};

// The comparison is strict on x, y and z separately, so a NaN coordinate gives false.
bool near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance &&
           std::fabs(a.z - b.z) < tolerance;
}

// Reads a circle block at `at`: checks its 73 vertices and colour, returns its diameter.
float readCircle(const Mesh& m, std::size_t at, Vec3 centre, Color color) {
    // The block opens with its centre vertex and the next one lies on the rim, so twice their
    // distance is the diameter. The caller makes sure that 73 vertices remain from `at`.
    EXPECT_EQ(m.vertices[at], centre);
    const float diameter = 2 * (m.vertices[at + 1] - centre).magnitude();
    for (std::size_t i = at; i < at + 73; ++i) {
        const Color c = m.colors[i];
        // Red, green and blue may be off by rounding, as the empty discs' blended colour can be;
        // alpha has to match exactly.
        EXPECT_TRUE(std::fabs(c.r - color.r) < 1e-6f && std::fabs(c.g - color.g) < 1e-6f &&
                    std::fabs(c.b - color.b) < 1e-6f && c.a == color.a)
            << "vertex " << i;
    }
    return diameter;
}

// Reads the helper triangles that follow a circle, by where their apexes point.
Sides readHelpers(const Mesh& m, std::size_t& at, Vec3 centre) {
    Sides s;
    // Stops at the end of the mesh or at the first vertex that is no helper apex. That vertex is
    // the next circle's centre, at least 1.5 away from this one, so it can't be mistaken for an
    // apex at 0.57.
    while (at + 3 <= m.vertices.size()) {
        const Vec3 apex = m.vertices[at] - centre;
        if (near(apex, {0, 0.57f, 0}))
            s.top = true;
        else if (near(apex, {0, -0.57f, 0}))
            s.bottom = true;
        else if (near(apex, {-0.57f, 0, 0}))
            s.left = true;
        else if (near(apex, {0.57f, 0, 0}))
            s.right = true;
        else
            break;
        // Moves the caller's index too, which leaves it on the next cell's block. A side drawn
        // twice would set the same flag again; the vertex total in ResetsThePerLevelFields catches
        // that.
        at += 3;
    }
    return s;
}

TEST(LevelLoad, DrawsStartDiscsWithHelpersOnOpenSidesSmallDiscsOnEmptyCellsAndNothingOnHoles) {
    LoadedGame lg;
    const Mesh& m = *lg.game().view.mesh;
    PixelGrid& grid = lg.level.levelData;
    const Color emptyDisc{0.35f, 0.45f, 0.55f, 1};  // the background half-way to mid grey
    // Indexed by row, then column, with the flags in the order top, right, bottom, left. The last
    // entry, row 2 and column 3, expects helpers up and to the left. Entries of cells that are not
    // start discs are not read.
    const Sides open[3][4] = {
        {{false, true, false, false}, {}, {}, {false, false, true, true}},
        {{}, {}, {}, {}},
        {{false, true, false, false}, {}, {}, {true, false, false, true}},
    };
    std::size_t at = 0;
    int startDiscs = 0, emptyDiscs = 0;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            SCOPED_TRACE("cell column " + std::to_string(j) + ", row " + std::to_string(i));
            Pixel& c = grid(i, j);
            const BoardView::CellDisc& disc =
                lg.game().view.cellDiscs[static_cast<std::size_t>(i * grid.cols() + j)];
            // Cells are 1.5 apart and rows run downwards, so row 2, column 3 sits at (4.5, -3, 0).
            // The grid is indexed row first, while Int2 holds the column first.
            const Vec3 position{1.5f * static_cast<float>(j), -1.5f * static_cast<float>(i), 0};
            ASSERT_TRUE(c.location.has_value());
            EXPECT_EQ(*c.location, Int2(j, i));
            EXPECT_EQ(disc.position, position);
            if (!c.isStartColor) {
                EXPECT_FALSE(disc.colorVertices.has_value());
            }
            // A hole still has its location and disc position, checked above, but it adds no
            // vertices, so `at` stays where it is.
            if (c.isDisabled) continue;
            // Has to be an ASSERT: readCircle indexes 73 vertices from here, and a short mesh must
            // end the test first.
            ASSERT_LE(at + 73, m.vertices.size());
            if (c.isStartColor) {
                ASSERT_TRUE(disc.colorVertices.has_value());
                // The pair is the first vertex and the count, and the count leaves out the
                // helpers. The first cell gives {0, 73}; its single helper takes vertices 73 to
                // 75, so the next block starts at 76.
                EXPECT_EQ(*disc.colorVertices,
                          (std::array<std::int32_t, 2>{static_cast<int>(at), 73}));
                EXPECT_NEAR(readCircle(m, at, position, toColor(c.color())), 1, 1e-5f);
                at += 73;
                const std::size_t helpersAt = at;
                EXPECT_EQ(readHelpers(m, at, position), open[i][j]);
                for (std::size_t k = helpersAt; k < at; ++k)
                    EXPECT_EQ(m.colors[k], toColor(c.color()));
                ++startDiscs;
            } else {
                EXPECT_NEAR(readCircle(m, at, position, emptyDisc), 0.15f, 1e-5f);
                at += 73;
                ++emptyDiscs;
            }
        }
    EXPECT_EQ(at, m.vertices.size()) << "nothing else is drawn";
    EXPECT_EQ(startDiscs, 4);
    EXPECT_EQ(emptyDiscs, 6);
    EXPECT_EQ(m.mesh->vertices, m.vertices) << "the board is uploaded";
    // The animated mesh holds stripes being drawn, so a fresh load leaves it empty.
    EXPECT_EQ(lg.game().view.mesh_animated->verticesCount(), 0);
}

TEST(LevelLoad, ResetsThePerLevelFields) {
    LoadedGame lg;
    Game& game = lg.game();
    // From here each field gets a value that a load would not leave, so that a reset which skips
    // one shows up below.
    game.view.stripes.push_back({});
    game.flow.fails = 3;
    game.view.zIndex = 0.5f;
    game.flow.levelPlayTime = 12;
    game.flow.levelCompletedWaitDelta = 1;
    game.view.mesh_animated->drawStripe({}, {3, 0, 0}, {1, 0, 0, 1}, 1);
    // A stripe on the board value: out of the first dot that has one.
    Board& board = *game.flow.board;
    const PixelGrid& cells = lg.level.levelData;
    // Lays a single stripe: the emptiness test is repeated in both loops and in the condition, so
    // the search ends with the first one laid. Trying right and down is enough, as the top left
    // start disc is open to the right.
    for (int i = 0; i < cells.rows() && board.stripes().empty(); ++i)
        for (int j = 0; j < cells.cols() && board.stripes().empty(); ++j)
            for (Int2 dir : {Int2(1, 0), Int2(0, 1)})
                if (cells(i, j).isStartColor && board.isValidDirection(Int2(j, i), dir) &&
                    board.stripes().empty())
                    board.lay(board.preview(Int2(j, i), dir));
    ASSERT_FALSE(board.stripes().empty());

    game.flow.loadLevelWithData(lg.level, false);
    EXPECT_TRUE(game.view.stripes.empty());
    // Read through game.flow.board again and not through `board`, so the check doesn't depend on
    // whether the load refills the old object or makes a new one.
    EXPECT_TRUE(game.flow.board->stripes().empty());
    EXPECT_EQ(game.flow.fails, 0);
    // The starting depth is 0.02, not zero.
    EXPECT_FLOAT_EQ(game.view.zIndex, 0.02f);
    EXPECT_FLOAT_EQ(game.flow.levelPlayTime, 0);
    EXPECT_FLOAT_EQ(game.flow.levelCompletedWaitDelta, 0);
    EXPECT_EQ(game.view.mesh_animated->verticesCount(), 0);
    for (int i = 0; i < cells.rows(); ++i)
        for (int j = 0; j < cells.cols(); ++j) {
            EXPECT_TRUE(game.flow.board->previousColors(Int2(j, i)).empty());
            EXPECT_TRUE(game.flow.board->stripeIDs(Int2(j, i)).empty());
        }
    EXPECT_EQ(game.flow.currentLevel, &lg.level);
    EXPECT_EQ(game.flow.gameState, States::LEVEL_STARTING);
    // Ten discs of 73 vertices and six helpers of 3 make 748; a load that added to the old mesh
    // would give 1496.
    EXPECT_EQ(game.view.mesh->verticesCount(), 10 * 73 + 6 * 3)
        << "redrawn from scratch, not added to";
}

TEST(LevelLoad, ParksTheCameraBesideTheBoardCentre) {
    struct Case {
        const char* name;
        Screen screen;
        bool fromLeft;
        float expectedX;
    };
    // Board centre (2.25, -1.5); size 6 on portrait, 3.375 on 1920 x 1080, where the offset is
    // multiplied back by the aspect ratio: 1.55 x 6 = 9.3 either way.
    const Case cases[] = {
        {"portrait, enters from the right", {1080, 1920}, false, 2.25f - 9.3f},
        {"portrait, enters from the left", {1080, 1920}, true, 2.25f + 9.3f},
        {"landscape", {1920, 1080}, false, 2.25f - 9.3f},
        {"narrow portrait: size 8", {1080, 2340}, true, 2.25f + 1.55f * 8},
    };
    for (const Case& c : cases) {
        LoadedGame lg(c.fromLeft, c.screen);
        Vec3 p = lg.camera().position();
        EXPECT_NEAR(p.x, c.expectedX, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(p.y, -1.5f) << c.name;
        EXPECT_FLOAT_EQ(p.z, -10) << c.name;
    }
}

TEST(CameraSize, FollowsTheScreenShape) {
    struct Case {
        Screen screen;
        float overrideSize;
        float size;
        float backgroundScale;
    };
    // The 3 x 4 level gives 1.5 x 4 = 6.
    const Case cases[] = {
        {{1080, 1920}, -1, 6, 12},      {{1080, 2340}, -1, 8, 16},  // narrower than 1:2 gains 2
        {{960, 1920}, -1, 6, 12},                                   // exactly 1:2 does not
        {{1000, 1000}, -1, 6, 12},                                  // square: the portrait rule
        {{1920, 1080}, -1, 3.375f, 12},  // landscape: width-bound, background x ratio
        {{1080, 1920}, 6.5f, 6.5f, 13}, {{2400, 1080}, 6.5f, 2.925f, 13},
    };
    for (const Case& c : cases) {
        LoadedGame lg;
        // The screen changes after the load, so the values checked come from the forced call and
        // not from loading.
        lg.g.screen = c.screen;
        lg.game().rig.setCameraSize(true, c.overrideSize);
        const std::string name =
            std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        EXPECT_NEAR(lg.camera().orthographicSize, c.size, 1e-5f) << name;
        const Vec3 scale = lg.game().rig.backgroundTexture->localScale;
        EXPECT_NEAR(scale.x, c.backgroundScale, 1e-4f) << name;
        EXPECT_EQ(scale.x, scale.y) << name;
        EXPECT_EQ(scale.x, scale.z) << name;
        EXPECT_EQ(lg.game().rig.screenWidth, c.screen.width) << name;
        EXPECT_EQ(lg.game().rig.screenHeight, c.screen.height) << name;
    }
}

TEST(CameraSize, UnforcedActsOnlyOnceAfterAScreenChange) {
    LoadedGame lg;
    Camera& camera = lg.camera();
    // No sizing rule here gives 99, so finding it again proves that the call left the camera
    // alone.
    camera.orthographicSize = 99;
    lg.game().rig.setCameraSize(false, -1);
    EXPECT_EQ(camera.orthographicSize, 99) << "unchanged screen";
    lg.g.screen = {1920, 1080};
    lg.game().rig.setCameraSize(false, -1);
    EXPECT_NEAR(camera.orthographicSize, 3.375f, 1e-5f) << "after a rotation";
    camera.orthographicSize = 99;
    // The call before this one recorded the new screen size, so there is no change left to act on.
    lg.game().rig.setCameraSize(false, -1);
    EXPECT_EQ(camera.orthographicSize, 99) << "only once";
}

TEST(LevelLoad, ScreenReportNamesTheIndexAndLevelsZeroAndThreeAskForHelp) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    // The levels with help come first, so the later two also show that a load clears the flag
    // again.
    const std::pair<int, bool> cases[] = {{0, true}, {3, true}, {1, false}, {2, false}};
    for (const auto& [levelI, help] : cases) {
        game.flow.loadLevel(levelI, false);
        EXPECT_EQ(g.recorder.ofKind("report").back().title, "Level-" + std::to_string(levelI));
        EXPECT_EQ(game.flow.currentLevelI, levelI);
        EXPECT_EQ(game.flow.clickToContinueFromHelp, help) << levelI;
        // Compares addresses: the flow points into the catalogue itself, and levelSet1() has to
        // return the same vector on every call.
        EXPECT_EQ(game.flow.currentLevel, &Levels::levelSet1()[static_cast<std::size_t>(levelI)]);
    }
}

TEST(LevelLoad, NextLevelMovesOnOrReloadsTheLastFromTheOtherSide) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    // The board's middle is half the way to the last column, 2.25 for four columns, and the camera
    // is parked well to one side of it.
    auto parkedRight = [&] {
        const PixelGrid& grid = game.flow.currentLevel->levelData;
        return game.rig.cam()->position().x > 1.5f * static_cast<float>(grid.cols() - 1) * 0.5f;
    };
    game.flow.loadNextLevel(false);
    // With level 0 stored as completed the game starts on level 1, so the next one is 2.
    EXPECT_EQ(game.flow.currentLevelI, 2);
    EXPECT_FALSE(parkedRight());

    const int last = static_cast<int>(Levels::levelSet1().size()) - 1;
    // Parks on the left first. The following call passes false as well, so a camera on the right
    // can only come from the reload turning the side round.
    game.flow.loadLevel(last, false);
    game.flow.loadNextLevel(false);
    EXPECT_EQ(game.flow.currentLevelI, last);
    EXPECT_EQ(g.recorder.ofKind("report").back().title, "Level-" + std::to_string(last));
    EXPECT_TRUE(parkedRight()) << "reloaded with fromLeft true";
}

TEST(GridMapping, RoundsHalvesToEvenAndTestsTheBounds) {
    LoadedGame lg;
    const Game& game = lg.game();
    // World x is divided by 1.5 and rounded, halves going to the even number: 2.25 is 1.5 cells
    // and gives 2, 3.75 is 2.5 cells and also gives 2. Nothing is clamped: 5.25 gives column 4,
    // one past the last, and inGrid is what rejects it.
    const std::pair<float, int> xs[] = {{0.75f, 0}, {2.25f, 2},  {3.75f, 2}, {5.25f, 4},
                                        {0.76f, 1}, {-0.75f, 0}, {-1, -1}};
    for (const auto& [world, grid] : xs) EXPECT_EQ(game.rig.getGridX(world), grid) << world;
    // Rows count downwards, so the sign flips: -2.25 is 1.5 rows down and rounds to 2, while 1.6
    // lies above the board and gives -1.
    EXPECT_EQ(game.rig.getGridY(-1.5f), 1);
    EXPECT_EQ(game.rig.getGridY(-2.25f), 2);
    EXPECT_EQ(game.rig.getGridY(1.6f), -1);
    EXPECT_EQ(game.rig.getGrid({3.1f, -2.9f, -10}), Int2(2, 2));

    struct Case {
        int x, y;
        bool inside;
    };
    const Case cells[] = {{-1, 0, false}, {4, 0, false}, {0, 3, false}, {0, -1, false},
                          {0, 2, true},   {3, 2, true},  {0, 0, true}};
    for (const Case& c : cells) EXPECT_EQ(game.rig.inGrid(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(CameraLookup, AMissingCameraIsReportedOnEveryUseUntilOneIsThere) {
    BareScene bare;
    SceneObject& object = bare.scene.createObject("no camera");
    Game& game = object.addComponent<Game>();
    EXPECT_EQ(game.rig.cam(), nullptr);
    EXPECT_EQ(game.rig.cam(), nullptr);
    // Counts by level and text, so other log entries don't disturb the number.
    auto errorCount = [&] {
        int n = 0;
        for (const Event& e : bare.recorder.ofKind("log"))
            n += e.level == "error" && e.text == "Camera not found!";
        return n;
    };
    EXPECT_EQ(errorCount(), 2);
    Camera& camera = object.addComponent<Camera>();
    EXPECT_EQ(game.rig.cam(), &camera);
    EXPECT_EQ(game.rig.cam(), &camera);
    // Still two: a successful lookup logs nothing.
    EXPECT_EQ(errorCount(), 2);
}

}  // namespace
