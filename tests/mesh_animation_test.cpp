// The reveal, clearing and pulse animations on a scripted clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "BareScene.h"
#include "game/view/Mesh.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
// A power of two is exact in binary floating point, so the summed time carries no rounding and the
// tests can tell "at 0.25 s" from "past it".
constexpr float kSixteenth = 0.0625f;  // four of these make the clearing's 0.25 s exactly

// The mesh lives in the scene, so the scene is declared first and is there when the mesh reference
// is bound. The fixture is built anew for each test, which lets tests change the mesh freely.
struct AnimationTest : ::testing::Test {
    BareScene bare;
    Mesh& mesh = bare.add<Mesh>("mesh_animated");

    // A laid-out stripe as the drag gesture leaves it: drawn, then snapshotted.
    void layOut(Vec3 from, Vec3 to, Int2 direction) {
        // The order matters: clearing leaves just this stripe's four vertices, and the snapshot
        // must come after the drawing because it is the full shape that the reveal folds and later
        // returns to.
        mesh.clear();
        mesh.drawStripe(from, to, kRed, 1);
        mesh.render();
        mesh.saveVerticesForAnimation(direction);
    }

    // The flag picks the axis, true for y, and so matches animateHorizontally, which is true when
    // the vertices move along y.
    static float coord(Vec3 v, bool y) { return y ? v.y : v.x; }
    // The search starts from the first vertex, so the mesh must not be empty; the same holds for
    // highest().
    float lowest(bool y) const {
        float m = coord(mesh.vertices[0], y);
        for (Vec3 v : mesh.vertices) m = std::min(m, coord(v, y));
        return m;
    }
    float highest(bool y) const {
        float m = coord(mesh.vertices[0], y);
        for (Vec3 v : mesh.vertices) m = std::max(m, coord(v, y));
        return m;
    }
    void expectOtherAxesKept(bool y) const {
        // The snapshot is the reference: an animation may change just the animated coordinate, and
        // the other one and z must equal the saved values.
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            EXPECT_FLOAT_EQ(coord(mesh.vertices[i], !y),
                            coord(mesh.animation.animateVerticesTo[i], !y))
                << i;
            EXPECT_FLOAT_EQ(mesh.vertices[i].z, mesh.animation.animateVerticesTo[i].z) << i;
        }
    }
    // Compares the rendered copy with the working vertices, which catches an animation that moves
    // vertices without uploading them.
    void expectUploaded() const { EXPECT_EQ(mesh.mesh->vertices, mesh.vertices); }
};

// Only the axis of the direction counts, not its sign: (0, 1) and (0, -1) both move y.
TEST_F(AnimationTest, SnapshotDirectionChoosesTheAnimatedAxis) {
    mesh.drawStripe({}, {3, 0, 0}, kRed, 1);
    const std::pair<Int2, bool> cases[] = {
        {Int2(0, 1), true}, {Int2(0, -1), true}, {Int2(1, 0), false}, {Int2(-1, 0), false}};
    for (const auto& [direction, movesY] : cases) {
        mesh.saveVerticesForAnimation(direction);
        EXPECT_EQ(mesh.animation.animateHorizontally, movesY) << direction.x << "," << direction.y;
        EXPECT_EQ(mesh.animation.animateVerticesTo, mesh.vertices);
    }
}

TEST_F(AnimationTest, RevealFoldsEverythingBeyondThePointerOntoIt) {
    struct Case {
        const char* name;
        Vec3 stripeFrom, stripeTo;
        Int2 direction;
        Vec3 pointer;
        bool movesY;
        bool growsTowardsLower;
    };
    // Direction y counts downwards while world y counts upwards, so Int2(0, 1) goes with a stripe
    // running to y -4.5. The pointers' small offsets across the stripe, such as 0.3, must have no
    // effect.
    const Case cases[] = {
        {"right", {0, 0, 0}, {4.5f, 0, 0}, Int2(1, 0), {2.5f, 0.3f, 0}, false, false},
        {"left", {4.5f, 0, 0}, {0, 0, 0}, Int2(-1, 0), {2, 0, 0}, false, true},
        {"down", {0, 0, 0}, {0, -4.5f, 0}, Int2(0, 1), {0.2f, -2, 0}, true, true},
        {"up", {0, -4.5f, 0}, {0, 0, 0}, Int2(0, -1), {0, -3, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layOut(c.stripeFrom, c.stripeTo, c.direction);
        mesh.startAnimation(c.stripeFrom, c.pointer);
        // One frame is enough, as a new reveal starts at the pointer without smoothing. For
        // "right", the vertices at x 4.5 fold back to 2.5 and those at 0 stay.
        bare.frame(1.0f / 60);
        const float point = coord(c.pointer, c.movesY);
        if (c.growsTowardsLower) {
            EXPECT_FLOAT_EQ(lowest(c.movesY), point) << "nothing lies beyond the pointer";
            EXPECT_FLOAT_EQ(highest(c.movesY), coord(c.stripeFrom, c.movesY))
                << "the start end stays";
        } else {
            EXPECT_FLOAT_EQ(highest(c.movesY), point) << "nothing lies beyond the pointer";
            EXPECT_FLOAT_EQ(lowest(c.movesY), coord(c.stripeFrom, c.movesY))
                << "the start end stays";
        }
        expectOtherAxesKept(c.movesY);
        expectUploaded();
    }
}

// The smoothed point covers 30 % of the remaining way in each frame: from 2.5 towards 4 it goes to
// 2.95, 3.265 and 3.4855.
TEST_F(AnimationTest, RevealPointFollowsANewTargetByThirtyPercentPerFrame) {
    layOut({}, {6, 0, 0}, Int2(1, 0));
    mesh.startAnimation({}, {2.5f, 0, 0});
    bare.frame(1.0f / 60);
    // A second call during a reveal replaces the target and doesn't restart the point. The
    // pointer's y of 5 lies across the stripe and is ignored.
    mesh.startAnimation({}, {4, 5, 0});
    EXPECT_FLOAT_EQ(mesh.animation.animationToSmoothed.x, 2.5f) << "steering moves only the target";
    float expected = 2.5f;
    for (int frame = 0; frame < 3; ++frame) {
        expected += (4 - expected) * 0.3f;
        bare.frame(1.0f / 60);
        EXPECT_FLOAT_EQ(mesh.animation.animationToSmoothed.x, expected) << "frame " << frame;
        EXPECT_FLOAT_EQ(highest(false), expected) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(mesh.animation.animationToSmoothed.y, 0)
        << "the other axis of the smoothed point stays";
}

TEST_F(AnimationTest, StoppingTheRevealShowsTheWholeStripeAgain) {
    layOut({}, {6, 0, 0}, Int2(1, 0));
    const std::vector<Vec3> whole = mesh.vertices;
    mesh.startAnimation({}, {1, 0, 0});
    bare.frame(1.0f / 60);
    // Makes sure that the stripe really was folded, or the comparison after the stop would prove
    // nothing.
    ASSERT_NE(mesh.vertices, whole);
    // The full shape must be back and uploaded by this call itself, since it is checked before
    // another frame runs.
    mesh.stopAnimation();
    EXPECT_FALSE(mesh.isDragged);
    EXPECT_EQ(mesh.vertices, whole);
    expectUploaded();
    bare.frame(1.0f / 60);
    EXPECT_EQ(mesh.vertices, whole) << "an idle mesh is left alone";
}

TEST_F(AnimationTest, ClearingEatsTheStripeFromItsStartEndWithCubicEasing) {
    struct Case {
        const char* name;
        bool flip;
        float halfway;  // where every x beyond the moving point sits at 0.125 s
        float fromEnd;  // the x the fold starts from
    };
    // The stripe runs from x 0 to x 3; its last vertex is (3, 0.5). Target: the start cell.
    const Case cases[] = {{"runs back into the start", false, 1.5f, 3},
                          {"shrinks towards the far end", true, 1.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layOut({}, {3, 0, 0}, Int2(1, 0));
        mesh.animateClear({0, 0, 0}, c.flip);
        EXPECT_TRUE(mesh.isClearing);
        EXPECT_FALSE(mesh.animation.animateHorizontally);
        EXPECT_FLOAT_EQ(mesh.animation.animationFrom.x, c.fromEnd);

        bare.frame(kSixteenth);
        bare.frame(kSixteenth);
        EXPECT_FLOAT_EQ(mesh.animation.animationTo.x, c.halfway)
            << "halfway in time, halfway in space";
        // The end where the fold finishes: 3 - 3 = 0 without the flip and 3 - 0 = 3 with it.
        // Vertices there never move, so at half time every x is either this or 1.5.
        const float kept = 3 - c.fromEnd;  // the far end of the stripe from the fold's start
        for (Vec3 v : mesh.vertices) {
            EXPECT_TRUE(v.x == c.halfway || v.x == kept) << v.x;
        }
        expectOtherAxesKept(false);

        bare.frame(kSixteenth);
        bare.frame(kSixteenth);  // exactly 0.25 s: the end pose, not yet cleared
        ASSERT_EQ(mesh.verticesCount(), 4);
        for (Vec3 v : mesh.vertices) EXPECT_FLOAT_EQ(v.x, kept);
        expectUploaded();

        // The mesh is emptied by the first frame that begins with the full time used up, which
        // lets the end pose be shown once.
        bare.frame(kSixteenth);
        EXPECT_EQ(mesh.verticesCount(), 0);
        EXPECT_FALSE(mesh.isClearing);
        EXPECT_FLOAT_EQ(mesh.animation.animationSpeedDelta, 0);
        EXPECT_TRUE(mesh.mesh->vertices.empty());
    }
}

// The offset runs from the last vertex to the target and the axis with the larger absolute value
// wins. The direction given to the snapshot was along x, so the first case also shows that
// clearing picks its axis anew.
TEST_F(AnimationTest, ClearingAxisFollowsTheLongerOffsetAndATieMovesY) {
    layOut({}, {3, 0, 0}, Int2(1, 0));       // last vertex (3, 0.5)
    mesh.animateClear({0, 3.5f, 0}, false);  // offset (-3, 3)
    EXPECT_TRUE(mesh.animation.animateHorizontally);
    // Needed between the two cases, because a clearing that is still running would ignore the
    // second request.
    mesh.clear();
    layOut({}, {3, 0, 0}, Int2(1, 0));
    mesh.animateClear({0, 3.4f, 0}, false);  // offset (-3, 2.9)
    EXPECT_FALSE(mesh.animation.animateHorizontally);
}

TEST_F(AnimationTest, ClearingRequestsAreIgnoredWhileOneRunsOrOnAnEmptyMesh) {
    // The version rises with each upload, so an unchanged value shows that the mesh was left
    // alone.
    const std::uint64_t uploads = mesh.mesh->version;
    mesh.animateClear({1, 1, 0}, true);
    EXPECT_FALSE(mesh.isClearing);
    EXPECT_EQ(mesh.animation.animationFrom, Vec3{});
    EXPECT_EQ(mesh.animation.animationTo, Vec3{});
    EXPECT_EQ(mesh.animation.animationOffset, Vec3{});
    bare.frame(kSixteenth);
    EXPECT_EQ(mesh.mesh->version, uploads) << "nothing is uploaded for an idle mesh";

    layOut({}, {3, 0, 0}, Int2(1, 0));
    mesh.animateClear({0, 0, 0}, false);
    bare.frame(kSixteenth);
    // The second request differs in both target and flip, so if it got through it would change the
    // start point or the offset. The elapsed time must not restart either.
    mesh.animateClear({9, 9, 0}, true);
    EXPECT_FLOAT_EQ(mesh.animation.animationFrom.x, 3) << "the first request stays";
    EXPECT_FLOAT_EQ(mesh.animation.animationOffset.x, -3);
    EXPECT_FLOAT_EQ(mesh.animation.animationSpeedDelta, kSixteenth);
}

TEST_F(AnimationTest, ClearingARevealStartsFromTheFoldedShapeAndOutranksIt) {
    layOut({}, {6, 0, 0}, Int2(1, 0));
    mesh.startAnimation({}, {2, 0, 0});
    bare.frame(1.0f / 60);
    mesh.animateClear({0, 0, 0}, false);
    // The fold starts from the shape on screen, at x 2, and not from the snapshot's 6; otherwise
    // the stripe would jump back to full length first.
    EXPECT_FLOAT_EQ(mesh.animation.animationFrom.x, 2) << "the last vertex as now shown";
    EXPECT_TRUE(mesh.isDragged);
    mesh.startAnimation({}, {5, 0, 0});  // the reveal is steered but not shown
    bare.frame(kSixteenth);
    EXPECT_LE(highest(false), 2);
    // With the frame above this makes five steps: four reach 0.25 s and the fifth empties the
    // mesh, which also ends the drag.
    for (int i = 0; i < 4; ++i) bare.frame(kSixteenth);
    EXPECT_EQ(mesh.verticesCount(), 0);
    EXPECT_FALSE(mesh.isDragged);
    EXPECT_FALSE(mesh.isClearing);
}

TEST_F(AnimationTest, ClearStopsARunningAnimationAndLeavesNothingOnScreen) {
    layOut({}, {3, 0, 0}, Int2(1, 0));
    mesh.startAnimation({}, {1, 0, 0});
    mesh.animateClear({0, 0, 0}, false);
    bare.frame(kSixteenth);
    mesh.clear();
    EXPECT_FALSE(mesh.isClearing);
    EXPECT_FALSE(mesh.isDragged);
    EXPECT_TRUE(mesh.animation.animateVerticesTo.empty());
    // A frame is run after the clear to show that no leftover animation state draws the stripe
    // again.
    bare.frame(kSixteenth);
    EXPECT_TRUE(mesh.mesh->vertices.empty());
    EXPECT_TRUE(mesh.mesh->triangles.empty());
}

TEST_F(AnimationTest, PulseRewritesOnlyTheCirclesRim) {
    // A circle in front and a stripe behind give the pulsed circle a start index other than 0 and
    // neighbours on both sides, so a wrong range would show.
    mesh.drawCircle({}, 1, kRed, 64);
    const Vec3 centre{1.5f, -3, 0};
    auto circle = mesh.drawCircle(centre, 1, kRed, 64);
    mesh.drawStripe({0, 0, -0.02f}, {3, 0, -0.02f}, kRed, 1);
    const std::vector<Vec3> before = mesh.vertices;
    const std::vector<int> triangles = mesh.triangles;

    // A scale of 1 must give back the drawn shape, which proves that the pulse computes the rim in
    // the same vertex order as drawCircle. The small tolerance allows for rounding.
    mesh.animateCirle(circle[0], circle[1], centre, 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].x, before[i].x, 1e-6f) << i;
        EXPECT_NEAR(mesh.vertices[i].y, before[i].y, 1e-6f) << i;
    }

    mesh.animateCirle(circle[0], circle[1], centre, 1.15f);
    const auto first = static_cast<std::size_t>(circle[0]);
    // The 72 rim vertices follow the centre. A diameter of 1 scaled by 1.15 gives a radius of
    // 0.575.
    for (std::size_t i = first + 1; i < first + 73; ++i)
        EXPECT_NEAR((mesh.vertices[i] - centre).magnitude(), 0.575f, 1e-5f) << i;
    EXPECT_EQ(mesh.vertices[first], centre);
    for (std::size_t i = 0; i < first; ++i)
        EXPECT_EQ(mesh.vertices[i], before[i]) << "earlier circle " << i;
    for (std::size_t i = first + 73; i < before.size(); ++i)
        EXPECT_EQ(mesh.vertices[i], before[i]) << "stripe " << i;
    // The pulse moves vertices and leaves the indices alone, so the triangles stay valid without
    // being rebuilt.
    EXPECT_EQ(mesh.triangles, triangles);
    expectUploaded();
}

}  // namespace
