// Framebuffer objects and pixel read-back.
#include "platform/gl/Offscreen.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

// Provides a colour-only offscreen target and the steps that turn its picture into top-first RGBA
// bytes. create() must succeed before bind(), and it leaves the new framebuffer bound.
// readPixels() reads whichever framebuffer is bound at the time, and downsample() then works on
// plain memory without GL. The GL names start at zero and are released here, so the context must
// still be current when a target that was created goes away.
OffscreenTarget::~OffscreenTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
}

bool OffscreenTarget::create(int width, int height, Log& log) {
    GLint maxSize = 0, maxRenderbuffer = 0;
    // Both driver limits must hold: with 8192 for textures and 4096 for renderbuffers, a width of
    // 5000 is refused. The test runs before any GL object exists, so a refusal leaves nothing to
    // release.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    if (width < 1 || height < 1 || width > maxSize || height > maxSize || width > maxRenderbuffer ||
        height > maxRenderbuffer) {
        log.warning("An offscreen image of " + std::to_string(width) + "x" +
                    std::to_string(height) + " is beyond what the graphics driver allows");
        return false;
    }
    width_ = width;
    height_ = height;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, while GL's default minifying filter expects a full mipmap chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log.warning("The offscreen framebuffer is incomplete (status " + std::to_string(status) +
                    ")");
        // Later drawing goes to the default framebuffer again; the two names stay in the members
        // for the destructor.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    return true;
}

void OffscreenTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

std::vector<std::uint8_t> readPixels(int width, int height) {
    // Bytes in one tightly packed row, which pack alignment 1 guarantees for glReadPixels.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // GL counts rows from the bottom.
    std::vector<std::uint8_t> rgba(flipped.size());
    // With height 3, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(flipped.begin() +
                        static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)),
                    row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return rgba;
}

std::vector<std::uint8_t> downsample(const std::vector<std::uint8_t>& rgba, int width, int height,
                                     int factor) {
    if (factor <= 1) return rgba;
    // Integer division drops leftover edge pixels: 1003 columns at factor 2 give 501, and the last
    // column is not read.
    const int w = width / factor, h = height / factor;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const int samples = factor * factor;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += rgba[(static_cast<std::size_t>(y * factor + dy) *
                                         static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x * factor + dx)) *
                                        4 +
                                    static_cast<std::size_t>(c)];
                // Adding half the sample count rounds to nearest: 10, 10, 11 and 11 sum to 42, and
                // (42 + 2) / 4 gives 11.
                out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                     static_cast<std::size_t>(x)) *
                        4 +
                    static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>((sum + samples / 2) / samples);
            }
    return out;
}
