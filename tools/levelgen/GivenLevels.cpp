// The given levels, cell by cell, in the catalogue's builder calls.
#include "GivenLevels.h"

#include "levels/Levels.h"

namespace {

Pixel c(float R, float Y, float B) { return Levels::c(R, Y, B); }
Pixel pixel() { return Levels::pixel(); }
Pixel disabled() { return Levels::disabled(); }
// The target is given as column, then row, the reverse of how the grids below are indexed. In
// level 1, calc(0, 0, 1) points at column 0 of row 1, the yellow dot.
Pixel calc(int orderID, int targetX, int targetY) {
    return Levels::calc(orderID, targetX, targetY);
}

// The written catalogue does not carry the background of a level but has its own grey, so the two
// values must stay equal.
constexpr Color grey{0.1176471f, 0.1176471f, 0.1176471f, 1};

}  // namespace

// clang-format off
std::map<int, Level> givenLevels() {
    // Keys are catalogue numbers from 1. They must not overlap the plan's, since the generator
    // expects the two sets together to fill the catalogue.
    std::map<int, Level> given;
    given.emplace(1, Level(PixelGrid{
        {disabled(), disabled(), disabled(), disabled()},
        {c(0, 1, 0), pixel(), pixel(), calc(0, 0, 1)},
        {disabled(), disabled(), disabled(), disabled()},
    }, grey, -1));
    given.emplace(2, Level(PixelGrid{
        {c(0, 1, 0), c(0.866f, 0.545f, 0), c(1, 0.262f, 0.262f)},
        {pixel(), pixel(), pixel()},
        {pixel(), pixel(), pixel()},
        {pixel(), pixel(), pixel()},
        {pixel(), pixel(), pixel()},
        {calc(0, 0, 0), calc(1, 1, 0), calc(2, 2, 0)},
    }, grey, -1));
    // The dots form a chain: order 1, bottom right, takes its target from the top right corner,
    // which is itself worked out as order 0. Three dots are worked out, yet the count is set to 4,
    // one for each side of the ring.
    given.emplace(3, Level(PixelGrid{
        {c(0.112f, 0.935f, 0.861f), pixel(), pixel(), calc(0, 0, 0)},
        {pixel(), disabled(), disabled(), pixel()},
        {pixel(), disabled(), disabled(), pixel()},
        {calc(2, 0, 0), pixel(), pixel(), calc(1, 3, 0)},
    }, grey, 4));
    given.emplace(4, Level(PixelGrid{
        {disabled(), disabled(), calc(0, 2, 4), disabled(), disabled()},
        {disabled(), disabled(), pixel(), disabled(), disabled()},
        {c(1, 0.15f, 0.15f), pixel(), pixel(), pixel(), calc(1, 0, 2)},
        {disabled(), disabled(), pixel(), disabled(), disabled()},
        {disabled(), disabled(), c(0.273f, 1, 0), disabled(), disabled()},
    }, grey, -1));
    // The order numbers here are 0, 2 and 4, so they may have gaps.
    given.emplace(5, Level(PixelGrid{
        {disabled(), calc(0, 1, 3), calc(4, 2, 3), disabled()},
        {disabled(), pixel(), pixel(), disabled()},
        {c(0.235f, 1, 0.834f), pixel(), pixel(), calc(2, 0, 2)},
        {disabled(), c(0.235f, 1, 0.834f), c(0, 0, 0), disabled()},
    }, grey, -1));
    given.emplace(9, Level(PixelGrid{
        {disabled(), c(1, 0, 1), pixel(), pixel(), c(1, 0, 1), disabled()},
        {c(1, 0, 0), pixel(), pixel(), pixel(), pixel(), calc(2, 0, 1)},
        {pixel(), pixel(), disabled(), disabled(), pixel(), pixel()},
        {pixel(), pixel(), disabled(), disabled(), pixel(), pixel()},
        {c(1, 0, 0), pixel(), pixel(), pixel(), pixel(), calc(4, 0, 4)},
        {disabled(), calc(1, 1, 0), pixel(), pixel(), calc(0, 4, 0), disabled()},
    }, grey, 8));
    return given;
}
// clang-format on
