// The engine side of a procedural mesh: the uploaded lists that a backend draws, the component
// that holds them and the one that switches their drawing on and off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

struct Shader {
    std::string name;  // the GL backend compiles its vertex-colour program for this
};

// What was last uploaded; `version` grows with every upload so a backend re-sends only changes.
struct EngineMesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    std::uint64_t version = 0;

    void clear() {
        vertices.clear();
        normals.clear();
        colors.clear();
        triangles.clear();
        ++version;
    }
};

class MeshFilter : public Component {
public:
    EngineMesh mesh;
};

struct Material {
    const Shader* shader = nullptr;
};

// Drawing of the mesh on the same object; `enabled` switches it on and off.
class MeshRenderer : public Component {
public:
    Material material;
};
