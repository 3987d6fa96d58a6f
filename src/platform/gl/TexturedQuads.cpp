// The textured program, image uploads and the streaming vertex buffer.
#include "platform/gl/TexturedQuads.h"

#include <cstddef>

#include "engine/Log.h"
#include "platform/gl/GlProgram.h"

namespace {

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

bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

void setFiltering(bool mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

TexturedQuads::~TexturedQuads() {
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
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    owned_.push_back(white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    setFiltering(false);
    return true;
}

GLuint TexturedQuads::texture(const Texture* image) {
    if (!image) return 0;
    auto found = textures_.find(image);
    if (found != textures_.end()) return found->second;
    GLuint id = 0;
    const std::size_t bytes =
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4;
    if (image->width > 0 && image->height > 0 && image->rgba.size() == bytes) {
        std::vector<std::uint8_t> premultiplied(image->rgba);
        for (std::size_t i = 0; i < bytes; i += 4) {
            unsigned a = premultiplied[i + 3];
            for (int k = 0; k < 3; ++k)
                premultiplied[i + k] =
                    static_cast<std::uint8_t>((premultiplied[i + k] * a + 127) / 255);
        }
        glGenTextures(1, &id);
        owned_.push_back(id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, premultiplied.data());
        setFiltering(isPowerOfTwo(image->width) && isPowerOfTwo(image->height));
    }
    textures_[image] = id;
    return id;
}

GLuint TexturedQuads::uploadAlpha(const std::vector<std::uint8_t>& alpha, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    owned_.push_back(id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    setFiltering(isPowerOfTwo(width) && isPowerOfTwo(height));
    return id;
}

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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          bufferOffset(offsetof(QuadVertex, x)));
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          bufferOffset(offsetof(QuadVertex, u)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDisableVertexAttribArray(kUvAttribute);
}
