// The canvas' drawing-buffer size: its laid-out CSS size times the device pixel ratio, so the
// game draws one pixel per physical pixel and follows resizes, rotation and zoom.
#pragma once

class WebCanvas {
public:
    // Reads the layout and gives the canvas the matching drawing buffer; true when its size
    // changed.
    bool refresh();

    int width() const { return width_; }  // drawing-buffer pixels
    int height() const { return height_; }
    // Drawing-buffer pixels per CSS pixel on each axis (event positions come in CSS pixels).
    double pixelsPerCssX() const { return cssWidth_ > 0 ? width_ / cssWidth_ : 1; }
    double pixelsPerCssY() const { return cssHeight_ > 0 ? height_ / cssHeight_ : 1; }

    static constexpr const char* kSelector = "#canvas";

private:
    int width_ = 0, height_ = 0;
    double cssWidth_ = 0, cssHeight_ = 0;
};
