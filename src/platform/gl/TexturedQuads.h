// Drawing textured triangles (images, glyphs, the background, plain panels) with a tint, and
// the cache of uploaded images. Images are premultiplied on upload and mipmapped, so they stay
// smooth at any size.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "platform/gl/GlHeaders.h"
#include "platform/gl/QuadVertex.h"

class Log;

class TexturedQuads {
public:
    TexturedQuads() = default;
    ~TexturedQuads();
    TexturedQuads(const TexturedQuads&) = delete;
    TexturedQuads& operator=(const TexturedQuads&) = delete;

    bool init(Log& log);

    // The GL texture of an image, uploaded the first time; 0 when the image has no pixels.
    GLuint texture(const Texture* image);
    // A 1x1 white texture, for plain coloured quads.
    GLuint white() const { return white_; }
    // Uploads one alpha byte per texel (the font atlas).
    GLuint uploadAlpha(const std::vector<std::uint8_t>& alpha, int width, int height);

    // Clip-space position = vertex position * scale + offset. With `alphaOnly` the texture's
    // alpha is the coverage of the tint colour; otherwise texture colour times tint.
    void draw(const std::vector<QuadVertex>& vertices, GLuint texture, Color tint, bool alphaOnly,
              Vec3 scale, Vec3 offset);

private:
    GLuint program_ = 0, buffer_ = 0, white_ = 0;
    GLint scaleAt_ = -1, offsetAt_ = -1, tintAt_ = -1, alphaOnlyAt_ = -1, samplerAt_ = -1;
    std::unordered_map<const Texture*, GLuint> textures_;
    std::vector<GLuint> owned_;
};
