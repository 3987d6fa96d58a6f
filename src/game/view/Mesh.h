// The game's procedural mesh: vertex, normal, colour and index lists that drawing operations
// append to, uploads to the engine mesh, block moves between meshes, the direction helpers of
// start cells and the reveal, clearing and pulse animations.
//   Mesh.cpp            buffers, primitives, block moves
//   DirectionHelpers.cpp  drawHelpers
//   MeshAnimation.cpp   saveVerticesForAnimation … animateCirle, the per-frame step
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/EngineMesh.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "game/view/MeshHolder.h"
#include "rules/Int2.h"

class Mesh : public Component {
public:
    MeshFilter* meshfilter = nullptr;
    MeshRenderer* meshrenderer = nullptr;
    EngineMesh* mesh = nullptr;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<int> triangles;
    std::vector<Color> colors;
    const Shader* shader = nullptr;  // set on the renderer when the mesh starts
    bool isDragged = false;
    bool isClearing = false;
    // What the animation step moves the vertices by: a drag reveal or a clearing.
    struct Animation {
        float animateSpeed = 0.25f;
        float animationSpeedDelta = 0;
        bool animateHorizontally = false;
        std::vector<Vec3> animateVerticesTo;
        Vec3 animationFrom;
        Vec3 animationTo;
        Vec3 animationOffset;
        Vec2 animationToSmoothed;
    } animation;

    void awake() override;
    void start() override;
    void update() override;  // the animation step

    void render();
    void clear();
    // One quad; with a gradient the two `from` vertices take it. Returns the first vertex.
    int drawStripe(Vec3 from, Vec3 to, Color color, float width,
                   std::optional<Color> gradient = std::nullopt);
    // A fan of separate triangles; returns (first vertex, vertex count).
    std::array<int, 2> drawCircle(Vec3 pos, float size, Color color, int sides);
    void combineMesh(Mesh& other);
    void combineMeshHolder(MeshHolder& holder);
    MeshHolder separateFromMesh(int verticesFrom, int verticesCount, int trianglesFrom,
                                int trianglesCount);
    int verticesCount() const { return static_cast<int>(vertices.size()); }
    int trianglesCount() const { return static_cast<int>(triangles.size()); }

    void drawHelpers(Vec3 pos, float size, Color color, bool top, bool right, bool bottom,
                     bool left);

    void saveVerticesForAnimation(Int2 dragDirection);
    void startAnimation(Vec3 from, Vec3 to);
    void stopAnimation();
    void animateClear(Vec3 to, bool flip);
    void animateCirle(int vFrom, int vCount, Vec3 pos, float size);

    // `v` turned about the z axis; negative degrees turn clockwise.
    static Vec3 rotateZ(Vec3 v, float degrees);

private:
    void appendBlock(std::vector<Vec3>& v, std::vector<int>& t, std::vector<Vec3>& n,
                     std::vector<Color>& c);
};
