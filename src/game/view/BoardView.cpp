// Drawing the level, the previewed stripe and the laid stripes into the two board meshes.
#include "game/view/BoardView.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/art/Colours.h"
#include "game/play/PaintAid.h"
#include "game/play/PlayFlow.h"
#include "game/view/CameraRig.h"
#include "game/view/Easing.h"
#include "game/view/Mesh.h"

namespace {

// Builds a level's picture in two meshes: the board mesh holds discs, pointers and laid stripes,
// the drag mesh whatever is being drawn, hinted or lifted. A stripe is drawn into the drag mesh
// first, and keepPreview then appends it to the board mesh and records its block, which liftStripe
// later uses to cut it out again. Depth is shared through zIndex, which grows by one step per kept
// stripe. Ghosts and dot pulses run as scene routines that check the shared state again on each
// step. createMeshes has to come first, since the drawing methods use both mesh pointers
// unchecked.
constexpr float kStartDiscSize = 1;
constexpr float kEmptyDiscSize = 0.15f;
constexpr int kDiscSides = 64;
constexpr Color kMidGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kStripeWidth = 1.0f;
// A stripe's body covers half a unit on each side of a cell's centre.
constexpr float kBodyHalfLength = 0.5f;
constexpr float kShadowDotSize = 0.15f;
constexpr int kShadowDotSides = 64;
// The shadow dot sits just in front of the stripe it marks.
constexpr float kShadowDotLift = 0.01f;
constexpr float kPulseGrowth = 0.15f;
// The stripe a gesture draws starts this far in front of its dot.
constexpr float kStartDepth = -0.01f;
// A ghost's colours lie this share of the way to the background.
constexpr float kGhostFade = 0.55f;
constexpr float kGhostPulseLength = 0.7f;  // seconds from dot to dot
constexpr float kTakeBackMarkWidth = 0.35f;
constexpr Color kTakeBackMark{0.1f, 0.1f, 0.1f, 1};

}  // namespace

// meshShader has to be set before this call, because both meshes and the paint aid's take it here.
void BoardView::createMeshes(Scene& scene) {
    mesh = &scene.createObject("mesh").addComponent<Mesh>();
    mesh->shader = meshShader;
    mesh_animated = &scene.createObject("mesh_animated").addComponent<Mesh>();
    mesh_animated->shader = meshShader;
    aid_.createMeshes(scene, meshShader);
}

void BoardView::drawLevel(const Level& level, const Board& board) {
    mesh->clear();
    mesh_animated->clear();
    // Starting one step up puts the first stripe at z -0.02, in front of the discs at z 0; the
    // camera looks from negative z.
    zIndex = zIndexDelta;
    // The old blocks point into geometry that was just cleared.
    stripes.clear();

    const PixelGrid& grid = level.levelData;
    cellDiscs.assign(static_cast<std::size_t>(grid.rows() * grid.cols()), CellDisc{});
    const Color emptyDisc = Color::lerp(toColor(level.backgroundColor), kMidGrey, 0.5f);
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            const Pixel& c = grid(i, j);
            // Row-major, as animateBall looks it up: with 5 columns, row 1 and column 2 give index
            // 7.
            CellDisc& disc = cellDiscs[static_cast<std::size_t>(i * grid.cols() + j)];
            // The grid is indexed by row then column, but a cell is x then y, so the two swap
            // here.
            const Int2 cell(j, i);
            disc.position = rig_.cellCentre(cell);
            // A disabled cell keeps its position but gets no vertex range, so animateBall passes
            // it by.
            if (c.isDisabled) continue;
            if (c.isStartColor) {
                disc.colorVertices =
                    mesh->drawCircle(disc.position, kStartDiscSize, toColor(c.color()), kDiscSides);
                // The sides go in the order top, right, bottom, left; grid y grows downwards, so
                // (0, -1) is the top.
                mesh->drawHelpers(disc.position, kStartDiscSize, toColor(c.color()),
                                  board.isValidDirection(cell, Int2(0, -1)),
                                  board.isValidDirection(cell, Int2(1, 0)),
                                  board.isValidDirection(cell, Int2(0, 1)),
                                  board.isValidDirection(cell, Int2(-1, 0)));
            } else {
                mesh->drawCircle(disc.position, kEmptyDiscSize, emptyDisc, kDiscSides);
            }
        }
    mesh->render();
    aid_.drawDots();
}

// Each cell adds a connector from the previous cell and a body around its own centre. With a
// spacing of 1.5, the first connector covers 0 to 1 from the dot and the body 1 to 2; the next
// connector covers 2 to 2.5. Needs a current level, and paintBefore and calculatedColors at least
// as long as cells.
void BoardView::drawPreview(const StripePreview& preview, Vec3 startPos) {
    const Int2 dir = preview.dir;
    const float spacing = rig_.gridSpacing;
    // Grid rows run down while world y runs up, hence the minus sign.
    const Vec3 D{static_cast<float>(dir.x), static_cast<float>(-dir.y), 0};
    auto centre = [&](Int2 c) { return rig_.cellCentre(c, -zIndex); };
    const PixelGrid& grid = flow_.currentLevel->levelData;

    for (std::size_t k = 0; k < preview.cells.size(); ++k) {
        const Int2 c = preview.cells[k];
        const Vec3 p = centre(c);
        const RYB carriedIn = preview.paintBefore[k];
        const RYB carriedOut = preview.calculatedColors[k];
        if (k == 0) {
            // Only x and y come from startPos; the depth is the stripe's own, so all its parts lie
            // in one plane.
            const Vec3 from{startPos.x, startPos.y, -zIndex};
            mesh_animated->drawStripe(from, from + D * (spacing - kBodyHalfLength),
                                      toColor(grid.at(preview.from).color()), kStripeWidth);
        } else {
            mesh_animated->drawStripe(p - D * (spacing - kBodyHalfLength), p - D * kBodyHalfLength,
                                      paintColor(carriedIn), kStripeWidth);
        }
        if (std::find(preview.shadowDots.begin(), preview.shadowDots.end(), c) !=
            preview.shadowDots.end())
            mesh_animated->drawCircle({p.x, p.y, -kShadowDotLift - zIndex}, kShadowDotSize,
                                      toColor(Pixel::getShadowColor(carriedOut)), kShadowDotSides);
        // The body gets both colours because the paint may change at this cell; the connectors
        // carry just one.
        mesh_animated->drawStripe(p - D * kBodyHalfLength, p + D * kBodyHalfLength,
                                  paintColor(carriedOut), kStripeWidth, paintColor(carriedIn));
        // Only the last cell reaches on to the finish, starting where its body ends.
        if (k + 1 == preview.cells.size() && preview.finish)
            mesh_animated->drawStripe(p + D * kBodyHalfLength, centre(*preview.finish),
                                      paintColor(carriedOut), kStripeWidth);
    }
    // The snapshot comes last so that it holds the whole stripe.
    snapshotPreview(dir);
}

void BoardView::clearPreview() {
    // A ghost routine still running sees this on its next step and ends without touching what is
    // drawn afterwards.
    ghostLive_ = false;
    mesh_animated->clear();
}

void BoardView::snapshotPreview(Int2 dir) { mesh_animated->saveVerticesForAnimation(dir); }

void BoardView::revealPreview(Vec3 from, Vec3 to) { mesh_animated->startAnimation(from, to); }

void BoardView::cancelPreview(Vec3 to, bool flip) { mesh_animated->animateClear(to, flip); }

void BoardView::keepPreview(std::int32_t id) {
    // Ids may arrive with gaps: id 3 on an empty list makes four entries, the first three with
    // zero counts.
    if (stripes.size() <= static_cast<std::size_t>(id))
        stripes.resize(static_cast<std::size_t>(id) + 1);
    StripeMesh& block = stripes[static_cast<std::size_t>(id)];
    // The starts must be read before the meshes are combined, while the board mesh still ends
    // where this block begins; the counts must be read before the drag mesh is cleared.
    block.verticesStartFrom = mesh->verticesCount();
    block.trianglesStartFrom = mesh->trianglesCount();
    block.verticesCount = mesh_animated->verticesCount();
    block.trianglesCount = mesh_animated->trianglesCount();

    block.z = zIndex;
    ghostLive_ = false;

    mesh_animated->stopAnimation();
    mesh->combineMesh(*mesh_animated);
    mesh_animated->clear();
    zIndex += zIndexDelta;
}

// Takes the same path as a drag, so the block is recorded the same way. The stripe lands at the
// current zIndex, so to restore an old depth call setZIndex first.
void BoardView::layStripe(const StripePreview& preview, std::int32_t id) {
    clearPreview();
    drawPreview(preview, rig_.cellCentre(preview.from, kStartDepth));
    keepPreview(id);
}

void BoardView::showGhost(const std::optional<StripePreview>& preview, Int2 from, Int2 to,
                          float seconds) {
    clearPreview();
    const Vec3 a = rig_.cellCentre(from, kStartDepth), b = rig_.cellCentre(to, kStartDepth);
    if (preview) {
        drawPreview(*preview, a);
    } else {
        mesh_animated->drawStripe({a.x, a.y, -zIndex}, {b.x, b.y, -zIndex}, kTakeBackMark,
                                  kTakeBackMarkWidth);
        // Only the axis matters here: (1, 0) for a stripe within one row, (0, 1) otherwise,
        // whichever way it runs.
        snapshotPreview(Int2(from.y == to.y ? 1 : 0, from.y == to.y ? 0 : 1));
    }
    const Color background = toColor(flow_.currentLevel->backgroundColor);
    // At 0.55, a channel of 1 over a background of 0 comes out as 0.45.
    for (Color& c : mesh_animated->colors) c = Color::lerp(c, background, kGhostFade);
    mesh_animated->animation.animateVerticesTo = mesh_animated->vertices;
    mesh_animated->render();
    // Each ghost takes a new number, which its routine compares with ghost_ to learn whether a
    // later one has replaced it.
    const int mine = ++ghost_;
    ghostLive_ = true;
    host_.scene().startRoutine([this, mine, a, b, seconds, started = false, begun = 0.0]() mutable {
        const double now = host_.services().time.time;
        // The time counts from the routine's first step, not from the call to showGhost.
        if (!started) {
            started = true;
            begun = now;
        }
        // Checked before the time limit, so that an outdated routine can't clear a newer ghost or
        // a stripe being drawn.
        if (mine != ghost_ || !ghostLive_) return false;
        const double t = now - begun;
        if (t >= seconds) {
            clearPreview();
            return false;
        }
        // The reveal runs from the first dot to the second and starts over.
        const float share = static_cast<float>(std::fmod(t, kGhostPulseLength) / kGhostPulseLength);
        // The factor 1.25 completes the reveal after 80% of a pulse: 0.56 of 0.7 seconds, then the
        // full stripe holds for 0.14.
        revealPreview(a, a + (b - a) * std::min(1.0f, share * 1.25f));
        return true;
    });
}

// The id must be one that was kept; it is not range-checked. Its entry stays in the list until
// keepPreview overwrites it.
void BoardView::liftStripe(std::int32_t id, Int2 from, bool fromPressedEnd) {
    const StripeMesh removed = stripes[static_cast<std::size_t>(id)];
    MeshHolder lifted = mesh->separateFromMesh(removed.verticesStartFrom, removed.verticesCount,
                                               removed.trianglesStartFrom, removed.trianglesCount);
    mesh_animated->combineMeshHolder(lifted);
    // The stripe vanishes starting from the end the gesture pressed on.
    mesh_animated->animateClear(rig_.cellCentre(from), fromPressedEnd);
    // Its geometry block is gone from the board mesh, so every later block moved down.
    for (std::size_t j = static_cast<std::size_t>(id) + 1; j < stripes.size(); ++j) {
        // If stripe 0 had 24 vertices, stripe 1 moves from start s to s - 24. This relies on
        // higher ids having been appended later.
        stripes[j].verticesStartFrom -= removed.verticesCount;
        stripes[j].trianglesStartFrom -= removed.trianglesCount;
    }
}

void BoardView::animateBall(int x, int y, float animationLength) {
    host_.scene().startRoutine([this, x, y, animationLength, started = false,
                                endTime = 0.0]() mutable {
        const double now = host_.services().time.time;
        if (!started) {
            started = true;
            endTime = now + animationLength;
        }
        // The level may have changed since the last step, so everything is looked up afresh;
        // inGrid reads the current level, so the null check must come first.
        if (!flow_.currentLevel || !rig_.inGrid(x, y)) return false;
        const auto at = static_cast<std::size_t>(y * flow_.currentLevel->levelData.cols() + x);
        if (at >= cellDiscs.size() || !cellDiscs[at].colorVertices) return false;
        const CellDisc& cell = cellDiscs[at];
        const auto [first, count] = *cell.colorVertices;
        if (now < endTime) {
            // Runs from 0 to 1: 0.1 seconds into a length of 0.4 gives 0.25. A length of 0 never
            // gets here, as endTime then equals now.
            const float t = static_cast<float>((now + animationLength - endTime) / animationLength);
            mesh->animateCirle(first, count, cell.position, Easing::growAndBack(t, kPulseGrowth));
            return true;
        }
        // growAndBack(0, 0) is exactly 1, so the disc ends at its drawn size whatever the last
        // step showed.
        mesh->animateCirle(first, count, cell.position, Easing::growAndBack(0, 0));
        return false;
    });
}

// Sets absolute positions, so any hop offset in y is dropped, just as hop drops a shake's x on the
// board mesh.
void BoardView::shake(float x) {
    mesh_animated->object().setPosition({x, 0, 0});
    mesh->object().setPosition({x, 0, 0});
    followAid();
}

void BoardView::hop(float y) {
    mesh->object().setPosition({0, y, 0});
    followAid();
}

void BoardView::show(bool shown) {
    mesh->meshrenderer->enabled = shown;
    mesh_animated->meshrenderer->enabled = shown;
    followAid();
}

// Undoes show, shake and hop but leaves the setActive state alone.
void BoardView::restore() {
    for (Mesh* m : {mesh, mesh_animated}) {
        m->meshrenderer->enabled = true;
        m->object().setPosition({0, 0, 0});
    }
    followAid();
}

void BoardView::setActive(bool active) {
    mesh->object().setActive(active);
    mesh_animated->object().setActive(active);
    followAid();
}

// Copies the board mesh's state as it is now, so callers change the mesh first and call this last.
void BoardView::followAid() {
    aid_.follow(mesh->object().position(), mesh->meshrenderer->enabled,
                mesh->object().activeSelf());
}
