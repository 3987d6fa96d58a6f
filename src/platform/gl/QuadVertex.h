// A textured vertex: position and texture coordinates, for images, glyphs and the background.
#pragma once

#include <vector>

struct QuadVertex {
    float x, y, z, u, v;
};

// Two triangles from (x0, y0) to (x1, y1) with texture corners (u0, v0) to (u1, v1).
inline void addQuad(std::vector<QuadVertex>& out, float x0, float y0, float x1, float y1, float z,
                    float u0, float v0, float u1, float v1) {
    out.push_back({x0, y0, z, u0, v0});
    out.push_back({x1, y0, z, u1, v0});
    out.push_back({x1, y1, z, u1, v1});
    out.push_back({x0, y0, z, u0, v0});
    out.push_back({x1, y1, z, u1, v1});
    out.push_back({x0, y1, z, u0, v1});
}
