// A small 3 x 4 test board with a start cell in each corner, shared by the loading and
// state machine tests.
#pragma once

#include "rules/Levels.h"

constexpr Rgba kCornersBackground{0.2f, 0.4f, 0.6f, 1};

// 3 rows x 4 columns; start cells in the four corners, holes at (0, 1) and (2, 1).
//   S . . S      (0,0) sees (3,0) to its right; (3,0) sees (0,0) and (3,2)
//   # . # .      (0,2) sees (3,2); (3,2) sees (0,2) and (3,0)
//   S . . S      (0,0) and (0,2) are cut off from each other by the hole
inline Level cornersLevel() {
    using L = Levels;
    return Level(
        PixelGrid{
            {L::c(1, 0, 0), L::pixel(), L::pixel(), L::c(0, 0, 1)},
            {L::disabled(), L::pixel(), L::disabled(), L::pixel()},
            {L::c(0, 1, 0), L::pixel(), L::pixel(), L::c(1, 1, 0)},
        },
        kCornersBackground, 2);
}
