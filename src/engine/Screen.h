// The screen (window, canvas) size in pixels, and how many of them a fingertip needs.
#pragma once

struct Screen {
    int width = 1080;
    int height = 1920;
    // The smallest side a control's touch area takes, in pixels: 44 CSS pixels on a page, on the
    // desktop that many of its own or 7 mm, whichever is larger.
    float touchPixels = 44;
};
