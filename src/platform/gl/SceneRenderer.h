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

    // A rectangle of the framebuffer in pixels, from its bottom left.
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

    bool init(Log& log);
    // With `clip`, only the pixels inside it are drawn (the rest keep what they show).
    void draw(const Scene& scene, const Camera& camera, int width, int height,
              const PixelBox* clip = nullptr);
    // Where the drawn meshes changed since the last call, on a framebuffer of this size: each
    // changed, moved, shown or hidden mesh's box there before and now. Empty when none did.
    PixelBox changedMeshes(const Scene& scene, const Camera& camera, int width, int height);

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
    // What changedMeshes() saw of each mesh: its version, place and box on the framebuffer.
    struct SeenMesh {
        std::uint64_t version = 0;
        Vec3 position, scale;
        PixelBox box;
        bool seen = false;
    };
    std::unordered_map<const EngineMesh*, SeenMesh> seenMeshes_;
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
