// The built-in levels: one row-major matrix of cell builders per level, with its background
// colour and its explicit stripe count (-1: the number of solution stripes).
#include "levels/Levels.h"

namespace {

Pixel c(float R, float Y, float B) { return Levels::c(R, Y, B); }
Pixel pixel() { return Levels::pixel(); }
Pixel disabled() { return Levels::disabled(); }
Pixel calc(int orderID, int targetX, int targetY) { return Levels::calc(orderID, targetX, targetY); }

constexpr Color grey{0.1176471f, 0.1176471f, 0.1176471f, 1};

}  // namespace

std::vector<Level> buildCatalogue() {
    std::vector<Level> levels;
    levels.reserve(90);

    // Level 1: 3 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled()},
        {c(0, 1, 0), pixel(), pixel(), calc(0, 0, 1)},
        {disabled(), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 2: 6 x 3
    levels.emplace_back(PixelGrid{
        {c(0, 1, 0), c(0.866f, 0.545f, 0), c(1, 0.262f, 0.262f)},
        {pixel(), pixel(), pixel()},
        {pixel(), pixel(), pixel()},
        {pixel(), pixel(), pixel()},
        {pixel(), pixel(), pixel()},
        {calc(0, 0, 0), calc(1, 1, 0), calc(2, 2, 0)},
    }, grey, -1);

    // Level 3: 4 x 4
    levels.emplace_back(PixelGrid{
        {c(0.112f, 0.935f, 0.861f), pixel(), pixel(), calc(0, 0, 0)},
        {pixel(), disabled(), disabled(), pixel()},
        {pixel(), disabled(), disabled(), pixel()},
        {calc(2, 0, 0), pixel(), pixel(), calc(1, 3, 0)},
    }, grey, 4);

    // Level 4: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(0, 2, 4), disabled(), disabled()},
        {disabled(), disabled(), pixel(), disabled(), disabled()},
        {c(1, 0.15f, 0.15f), pixel(), pixel(), pixel(), calc(1, 0, 2)},
        {disabled(), disabled(), pixel(), disabled(), disabled()},
        {disabled(), disabled(), c(0.273f, 1, 0), disabled(), disabled()},
    }, grey, -1);

    // Level 5: 4 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), calc(0, 1, 3), calc(4, 2, 3), disabled()},
        {disabled(), pixel(), pixel(), disabled()},
        {c(0.235f, 1, 0.834f), pixel(), pixel(), calc(2, 0, 2)},
        {disabled(), c(0.235f, 1, 0.834f), c(0, 0, 0), disabled()},
    }, grey, -1);

    return levels;
}
