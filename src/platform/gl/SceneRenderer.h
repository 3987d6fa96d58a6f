// Draws what the camera sees: the clear colour, the background plane, every shown procedural
// mesh in its vertex colours at its object's place, and the world text labels. The camera is
// orthographic and looks along +z; smaller z lies in front.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "platform/gl/GlHeaders.h"
#include "platform/gl/QuadVertex.h"
#include "platform/gl/TextLayouts.h"

class Camera;
class FontAtlas;
class Log;
class Scene;
class TexturedQuads;
struct EngineMesh;
struct Texture;

class SceneRenderer {
public:
    static constexpr float kNearPlane = 0.3f;
    static constexpr float kFarPlane = 100;

    SceneRenderer(TexturedQuads& quads, const FontAtlas& font, GLuint fontTexture)
        : quads_(quads), font_(font), fontTexture_(fontTexture), layouts_(font) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool init(Log& log);
    void draw(const Scene& scene, const Camera& camera, int width, int height);

    // Vertices drawn in the last frame (for the benchmarks).
    std::size_t verticesDrawn() const { return verticesDrawn_; }

private:
    struct MeshVertex {
        float x, y, z;
        std::uint8_t r, g, b, a;
    };
    struct GpuMesh {
        GLuint vertices = 0, indices = 0;
        std::uint64_t version = ~std::uint64_t{0};
        GLsizei count = 0;
        bool indexed = false;
        bool seen = false;
    };
    // The camera's mapping of world points to clip space (per axis: scale and offset).
    struct View {
        Vec3 scale, offset;
        // The mapping of an object's local points (its position and scale applied first).
        View of(Vec3 position, Vec3 objectScale) const;
    };

    void upload(const EngineMesh& mesh, GpuMesh& gpu);
    void drawMesh(const GpuMesh& gpu, const View& view);
    void drawBackdrop(const Texture& image, Color under, const View& view);

    TexturedQuads& quads_;
    const FontAtlas& font_;
    GLuint fontTexture_;
    GLuint program_ = 0;
    GLint scaleAt_ = -1, offsetAt_ = -1;
    std::unordered_map<const EngineMesh*, GpuMesh> meshes_;
    GpuMesh backdrop_;
    const Texture* backdropImage_ = nullptr;  // what the backdrop grid was built from
    Color backdropUnder_;
    TextLayouts layouts_;
    std::vector<QuadVertex> scratch_;
    // An upload's buffers, kept so that once grown an upload allocates nothing.
    std::vector<MeshVertex> uploadVertices_, uploadExpanded_;
    std::vector<std::uint32_t> uploadIndices_;
    std::vector<std::uint16_t> uploadShortIndices_;
    std::size_t verticesDrawn_ = 0;
};
