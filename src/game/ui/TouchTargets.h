// Where a tap reaches each button: its drawn rectangle grown to the side a fingertip needs, as
// far as the screen's edges, what must stay untouched (the board's cells) and the other buttons'
// own areas allow. Two areas never overlap, and each holds its button's drawing.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Gui.h"

struct Screen;

struct TouchLayout {
    std::vector<Rect> buttons;  // as drawn, GUI units
    std::vector<Rect> keepOut;  // no area reaches into these
    Rect screen;                // the screen itself, GUI units
    float side = 0;             // the side each area grows to where there is room, GUI units
};

// One area per button, in the buttons' order.
std::vector<Rect> touchAreas(const TouchLayout& layout);

// The areas of the buttons a screen shows, by their controls' names, worked out once a frame.
using NamedTouchAreas = std::vector<std::pair<std::string, Rect>>;
std::optional<Rect> areaNamed(const NamedTouchAreas& areas, const std::string& name);
// Screen::touchPixels in GUI units of `pixelsPerGui` pixels.
float touchSideInGui(const Screen& screen, float pixelsPerGui);
