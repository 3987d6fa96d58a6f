// Mesh primitives (circle, stripe, direction helpers), the upload, and block moves between meshes.
#include "game/view/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BareScene.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"

namespace {

// Checks the mesh builder by drawing shapes into it and comparing its vertex, triangle, normal and
// colour lists with worked-out numbers. Triangles are index triples into the vertex list, so
// moving a block of vertices means renumbering its indices, and the later tests follow that
// arithmetic through combining and separating. The draw calls change only the builder's own lists.
// The inner mesh gets them on render, and also after clearing, combining or separating. Positions
// such as 73 and 108 recur because a size 1 circle of 64 sides fills that many vertices and
// indices ahead of whatever is added next.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct MeshTest : ::testing::Test {
    // Must stay declared before the two references, since members are initialised in declaration
    // order and both come from this scene.
    BareScene bare;
    Mesh& mesh = bare.add<Mesh>("mesh");
    Mesh& other = bare.add<Mesh>("other");
};

void expectNear(Vec3 got, Vec3 want, const std::string& what, float tolerance = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// Twice the signed area in the xy plane: negative for a clockwise triangle seen with x right, y up.
float signedArea(const Mesh& m, std::size_t triangle) {
    // Triangle t owns the three indices from 3 * t on, and each picks a vertex.
    const Vec3 a = m.vertices[static_cast<std::size_t>(m.triangles[3 * triangle])];
    const Vec3 b = m.vertices[static_cast<std::size_t>(m.triangles[3 * triangle + 1])];
    const Vec3 c = m.vertices[static_cast<std::size_t>(m.triangles[3 * triangle + 2])];
    // For the stripe corners (0, -0.5), (0, 0.5), (3, -0.5) this gives 0 * 0 - 1 * 3 = -3, so
    // clockwise.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Every triangle clockwise, every normal facing -z, every vertex in the caller's plane, lists in
// step.
void expectConventions(const Mesh& m, float z) {
    // Fatal checks, because the loop below indexes normals by vertex number. They end only this
    // helper, and the calling test runs on.
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    ASSERT_EQ(m.colors.size(), m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        EXPECT_EQ(m.normals[i], (Vec3{0, 0, -1})) << "normal " << i;
        EXPECT_FLOAT_EQ(m.vertices[i].z, z) << "vertex " << i;
    }
    for (std::size_t t = 0; t < m.triangles.size() / 3; ++t)
        EXPECT_LT(signedArea(m, t), 0) << "triangle " << t;
}

// Compares the builder's lists with the inner mesh they are uploaded to. It says nothing about
// when the upload happened, so a caller that skips render() is checking that the previous call
// uploaded by itself.
void expectUploaded(const Mesh& m) {
    EXPECT_EQ(m.mesh->vertices, m.vertices);
    EXPECT_EQ(m.mesh->triangles, m.triangles);
    EXPECT_EQ(m.mesh->normals, m.normals);
    EXPECT_EQ(m.mesh->colors, m.colors);
}

// Copies `count` entries starting at `from`. There is no bounds check, so the caller must know
// that from + count fits the list.
std::vector<int> range(const std::vector<int>& v, std::size_t from, std::size_t count) {
    return {v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(from + count)};
}

TEST_F(MeshTest, CircleIsAFanOfSeparateTrianglesOverlappingItsFirstEighth) {
    const Vec3 centre{1.5f, -3, 0.25f};
    auto block = mesh.drawCircle(centre, 1, kRed, 64);
    // The returned pair is the block's first vertex and its vertex count: one centre plus 36
    // triangles with two rim vertices each, 1 + 72 = 73.
    EXPECT_EQ(block, (std::array<int, 2>{0, 73}));
    ASSERT_EQ(mesh.trianglesCount(), 36 * 3);
    for (int t = 0; t < 36; ++t)
        EXPECT_EQ(range(mesh.triangles, 3u * t, 3), (std::vector<int>{0, 1 + 2 * t, 2 + 2 * t}))
            << t;
    expectNear(mesh.vertices[0], centre, "centre");
    // The size is a diameter, so size 1 puts the rim 0.5 from the centre.
    expectNear(mesh.vertices[1], centre + Vec3{0, 0.5f, 0}, "first rim vertex straight above");
    EXPECT_GT(mesh.vertices[2].x, centre.x) << "the rim advances clockwise from the top";
    // 36 turns of 11.25 degrees: the last rim vertex sits 45 degrees past the top again.
    const float s = 0.5f * std::sqrt(0.5f);
    expectNear(mesh.vertices[72], centre + Vec3{s, s, 0}, "last rim vertex at 405 degrees");
    for (std::size_t i = 1; i < 73; ++i)
        EXPECT_NEAR((mesh.vertices[i] - centre).magnitude(), 0.5f, 1e-5f) << "rim vertex " << i;
    for (const Color& c : mesh.colors) EXPECT_EQ(c, kRed);
    expectConventions(mesh, centre.z);

    // A second circle lands behind the first. Its block starts at vertex 73, and its first
    // triangle, at index position 108, counts from 73 as well.
    EXPECT_EQ(mesh.drawCircle({}, 0.15f, kBlue, 64), (std::array<int, 2>{73, 73}));
    EXPECT_EQ(range(mesh.triangles, 108, 3), (std::vector<int>{73, 74, 75}));
}

// The expected counts agree with a pass of twice the whole-number quotient 360 / sides. For 32
// sides that is 360 / 32 = 11, so 22 a pass, 17 passes to cover 360, and 1 + 2 * 17 = 35 vertices.
// For 64 it is 5, so 10 a pass and 36 passes.
TEST_F(MeshTest, CirclePassesFollowTheIntegerIncrement) {
    struct Case {
        int sides;
        int vertices;
    };
    // sides 0 and beyond 360 would never finish the fan; they are drawn as 1 and 360.
    const Case cases[] = {{64, 73}, {32, 35}, {360, 361}, {1, 3}, {0, 3}, {1000, 361}};
    for (const Case& c : cases) {
        mesh.clear();
        auto block = mesh.drawCircle({}, 2, kRed, c.sides);
        EXPECT_EQ(block[1], c.vertices) << "sides " << c.sides;
        // Leaving out the centre, each pair of rim vertices makes one triangle of three indices:
        // 35 vertices give 3 * 34 / 2 = 51.
        EXPECT_EQ(mesh.trianglesCount(), 3 * (c.vertices - 1) / 2) << "sides " << c.sides;
    }
}

TEST_F(MeshTest, StripeIsOneQuadAcrossItsDirection) {
    // The return value is the index of the stripe's first vertex: 0 here, 4 for the second stripe
    // below.
    EXPECT_EQ(mesh.drawStripe({0, 0, -0.02f}, {3, 0, -0.02f}, kRed, 1), 0);
    // The order is from - h, from + h, to - h, to + h, where h is half the width, turned a quarter
    // counterclockwise from the direction. The index order 0 1 2, 3 2 1 depends on it to make both
    // halves clockwise.
    EXPECT_EQ(mesh.vertices,
              (std::vector<Vec3>{
                  {0, -0.5f, -0.02f}, {0, 0.5f, -0.02f}, {3, -0.5f, -0.02f}, {3, 0.5f, -0.02f}}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(mesh.colors, (std::vector<Color>(4, kRed)));
    EXPECT_EQ(mesh.verticesCount(), 4);
    EXPECT_EQ(mesh.trianglesCount(), 6);

    // Downwards: the band's width lies along x; a gradient colours only the `from` end.
    EXPECT_EQ(mesh.drawStripe({0, 0, -0.02f}, {0, -3, -0.02f}, kRed, 1, kBlue), 4);
    expectNear(mesh.vertices[4], {-0.5f, 0, -0.02f}, "from - h");
    expectNear(mesh.vertices[5], {0.5f, 0, -0.02f}, "from + h");
    expectNear(mesh.vertices[6], {-0.5f, -3, -0.02f}, "to - h");
    expectNear(mesh.vertices[7], {0.5f, -3, -0.02f}, "to + h");
    EXPECT_EQ(range(mesh.triangles, 6, 6), (std::vector<int>{4, 5, 6, 7, 6, 5}));
    EXPECT_EQ(std::vector<Color>(mesh.colors.begin() + 4, mesh.colors.end()),
              (std::vector<Color>{kBlue, kBlue, kRed, kRed}));
    expectConventions(mesh, -0.02f);
}

TEST_F(MeshTest, HelpersPointOutOfTheRimOnOpenSidesInTheOrderTopBottomLeftRight) {
    const Vec3 centre{3, -1.5f, 0};
    mesh.drawCircle(centre, 1, kRed, 64);
    mesh.drawHelpers(centre, 1, kRed, false, false, false, false);
    EXPECT_EQ(mesh.verticesCount(), 73) << "no open side adds nothing";

    mesh.drawHelpers(centre, 1, kBlue, true, true, true, true);
    ASSERT_EQ(mesh.verticesCount(), 73 + 12);
    EXPECT_EQ(range(mesh.triangles, 108, 12),
              (std::vector<int>{73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84}));
    // Offsets from the centre for size 1. The apex lies 0.07 outside the rim (0.5 + 0.07) and the
    // base 0.035 inside it (0.5 - 0.035), 0.14 to either side, so each triangle overlaps the disc.
    const Vec3 expected[] = {
        {0, 0.57f, 0},  {0.14f, 0.465f, 0},   {-0.14f, 0.465f, 0},   // top
        {0, -0.57f, 0}, {-0.14f, -0.465f, 0}, {0.14f, -0.465f, 0},   // bottom
        {-0.57f, 0, 0}, {-0.465f, 0.14f, 0},  {-0.465f, -0.14f, 0},  // left
        {0.57f, 0, 0},  {0.465f, -0.14f, 0},  {0.465f, 0.14f, 0},    // right
    };
    for (std::size_t i = 0; i < 12; ++i)
        expectNear(mesh.vertices[73 + i], centre + expected[i],
                   "helper vertex " + std::to_string(i));
    for (std::size_t i = 73; i < 85; ++i) EXPECT_EQ(mesh.colors[i], kBlue);
    expectConventions(mesh, 0);
}

TEST_F(MeshTest, HelperSizeMovesOnlyTheRimDistance) {
    // Size 2 has its rim at 1, so the apex is at 1.07 and the base at 0.965, while the half width
    // stays 0.14.
    mesh.drawHelpers({}, 2, kRed, true, false, false, false);
    ASSERT_EQ(mesh.verticesCount(), 3);
    expectNear(mesh.vertices[0], {0, 1.07f, 0}, "apex");
    expectNear(mesh.vertices[1], {0.14f, 0.965f, 0}, "base right");
    expectNear(mesh.vertices[2], {-0.14f, 0.965f, 0}, "base left");

    mesh.clear();
    // The second flag opens the right side, although the right triangle is the last one drawn when
    // all four are open. Flag order and drawing order differ.
    mesh.drawHelpers({}, 1, kRed, false, true, false, false);
    ASSERT_EQ(mesh.verticesCount(), 3) << "only the right side open: one triangle";
    expectNear(mesh.vertices[0], {0.57f, 0, 0}, "right apex");
}

TEST_F(MeshTest, DrawingUploadsNothingUntilRender) {
    mesh.render();
    EXPECT_TRUE(mesh.mesh->vertices.empty());
    EXPECT_TRUE(mesh.mesh->triangles.empty());
    mesh.drawCircle({}, 1, kRed, 64);
    mesh.drawStripe({}, {1.5f, 0, 0}, kRed, 1);
    mesh.drawHelpers({}, 1, kRed, true, true, true, true);
    EXPECT_TRUE(mesh.mesh->vertices.empty());
    mesh.render();
    expectUploaded(mesh);
    mesh.clear();
    EXPECT_EQ(mesh.verticesCount(), 0);
    EXPECT_EQ(mesh.trianglesCount(), 0);
    // No render() comes between clear() and this check, so clearing has to empty the inner mesh
    // too.
    expectUploaded(mesh);
}

TEST_F(MeshTest, CombiningShiftsTheSourceIndicesInPlaceAndAppends) {
    other.drawStripe({}, {3, 0, 0}, kRed, 1);
    mesh.combineMesh(other);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}))
        << "into an empty mesh nothing is added";

    mesh.clear();
    mesh.drawCircle({}, 1, kBlue, 64);
    // The first combine raised the source by 0, so its indices still count from 0 here and go up
    // by the circle's 73 vertices. Combining the same source again would raise them from 73, not
    // from 0.
    mesh.combineMesh(other);
    const std::vector<int> raised{73, 74, 75, 76, 75, 74};
    EXPECT_EQ(range(mesh.triangles, 108, 6), raised);
    EXPECT_EQ(other.triangles, raised) << "the source keeps the raised indices";
    EXPECT_EQ(std::vector<Vec3>(mesh.vertices.begin() + 73, mesh.vertices.end()), other.vertices);
    EXPECT_EQ(std::vector<Color>(mesh.colors.begin() + 73, mesh.colors.end()), other.colors);
    EXPECT_EQ(mesh.normals.size(), 77u);
    expectUploaded(mesh);
}

// Board-like content: a circle and three stripe blocks, each stripe recorded by its ranges.
struct BlockMoveTest : MeshTest {
    struct Range {
        int vFrom, vCount, tFrom, tCount;
    };
    std::vector<Range> stripes;

    void SetUp() override {
        mesh.drawCircle({}, 1, kBlue, 64);
        for (int i = 0; i < 3; ++i) {
            // Starts the source afresh each round, because combining leaves its indices raised.
            other.clear();
            other.drawStripe({0, -1.5f * static_cast<float>(i), 0},
                             {3, -1.5f * static_cast<float>(i), 0},
                             Color{0.1f * static_cast<float>(i), 0, 0, 1}, 1);
            // Recorded before combining, while the mesh's counts are still the position where the
            // block will land. The stripes get vertices from 73, 77 and 81 and indices from 108,
            // 114 and 120.
            stripes.push_back({mesh.verticesCount(), other.verticesCount(), mesh.trianglesCount(),
                               other.trianglesCount()});
            mesh.combineMesh(other);
        }
    }

    // Takes stripe i out of the mesh and keeps the records in step. `stripes` must stay in mesh
    // order, since every record behind the removed one is moved down by the removed counts.
    MeshHolder take(std::size_t i) {
        // A copy, because the record is erased before its counts are used for the last time.
        Range r = stripes[i];
        MeshHolder h = mesh.separateFromMesh(r.vFrom, r.vCount, r.tFrom, r.tCount);
        stripes.erase(stripes.begin() + static_cast<long>(i));
        // After the erase, the next stripe sits at position i itself.
        for (std::size_t j = i; j < stripes.size(); ++j) {
            stripes[j].vFrom -= r.vCount;
            stripes[j].tFrom -= r.tCount;
        }
        return h;
    }

    // Vertex 0 is from - h, half a unit below the line of a stripe drawn left to right, so adding
    // 0.5 gives its row. The holder must not be empty.
    float rowOf(const MeshHolder& h) const { return h.vertices[0].y + 0.5f; }
};

TEST_F(BlockMoveTest, TakingOutTheMiddleBlockLowersEveryLaterIndex) {
    const std::vector<int> lastBefore = range(mesh.triangles, 120, 6);
    MeshHolder middle = take(1);
    EXPECT_EQ(middle.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1})) << "holder counts from 0";
    EXPECT_FLOAT_EQ(rowOf(middle), -1.5f);
    EXPECT_EQ(middle.colors, (std::vector<Color>(4, Color{0.1f, 0, 0, 1})));
    EXPECT_EQ(middle.normals.size(), 4u);
    EXPECT_EQ(mesh.verticesCount(), 73 + 8);
    EXPECT_EQ(mesh.trianglesCount(), 108 + 12);
    EXPECT_EQ(range(mesh.triangles, 0, 3), (std::vector<int>{0, 1, 2}))
        << "earlier blocks untouched";
    std::vector<int> lowered = lastBefore;
    for (int& i : lowered) i -= 4;
    // The last stripe's indices move from position 120 to 114 and, with four vertices gone before
    // it, count from 77 instead of 81.
    EXPECT_EQ(range(mesh.triangles, 114, 6), lowered);
    expectUploaded(mesh);
}

TEST_F(BlockMoveTest, TakingOutTheLastBlockLeavesTheRestAsItWas) {
    const std::vector<int> before = range(mesh.triangles, 0, 120);
    MeshHolder last = take(2);
    EXPECT_EQ(mesh.triangles, before);
    EXPECT_EQ(last.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    EXPECT_FLOAT_EQ(rowOf(last), -3);
}

TEST_F(BlockMoveTest, RecordedRangesStayRightThroughRemovalsAndMovesToAnotherMesh) {
    other.clear();
    other.drawCircle({}, 0.15f, kRed, 64);
    MeshHolder first = take(0);
    other.combineMeshHolder(first);
    EXPECT_EQ(range(other.triangles, 108, 6), (std::vector<int>{73, 74, 75, 76, 75, 74}));
    EXPECT_FLOAT_EQ(other.vertices[73].y + 0.5f, 0);

    // The two stripes left still come out whole through their moved-down ranges.
    MeshHolder third = take(1);
    // With the first stripe gone, record 1 is the third stripe, in row -3, now at vertex 77 and
    // index position 114.
    EXPECT_FLOAT_EQ(rowOf(third), -3);
    EXPECT_EQ(third.triangles, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    MeshHolder second = take(0);
    EXPECT_FLOAT_EQ(rowOf(second), -1.5f);
    EXPECT_EQ(mesh.verticesCount(), 73);
    EXPECT_EQ(mesh.trianglesCount(), 108);
    for (int index : mesh.triangles) EXPECT_LT(index, 73);
}

TEST_F(BlockMoveTest, ARangeOutsideTheMeshTakesNothingOut) {
    const std::vector<Vec3> vertices = mesh.vertices;
    const std::vector<int> triangles = mesh.triangles;
    // The mesh holds 85 vertices and 126 indices. The first range ends at vertex 88, the second
    // starts below 0, and the third has good vertices but ends at index 132.
    const Range bad[] = {{80, 8, 120, 6}, {-1, 4, 108, 6}, {73, 4, 120, 12}};
    for (const Range& r : bad) {
        MeshHolder h = mesh.separateFromMesh(r.vFrom, r.vCount, r.tFrom, r.tCount);
        EXPECT_TRUE(h.vertices.empty());
        EXPECT_TRUE(h.triangles.empty());
    }
    EXPECT_EQ(mesh.vertices, vertices);
    EXPECT_EQ(mesh.triangles, triangles);
    // One log line for each of the three refused ranges.
    EXPECT_EQ(bare.recorder.ofKind("log").size(), 3u);
}

TEST(MeshSetUp, GameMeshesDrawOnTheirOwnObjectsWithTheGamesShader) {
    HeadlessGame g;
    g.create();
    Game& game = g.game();
    for (Mesh* m : {game.view.mesh, game.view.mesh_animated, game.levelMenu.menu_mesh}) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->object().getComponent<MeshFilter>(), m->meshfilter);
        EXPECT_EQ(m->object().getComponent<MeshRenderer>(), m->meshrenderer);
        // The builder points at the filter's own mesh, so what it uploads lands in the filter of
        // the same object.
        EXPECT_EQ(m->mesh, &m->meshfilter->mesh);
        EXPECT_EQ(m->meshrenderer->material.shader, game.view.meshShader);
    }
    // Needed beside the comparison in the loop, which would also hold if both shaders were null.
    EXPECT_NE(game.view.meshShader, nullptr);
}

}  // namespace
