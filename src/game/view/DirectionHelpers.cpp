// The small pointers on a start cell's open sides.
#include "game/view/Mesh.h"

namespace {

constexpr Vec3 kNormal{0, 0, -1};
// Fixed world lengths: only the circle's radius scales with the cell size.
constexpr float kApexOutside = 0.07f;
constexpr float kBaseInside = 0.035f;
constexpr float kHalfBase = 0.14f;

}  // namespace

void Mesh::drawHelpers(Vec3 pos, float size, Color color, bool top, bool right, bool bottom,
                       bool left) {
    const float h = size / 2;
    const float apex = h + kApexOutside;
    const float base = h - kBaseInside;
    auto helper = [&](Vec3 a, Vec3 b, Vec3 c) {
        int n = verticesCount();
        for (Vec3 offset : {a, b, c}) {
            vertices.push_back(pos + offset);
            normals.push_back(kNormal);
            colors.push_back(color);
        }
        triangles.insert(triangles.end(), {n, n + 1, n + 2});
    };
    // Drawn top, bottom, left, right; each is wound clockwise, apex first.
    if (top) helper({0, apex, 0}, {kHalfBase, base, 0}, {-kHalfBase, base, 0});
    if (bottom) helper({0, -apex, 0}, {-kHalfBase, -base, 0}, {kHalfBase, -base, 0});
    if (left) helper({-apex, 0, 0}, {-base, kHalfBase, 0}, {-base, -kHalfBase, 0});
    if (right) helper({apex, 0, 0}, {base, -kHalfBase, 0}, {base, kHalfBase, 0});
}
