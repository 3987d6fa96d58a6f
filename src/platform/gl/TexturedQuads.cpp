// The textured program, image uploads and the streaming vertex buffer.
#include "platform/gl/TexturedQuads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/Translate.h"
#include "platform/gl/GlProgram.h"

namespace {

// Draws lists of textured triangles with one shader and turns images into GL textures for them.
// texture() finds an image by its address or, on a miss, paints it if needed, premultiplies a copy
// and uploads it with its smaller levels; draw() then takes the id it returned. init() must come
// first, as draw() does nothing without the program. endFrame() closes each frame by freeing
// certain painted images that went unused and advancing the frame number that texture() stamps on
// entries. Textures from init() and uploadAlpha() are held apart from that cache and live until
// the destructor.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;

const char* kVertexShader = R"(#version 100
attribute vec3 aPosition;
attribute vec2 aUv;
uniform vec3 uScale;
uniform vec3 uOffset;
varying vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition * uScale + uOffset, 1.0);
}
)";

// Texels are premultiplied already, so the tint is too, and their product stays premultiplied. In
// alpha-only mode the texel is just coverage: tint (1, 0, 0, 0.5) at coverage 0.5 gives (0.25, 0,
// 0, 0.25).
const char* kFragmentShader = R"(#version 100
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform float uAlphaOnly;
varying vec2 vUv;
void main() {
    vec4 texel = texture2D(uTexture, vUv);
    vec4 tint = vec4(uTint.rgb * uTint.a, uTint.a);
    gl_FragColor = uAlphaOnly > 0.5 ? tint * texel.a : texel * tint;
}
)";

// A power of two shares no bit with the number below it: 64 & 63 is 0, while 48 & 47 is 32. The
// first test keeps out 0, which would pass the second.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Applies to the bound texture. A mipmap filter needs all the levels to be present, and ES 2
// samples other than power-of-two sizes only with clamped edges and no mipmaps.
void setFiltering(bool mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Uploads level 0 and, for a power-of-two image, every smaller level, each texel the mean of
// 2x2 texels of the level above, rounded as the software rasterizer's own mipmaps are (each
// row's pair averaged, then the two rows, halves rounding up), so pictures come out the same
// without the driver's slow first mipmap of each format.
void uploadLevels(GLenum format, int channels, int width, int height, const std::uint8_t* pixels) {
    // Fills the texture bound by the caller, who also sets the unpack alignment to suit tightly
    // packed rows.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    const bool mipmapped = isPowerOfTwo(width) && isPowerOfTwo(height);
    setFiltering(mipmapped);
    if (!mipmapped || (width == 1 && height == 1)) return;
    // Two buffers the size of level 1, written in turn through plain pointers: the page's
    // size-optimized library code would fill and index a vector a byte at a time.
    const auto c = static_cast<std::size_t>(channels);
    // Level 1 is the largest of the smaller levels, so each later one fits in the same space.
    const std::size_t first = static_cast<std::size_t>(std::max(width / 2, 1)) *
                              static_cast<std::size_t>(std::max(height / 2, 1)) * c;
    std::unique_ptr<std::uint8_t[]> buffers[2] = {std::make_unique<std::uint8_t[]>(first),
                                                  std::make_unique<std::uint8_t[]>(first)};
    const std::uint8_t* above = pixels;
    // Runs down to 1 x 1, as a complete mipmap set requires, with a side that reaches 1 staying
    // there: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
    for (int level = 1; width > 1 || height > 1; ++level) {
        const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        // Alternating by level means out is not the buffer that above points to. glTexImage2D has
        // copied the pixels by the time a buffer is written again.
        std::uint8_t* out = buffers[level % 2].get();
        // A side of 1 has no neighbour, so its step is 0 and the texel is averaged with itself,
        // which leaves it unchanged and stays within the buffer.
        const std::size_t right = width > 1 ? c : 0;
        const std::size_t down = height > 1 ? static_cast<std::size_t>(width) * c : 0;
        // The order of rounding shows: 10, 11 over 20, 20 gives 11 and 20, then 16, though the
        // plain mean is 15.25.
        const auto half = [](unsigned p, unsigned q) { return (p + q + 1) / 2; };
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = above + static_cast<std::size_t>(y) * 2 * down;
            std::uint8_t* to = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * c;
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* at = row + static_cast<std::size_t>(x) * 2 * right;
                for (std::size_t k = 0; k < c; ++k)
                    *to++ = static_cast<std::uint8_t>(
                        half(half(at[k], at[k + right]), half(at[k + down], at[k + down + right])));
            }
        }
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), w, h, 0, format,
                     GL_UNSIGNED_BYTE, out);
        above = out;
        width = w;
        height = h;
    }
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100, and alpha 255 changes
// nothing. To be run once per image, as a second pass would darken it again. Doing it before the
// levels are made keeps the colour of transparent texels out of the averages.
void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (int k = 0; k < 3; ++k)
            rgba[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
    }
}

}  // namespace

// Cache entries may hold id 0, for images that could not be uploaded. The GL context must still be
// current.
TexturedQuads::~TexturedQuads() {
    for (auto& [image, uploaded] : textures_)
        if (uploaded.id) glDeleteTextures(1, &uploaded.id);
    if (!owned_.empty()) glDeleteTextures(static_cast<GLsizei>(owned_.size()), owned_.data());
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (program_) glDeleteProgram(program_);
}

bool TexturedQuads::init(Log& log) {
    program_ = buildProgram(kVertexShader, kFragmentShader,
                            {{kPositionAttribute, "aPosition"}, {kUvAttribute, "aUv"}}, log);
    if (!program_) return false;
    scaleAt_ = glGetUniformLocation(program_, "uScale");
    offsetAt_ = glGetUniformLocation(program_, "uOffset");
    tintAt_ = glGetUniformLocation(program_, "uTint");
    alphaOnlyAt_ = glGetUniformLocation(program_, "uAlphaOnly");
    samplerAt_ = glGetUniformLocation(program_, "uTexture");
    glGenBuffers(1, &buffer_);
    // White times the tint is the tint itself, so this texture lets plain colours go through the
    // same shader.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    owned_.push_back(white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    setFiltering(false);
    return true;
}

// Returns 0 for a null image or one without usable pixels, which draw() takes as nothing to draw.
// The cache keeps the ownership of the id, so callers must not delete it.
GLuint TexturedQuads::texture(const Texture* image) {
    if (!image) return 0;
    auto found = textures_.find(image);
    if (found != textures_.end()) {
        // An image painted here may hold words: after a change of language it is painted again.
        if (found->second.language < 0 || found->second.language == Language::generation()) {
            found->second.usedInFrame = frame_;
            return found->second.id;
        }
        if (found->second.id) glDeleteTextures(1, &found->second.id);
        textures_.erase(found);
    }
    // An image painted on demand is painted now, uploaded, and its pixels let go at once.
    Texture painted;
    const Texture* source = image;
    // Painting goes into a local copy with the same size, and the image itself keeps its empty
    // pixel list.
    if (image->rgba.empty() && image->paint) {
        painted.width = image->width;
        painted.height = image->height;
        image->paint(painted);
        source = &painted;
    }
    GLuint id = 0;
    const std::size_t bytes =
        static_cast<std::size_t>(source->width) * static_cast<std::size_t>(source->height) * 4;
    if (source->width > 0 && source->height > 0 && source->rgba.size() == bytes) {
        std::vector<std::uint8_t> premultiplied;
        // An image's own pixels are copied, because premultiplying happens in place and would
        // alter the caller's image.
        if (source == &painted)
            premultiplied = std::move(painted.rgba);  // painted for this upload alone
        else
            premultiplied = source->rgba;
        premultiply(premultiplied);
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        uploadLevels(GL_RGBA, 4, source->width, source->height, premultiplied.data());
    }
    // Stored even when id is 0, so an unusable image is not tried again on each call.
    textures_[image] = {id, frame_, source == &painted && image->letGoWhenHidden,
                        source == &painted ? Language::generation() : -1};
    return id;
}

// Call after the frame's drawing: the comparison needs the number that texture() stamped, so the
// count goes up only at the end. An id of an image let go here is dead, and has to be asked for
// again through texture().
void TexturedQuads::endFrame() {
    // Large images painted on demand (the help screens) are let go once a frame passes without
    // them.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.letGoWhenHidden && it->second.usedInFrame != frame_) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

GLuint TexturedQuads::uploadAlpha(const std::vector<std::uint8_t>& alpha, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    owned_.push_back(id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are one byte per pixel without padding. At the alignment of 4, a row 6 wide would be
    // read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadLevels(GL_ALPHA, 1, width, height, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return id;
}

// The tint is given with plain, not premultiplied, colour. Blending is left to the caller and
// should suit premultiplied output.
void TexturedQuads::draw(const std::vector<QuadVertex>& vertices, GLuint texture, Color tint,
                         bool alphaOnly, Vec3 scale, Vec3 offset) {
    if (vertices.empty() || !texture || !program_) return;
    glUseProgram(program_);
    glUniform3f(scaleAt_, scale.x, scale.y, scale.z);
    glUniform3f(offsetAt_, offset.x, offset.y, offset.z);
    glUniform4f(tintAt_, tint.r, tint.g, tint.b, tint.a);
    glUniform1f(alphaOnlyAt_, alphaOnly ? 1.0f : 0.0f);
    glUniform1i(samplerAt_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The buffer is respecified in full on each call, so nothing from an earlier batch has to be
    // kept.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          bufferOffset(offsetof(QuadVertex, x)));
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          bufferOffset(offsetof(QuadVertex, u)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // SceneRenderer uses this slot for vertex colours and enables it again itself.
    glDisableVertexAttribArray(kUvAttribute);
}
