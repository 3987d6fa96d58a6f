// Measuring the canvas and the device pixel ratio.
#include "platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

bool WebCanvas::refresh() {
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size(kSelector, &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    // A zero-sized layout (a hidden page) keeps the last size rather than a 0x0 buffer.
    if (cssW <= 0 || cssH <= 0) return false;
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.25);
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    cssWidth_ = cssW;
    cssHeight_ = cssH;
    if (w == width_ && h == height_) return false;
    int atW = 0, atH = 0;  // the page may have sized it already: setting a size again clears it
    emscripten_get_canvas_element_size(kSelector, &atW, &atH);
    if ((w != atW || h != atH) &&
        emscripten_set_canvas_element_size(kSelector, w, h) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    width_ = w;
    height_ = h;
    return true;
}
