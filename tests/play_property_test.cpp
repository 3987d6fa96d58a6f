// Random presses, drags and releases on catalogue levels, with the board's bookkeeping checked
// after every frame: paint lists, stripe geometry ranges and the stripe count.
#include <random>

#include "play_fixture.h"

namespace {

// Takes the sign of each axis, so (2,5) to (2,1) gives (0,-1) and equal cells give (0,0). Adding
// it repeatedly lands on `to` only for straight or exactly diagonal lines; from (0,0) to (2,1) the
// step (1,1) would walk past the end.
Int2 stepBetween(Int2 from, Int2 to) {
    return Int2(to.x > from.x ? 1 : (to.x < from.x ? -1 : 0),
                to.y > from.y ? 1 : (to.y < from.y ? -1 : 0));
}

// A laid stripe as the board value and the board view know it together.
struct StripeView {
    Int2 from, to;
    bool deleted = false;
    std::int32_t verticesStartFrom = 0, verticesCount = 0, trianglesStartFrom = 0,
                 trianglesCount = 0;
};

// Joins the two lists by index, as stripe i of the board and mesh range i of the view describe the
// same stripe. Without a board there is nothing to join and the result is empty.
std::vector<StripeView> stripesOf(const Game& game) {
    std::vector<StripeView> out;
    if (!game.flow.board) return out;
    const std::vector<LaidStripe>& laid = game.flow.board->stripes();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        StripeView v{laid[i].from, laid[i].to, laid[i].deleted};
        // The view may hold fewer entries than the board; such a stripe keeps the zero ranges from
        // its initialisers.
        if (i < game.view.stripes.size()) {
            const BoardView::StripeMesh& m = game.view.stripes[i];
            v.verticesStartFrom = m.verticesStartFrom;
            v.verticesCount = m.verticesCount;
            v.trianglesStartFrom = m.trianglesStartFrom;
            v.trianglesCount = m.trianglesCount;
        }
        out.push_back(v);
    }
    return out;
}

// Remembers what each stripe left behind when it was committed and checks that the board
// still agrees.
class BoardInvariants {
public:
    // Runs once per frame, in a fixed order: drop stale memories, measure the bare layout,
    // remember new stripes, then compare. The ASSERT macros leave only this method, so the caller
    // has to ask for a fatal failure itself.
    void check(Game& game, const std::string& where) {
        if (!game.flow.currentLevel) return;
        const std::vector<StripeView> stripes = stripesOf(game);
        const Board& laid = *game.flow.board;
        // A deleted stripe stays in the list with its flag set, so a shorter list means the
        // stripes started over, even on the same level. Old memories would then be compared with
        // unrelated stripes.
        if (game.flow.currentLevel != level_ || stripes.size() < committed_.size()) {
            level_ = game.flow.currentLevel;
            committed_.clear();
        }
        // While no stripe is laid the mesh holds just the layout, so its vertex count is where the
        // first stripe's block must begin.
        if (stripes.empty()) layoutVertices_ = game.view.mesh->verticesCount();
        while (committed_.size() < stripes.size()) remember(game, stripes[committed_.size()]);

        PixelGrid& grid = game.flow.currentLevel->levelData;
        int present = 0;
        // The list's size would count deleted stripes too: with three laid and one deleted the
        // game must report 2.
        for (const StripeView& s : stripes) present += s.deleted ? 0 : 1;
        ASSERT_EQ(game.flow.countStripes(), present) << where;

        // Each cell's paint: one entry per present stripe passing it, in commit order.
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col) {
                const Int2 cell(col, row);
                std::vector<RYB> expected;
                for (std::int32_t id : laid.stripeIDs(cell)) {
                    // A stripe's id is its index in both `stripes` and `committed_`, which is why
                    // entries of deleted stripes are never erased from either during a level.
                    const Remembered& r = committed_[static_cast<std::size_t>(id)];
                    if (stripes[static_cast<std::size_t>(id)].deleted) continue;
                    // Remembered paint covers the cells between the two ends, so a stripe that
                    // starts or ends in this cell adds nothing here.
                    for (const auto& [inner, colour] : r.paint)
                        if (inner == Int2(col, row)) expected.push_back(colour);
                }
                // Compares order as well as values. Exact equality is fair because the expected
                // colours were copied from the board, not computed again.
                ASSERT_EQ(laid.previousColors(cell), expected)
                    << where << ": paint of cell " << col << "," << row;
            }

        // Present stripes' blocks follow the layout in commit order and hold their own geometry.
        const Mesh& board = *game.view.mesh;
        // Running start of the next present block. With a layout of 400 vertices and three stripes
        // of 40, the middle one deleted, the first must start at 400 and the third at 440.
        int nextVertex = layoutVertices_;
        for (std::size_t id = 0; id < stripes.size(); ++id) {
            const StripeView& s = stripes[id];
            if (s.deleted) continue;
            ASSERT_EQ(s.verticesStartFrom, nextVertex) << where << ": stripe " << id;
            ASSERT_LE(s.verticesStartFrom + s.verticesCount, board.verticesCount()) << where;
            ASSERT_LE(s.trianglesStartFrom + s.trianglesCount, board.trianglesCount()) << where;
            const Remembered& r = committed_[id];
            // A block may move within the buffer when an earlier stripe goes, but its positions
            // must stay exactly as they were at commit.
            for (int i = 0; i < s.verticesCount; ++i)
                ASSERT_EQ(board.vertices[static_cast<std::size_t>(s.verticesStartFrom + i)],
                          r.vertices[static_cast<std::size_t>(i)])
                    << where << ": stripe " << id << " vertex " << i;
            // Mesh indices count from the start of the whole buffer, so the block's start is taken
            // off first. Index 482 in a block at 480 and index 442 after a move to 440 both
            // compare as 2.
            for (int i = 0; i < s.trianglesCount; ++i)
                ASSERT_EQ(board.triangles[static_cast<std::size_t>(s.trianglesStartFrom + i)] -
                              s.verticesStartFrom,
                          r.triangles[static_cast<std::size_t>(i)])
                    << where << ": stripe " << id << " index " << i;
            nextVertex += s.verticesCount;
        }
        // Nothing may trail the last present block, such as vertices left over from a deleted
        // stripe.
        ASSERT_EQ(board.verticesCount(), nextVertex) << where;
    }

private:
    // Snapshot of one stripe at commit. Triangle indices are kept relative to its first vertex so
    // that they stay comparable after the block moves.
    struct Remembered {
        std::vector<std::pair<Int2, RYB>> paint;
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
    };

    // Must run before another stripe is laid over this one and in commit order: it takes the
    // newest paint of each cell as this stripe's own, and the push at the end gives the snapshot
    // its id.
    void remember(Game& game, const StripeView& s) {
        Remembered r;
        const Board& laid = *game.flow.board;
        const Int2 step = stepBetween(s.from, s.to);
        // Leaves out both ends, so a stripe between neighbouring cells records no paint. Each cell
        // passed must already have an entry, since back() on an empty list is undefined.
        for (Int2 c = s.from + step; c != s.to; c = c + step)
            r.paint.push_back({c, laid.previousColors(c).back()});
        const Mesh& board = *game.view.mesh;
        const float spacing = game.rig.gridSpacing;
        // The band reaches half a unit beyond the end cells' centres. With a spacing of 1.5,
        // columns 1 to 3 give x from 1.0 to 5.0. Rows grow downwards while y grows upwards, so the
        // larger row gives the lower bound.
        const float minX = spacing * static_cast<float>(std::min(s.from.x, s.to.x)) - 0.5f;
        const float maxX = spacing * static_cast<float>(std::max(s.from.x, s.to.x)) + 0.5f;
        const float minY = -spacing * static_cast<float>(std::max(s.from.y, s.to.y)) - 0.5f;
        const float maxY = -spacing * static_cast<float>(std::min(s.from.y, s.to.y)) + 0.5f;
        for (int i = 0; i < s.verticesCount; ++i) {
            const Vec3 v = board.vertices[static_cast<std::size_t>(s.verticesStartFrom + i)];
            // Freshly committed, the block must be this stripe's own band.
            EXPECT_TRUE(v.x >= minX - 1e-4f && v.x <= maxX + 1e-4f && v.y >= minY - 1e-4f &&
                        v.y <= maxY + 1e-4f)
                << "vertex " << i << " of a new stripe lies outside its band";
            r.vertices.push_back(v);
        }
        for (int i = 0; i < s.trianglesCount; ++i)
            r.triangles.push_back(
                board.triangles[static_cast<std::size_t>(s.trianglesStartFrom + i)] -
                s.verticesStartFrom);
        committed_.push_back(std::move(r));
    }

    // Kept only to notice a change of level; it is compared and never followed.
    const Level* level_ = nullptr;
    int layoutVertices_ = 0;
    std::vector<Remembered> committed_;
};

// A player who mostly aims from a colour dot at a dot in line with it, wanders, turns back,
// lets go early or late, and sometimes presses anywhere.
class RandomPlayer {
public:
    // The seed fixes the generator's sequence, so a failing run can be repeated from the seed and
    // level in its message.
    explicit RandomPlayer(unsigned seed) : rng_(seed) {}

    // Sends at most one pointer event per call and leaves advancing the game to the caller.
    void step(HeadlessGame& g) {
        Game& game = g.game();
        if (!game.flow.currentLevel || !game.rig.cam()) return;
        const PixelGrid& grid = game.flow.currentLevel->levelData;
        if (!g.input.isDown()) {
            if (chance(0.2f)) {
                // pick() includes both bounds, so a press anywhere can also land one cell outside
                // the grid on any side.
                const Int2 start = chance(0.8f)
                                       ? randomDot(grid)
                                       : Int2(pick(-1, grid.cols()), pick(-1, grid.rows()));
                target_ = aimFrom(grid, start);
                pointer_ = centre(game, start);
                press(g, pointer_);
            }
            return;
        }
        // Near the target the chance to let go is 0.08 + 0.92 * 0.5 = 0.54 a frame; elsewhere it
        // is 0.08, which gives strokes that end short.
        if (chance(0.08f) || (near(pointer_, target_) && chance(0.5f))) {
            g.input.pointerUp();
            return;
        }
        if (chance(0.1f))
            target_ = centre(game, Int2(pick(-1, grid.cols()), pick(-1, grid.rows())));
        // Covers part of the remaining way plus a jitter on each axis: 3 units from the target, a
        // share of 0.5 leaves 1.5 before the jitter.
        const float share = uniform(0.2f, 0.9f);
        pointer_ = pointer_ + (target_ - pointer_) * share +
                   Vec3{uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f), 0};
        const Vec3 screen = game.rig.cam()->worldToScreenPoint(pointer_);
        g.input.pointerMove(screen.x, screen.y);
    }

private:
    bool chance(float p) { return std::uniform_real_distribution<float>(0, 1)(rng_) < p; }
    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    static Vec3 centre(Game& game, Int2 c) {
        return {game.rig.gridSpacing * static_cast<float>(c.x),
                -game.rig.gridSpacing * static_cast<float>(c.y), 0};
    }
    static bool near(Vec3 a, Vec3 b) { return (a - b).magnitude() < 0.3f; }

    void press(HeadlessGame& g, Vec3 world) {
        const Vec3 screen = g.game().rig.cam()->worldToScreenPoint(world);
        g.input.pointerDown(screen.x, screen.y);
    }

    Int2 randomDot(const PixelGrid& grid) {
        std::vector<Int2> dots;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                if (grid(r, c).isStartColor) dots.push_back(Int2(c, r));
        // Without this the pick below would get the range 0 to -1, which the distribution does not
        // allow.
        if (dots.empty()) return Int2(0, 0);
        return dots[static_cast<std::size_t>(pick(0, static_cast<int>(dots.size()) - 1))];
    }

    // A dot in line with `start` (or just somewhere along a random direction).
    Vec3 aimFrom(const PixelGrid& grid, Int2 start) {
        const Int2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        const Int2 dir = directions[pick(0, 3)];
        Int2 c = start + dir;
        while (grid.contains(c) && !grid.at(c).isStartColor) c = c + dir;
        // No dot lies that way and `c` is now off the grid. Half the time the aim is drawn back to
        // one to three cells from the start, otherwise it stays outside.
        if (!grid.contains(c) && chance(0.5f)) c = start + dir * pick(1, 3);
        return {1.5f * static_cast<float>(c.x), -1.5f * static_cast<float>(c.y), 0};
    }

    std::mt19937 rng_;
    Vec3 pointer_, target_;
};

TEST(PlayProperty, RandomGesturesKeepPaintRangesAndCountConsistent) {
    const int levelCount = static_cast<int>(Levels::levelSet1().size());
    for (unsigned seed : {1u, 2u, 3u}) {
        // Starts at index 1 and takes at most five levels, fewer if the catalogue is smaller. Each
        // pairing gets its own player seed, such as 203 for seed 2 and level index 3.
        for (int level = 1; level < std::min(levelCount, 6); ++level) {
            HeadlessGame g;
            // Has to happen before create(), so that the earlier levels already count as solved
            // when the game opens.
            for (int i = 0; i < level; ++i) g.prefs->set("level_completed_" + std::to_string(i), 1);
            g.create();
            RandomPlayer player(seed * 100 + static_cast<unsigned>(level));
            BoardInvariants invariants;
            int commits = 0;
            std::size_t lastStripes = 0;
            for (int frame = 0; frame < 2500; ++frame) {
                player.step(g);
                g.frame();
                const std::string where = "seed " + std::to_string(seed) + ", level " +
                                          std::to_string(level + 1) + ", frame " +
                                          std::to_string(frame);
                invariants.check(g.game(), where);
                // Stops the whole test at the first broken frame; later frames would only repeat
                // the damage.
                if (::testing::Test::HasFatalFailure()) return;
                // Growth of the list counts as a commit. Storing the size afterwards, even when it
                // shrank, lets commits after a restart count again.
                if (stripesOf(g.game()).size() > lastStripes) ++commits;
                lastStripes = stripesOf(g.game()).size();
            }
            // Guards against an empty success: a player that never lays a stripe would satisfy the
            // checks without testing them.
            EXPECT_GT(commits, 0) << "seed " << seed << ", level " << level + 1
                                  << ": the player never committed";
        }
    }
}

}  // namespace
