// A block of geometry cut out of a mesh; its triangle indices count from its own first vertex.
#pragma once

#include <vector>

#include "engine/Math.h"

struct MeshHolder {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
};
