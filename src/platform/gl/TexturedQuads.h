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
    // An image without pixels that has a painter is painted here, when first drawn.
    GLuint texture(const Texture* image);
    // After each frame drawn: images painted on demand that this frame did not draw are let go
    // (painted again when they next show).
    void endFrame();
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
    struct Uploaded {
        GLuint id = 0;
        long usedInFrame = 0;
        bool letGoWhenHidden = false;
        int language = -1;  // Language::generation() when it was painted; -1 for given pixels
    };
    std::unordered_map<const Texture*, Uploaded> textures_;
    long frame_ = 0;
    std::vector<GLuint> owned_;
};
