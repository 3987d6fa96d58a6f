// The side a fingertip needs on a desktop screen, in framebuffer pixels: 44 of the desktop's own
// points (its content scale), or 7 mm on the monitor, whichever is larger.
#pragma once

#include <algorithm>

struct DesktopDisplay {
    float contentScale = 1;          // framebuffer pixels per point the desktop draws at
    float framebufferPerWindow = 1;  // framebuffer pixels per window coordinate
    int monitorWidth = 0;            // the monitor's video mode, in window coordinates
    int monitorWidthMm = 0;          // its physical width; 0 where the system does not say
};

inline constexpr float kTouchPoints = 44;
inline constexpr float kTouchMillimetres = 7;

inline float desktopTouchPixels(const DesktopDisplay& d) {
    float pixels = kTouchPoints * std::max(d.contentScale, d.framebufferPerWindow);
    if (d.monitorWidth > 0 && d.monitorWidthMm > 0) {
        const float perMm =
            static_cast<float>(d.monitorWidth) / static_cast<float>(d.monitorWidthMm);
        pixels = std::max(pixels, kTouchMillimetres * perMm * d.framebufferPerWindow);
    }
    return pixels;
}
