// The board on screen: the board mesh with the level's discs, helpers and laid stripes, and the
// drag mesh with the stripe being drawn. Built from the board value and the gesture's preview;
// it decides nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "rules/Board.h"

class CameraRig;
class Component;
class PaintAid;
class PlayFlow;
class Mesh;
class Scene;
struct Shader;

class BoardView {
public:
    // `host` gives the scene and the services once the game is on the scene.
    BoardView(const Component& host, const PlayFlow& flow, const CameraRig& rig, PaintAid& aid)
        : host_(host), flow_(flow), rig_(rig), aid_(aid) {}

    // Where each cell's disc is drawn, row-major: its world position and, for a dot, the vertex
    // range of its disc in the board mesh.
    struct CellDisc {
        Vec3 position;
        std::optional<std::array<std::int32_t, 2>> colorVertices;
    };
    // Where a laid stripe's geometry sits in the board mesh; indexed by stripe id.
    struct StripeMesh {
        std::int32_t verticesStartFrom = 0;
        std::int32_t verticesCount = 0;
        std::int32_t trianglesStartFrom = 0;
        std::int32_t trianglesCount = 0;
        float z = 0;  // the depth it was drawn at
    };

    Mesh* mesh = nullptr;
    Mesh* mesh_animated = nullptr;
    const Shader* meshShader = nullptr;
    float zIndex = 0;
    float zIndexDelta = 0.02f;
    // The next stripe is drawn at depth `z` (undo, redo and restart put it back where it was).
    void setZIndex(float z) { zIndex = z; }
    std::vector<CellDisc> cellDiscs;
    std::vector<StripeMesh> stripes;

    // The board mesh "mesh" and the drag mesh "mesh_animated".
    void createMeshes(Scene& scene);
    // Both meshes emptied, then the level's discs and direction helpers drawn.
    void drawLevel(const Level& level, const Board& board);
    // The drag mesh shows the previewed stripe out of the dot at `startPos`, ready to be
    // revealed up to the pointer.
    void drawPreview(const StripePreview& preview, Vec3 startPos);
    void clearPreview();
    // The drag mesh as it is becomes what the reveal shows along `dir`.
    void snapshotPreview(Int2 dir);
    // The drag mesh reveals the stripe from `from` up to `to`.
    void revealPreview(Vec3 from, Vec3 to);
    // The stripe being drawn runs back to `to`.
    void cancelPreview(Vec3 to, bool flip);
    // The drawn stripe joins the board mesh as stripe `id`'s geometry.
    void keepPreview(std::int32_t id);
    // Stripe `id` drawn straight onto the board mesh, as a drag would have laid `preview`.
    void layStripe(const StripePreview& preview, std::int32_t id);
    // A ghost of the stripe `from`-`to` pulses from dot to dot in the drag mesh for `seconds`:
    // the next stripe of a hint (its preview), or a laid stripe to take back (no preview).
    void showGhost(const std::optional<StripePreview>& preview, Int2 from, Int2 to, float seconds);
    bool ghostShowing() const { return ghost_ > 0 && ghostLive_; }
    // Stripe `id` leaves the board mesh and clears away from `from`, starting at the pressed end.
    void liftStripe(std::int32_t id, Int2 from, bool fromPressedEnd);
    // The pulse of the dot at (x, y).
    void animateBall(int x, int y, float animationLength);

    // The shake moves both meshes; the hop only the board.
    void shake(float x);
    void hop(float y);
    // Hidden behind a help screen, or shown.
    void show(bool shown);
    // Put back as it should be drawn: shown and in place.
    void restore();
    // Both meshes on or off with the board (off while the menu shows).
    void setActive(bool active);

private:
    // The paint aid's meshes go with the board mesh.
    void followAid();

    const Component& host_;
    const PlayFlow& flow_;
    const CameraRig& rig_;
    PaintAid& aid_;
    int ghost_ = 0;  // counts the ghosts shown, so a routine knows whether its ghost is the last
    bool ghostLive_ = false;
};
