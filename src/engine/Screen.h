// The screen (window, canvas) size in pixels.
#pragma once

struct Screen {
    int width = 1080;
    int height = 1920;
};
