// The mesh shader, mesh uploads, the camera projection and the world pass.
#include "platform/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/Camera.h"
#include "engine/EngineMesh.h"
#include "engine/ImageQuad.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/TexturedQuads.h"

namespace {

// Draws a frame of the world into the current framebuffer and keeps the GPU copies of the meshes
// it needs for that. After init() has built the shader, draw() clears, lays down the background,
// draws the meshes and then the labels, repaints the background where the camera keeps the world
// out, and last frees the buffers of meshes it did not meet. Buffers are found by the mesh's
// address and refilled when its version differs, while positions and scales travel as uniforms, so
// moving an object uploads nothing. changedMeshes() works apart from this with its own record of
// what it last saw, and issues no GL calls.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kColorAttribute = 1;
// With this many vertices the highest index is 65535, the largest a 16-bit index can hold.
constexpr std::size_t kMaxShortIndexedVertices = 65536;
// Cells along each side: 16 gives 17 x 17 = 289 vertices and 16 * 16 * 6 = 1536 indices.
constexpr int kBackdropGrid = 16;

// The material's shader: vertex colours, premultiplied for the blend.
const char* kVertexShader = R"(#version 100
attribute vec3 aPosition;
attribute vec4 aColor;
uniform vec3 uScale;
uniform vec3 uOffset;
varying vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition * uScale + uOffset, 1.0);
}
)";

// Multiplies by alpha after interpolation, to go with the GL_ONE, GL_ONE_MINUS_SRC_ALPHA blend set
// in draw(): (1, 0.5, 0, 0.5) leaves as (0.5, 0.25, 0, 0.5).
const char* kFragmentShader = R"(#version 100
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// Clamps before scaling because the narrowing cast would wrap: 1.2 would become 306 and then 50.
// Halves round up, so 0.5 gives 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A share of the view's side as a whole pixel, rounded outwards.
int pixelEdge(float share, int pixels, bool roundUp) {
    // The clamp keeps the result within 0 and pixels. A share of 0.25 of 1001 pixels lies at
    // 250.25, which gives 250 as a lower edge and 251 as an upper one.
    const float at = std::fmax(0.0f, std::fmin(1.0f, share)) * static_cast<float>(pixels);
    return static_cast<int>(roundUp ? std::ceil(at) : std::floor(at));
}

}  // namespace

// Folds scale * (s * v + p) + offset into one scale and one offset. On one axis, a view of 0.2 and
// -1 with p = 3 and s = 2 becomes 0.4 and -0.4; local 1 is world 5, and both ways land on 0.
SceneRenderer::View SceneRenderer::View::of(Vec3 p, Vec3 s) const {
    return {{scale.x * s.x, scale.y * s.y, scale.z * s.z},
            {offset.x + scale.x * p.x, offset.y + scale.y * p.y, offset.z + scale.z * p.z}};
}

// The GL context must still be current here. The font texture is only borrowed and is not deleted.
SceneRenderer::~SceneRenderer() {
    for (auto& [mesh, gpu] : meshes_) {
        glDeleteBuffers(1, &gpu.vertices);
        glDeleteBuffers(1, &gpu.indices);
    }
    if (backdrop_.vertices) glDeleteBuffers(1, &backdrop_.vertices);
    if (backdrop_.indices) glDeleteBuffers(1, &backdrop_.indices);
    if (program_) glDeleteProgram(program_);
}

// Must succeed before draw(). The attribute slots are handed to buildProgram so that drawMesh()
// can use the constants; the uniform locations have to be asked for once the program exists.
bool SceneRenderer::init(Log& log) {
    program_ = buildProgram(kVertexShader, kFragmentShader,
                            {{kPositionAttribute, "aPosition"}, {kColorAttribute, "aColor"}}, log);
    if (!program_) return false;
    scaleAt_ = glGetUniformLocation(program_, "uScale");
    offsetAt_ = glGetUniformLocation(program_, "uOffset");
    return true;
}

// Refills the mesh's buffers, creating them on first use, and records the version so that draw()
// skips the upload until it changes. The member vectors are only scratch space, and their contents
// mean nothing between calls.
void SceneRenderer::upload(const EngineMesh& mesh, GpuMesh& gpu) {
    if (!gpu.vertices) glGenBuffers(1, &gpu.vertices);
    if (!gpu.indices) glGenBuffers(1, &gpu.indices);
    gpu.version = mesh.version;
    const std::size_t n = mesh.vertices.size();
    std::vector<MeshVertex>& vertices = uploadVertices_;
    vertices.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& p = mesh.vertices[i];
        // The colour list may be shorter than the vertex list; vertices beyond its end become
        // opaque white.
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{1, 1, 1, 1};
        vertices[i] = {p.x, p.y, p.z, channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    // Whole triangles whose indices all name a vertex; anything else is left out.
    std::vector<std::uint32_t>& indices = uploadIndices_;
    indices.clear();
    // Testing t + 2 drops a trailing one or two indices: with 7 of them, triangles start at 0 and
    // 3, and the seventh is ignored.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            int index = mesh.triangles[t + k];
            valid = valid && index >= 0 && static_cast<std::size_t>(index) < n;
        }
        if (!valid) continue;
        for (std::size_t k = 0; k < 3; ++k)
            indices.push_back(static_cast<std::uint32_t>(mesh.triangles[t + k]));
    }
    // Right for both forms below, since the expanded one holds exactly one vertex per index.
    gpu.count = static_cast<GLsizei>(indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    if (n <= kMaxShortIndexedVertices) {
        // ES 2 guarantees 16-bit indices only.
        gpu.indexed = true;
        std::vector<std::uint16_t>& shortIndices = uploadShortIndices_;
        // Narrowing loses nothing: each index kept above is below n, which is at most 65536 here.
        shortIndices.assign(indices.begin(), indices.end());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(MeshVertex)),
                     vertices.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                     shortIndices.data(), GL_DYNAMIC_DRAW);
    } else {
        // Too many vertices for 16-bit indices: the triangles are spelled out instead.
        gpu.indexed = false;
        std::vector<MeshVertex>& expanded = uploadExpanded_;
        expanded.resize(indices.size());
        // Relies on the index check above, as each index is used to read vertices directly. The
        // index buffer stays unused in this form.
        for (std::size_t i = 0; i < indices.size(); ++i) expanded[i] = vertices[indices[i]];
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(expanded.size() * sizeof(MeshVertex)),
                     expanded.data(), GL_DYNAMIC_DRAW);
    }
}

// Expects blending and viewport to be set by the caller, and the view to include the object's own
// position and scale already.
void SceneRenderer::drawMesh(const GpuMesh& gpu, const View& view) {
    if (gpu.count == 0) return;
    glUseProgram(program_);
    glUniform3f(scaleAt_, view.scale.x, view.scale.y, view.scale.z);
    glUniform3f(offsetAt_, view.offset.x, view.offset.y, view.offset.z);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kColorAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          bufferOffset(offsetof(MeshVertex, x)));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          bufferOffset(offsetof(MeshVertex, r)));
    if (gpu.indexed) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, gpu.count);
    }
    // TexturedQuads::draw uses the same slot for texture coordinates. The position slot stays
    // enabled, and both draw functions set its pointer anew before drawing.
    glDisableVertexAttribArray(kColorAttribute);
    // Counts a vertex once for each index that uses it; the backdrop adds 1536 each time it is
    // drawn, and labels are not counted.
    verticesDrawn_ += static_cast<std::size_t>(gpu.count);
}

// The background image is smooth (a vignette), so a grid of vertex colours sampled from it and
// laid over the clear colour reproduces it, drawn opaque: under software rendering that costs
// a fraction of texturing and blending every pixel of the screen.
void SceneRenderer::drawBackdrop(const Texture& image, Color under, const View& view) {
    // Sampling below indexes the pixels by width and height, so an image whose byte count does not
    // match them is not drawn at all.
    const std::size_t bytes =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width < 1 || image.height < 1 || image.rgba.size() != bytes) return;
    // The grid depends on the image and the colour under it alone (the view is a uniform), so
    // it is built and uploaded again only when one of them changes.
    if (backdrop_.count > 0 && backdropImage_ == &image && backdropUnder_ == under) {
        // The grid's vertices all have alpha 255, so blending would change nothing but cost a
        // framebuffer read. It goes back on for the meshes and labels that follow.
        glDisable(GL_BLEND);
        drawMesh(backdrop_, view);
        glEnable(GL_BLEND);
        return;
    }
    backdropImage_ = &image;
    backdropUnder_ = under;
    if (!backdrop_.vertices) glGenBuffers(1, &backdrop_.vertices);
    if (!backdrop_.indices) glGenBuffers(1, &backdrop_.indices);
    constexpr int n = kBackdropGrid;
    std::vector<MeshVertex> vertices;
    vertices.reserve((n + 1) * (n + 1));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // The last row and column have u or v equal to 1, which would name a pixel past the
            // edge: for a width of 256, i = 8 samples column 128 and i = 16 is held at 255.
            const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
            const int x =
                std::min(static_cast<int>(u * static_cast<float>(image.width)), image.width - 1);
            const int y =
                std::min(static_cast<int>(v * static_cast<float>(image.height)), image.height - 1);
            const std::uint8_t* p =
                &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)) *
                            4];
            // The image's colours are not premultiplied, so they are mixed over the clear colour
            // here. A channel of 255 with alpha 51 (0.2) over a base of 0.5 gives 0.2 + 0.4 = 0.6,
            // stored as 153.
            const float a = static_cast<float>(p[3]) / 255.0f;
            auto over = [&](std::uint8_t c, float base) {
                return channel(static_cast<float>(c) / 255.0f * a + base * (1 - a));
            };
            // A unit square about the origin, sized by the object's scale. v is flipped so that
            // the image's first row lies at the top, y = 0.5.
            vertices.push_back({u - 0.5f, 0.5f - v, 0, over(p[0], under.r), over(p[1], under.g),
                                over(p[2], under.b), 255});
        }
    std::vector<std::uint16_t> indices;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Vertices are numbered row by row, 17 to a row: cell i = 2, j = 1 has corners 19 and
            // 37 on its diagonal. The highest number is 288, so 16 bits are enough.
            const auto at = [&](int di, int dj) {
                return static_cast<std::uint16_t>((j + dj) * (n + 1) + i + di);
            };
            for (std::uint16_t k : {at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)})
                indices.push_back(k);
        }
    glBindBuffer(GL_ARRAY_BUFFER, backdrop_.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, backdrop_.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    backdrop_.count = static_cast<GLsizei>(indices.size());
    backdrop_.indexed = true;
    glDisable(GL_BLEND);
    drawMesh(backdrop_, view);
    glEnable(GL_BLEND);
}

namespace {

// An empty box must not take part in the minimum and maximum: a default box joined with {50, 60,
// 70, 80} would otherwise stretch it to {0, 0, 70, 80}.
SceneRenderer::PixelBox unite(const SceneRenderer::PixelBox& a, const SceneRenderer::PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

// Marks each shown mesh, adds up the boxes of those that differ from the record, then sweeps out
// the unmarked ones. Only version, position and scale are compared, so a new camera or framebuffer
// size does not count as a change by itself. The conditions for a shown mesh match those in draw()
// and must stay so.
SceneRenderer::PixelBox SceneRenderer::changedMeshes(const Scene& scene, const Camera& camera,
                                                     int width, int height) {
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(height);
    const Vec3 eye = camera.position();
    // A pixel's worth more each way: edges blend into the pixels they touch.
    constexpr int kMargin = 2;
    PixelBox changed;
    for (auto& [mesh, seen] : seenMeshes_) seen.seen = false;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const MeshFilter* filter = object->getComponent<MeshFilter>();
        const MeshRenderer* renderer = object->getComponent<MeshRenderer>();
        if (!filter || !renderer || !renderer->enabled) continue;
        const EngineMesh& mesh = filter->mesh;
        // Asked before operator[] below inserts a blank entry, which could otherwise pass for an
        // unchanged mesh.
        const bool known = seenMeshes_.count(&mesh) > 0;
        const Vec3 p = object->position(), k = object->localScale;
        SeenMesh& seen = seenMeshes_[&mesh];
        seen.seen = true;
        if (known && seen.version == mesh.version && seen.position == p && seen.scale == k)
            continue;
        PixelBox box;
        if (!mesh.vertices.empty()) {
            // Limits beyond any expected coordinate, so that the first vertex replaces them.
            // Scaling each vertex before comparing also keeps the box right for a negative scale.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vec3& v : mesh.vertices) {
                const float x = p.x + k.x * v.x, y = p.y + k.y * v.y;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
            }
            // With the eye at 0, a half width of 10 and 800 pixels, x = 5 gives (0.5 + 1) * 0.5 *
            // 800 = 600.
            const auto toX = [&](float x) {
                return ((x - eye.x) / halfWidth + 1) * 0.5f * static_cast<float>(width);
            };
            const auto toY = [&](float y) {
                return ((y - eye.y) / halfHeight + 1) * 0.5f * static_cast<float>(height);
            };
            box = {static_cast<int>(std::floor(toX(x0))) - kMargin,
                   static_cast<int>(std::floor(toY(y0))) - kMargin,
                   static_cast<int>(std::ceil(toX(x1))) + kMargin,
                   static_cast<int>(std::ceil(toY(y1))) + kMargin};
        }
        // The old place has to be redrawn as well as the new one. A mesh met for the first time
        // has an empty old box, which unite() ignores.
        changed = unite(changed, unite(seen.box, box));
        // The final true keeps the mark; without it the sweep below would drop the entry just
        // written.
        seen = {mesh.version, p, k, box, true};
    }
    for (auto it = seenMeshes_.begin(); it != seenMeshes_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        changed = unite(changed, it->second.box);  // hidden: where it was shows what is under it
        it = seenMeshes_.erase(it);
    }
    // Cut to the framebuffer last. A box wholly off the left edge, say -50 to -10, ends with x0 =
    // 0 and x1 = -10, which empty() reports as empty.
    changed.x0 = std::max(changed.x0, 0), changed.y0 = std::max(changed.y0, 0);
    changed.x1 = std::min(changed.x1, width), changed.y1 = std::min(changed.y1, height);
    return changed;
}

void SceneRenderer::draw(const Scene& scene, const Camera& camera, int width, int height,
                         const PixelBox* clip) {
    verticesDrawn_ = 0;
    glViewport(0, 0, width, height);
    const auto clipTo = [&](PixelBox box) {
        if (clip) {
            // Boxes that do not meet give a negative size, which glScissor rejects as an error; it
            // is raised to 0 so that nothing is drawn. For 0 to 100 within a clip of 200 to 300,
            // x1 - x0 is -100.
            box.x0 = std::max(box.x0, clip->x0), box.y0 = std::max(box.y0, clip->y0);
            box.x1 = std::min(box.x1, clip->x1), box.y1 = std::min(box.y1, clip->y1);
        }
        glScissor(box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0));
    };
    if (clip) {
        // Has to come before the clear, which obeys the scissor test and would otherwise wipe the
        // whole framebuffer.
        glEnable(GL_SCISSOR_TEST);
        clipTo(*clip);
    }
    const Color bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // No depth buffer: the layers are drawn back to front (background, meshes in the order
    // the game made them, labels), which gives the same picture as testing depth did.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(height);
    const Vec3 eye = camera.position();
    // Maps the near plane to -1 and the far plane to 1: with the eye at z = -10, world z -9.7 and
    // 90. Depth is not tested, but geometry outside this range is still clipped away.
    const float depthScale = 2 / (kFarPlane - kNearPlane);
    const View view{
        {1 / halfWidth, 1 / halfHeight, depthScale},
        {-eye.x / halfWidth, -eye.y / halfHeight, -(eye.z + kNearPlane) * depthScale - 1}};

    for (auto& [mesh, gpu] : meshes_) gpu.seen = false;
    // The background first: it lies behind everything.
    auto drawBackground = [&] {
        for (const auto& object : scene.objects()) {
            if (!object->activeInHierarchy()) continue;
            const ImageQuad* quad = object->getComponent<ImageQuad>();
            if (!quad || !quad->enabled || !quad->texture) continue;
            drawBackdrop(*quad->texture, bg, view.of(object->position(), object->localScale));
        }
    };
    drawBackground();
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const MeshFilter* filter = object->getComponent<MeshFilter>();
        const MeshRenderer* renderer = object->getComponent<MeshRenderer>();
        if (!filter || !renderer || !renderer->enabled) continue;
        // A new entry carries a version with all bits set, so the comparison below sends a mesh to
        // upload() on its first frame.
        GpuMesh& gpu = meshes_[&filter->mesh];
        gpu.seen = true;
        if (gpu.version != filter->mesh.version) upload(filter->mesh, gpu);
        drawMesh(gpu, view.of(object->position(), object->localScale));
    }
    // Labels over the meshes.
    scratch_.clear();
    // Neighbouring labels of one colour share a draw call, as the tint is a uniform. Red, red,
    // blue, red takes three calls, which keeps the labels in scene order.
    Color labelColor;
    auto flushLabels = [&] {
        quads_.draw(scratch_, fontTexture_, labelColor, true, view.scale, view.offset);
        scratch_.clear();
    };
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const TextLabel* label = object->getComponent<TextLabel>();
        if (!label || !label->enabled || label->text.empty()) continue;
        if (!scratch_.empty() && !(label->color == labelColor)) flushLabels();
        labelColor = label->color;
        Vec3 at = object->position() + label->anchorOffset;
        float size = label->characterSize;
        if (label->maxWidth > 0) {
            // Shrinks a line that is too wide in proportion: measured at 5 with a maxWidth of 4,
            // size 1 becomes 0.8. This width hides the framebuffer's within the block.
            const float width = font_.textWidth(label->text, size, label->hAsPadlock);
            if (width > label->maxWidth) size *= label->maxWidth / width;
        }
        const auto& quads =
            layouts_.layout(label->text, {at.x, at.y}, at.z, size, true, label->hAsPadlock);
        scratch_.insert(scratch_.end(), quads.begin(), quads.end());
    }
    // Sends the last batch; with no labels the batch is empty and TexturedQuads::draw returns at
    // once.
    flushLabels();
    // Only after every label has asked for its layout, since those not asked for in this frame are
    // dropped.
    layouts_.endFrame();
    // Where the camera keeps the world out, the background is drawn again over it: the same
    // pixels as under it, so the edge does not show.
    if (!camera.backgroundOnly.empty()) {
        glEnable(GL_SCISSOR_TEST);
        for (const ViewRect& r : camera.backgroundOnly) {
            // Rounded outwards so that pixels partly inside the rectangle are covered too.
            const int x0 = pixelEdge(r.x, width, false), x1 = pixelEdge(r.x + r.width, width, true);
            const int y0 = pixelEdge(r.y, height, false),
                      y1 = pixelEdge(r.y + r.height, height, true);
            if (x1 <= x0 || y1 <= y0) continue;
            clipTo({x0, y0, x1, y1});
            // Clearing first wipes the meshes and labels within the scissor box, so the background
            // is laid over the same colour as in the first pass.
            glClear(GL_COLOR_BUFFER_BIT);
            drawBackground();
        }
        if (clip)
            clipTo(*clip);
        else
            glDisable(GL_SCISSOR_TEST);
    }
    // A mesh that was hidden or is gone loses its buffers; if it is shown again it gets a new
    // entry and a fresh upload. The key is not dereferenced here, so the mesh need not exist any
    // more.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        glDeleteBuffers(1, &it->second.vertices);
        glDeleteBuffers(1, &it->second.indices);
        it = meshes_.erase(it);
    }
}
