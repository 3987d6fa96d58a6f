// A framebuffer object to draw into instead of the window (screenshots, tests), colour only
// (the layers are drawn back to front), and reading its pixels back.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/GlHeaders.h"

class Log;

class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False (logged) when the driver cannot make one this size.
    bool create(int width, int height, Log& log);
    void bind() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint framebuffer_ = 0, color_ = 0;
    int width_ = 0, height_ = 0;
};

// The bound framebuffer's pixels, RGBA, row 0 at the top.
std::vector<std::uint8_t> readPixels(int width, int height);
// Averages factor x factor blocks (the antialiasing of supersampled screenshots).
std::vector<std::uint8_t> downsample(const std::vector<std::uint8_t>& rgba, int width, int height,
                                     int factor);
