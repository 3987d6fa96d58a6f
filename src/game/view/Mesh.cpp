// Mesh buffers, the stripe and circle primitives, and block moves between meshes.
#include "game/view/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"

namespace {

// Builds geometry in four parallel lists and uploads it to the engine mesh. Vertices, normals and
// colors share one index, so each operation here adds or removes the same number in all three;
// triangles holds indices into them, three per triangle. The stripe and circle primitives only
// append, and nothing they add reaches the engine mesh until render() runs, while the block moves
// and clear() call render() themselves. awake() has to come before render() or clear(), because
// both go through the mesh pointer it sets.
constexpr Vec3 kNormal{0, 0, -1};
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Outside this range the fan's increment would be zero (a loop without end) or divide by zero.
constexpr int kMinSides = 1;
// From 361 sides on, the integer division 360 / sides in drawCircle gives 0.
constexpr int kMaxSides = 360;

}  // namespace

// Standard plane rotation with z left alone. Turning (0, 1, 0) by -90 degrees gives (1, 0, 0),
// which is clockwise with y pointing up.
Vec3 Mesh::rotateZ(Vec3 v, float degrees) {
    float a = degrees * kDegToRad;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

void Mesh::awake() {
    meshfilter = &object().addComponent<MeshFilter>();
    meshrenderer = &object().addComponent<MeshRenderer>();
    // Points into the filter component, so it is usable only while that component exists.
    mesh = &meshfilter->mesh;
}

void Mesh::start() {
    // Without a shader the renderer's material keeps the one it has.
    if (shader && meshrenderer) meshrenderer->material.shader = shader;
}

// Replaces the whole engine mesh with copies of the lists, so the cost grows with the full mesh
// and not with what changed. Several primitives can be drawn first and uploaded with one call.
void Mesh::render() {
    mesh->clear();
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    mesh->normals = normals;
    mesh->colors = colors;
}

// Also ends a running reveal or clearing: update() calls this when the clearing time is over, and
// with both flags down its next step does nothing.
void Mesh::clear() {
    isDragged = false;
    isClearing = false;
    // A shape left here would be copied over newly drawn vertices by the next stopAnimation().
    animation.animateVerticesTo.clear();
    mesh->clear();
    vertices.clear();
    normals.clear();
    triangles.clear();
    colors.clear();
    render();
}

// Builds the quad from the unit direction u and the half-width vector h at right angles to it.
// From (0, 0, 0) to (2, 0, 0) with width 1, u is (1, 0, 0) and h is (0, 0.5, 0), so the corners
// are (0, -0.5), (0, 0.5), (2, -0.5) and (2, 0.5), in that order.
int Mesh::drawStripe(Vec3 from, Vec3 to, Color color, float width, std::optional<Color> gradient) {
    int n = verticesCount();
    Vec3 u = to - from;
    float length = u.magnitude();
    // With equal end points u stays zero instead of being divided by zero; h is then zero too and
    // the four vertices coincide.
    if (length > 0) u = u * (1 / length);
    Vec3 h = Vec3{-u.y, u.x, u.z} * width * 0.5f;
    for (Vec3 p : {from - h, from + h, to - h, to + h}) {
        vertices.push_back(p);
        normals.push_back(kNormal);
    }
    // Both triangles share the diagonal n + 1 to n + 2 and run the same way round, so they face
    // the same side.
    triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 3, n + 2, n + 1});
    Color near = gradient.value_or(color);
    // The colours follow the vertex order above: the first two belong to `from`, the last two to
    // `to`.
    colors.insert(colors.end(), {near, near, color, color});
    return n;
}

// Lays out the centre first, then two rim vertices per triangle. animateCirle rewrites the rim in
// this same order, starting one past the returned first vertex, so a change of layout here has to
// be made there as well.
std::array<int, 2> Mesh::drawCircle(Vec3 pos, float size, Color color, int sides) {
    sides = std::clamp(sides, kMinSides, kMaxSides);
    int n = verticesCount();
    vertices.push_back(pos);
    normals.push_back(kNormal);
    colors.push_back(color);
    Vec3 r{0, size / 2, 0};
    // Each triangle spans two sides. With 64 sides the step is -11.25 degrees, the value of
    // kPulseStepDegrees in the pulse animation.
    const float step = (-360.0f / static_cast<float>(sides)) * 2;
    // Whole-number division rounds the counted angle down, never up, so the loop can't stop before
    // the fan has closed; it may run past a full turn and overlap. With 64 sides k is 10, which
    // gives 36 triangles of 11.25 degrees, 405 degrees in all.
    const int k = 2 * (360 / sides);
    int c = 0;
    do {
        int first = verticesCount();
        vertices.push_back(pos + r);
        r = rotateZ(r, step);
        // The second rim vertex has the same position as the next triangle's first one, but it is
        // stored separately, so neighbouring triangles share only the centre.
        vertices.push_back(pos + r);
        for (int i = 0; i < 2; ++i) {
            normals.push_back(kNormal);
            colors.push_back(color);
        }
        triangles.insert(triangles.end(), {n, first, first + 1});
        c += k;
    } while (c < 360);
    // With 64 sides the count is 73: the centre and 36 pairs.
    return {n, verticesCount() - n};
}

// Joins a block whose indices count from its own first vertex. The lists must not be this mesh's
// own, since a vector can't insert a range of itself.
void Mesh::appendBlock(std::vector<Vec3>& v, std::vector<int>& t, std::vector<Vec3>& n,
                       std::vector<Color>& c) {
    // Taken before the vertices are added, as it is the index the block's first vertex will get.
    // With 4 vertices already here, a block index of 2 becomes 6.
    int offset = verticesCount();
    // This changes the source's own list: after the call its indices count in this mesh, so the
    // same block can't be appended a second time as it stands.
    for (int& index : t) index += offset;
    vertices.insert(vertices.end(), v.begin(), v.end());
    triangles.insert(triangles.end(), t.begin(), t.end());
    normals.insert(normals.end(), n.begin(), n.end());
    colors.insert(colors.end(), c.begin(), c.end());
    render();
}

void Mesh::combineMesh(Mesh& other) {
    appendBlock(other.vertices, other.triangles, other.normals, other.colors);
}

void Mesh::combineMeshHolder(MeshHolder& holder) {
    appendBlock(holder.vertices, holder.triangles, holder.normals, holder.colors);
}

// Cuts out one run of vertices and one run of indices and closes the gaps. Both counts are list
// entries, so a stripe is 4 vertices and 6 triangle entries. The two runs must belong together:
// entries outside the index run may not refer to the removed vertices, and blocks must lie in the
// same order in both lists, as the append operations leave them.
MeshHolder Mesh::separateFromMesh(int verticesFrom, int verticesCount, int trianglesFrom,
                                  int trianglesCount) {
    // Normals and colors are not checked separately; they are as long as vertices by the rule that
    // the lists grow together.
    const bool inside = verticesFrom >= 0 && verticesCount >= 0 && trianglesFrom >= 0 &&
                        trianglesCount >= 0 &&
                        verticesFrom + verticesCount <= this->verticesCount() &&
                        trianglesFrom + trianglesCount <= this->trianglesCount();
    if (!inside) {
        services().log.error("separateFromMesh: range outside the mesh, nothing taken out");
        // An out-of-range request leaves the mesh as it was, and the caller gets a holder with
        // four empty lists.
        return {};
    }
    auto vBegin = vertices.begin() + verticesFrom;
    auto vEnd = vBegin + verticesCount;
    auto tBegin = triangles.begin() + trianglesFrom;
    auto tEnd = tBegin + trianglesCount;
    auto nBegin = normals.begin() + verticesFrom;
    auto cBegin = colors.begin() + verticesFrom;
    // The copies have to be made before the erasures below, which remove these ranges. Each
    // erasure touches a different vector, so the iterators into the other three stay valid.
    MeshHolder holder{{vBegin, vEnd},
                      {tBegin, tEnd},
                      {nBegin, nBegin + verticesCount},
                      {cBegin, cBegin + verticesCount}};
    vertices.erase(vBegin, vEnd);
    triangles.erase(tBegin, tEnd);
    normals.erase(nBegin, nBegin + verticesCount);
    colors.erase(cBegin, cBegin + verticesCount);
    // Only entries that followed the cut move down; those before it refer to earlier vertices.
    // With two stripes and the first one cut out, the second's indices 4 to 7 become 0 to 3.
    for (std::size_t i = static_cast<std::size_t>(trianglesFrom); i < triangles.size(); ++i)
        triangles[i] -= verticesCount;
    render();
    // Renumbers the cut block from 0, the form combineMeshHolder expects. If the second of two
    // stripes is cut out, 4, 5, 6, 7, 6, 5 becomes 0, 1, 2, 3, 2, 1.
    for (int& index : holder.triangles) index -= verticesFrom;
    return holder;
}
