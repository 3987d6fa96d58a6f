// The built-in levels: one row-major matrix of cell builders per level, with its background
// colour and its explicit stripe count (-1: the number of solution stripes). Levels 1 to 5
// and 9 are the given ones; the others come from tools/levelgen (seed 20240611).
#include "levels/Levels.h"

namespace {

// Builds the whole level list in code, one emplace_back per level, from a grid of cells, a
// background colour and a stripe count. The wrappers here forward to the Levels builders of the
// same name so that a grid row reads as a row of the board. Cells refer to each other by position
// inside their own grid, counted from 0 at the top left, so a grid can't be shifted, cropped or
// reordered without rewriting the targets in it. The levels are appended in number order, and that
// order is the only thing that gives a level its number.
Pixel c(float R, float Y, float B) { return Levels::c(R, Y, B); }
// Takes no arguments, so a cell written this way carries no colour, order or target in the table.
Pixel pixel() { return Levels::pixel(); }
// Also pads the grids to a rectangle, and that padding counts in the coordinates. The first row of
// Level 90 is disabled throughout, yet its calc(14, 3, 5) in row 1 means row 5 with that row
// counted; removing the row would leave the targets in that grid one row off.
Pixel disabled() { return Levels::disabled(); }
// targetX is a column and targetY a row, the reverse of the row-then-column order in which the
// grid is written. In Level 11 the calc(0, 1, 4) in row 2, column 1 names column 1, row 4, which
// holds a c cell. A target may also be another calc cell: in Level 3, calc(1, 3, 0) names column
// 3, row 0, where calc(0, 0, 0) stands, and that one names the c cell in the corner. Order numbers
// may leave gaps, as 0, 2 and 4 do in Level 5, so they can't be used as a count.
Pixel calc(int orderID, int targetX, int targetY) { return Levels::calc(orderID, targetX, targetY); }

// Shared by all 90 levels, so a change here changes every background; a level that needs its own
// colour has to pass another value in its emplace_back.
constexpr Color grey{0.1176471f, 0.1176471f, 0.1176471f, 1};

}  // namespace

// clang-format off
std::vector<Level> buildCatalogue() {
    // Level n ends up at index n - 1, so a level put in the middle renumbers all that follow. The
    // last argument need not equal the number of calc cells: Level 3 has three of them and passes
    // 4, Level 9 has four and passes 8. Replacing such a number with -1 would therefore change the
    // level, while in Level 11 the explicit 8 matches its eight calc cells.
    std::vector<Level> levels;
    // Matches the number of emplace_back calls below, so the vector allocates once and no finished
    // grid has to be moved while the list grows. It is only a capacity: with more levels the
    // vector still grows by itself, and with fewer the size is still the number actually added.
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

    // Level 6: 3 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), calc(1, 2, 2), c(0, 1, 0), disabled()},
        {c(1, 0, 0), pixel(), pixel(), pixel(), calc(2, 0, 1)},
        {disabled(), disabled(), c(0.6223989f, 0, 0.1536265f), calc(0, 3, 0), pixel()},
    }, grey, -1);

    // Level 7: 4 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), calc(1, 1, 2), disabled(), disabled()},
        {c(0, 0, 0), pixel(), calc(2, 0, 1), pixel()},
        {pixel(), c(0.957f, 0, 0.98f), pixel(), pixel()},
        {calc(0, 0, 1), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 8: 4 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), calc(3, 3, 0), pixel(), calc(1, 3, 2)},
        {disabled(), calc(2, 1, 3), pixel(), pixel()},
        {calc(0, 2, 2), pixel(), c(0, 1, 0), c(1, 0, 0)},
        {pixel(), c(0, 0.4013175f, 1), disabled(), pixel()},
    }, grey, -1);

    // Level 9: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), c(1, 0, 1), pixel(), pixel(), c(1, 0, 1), disabled()},
        {c(1, 0, 0), pixel(), pixel(), pixel(), pixel(), calc(2, 0, 1)},
        {pixel(), pixel(), disabled(), disabled(), pixel(), pixel()},
        {pixel(), pixel(), disabled(), disabled(), pixel(), pixel()},
        {c(1, 0, 0), pixel(), pixel(), pixel(), pixel(), calc(4, 0, 4)},
        {disabled(), calc(1, 1, 0), pixel(), pixel(), calc(0, 4, 0), disabled()},
    }, grey, 8);

    // Level 10: 4 x 4
    levels.emplace_back(PixelGrid{
        {calc(4, 3, 0), pixel(), pixel(), c(0, 0, 1)},
        {pixel(), calc(1, 1, 3), pixel(), disabled()},
        {c(1, 0, 0), pixel(), pixel(), calc(2, 0, 2)},
        {disabled(), c(0, 0.11f, 0.163f), pixel(), calc(3, 1, 3)},
    }, grey, -1);

    // Level 11: 6 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), calc(4, 1, 2), c(0.4515605f, 0, 0.4615462f), pixel(), calc(2, 2, 0)},
        {calc(5, 4, 1), pixel(), pixel(), pixel(), c(0.1784465f, 0, 0)},
        {pixel(), calc(0, 1, 4), disabled(), pixel(), calc(3, 4, 4)},
        {calc(7, 3, 3), pixel(), pixel(), c(1, 0, 1), pixel()},
        {pixel(), c(0.1495223f, 0.4134754f, 0), c(0, 1, 0.9269946f), pixel(), calc(1, 2, 4)},
        {disabled(), pixel(), disabled(), calc(6, 3, 3), disabled()},
    }, grey, 8);

    // Level 12: 4 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.2226335f, 0, 0.3966352f), disabled(), calc(1, 3, 2)},
        {pixel(), pixel(), calc(2, 2, 3), pixel()},
        {calc(0, 3, 2), pixel(), pixel(), c(0, 1, 0)},
        {pixel(), calc(3, 1, 0), c(0, 0, 0), disabled()},
    }, grey, -1);

    // Level 13: 4 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), c(0.42f, 0, 1), pixel(), pixel(), calc(4, 1, 0)},
        {calc(0, 3, 1), pixel(), pixel(), c(0.456721f, 0, 0.3388485f), disabled()},
        {disabled(), pixel(), calc(5, 4, 2), pixel(), c(1, 0, 0)},
        {disabled(), calc(1, 1, 0), pixel(), calc(2, 1, 3), disabled()},
    }, grey, -1);

    // Level 14: 5 x 4
    levels.emplace_back(PixelGrid{
        {pixel(), c(0, 1, 0), disabled(), pixel()},
        {calc(2, 3, 1), pixel(), pixel(), c(0, 0, 1)},
        {disabled(), pixel(), calc(0, 2, 4), calc(1, 3, 4)},
        {pixel(), calc(4, 1, 0), pixel(), pixel()},
        {calc(3, 2, 4), pixel(), c(0.7157003f, 0.3298748f, 0), c(1, 0, 0.80474f)},
    }, grey, -1);

    // Level 15: 4 x 5
    levels.emplace_back(PixelGrid{
        {calc(4, 0, 2), calc(0, 1, 3), calc(2, 2, 2), calc(3, 3, 3), disabled()},
        {pixel(), pixel(), pixel(), pixel(), disabled()},
        {c(0.6189053f, 0, 0.641f), pixel(), calc(1, 0, 2), pixel(), pixel()},
        {disabled(), c(0.4393904f, 0, 0.1464853f), disabled(), c(1, 0, 0), pixel()},
    }, grey, -1);

    // Level 16: 4 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), calc(3, 1, 3), pixel(), disabled(), disabled(), disabled()},
        {calc(2, 3, 1), pixel(), pixel(), c(0.7263744f, 0, 1), pixel(), calc(4, 3, 1)},
        {disabled(), pixel(), pixel(), c(0, 0, 0), pixel(), calc(1, 3, 2)},
        {disabled(), c(0.1819014f, 0, 0.5900698f), calc(0, 4, 3), pixel(), c(0.7563324f, 0, 0.2945406f), disabled()},
    }, grey, -1);

    // Level 17: 6 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(1, 2, 3), disabled()},
        {pixel(), calc(5, 1, 3), pixel(), pixel()},
        {c(0.3358513f, 0.8586641f, 0), pixel(), pixel(), calc(6, 0, 2)},
        {pixel(), c(0.8773695f, 0, 1), c(0.7384248f, 0, 0.4022795f), disabled()},
        {calc(2, 0, 2), pixel(), calc(3, 0, 4), disabled()},
        {calc(4, 2, 5), pixel(), c(0, 1, 0), pixel()},
    }, grey, -1);

    // Level 18: 4 x 6
    levels.emplace_back(PixelGrid{
        {pixel(), calc(3, 1, 2), disabled(), c(1, 0, 0.5140616f), pixel(), calc(4, 5, 2)},
        {pixel(), pixel(), c(0.3612761f, 0, 0.4255843f), pixel(), calc(1, 2, 1), pixel()},
        {disabled(), c(1, 0, 0), pixel(), calc(0, 3, 0), pixel(), c(0.805f, 0, 0.2337494f)},
        {disabled(), pixel(), calc(5, 2, 1), calc(2, 5, 3), pixel(), c(0.1122202f, 0, 1)},
    }, grey, -1);

    // Level 19: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), calc(5, 1, 2), disabled(), calc(2, 3, 4), disabled()},
        {disabled(), pixel(), pixel(), pixel(), disabled()},
        {pixel(), c(0.8455517f, 0, 0.4716323f), c(0, 0, 1), pixel(), calc(1, 2, 2)},
        {disabled(), disabled(), pixel(), pixel(), pixel()},
        {disabled(), disabled(), calc(0, 2, 2), c(0.4880322f, 0, 0.387456f), calc(4, 4, 2)},
    }, grey, -1);

    // Level 20: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), disabled(), c(0, 0.2110427f, 1), pixel(), calc(0, 2, 0)},
        {disabled(), c(0.194774f, 0.3084033f, 0), pixel(), calc(1, 1, 1), disabled()},
        {calc(3, 3, 2), pixel(), pixel(), c(0.7098416f, 0, 0.7624025f), disabled()},
        {pixel(), c(0, 0, 0), pixel(), calc(2, 1, 3), disabled()},
        {disabled(), disabled(), calc(4, 2, 0), disabled(), pixel()},
    }, grey, -1);

    // Level 21: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(1, 2, 2), pixel(), disabled()},
        {disabled(), c(0, 1, 0.4959639f), pixel(), calc(5, 1, 1), calc(3, 4, 3)},
        {c(0.3677095f, 0, 0.569f), pixel(), calc(0, 0, 2), pixel(), pixel()},
        {c(1, 0, 0), pixel(), calc(2, 0, 3), disabled(), c(1, 0, 0.5915792f)},
        {disabled(), calc(4, 1, 1), pixel(), pixel(), pixel()},
    }, grey, -1);

    // Level 22: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), disabled(), pixel(), c(0.6190329f, 0, 0.3747853f), pixel()},
        {c(0.52126f, 0, 0.7478843f), disabled(), calc(1, 4, 1), pixel(), c(1, 0, 0.1646862f)},
        {pixel(), disabled(), disabled(), calc(4, 3, 0), pixel()},
        {calc(5, 0, 1), pixel(), calc(3, 4, 3), pixel(), calc(2, 4, 1)},
        {c(0, 1, 0), pixel(), calc(0, 0, 4), disabled(), pixel()},
    }, grey, -1);

    // Level 23: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(1, 0, 3), disabled(), calc(3, 4, 0), pixel(), c(0, 0, 0.445f)},
        {pixel(), disabled(), pixel(), disabled(), disabled()},
        {pixel(), pixel(), calc(2, 2, 4), disabled(), disabled()},
        {calc(0, 3, 3), pixel(), pixel(), c(0, 0, 0.8901558f), disabled()},
        {calc(5, 2, 4), pixel(), c(1, 0, 1), pixel(), calc(4, 2, 4)},
    }, grey, -1);

    // Level 24: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(3, 0, 2), c(0, 0, 0), calc(2, 4, 0), pixel(), c(0.7018238f, 0, 0)},
        {pixel(), pixel(), pixel(), c(0.967f, 0, 0.3700737f), pixel()},
        {c(1, 0, 0.954f), calc(1, 1, 0), pixel(), pixel(), calc(6, 4, 0)},
        {calc(4, 4, 3), pixel(), pixel(), pixel(), c(0.3544624f, 0, 0)},
        {disabled(), disabled(), disabled(), calc(5, 3, 1), disabled()},
    }, grey, -1);

    // Level 25: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(2, 2, 3), pixel(), calc(6, 2, 0)},
        {disabled(), calc(1, 4, 1), pixel(), pixel(), c(0, 1, 0.240444f)},
        {disabled(), calc(5, 1, 4), pixel(), pixel(), c(0, 0, 1)},
        {disabled(), pixel(), c(0.3690466f, 0, 0.3523816f), pixel(), pixel()},
        {disabled(), c(0, 0.104634f, 0.743f), pixel(), calc(0, 1, 4), calc(4, 4, 2)},
    }, grey, -1);

    // Level 26: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0, 0.486f, 0.524f), pixel(), pixel(), calc(4, 0, 0), pixel()},
        {pixel(), calc(6, 1, 3), pixel(), calc(5, 3, 3), disabled()},
        {calc(3, 0, 4), pixel(), c(0, 0.344f, 0.7888796f), pixel(), calc(2, 2, 2)},
        {pixel(), c(1, 0, 0), pixel(), calc(1, 1, 3), pixel()},
        {c(1, 0, 0.3144103f), disabled(), calc(0, 2, 2), pixel(), disabled()},
    }, grey, -1);

    // Level 27: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.654809f, 0, 0.416463f), calc(1, 4, 0), pixel(), pixel(), c(0, 1, 0)},
        {pixel(), pixel(), pixel(), disabled(), disabled()},
        {calc(5, 0, 0), pixel(), c(0.1986067f, 0, 0.3132578f), pixel(), calc(3, 2, 2)},
        {calc(0, 2, 3), pixel(), c(0, 0, 0.4470531f), pixel(), calc(2, 2, 3)},
        {disabled(), calc(4, 1, 0), pixel(), disabled(), disabled()},
    }, grey, -1);

    // Level 28: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(6, 0, 2), pixel(), pixel(), pixel(), disabled()},
        {pixel(), calc(4, 1, 4), c(0, 0.4860173f, 0.855f), pixel(), calc(5, 2, 1)},
        {c(0.661f, 0.6240983f, 0), pixel(), calc(0, 0, 2), pixel(), disabled()},
        {c(0, 0, 0), pixel(), calc(2, 0, 3), pixel(), calc(3, 2, 3)},
        {disabled(), c(0.977f, 0, 0.3568009f), pixel(), pixel(), calc(1, 1, 4)},
    }, grey, -1);

    // Level 29: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), c(0, 1, 1), c(0.1896721f, 0, 0.1965879f), pixel(), calc(5, 4, 2)},
        {calc(0, 3, 1), pixel(), pixel(), c(0, 0.4780416f, 0.835f), pixel()},
        {disabled(), calc(1, 1, 0), pixel(), pixel(), c(0.526f, 0, 0.9442988f)},
        {calc(4, 2, 3), pixel(), calc(2, 2, 0), calc(6, 3, 1), pixel()},
        {disabled(), pixel(), calc(3, 4, 4), pixel(), c(0.2669707f, 0, 0.762f)},
    }, grey, -1);

    // Level 30: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(2, 4, 0), pixel(), pixel(), pixel(), c(0.2044372f, 0, 0.586f), calc(52, 5, 2)},
        {disabled(), c(0.9819377f, 0, 0.9645972f), pixel(), calc(50, 1, 1), calc(32, 4, 3), pixel()},
        {calc(10, 0, 5), disabled(), c(0.8548179f, 0.7619384f, 0), calc(30, 3, 5), pixel(), c(0.3809664f, 0.973f, 0)},
        {pixel(), c(0, 1, 0.4687602f), pixel(), pixel(), calc(9, 1, 3), pixel()},
        {pixel(), pixel(), calc(40, 2, 2), pixel(), calc(42, 2, 4), pixel()},
        {c(0.6002373f, 0.5704278f, 0), calc(0, 1, 3), pixel(), calc(12, 1, 5), disabled(), calc(3, 5, 2)},
    }, grey, -1);

    // Level 31: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), calc(7, 1, 2), disabled(), calc(1, 3, 2), pixel()},
        {calc(9, 2, 1), pixel(), calc(2, 4, 1), pixel(), c(0.7054312f, 0, 0.1542665f)},
        {pixel(), c(0.1434572f, 0, 0.2550622f), calc(5, 2, 4), c(1, 0, 0), pixel()},
        {pixel(), pixel(), pixel(), disabled(), disabled()},
        {pixel(), calc(3, 1, 2), c(0.3345034f, 0, 0.1116053f), pixel(), calc(6, 2, 4)},
    }, grey, -1);

    // Level 32: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), c(0.214f, 0, 0.5588376f), pixel(), calc(1, 2, 0)},
        {calc(0, 0, 4), pixel(), pixel(), calc(3, 0, 1), pixel()},
        {pixel(), calc(4, 3, 2), pixel(), c(0.4373719f, 0, 0.094f), disabled()},
        {pixel(), c(0, 0, 0), pixel(), pixel(), calc(5, 1, 3)},
        {c(0, 0.7739135f, 0.8677628f), pixel(), disabled(), calc(2, 3, 2), disabled()},
    }, grey, -1);

    // Level 33: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(1, 3, 0), pixel(), pixel(), c(1, 0, 1), calc(6, 4, 2)},
        {pixel(), pixel(), calc(2, 2, 4), pixel(), pixel()},
        {disabled(), calc(5, 3, 2), pixel(), calc(0, 3, 0), c(0.347f, 0, 1)},
        {calc(4, 4, 3), pixel(), pixel(), pixel(), c(0.543f, 0, 0.055f)},
        {disabled(), disabled(), c(0.9645227f, 0.8804269f, 0.9648009f), pixel(), calc(3, 2, 4)},
    }, grey, -1);

    // Level 34: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(1, 0, 0.097f), pixel(), pixel(), calc(6, 0, 0), pixel()},
        {c(0.3118442f, 0, 0), pixel(), calc(0, 0, 1), calc(1, 3, 3), disabled()},
        {disabled(), c(0.756389f, 0, 0.735f), pixel(), pixel(), calc(3, 1, 2)},
        {calc(5, 3, 3), pixel(), pixel(), c(0, 1, 0), disabled()},
        {disabled(), calc(4, 1, 2), calc(2, 2, 1), pixel(), pixel()},
    }, grey, -1);

    // Level 35: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), calc(5, 1, 3), disabled(), pixel(), pixel()},
        {c(0.086f, 0, 1), pixel(), calc(1, 0, 1), pixel(), calc(2, 2, 1)},
        {c(1, 0, 0.2841098f), pixel(), calc(0, 0, 2), c(0.2088681f, 0, 0.6859483f), pixel()},
        {pixel(), c(0.7595558f, 0, 0.5834091f), disabled(), pixel(), pixel()},
        {calc(4, 0, 2), pixel(), disabled(), calc(6, 3, 2), calc(3, 4, 1)},
    }, grey, -1);

    // Level 36: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.082f, 0, 0.6536721f), pixel(), calc(1, 0, 0), pixel(), pixel()},
        {disabled(), c(0.2698327f, 0, 0.3442081f), pixel(), calc(3, 1, 1), pixel()},
        {calc(4, 2, 2), pixel(), c(0, 0, 0), pixel(), disabled()},
        {c(0, 0.8085346f, 0.4028547f), pixel(), pixel(), calc(5, 0, 3), pixel()},
        {disabled(), calc(0, 1, 1), calc(2, 2, 2), pixel(), calc(6, 2, 4)},
    }, grey, -1);

    // Level 37: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), c(0, 0.8557609f, 0.4764173f), pixel(), pixel(), calc(0, 1, 0)},
        {c(0.9308963f, 0, 0.1667455f), pixel(), calc(4, 0, 1), pixel(), pixel()},
        {calc(2, 2, 2), pixel(), c(0, 0.3197004f, 0), c(1, 0, 0.8624512f), calc(1, 4, 0)},
        {disabled(), calc(5, 1, 0), pixel(), pixel(), disabled()},
        {c(0.6177394f, 0, 0.9716804f), pixel(), calc(6, 0, 4), calc(8, 3, 2), pixel()},
    }, grey, -1);

    // Level 38: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(5, 2, 0), pixel(), calc(3, 2, 2), pixel(), disabled()},
        {disabled(), calc(4, 1, 4), pixel(), c(0.096f, 0, 0.6682835f), disabled()},
        {calc(7, 2, 2), pixel(), c(1, 0, 0.293f), pixel(), calc(1, 2, 2)},
        {pixel(), pixel(), pixel(), calc(6, 3, 1), pixel()},
        {disabled(), c(0, 0, 1), c(0.4452179f, 0, 0.817f), pixel(), calc(2, 2, 4)},
    }, grey, -1);

    // Level 39: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), calc(5, 3, 0), pixel(), c(0, 1, 0.2505448f), disabled()},
        {calc(0, 3, 1), pixel(), pixel(), c(0.7586082f, 0, 0.328f), pixel()},
        {pixel(), c(1, 0, 0.7f), pixel(), pixel(), calc(6, 1, 2)},
        {calc(1, 0, 1), pixel(), pixel(), pixel(), calc(4, 0, 3)},
        {disabled(), calc(3, 1, 2), disabled(), calc(2, 3, 1), pixel()},
    }, grey, -1);

    // Level 40: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(4, 2, 0), pixel(), c(0.7440199f, 0, 0.6837334f), calc(2, 3, 4), disabled()},
        {pixel(), calc(0, 4, 1), pixel(), pixel(), c(0.761794f, 0, 0.2066004f)},
        {calc(6, 0, 0), calc(5, 1, 4), pixel(), pixel(), pixel()},
        {disabled(), pixel(), pixel(), pixel(), pixel()},
        {disabled(), c(0, 0, 0), calc(3, 2, 0), c(0.5537569f, 0, 0.9054477f), calc(1, 4, 1)},
    }, grey, -1);

    // Level 41: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.6281736f, 0, 0.8038711f), pixel(), calc(3, 0, 0), disabled(), pixel()},
        {disabled(), calc(1, 1, 4), calc(5, 2, 3), pixel(), calc(6, 4, 3)},
        {c(0, 0.908f, 0.775f), pixel(), pixel(), calc(0, 0, 2), pixel()},
        {pixel(), pixel(), calc(2, 4, 3), pixel(), c(0.973f, 0, 0.823f)},
        {pixel(), c(0.809f, 0, 1), c(0, 0.1023464f, 0.9046688f), pixel(), calc(4, 2, 4)},
    }, grey, -1);

    // Level 42: 6 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), disabled(), c(1, 0, 0.3370761f), disabled()},
        {c(1, 0, 0), c(0.3691003f, 0, 0.1956214f), pixel(), pixel(), calc(5, 1, 1)},
        {pixel(), pixel(), calc(7, 2, 4), calc(1, 3, 0), disabled()},
        {pixel(), pixel(), pixel(), calc(3, 3, 5), disabled()},
        {calc(4, 0, 1), pixel(), c(0.654f, 0, 1), pixel(), calc(6, 2, 4)},
        {disabled(), calc(0, 1, 1), pixel(), calc(2, 1, 5), pixel()},
    }, grey, -1);

    // Level 43: 5 x 7
    levels.emplace_back(PixelGrid{
        {c(0.2455365f, 0, 0), pixel(), calc(10, 0, 0), disabled(), disabled(), disabled(), calc(5, 6, 2)},
        {disabled(), calc(8, 4, 1), pixel(), pixel(), calc(6, 4, 4), pixel(), pixel()},
        {c(0.695f, 0, 0), pixel(), calc(2, 0, 2), calc(0, 6, 2), pixel(), pixel(), c(0.599f, 0, 0.6297731f)},
        {calc(4, 2, 3), pixel(), c(0.14f, 0, 1), pixel(), pixel(), disabled(), pixel()},
        {pixel(), calc(9, 1, 1), disabled(), disabled(), c(1, 0, 0.9748445f), disabled(), calc(1, 6, 2)},
    }, grey, -1);

    // Level 44: 7 x 5
    levels.emplace_back(PixelGrid{
        {calc(3, 0, 3), calc(8, 3, 0), pixel(), c(0.4524473f, 0, 0.783f), disabled()},
        {pixel(), pixel(), calc(4, 4, 1), pixel(), c(0.1328761f, 0, 0.887f)},
        {pixel(), pixel(), calc(5, 2, 5), pixel(), calc(7, 2, 2)},
        {c(0, 0, 0), pixel(), pixel(), pixel(), calc(2, 0, 3)},
        {pixel(), disabled(), pixel(), calc(6, 3, 0), disabled()},
        {pixel(), disabled(), calc(1, 4, 5), pixel(), c(0.769f, 0, 0)},
        {calc(0, 0, 3), disabled(), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 45: 6 x 6
    levels.emplace_back(PixelGrid{
        {c(0.8227226f, 0, 0.166f), disabled(), calc(5, 2, 3), disabled(), disabled(), calc(8, 5, 2)},
        {pixel(), calc(7, 3, 1), pixel(), c(0.5070957f, 0, 0.5774907f), calc(3, 4, 4), pixel()},
        {pixel(), disabled(), pixel(), pixel(), pixel(), c(0.5264687f, 0, 0.121701f)},
        {pixel(), disabled(), c(0.2067538f, 0, 0.5210533f), pixel(), pixel(), disabled()},
        {calc(4, 0, 0), disabled(), calc(1, 4, 4), pixel(), c(0.3775095f, 0, 0.949804f), disabled()},
        {disabled(), disabled(), disabled(), calc(2, 3, 1), pixel(), calc(6, 3, 5)},
    }, grey, -1);

    // Level 46: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled(), calc(7, 4, 5), disabled()},
        {disabled(), c(0.577f, 0.701f, 0), disabled(), calc(0, 5, 1), pixel(), c(0, 1, 0.7518105f)},
        {calc(4, 3, 2), pixel(), pixel(), c(0, 1, 0), pixel(), pixel()},
        {calc(8, 0, 5), calc(3, 1, 1), pixel(), pixel(), pixel(), calc(6, 5, 1)},
        {pixel(), pixel(), calc(5, 5, 4), pixel(), pixel(), c(1, 0.210647f, 0)},
        {calc(2, 3, 5), pixel(), pixel(), calc(1, 3, 2), c(0, 0.3561541f, 0.9465035f), disabled()},
    }, grey, -1);

    // Level 47: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(8, 4, 0), pixel(), pixel(), pixel(), calc(2, 4, 2), disabled()},
        {disabled(), disabled(), calc(7, 2, 3), pixel(), pixel(), pixel()},
        {disabled(), c(0, 0.8537057f, 0.8269531f), pixel(), c(0, 0.4820765f, 0.7332834f), calc(0, 4, 4), disabled()},
        {calc(4, 2, 3), pixel(), c(0.984f, 0, 0.1671409f), pixel(), pixel(), calc(3, 2, 3)},
        {disabled(), calc(5, 1, 2), pixel(), calc(1, 3, 2), c(0, 0.9679196f, 0.436f), disabled()},
        {calc(6, 3, 5), pixel(), pixel(), c(0, 0, 0.771f), disabled(), disabled()},
    }, grey, -1);

    // Level 48: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), disabled(), calc(1, 3, 4), disabled(), c(0, 0.5582619f, 0.632f)},
        {disabled(), calc(7, 1, 5), c(0, 0.8087622f, 0), pixel(), calc(3, 2, 1), pixel()},
        {calc(2, 0, 4), pixel(), pixel(), pixel(), calc(6, 0, 2), calc(5, 5, 0)},
        {pixel(), pixel(), pixel(), pixel(), pixel(), disabled()},
        {calc(0, 3, 4), pixel(), pixel(), c(0, 0, 0), pixel(), calc(8, 3, 4)},
        {disabled(), c(0.6512933f, 0, 0.950853f), calc(4, 2, 1), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 49: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(4, 0, 2), calc(0, 3, 0), pixel(), c(0.4376662f, 0, 0.3013955f), c(0.5766947f, 0, 1), disabled()},
        {pixel(), pixel(), calc(10, 5, 1), pixel(), pixel(), c(0.952f, 0, 0.1116878f)},
        {c(0.9742181f, 0, 0.9418497f), pixel(), calc(1, 2, 4), calc(2, 3, 0), calc(9, 4, 0), disabled()},
        {pixel(), calc(6, 1, 0), pixel(), calc(8, 1, 3), pixel(), disabled()},
        {pixel(), pixel(), c(0, 0.6475941f, 0.8039836f), calc(5, 5, 4), pixel(), c(0.5924238f, 0, 0.605f)},
        {calc(12, 0, 2), disabled(), disabled(), pixel(), pixel(), pixel()},
    }, grey, -1);

    // Level 50: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(4, 0, 2), disabled(), pixel(), pixel(), disabled(), disabled()},
        {pixel(), calc(1, 4, 1), pixel(), pixel(), calc(0, 4, 4), disabled()},
        {c(0.81f, 0, 0.6986786f), pixel(), calc(5, 0, 2), calc(7, 5, 2), pixel(), c(0.297f, 0.5785875f, 0)},
        {c(0.134801f, 0, 0.9452385f), pixel(), calc(3, 0, 3), pixel(), pixel(), disabled()},
        {pixel(), calc(8, 1, 1), calc(2, 4, 4), pixel(), c(1, 0, 1), pixel()},
        {calc(6, 0, 3), disabled(), disabled(), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 51: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), calc(4, 1, 2), disabled(), calc(8, 3, 4), disabled(), disabled()},
        {calc(2, 2, 1), pixel(), calc(1, 4, 1), pixel(), calc(0, 4, 5), pixel()},
        {pixel(), c(0, 0, 0.9998142f), c(1, 0, 0.2293404f), pixel(), pixel(), calc(9, 2, 2)},
        {pixel(), c(0.8328309f, 0.3205469f, 0), pixel(), pixel(), pixel(), disabled()},
        {calc(6, 0, 1), pixel(), pixel(), c(0.3404554f, 0, 0.589f), pixel(), calc(3, 3, 4)},
        {disabled(), calc(5, 1, 3), calc(7, 4, 5), pixel(), c(0.483f, 0.5669296f, 0), pixel()},
    }, grey, -1);

    // Level 52: 6 x 6
    levels.emplace_back(PixelGrid{
        {c(0, 1, 0.2781151f), pixel(), calc(7, 0, 0), calc(5, 3, 2), calc(9, 4, 3), disabled()},
        {pixel(), pixel(), calc(2, 5, 1), pixel(), pixel(), c(0, 0.3539436f, 0.4627252f)},
        {calc(8, 0, 0), disabled(), disabled(), calc(3, 5, 2), pixel(), calc(1, 5, 5)},
        {disabled(), disabled(), pixel(), calc(6, 3, 5), c(0.124f, 0, 0.7861522f), pixel()},
        {disabled(), pixel(), pixel(), pixel(), pixel(), pixel()},
        {pixel(), calc(4, 3, 5), pixel(), c(0, 0, 0), calc(10, 4, 3), c(0.8144795f, 0, 0.1348919f)},
    }, grey, -1);

    // Level 53: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), c(1, 1, 0), pixel(), pixel(), pixel(), calc(5, 1, 0)},
        {calc(0, 0, 5), calc(2, 1, 3), pixel(), calc(3, 1, 1), calc(8, 4, 4), disabled()},
        {pixel(), pixel(), c(0, 0.3026036f, 0.809f), c(0, 0.9524982f, 0.4761354f), pixel(), calc(6, 3, 2)},
        {pixel(), calc(1, 3, 3), pixel(), c(0.2148318f, 0, 0.296f), pixel(), pixel()},
        {pixel(), calc(7, 4, 4), pixel(), pixel(), c(0.10152f, 0.817f, 0), pixel()},
        {c(0.743f, 0, 1), disabled(), calc(9, 2, 2), calc(4, 3, 3), disabled(), disabled()},
    }, grey, -1);

    // Level 54: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), calc(1, 1, 2), pixel(), calc(2, 1, 0), disabled(), disabled()},
        {calc(6, 2, 1), pixel(), c(0, 0, 1), pixel(), calc(8, 2, 1), c(1, 0, 0.877f)},
        {disabled(), c(0.2307237f, 0, 0.3756149f), pixel(), pixel(), calc(0, 1, 2), pixel()},
        {disabled(), pixel(), calc(7, 2, 1), calc(4, 3, 0), pixel(), calc(9, 5, 1)},
        {disabled(), pixel(), calc(3, 5, 4), pixel(), pixel(), c(0.412952f, 0, 0.1709936f)},
        {pixel(), disabled(), pixel(), calc(5, 3, 3), pixel(), pixel()},
    }, grey, -1);

    // Level 55: 6 x 6
    levels.emplace_back(PixelGrid{
        {pixel(), calc(13, 1, 2), disabled(), calc(10, 3, 3), pixel(), calc(12, 3, 0)},
        {c(0, 0.2155766f, 0.2459514f), pixel(), c(0.7341929f, 0, 0.1996654f), pixel(), calc(1, 2, 1), disabled()},
        {pixel(), c(0, 0.3405366f, 0.431f), pixel(), pixel(), calc(6, 1, 2), calc(8, 5, 5)},
        {calc(0, 0, 1), disabled(), calc(2, 2, 1), calc(5, 3, 5), pixel(), pixel()},
        {pixel(), c(0, 1, 0.4358131f), pixel(), pixel(), calc(9, 1, 4), pixel()},
        {pixel(), calc(4, 3, 5), pixel(), c(0, 0.9658771f, 1), pixel(), c(0, 0.4261979f, 1)},
    }, grey, -1);

    // Level 56: 6 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), disabled(), calc(9, 2, 5), calc(8, 3, 2), calc(7, 4, 4), disabled(), disabled()},
        {disabled(), c(0.2197318f, 0, 1), pixel(), pixel(), pixel(), calc(4, 1, 1), pixel()},
        {disabled(), calc(0, 3, 2), pixel(), c(0, 0.704f, 0.894f), pixel(), calc(1, 3, 2), calc(5, 6, 4)},
        {pixel(), pixel(), pixel(), calc(10, 5, 3), pixel(), c(0.723f, 0.2289355f, 0), pixel()},
        {pixel(), calc(3, 1, 2), pixel(), pixel(), calc(6, 1, 4), disabled(), c(0.925f, 1, 0)},
        {disabled(), disabled(), c(0, 0, 0), pixel(), calc(2, 2, 5), disabled(), disabled()},
    }, grey, -1);

    // Level 57: 7 x 6
    levels.emplace_back(PixelGrid{
        {c(0.549f, 0, 1), pixel(), calc(4, 0, 0), calc(6, 3, 2), disabled(), disabled()},
        {pixel(), calc(3, 4, 1), pixel(), pixel(), calc(2, 4, 3), disabled()},
        {calc(5, 0, 0), pixel(), pixel(), c(0.536f, 0.726f, 0), pixel(), disabled()},
        {disabled(), calc(9, 1, 1), c(1, 0.8986935f, 0), pixel(), calc(0, 4, 5), disabled()},
        {calc(8, 5, 4), pixel(), pixel(), pixel(), pixel(), c(0, 0.1424424f, 0.7582539f)},
        {calc(1, 4, 5), pixel(), pixel(), pixel(), c(0.9143774f, 0, 0.5913562f), pixel()},
        {disabled(), disabled(), calc(7, 2, 3), disabled(), disabled(), calc(10, 5, 4)},
    }, grey, -1);

    // Level 58: 6 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), pixel(), calc(9, 2, 2), disabled(), calc(8, 4, 2), pixel(), disabled()},
        {disabled(), pixel(), pixel(), c(0.7486484f, 0, 1), pixel(), calc(0, 3, 1), pixel()},
        {disabled(), disabled(), c(1, 0, 0), calc(4, 3, 4), c(1, 0, 0.9497549f), pixel(), calc(10, 4, 2)},
        {pixel(), pixel(), calc(5, 5, 3), pixel(), pixel(), calc(2, 5, 1), disabled()},
        {disabled(), calc(7, 3, 4), pixel(), c(0, 0.7391352f, 0.9733862f), pixel(), calc(1, 3, 4), pixel()},
        {disabled(), disabled(), calc(6, 2, 3), calc(3, 5, 5), pixel(), c(0.8328585f, 0.2908797f, 0), disabled()},
    }, grey, -1);

    // Level 59: 6 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.87f, 0, 0.2437276f), calc(4, 2, 5), c(0.3535667f, 0, 0.1200258f), calc(2, 4, 3), pixel(), calc(7, 4, 0)},
        {c(0.098f, 0, 0.515f), pixel(), pixel(), pixel(), pixel(), calc(1, 0, 1), pixel()},
        {disabled(), calc(10, 1, 0), pixel(), calc(6, 3, 0), pixel(), disabled(), calc(9, 6, 0)},
        {calc(3, 4, 3), pixel(), pixel(), pixel(), c(0.562913f, 0, 0.2179932f), disabled(), disabled()},
        {disabled(), calc(8, 3, 4), pixel(), c(0.8574895f, 0, 1), disabled(), disabled(), disabled()},
        {calc(11, 2, 5), pixel(), c(0.3610967f, 0, 0.725197f), pixel(), pixel(), pixel(), calc(5, 2, 5)},
    }, grey, -1);

    // Level 60: 7 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(6, 2, 5), disabled(), disabled(), calc(11, 5, 2)},
        {pixel(), calc(1, 1, 5), pixel(), pixel(), calc(3, 1, 1), pixel()},
        {calc(2, 5, 2), pixel(), pixel(), pixel(), pixel(), c(0.2087388f, 0, 0.611488f)},
        {disabled(), pixel(), pixel(), c(0, 0, 0), pixel(), calc(0, 3, 3)},
        {calc(10, 4, 4), pixel(), pixel(), pixel(), calc(5, 4, 1), calc(7, 5, 6)},
        {disabled(), c(0.9609807f, 1, 0), c(0.8780541f, 0, 0), pixel(), calc(8, 2, 5), pixel()},
        {calc(4, 2, 6), pixel(), c(0.7435109f, 0, 0.805f), pixel(), calc(9, 2, 6), c(0, 0.5319034f, 0)},
    }, grey, -1);

    // Level 61: 6 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), calc(0, 3, 0), pixel(), c(0, 0.738f, 0.3086602f), disabled(), disabled(), disabled()},
        {calc(9, 2, 1), pixel(), c(0, 0.545f, 0), disabled(), disabled(), pixel(), disabled()},
        {disabled(), calc(1, 1, 0), calc(6, 2, 5), disabled(), disabled(), c(0.1119858f, 0, 0.2494449f), pixel()},
        {calc(12, 4, 3), pixel(), pixel(), pixel(), c(0.355724f, 0, 0.4092857f), pixel(), calc(2, 4, 3)},
        {pixel(), calc(4, 1, 2), pixel(), calc(5, 1, 4), pixel(), pixel(), pixel()},
        {calc(10, 2, 5), pixel(), c(0.876834f, 0, 0.3394495f), disabled(), calc(13, 4, 3), calc(8, 5, 2), pixel()},
    }, grey, -1);

    // Level 62: 6 x 7
    levels.emplace_back(PixelGrid{
        {calc(10, 0, 2), disabled(), disabled(), pixel(), disabled(), calc(11, 5, 2), disabled()},
        {pixel(), calc(3, 1, 3), pixel(), calc(5, 1, 1), disabled(), pixel(), disabled()},
        {c(1, 0.897f, 0), pixel(), calc(0, 0, 2), pixel(), pixel(), c(0, 0.1810526f, 0.395105f), pixel()},
        {disabled(), c(1, 0, 0.16f), c(0.1202042f, 0.4626144f, 0), calc(7, 3, 1), pixel(), pixel(), calc(9, 3, 3)},
        {calc(6, 3, 4), pixel(), pixel(), calc(1, 6, 4), pixel(), pixel(), c(0.9773284f, 0, 0.726f)},
        {pixel(), calc(2, 1, 3), calc(4, 2, 3), pixel(), pixel(), calc(8, 5, 2), disabled()},
    }, grey, -1);

    // Level 63: 7 x 6
    levels.emplace_back(PixelGrid{
        {calc(10, 0, 2), c(0.3075005f, 0, 0.4985535f), pixel(), pixel(), calc(4, 1, 0), calc(11, 5, 3)},
        {pixel(), c(0.7225849f, 0, 0.2879209f), calc(6, 2, 5), pixel(), pixel(), pixel()},
        {c(0, 0.5438991f, 0), pixel(), pixel(), calc(3, 0, 2), pixel(), pixel()},
        {pixel(), calc(0, 1, 1), pixel(), calc(1, 1, 3), pixel(), c(0.5977506f, 0, 0.6244973f)},
        {calc(5, 0, 2), pixel(), pixel(), pixel(), c(1, 0, 0.5781127f), disabled()},
        {calc(7, 2, 5), pixel(), c(0, 0.9992135f, 0.7f), calc(2, 3, 3), pixel(), calc(8, 3, 5)},
        {disabled(), disabled(), disabled(), disabled(), calc(9, 4, 4), disabled()},
    }, grey, -1);

    // Level 64: 6 x 7
    levels.emplace_back(PixelGrid{
        {calc(10, 3, 0), pixel(), pixel(), calc(3, 5, 0), pixel(), calc(2, 5, 3), disabled()},
        {disabled(), disabled(), disabled(), disabled(), c(0.327f, 0, 0), pixel(), calc(6, 4, 1)},
        {disabled(), pixel(), calc(5, 2, 5), calc(7, 6, 2), pixel(), pixel(), c(0, 0, 0)},
        {disabled(), calc(11, 3, 3), pixel(), c(0, 0.709438f, 0.509f), calc(4, 4, 1), calc(0, 5, 5), pixel()},
        {disabled(), pixel(), pixel(), pixel(), pixel(), pixel(), pixel()},
        {calc(8, 2, 5), pixel(), c(0.542f, 0, 0.2765965f), calc(1, 5, 5), pixel(), c(0.2445177f, 0, 0.755228f), calc(9, 6, 2)},
    }, grey, -1);

    // Level 65: 6 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.9805081f, 0, 0.7011695f), pixel(), pixel(), pixel(), calc(3, 1, 0), disabled()},
        {c(0.237f, 0, 0.4003075f), pixel(), calc(6, 0, 1), c(0.6f, 0, 0.9267623f), c(0, 1, 1), pixel(), calc(1, 4, 1)},
        {pixel(), pixel(), calc(11, 5, 2), pixel(), pixel(), c(0.1137916f, 0, 0.67f), pixel()},
        {calc(7, 2, 3), pixel(), calc(5, 6, 3), pixel(), pixel(), pixel(), calc(4, 6, 1)},
        {pixel(), calc(0, 1, 0), calc(12, 4, 4), pixel(), c(0, 0.8064983f, 0.7892296f), pixel(), calc(9, 4, 4)},
        {calc(8, 0, 3), disabled(), pixel(), calc(2, 3, 1), disabled(), calc(10, 5, 2), pixel()},
    }, grey, -1);

    // Level 66: 8 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(3, 2, 2), pixel(), calc(12, 4, 4), calc(11, 5, 2)},
        {c(0.114f, 0, 0.758f), pixel(), pixel(), calc(6, 0, 1), pixel(), pixel()},
        {pixel(), pixel(), c(0.465f, 0, 0.154459f), calc(4, 3, 4), pixel(), calc(9, 3, 2)},
        {pixel(), calc(10, 5, 3), pixel(), pixel(), pixel(), c(0.7973484f, 0, 0.7964932f)},
        {calc(7, 0, 1), pixel(), pixel(), calc(1, 3, 6), c(0, 1, 0), pixel()},
        {disabled(), c(0, 0.6718798f, 0.7593721f), pixel(), pixel(), calc(13, 1, 5), calc(5, 5, 3)},
        {disabled(), calc(8, 3, 6), pixel(), c(1, 0, 0.2474509f), pixel(), calc(2, 3, 6)},
        {disabled(), disabled(), disabled(), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 67: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), c(0, 0.8101931f, 0.949f), calc(10, 2, 2), disabled(), disabled(), pixel(), disabled()},
        {calc(12, 5, 1), pixel(), pixel(), pixel(), pixel(), c(0.169f, 1, 0), pixel()},
        {calc(1, 2, 2), pixel(), c(0.6030791f, 0, 0.6692298f), pixel(), calc(14, 2, 2), calc(0, 5, 4), pixel()},
        {calc(5, 0, 5), calc(2, 1, 0), pixel(), pixel(), pixel(), pixel(), calc(4, 1, 3)},
        {pixel(), disabled(), disabled(), c(0.6079038f, 0, 1), pixel(), c(0.47867f, 0.8817421f, 0.976f), pixel()},
        {c(0, 0.833f, 0.316f), disabled(), calc(9, 4, 5), pixel(), calc(8, 6, 5), pixel(), calc(6, 6, 3)},
        {disabled(), disabled(), disabled(), calc(13, 3, 4), disabled(), calc(16, 5, 4), disabled()},
    }, grey, -1);

    // Level 68: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled(), pixel(), calc(9, 5, 2), disabled()},
        {disabled(), disabled(), pixel(), calc(3, 3, 5), calc(7, 6, 1), pixel(), c(1, 0.424f, 0.9081369f)},
        {calc(1, 2, 2), pixel(), calc(0, 4, 2), pixel(), c(0.6755711f, 0, 0), c(0.159219f, 0, 0.6898952f), pixel()},
        {pixel(), pixel(), calc(2, 4, 3), pixel(), c(0.855377f, 0.5944645f, 0), pixel(), calc(10, 4, 3)},
        {calc(4, 0, 2), pixel(), calc(6, 0, 4), pixel(), calc(12, 2, 4), calc(11, 5, 2), pixel()},
        {disabled(), calc(8, 3, 5), pixel(), c(0, 0, 0), pixel(), calc(5, 3, 5), pixel()},
        {disabled(), disabled(), pixel(), disabled(), pixel(), disabled(), pixel()},
    }, grey, -1);

    // Level 69: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(0, 6, 0), pixel(), pixel(), pixel(), c(0.5891232f, 0, 0.4212216f)},
        {calc(10, 0, 4), c(0.5436396f, 0, 0.732f), pixel(), pixel(), pixel(), calc(4, 1, 1), pixel()},
        {pixel(), disabled(), calc(1, 2, 0), c(0.107236f, 0.1681445f, 0), pixel(), calc(6, 3, 2), pixel()},
        {pixel(), c(0.108f, 0, 0.9635954f), pixel(), pixel(), pixel(), calc(7, 1, 3), pixel()},
        {calc(8, 2, 4), pixel(), calc(5, 2, 2), calc(2, 3, 2), disabled(), c(0.406f, 0.5445515f, 0), calc(3, 6, 0)},
        {calc(11, 3, 5), pixel(), pixel(), c(0, 1, 0.2833175f), disabled(), pixel(), disabled()},
        {disabled(), calc(9, 1, 3), disabled(), disabled(), disabled(), calc(12, 5, 4), disabled()},
    }, grey, -1);

    // Level 70: 7 x 7
    levels.emplace_back(PixelGrid{
        {calc(7, 0, 3), pixel(), calc(11, 0, 0), disabled(), disabled(), calc(9, 5, 3), disabled()},
        {pixel(), pixel(), disabled(), disabled(), calc(5, 6, 1), pixel(), c(0.317f, 0, 0.5978773f)},
        {pixel(), disabled(), disabled(), calc(2, 3, 5), calc(0, 4, 6), pixel(), disabled()},
        {calc(3, 2, 3), pixel(), calc(1, 5, 3), pixel(), pixel(), c(1, 0, 1), c(0, 0.3756116f, 0)},
        {disabled(), calc(8, 5, 4), pixel(), pixel(), pixel(), c(0.4380271f, 0, 0.89f), pixel()},
        {pixel(), calc(12, 3, 5), pixel(), c(0, 0.356864f, 0.671f), pixel(), calc(4, 3, 5), calc(10, 6, 3)},
        {disabled(), pixel(), calc(6, 4, 6), pixel(), c(1, 0, 0.2682267f), disabled(), disabled()},
    }, grey, -1);

    // Level 71: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), calc(2, 1, 3), pixel(), calc(4, 1, 0), calc(12, 4, 2), disabled(), disabled()},
        {disabled(), pixel(), calc(9, 5, 1), pixel(), pixel(), c(0.2041487f, 0, 0.9850086f), disabled()},
        {calc(11, 3, 2), pixel(), pixel(), calc(5, 3, 0), c(0.769f, 0, 0.1406296f), pixel(), disabled()},
        {pixel(), calc(0, 3, 3), pixel(), c(0.7945941f, 0, 0.481f), pixel(), pixel(), calc(6, 3, 3)},
        {disabled(), c(0.6493223f, 0, 0.9545315f), pixel(), calc(10, 1, 4), calc(7, 4, 2), calc(3, 5, 1), c(0.149f, 0, 0.343f)},
        {disabled(), pixel(), disabled(), pixel(), pixel(), pixel(), pixel()},
        {pixel(), calc(1, 1, 4), disabled(), disabled(), pixel(), disabled(), calc(8, 6, 4)},
    }, grey, -1);

    // Level 72: 7 x 7
    levels.emplace_back(PixelGrid{
        {c(0.589f, 1, 0.9584925f), pixel(), pixel(), calc(7, 0, 0), disabled(), disabled(), disabled()},
        {calc(5, 0, 4), pixel(), calc(6, 4, 1), pixel(), calc(4, 4, 5), pixel(), disabled()},
        {pixel(), c(0.5402646f, 0, 1), pixel(), pixel(), pixel(), calc(8, 1, 2), disabled()},
        {pixel(), pixel(), pixel(), calc(0, 5, 3), pixel(), c(0, 0.5364889f, 0.8914937f), disabled()},
        {c(0.8396639f, 0, 0.6240859f), calc(3, 1, 2), calc(11, 2, 1), pixel(), pixel(), pixel(), calc(12, 2, 4)},
        {disabled(), disabled(), disabled(), calc(1, 3, 3), c(0, 0, 0), calc(9, 5, 3), pixel()},
        {calc(2, 3, 6), pixel(), pixel(), c(0, 0.9979185f, 0.954f), pixel(), calc(10, 3, 6), calc(13, 6, 4)},
    }, grey, -1);

    // Level 73: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(3, 4, 0), pixel(), c(0.3086166f, 0, 0.4449576f), c(0.8456418f, 0.3439601f, 0), disabled()},
        {calc(14, 0, 4), disabled(), disabled(), disabled(), disabled(), pixel(), calc(17, 6, 3)},
        {pixel(), disabled(), disabled(), disabled(), calc(5, 4, 4), pixel(), pixel()},
        {pixel(), disabled(), calc(13, 2, 6), pixel(), pixel(), pixel(), calc(15, 2, 3)},
        {c(1, 0, 0.4445004f), pixel(), pixel(), calc(6, 0, 4), c(0, 0.3399288f, 1), pixel(), calc(2, 4, 4)},
        {pixel(), calc(9, 3, 5), pixel(), c(0.6271262f, 0, 0.5093917f), pixel(), pixel(), calc(11, 3, 5)},
        {calc(1, 0, 4), disabled(), calc(10, 5, 6), pixel(), pixel(), calc(7, 5, 0), disabled()},
    }, grey, -1);

    // Level 74: 7 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), disabled(), calc(4, 2, 2), pixel(), pixel(), pixel(), pixel()},
        {c(0.6418726f, 0, 0.756f), c(1, 0, 0), pixel(), pixel(), calc(1, 1, 1), pixel(), disabled()},
        {pixel(), pixel(), c(0.291f, 0, 0.9055745f), calc(10, 5, 2), pixel(), c(0, 0.7447036f, 0.2622294f), disabled()},
        {calc(0, 0, 1), calc(8, 1, 1), calc(3, 4, 3), pixel(), calc(2, 4, 1), pixel(), disabled()},
        {disabled(), calc(6, 4, 4), pixel(), pixel(), c(0, 0.536f, 0.071f), pixel(), calc(13, 4, 4)},
        {calc(11, 2, 5), pixel(), calc(5, 2, 3), calc(9, 6, 5), pixel(), pixel(), c(0.965532f, 0, 0.9460336f)},
        {disabled(), disabled(), pixel(), disabled(), calc(7, 4, 4), calc(12, 5, 2), disabled()},
    }, grey, -1);

    // Level 75: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), calc(3, 1, 2), disabled(), calc(11, 3, 6), disabled(), disabled(), disabled()},
        {calc(5, 0, 3), pixel(), calc(0, 5, 1), pixel(), pixel(), c(0, 0, 0.5127193f), disabled()},
        {pixel(), c(0.307f, 0, 0.850155f), pixel(), pixel(), calc(1, 1, 2), pixel(), pixel()},
        {c(0.9609461f, 0, 0.5314661f), pixel(), pixel(), pixel(), calc(13, 0, 3), c(0.6973393f, 0.2226647f, 0), calc(12, 6, 5)},
        {pixel(), pixel(), calc(2, 2, 1), pixel(), calc(4, 2, 4), pixel(), pixel()},
        {calc(9, 0, 3), pixel(), disabled(), pixel(), pixel(), calc(6, 5, 3), c(0.5704803f, 0, 0.6672232f)},
        {disabled(), calc(10, 1, 2), disabled(), c(0, 0.6447787f, 0), calc(7, 4, 4), pixel(), calc(8, 4, 6)},
    }, grey, -1);

    // Level 76: 8 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled(), disabled(), calc(13, 5, 3), disabled()},
        {disabled(), disabled(), calc(14, 4, 1), pixel(), c(0, 0.2642613f, 0.507f), pixel(), calc(9, 4, 1)},
        {disabled(), calc(4, 1, 4), pixel(), pixel(), c(0.9850838f, 0, 0.6136284f), pixel(), c(0, 0, 0)},
        {calc(2, 0, 5), pixel(), calc(6, 2, 6), pixel(), pixel(), calc(10, 2, 3), pixel()},
        {pixel(), c(0.4133509f, 0.3366991f, 0.253f), pixel(), pixel(), pixel(), calc(0, 1, 4), pixel()},
        {c(0.4043526f, 0, 0.8168169f), pixel(), pixel(), calc(12, 0, 5), pixel(), pixel(), calc(7, 6, 2)},
        {disabled(), calc(8, 1, 4), calc(5, 4, 6), pixel(), calc(3, 4, 2), calc(1, 5, 4), disabled()},
        {disabled(), calc(11, 4, 7), pixel(), pixel(), c(0.8679237f, 0, 0), disabled(), disabled()},
    }, grey, -1);

    // Level 77: 7 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), calc(3, 1, 4), disabled(), calc(10, 3, 2), disabled(), disabled(), disabled(), disabled()},
        {disabled(), pixel(), calc(0, 2, 4), pixel(), calc(2, 2, 1), pixel(), calc(5, 4, 1), disabled()},
        {calc(6, 3, 2), pixel(), pixel(), c(0.4211126f, 0, 0.6889519f), calc(9, 4, 6), c(0, 0.726f, 0.9907043f), pixel(), calc(11, 5, 2)},
        {calc(8, 6, 3), pixel(), pixel(), pixel(), pixel(), pixel(), calc(7, 6, 1), disabled()},
        {calc(13, 0, 6), c(0, 0.223f, 0.8621909f), c(0, 1, 0.310575f), calc(1, 3, 2), pixel(), calc(4, 3, 4), disabled(), disabled()},
        {pixel(), disabled(), pixel(), pixel(), pixel(), pixel(), pixel(), disabled()},
        {c(0.1153326f, 0, 0.319f), disabled(), calc(14, 4, 6), pixel(), c(1, 0, 0.7266959f), pixel(), pixel(), calc(12, 4, 6)},
    }, grey, -1);

    // Level 78: 7 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), calc(0, 3, 2), pixel(), calc(1, 3, 0), c(0.898f, 0, 0.681f), disabled()},
        {disabled(), disabled(), calc(5, 4, 1), pixel(), c(0, 0.9995919f, 0.4940649f), pixel(), pixel(), calc(9, 4, 1)},
        {disabled(), calc(6, 3, 2), pixel(), c(0.965f, 0, 1), pixel(), pixel(), pixel(), calc(4, 3, 2)},
        {disabled(), calc(10, 5, 3), pixel(), pixel(), pixel(), calc(8, 5, 0), calc(2, 6, 0), calc(7, 7, 6)},
        {disabled(), pixel(), pixel(), calc(3, 3, 2), pixel(), pixel(), pixel(), pixel()},
        {disabled(), disabled(), pixel(), disabled(), disabled(), pixel(), pixel(), pixel()},
        {disabled(), disabled(), disabled(), disabled(), pixel(), pixel(), disabled(), c(0.695f, 0, 0)},
    }, grey, 11);

    // Level 79: 7 x 9
    levels.emplace_back(PixelGrid{
        {disabled(), calc(6, 1, 2), disabled(), disabled(), disabled(), calc(14, 5, 2), disabled(), disabled(), disabled()},
        {c(0, 0.2482401f, 0.8517931f), pixel(), pixel(), calc(8, 0, 1), disabled(), pixel(), c(0, 0.5250916f, 0.9318299f), disabled(), disabled()},
        {pixel(), c(0.3401676f, 0, 0.121f), c(0.5470828f, 0, 0.758f), pixel(), calc(4, 2, 2), c(0, 0.8157245f, 0.408f), pixel(), calc(13, 5, 2), disabled()},
        {pixel(), calc(20, 4, 3), pixel(), pixel(), calc(17, 7, 3), pixel(), pixel(), calc(2, 7, 5), disabled()},
        {calc(12, 0, 1), calc(5, 3, 4), pixel(), c(0.9534717f, 0, 0.401f), pixel(), pixel(), calc(18, 6, 1), pixel(), calc(9, 8, 6)},
        {disabled(), disabled(), calc(0, 2, 2), pixel(), pixel(), pixel(), pixel(), calc(1, 2, 5), pixel()},
        {disabled(), disabled(), disabled(), pixel(), disabled(), calc(10, 5, 2), pixel(), calc(16, 5, 6), c(0.5619866f, 0, 0.3648718f)},
    }, grey, -1);

    // Level 80: 8 x 8
    levels.emplace_back(PixelGrid{
        {calc(7, 3, 0), pixel(), pixel(), c(0.1943437f, 0, 0.6618293f), disabled(), c(0.9062937f, 0, 0.5823657f), pixel(), calc(12, 5, 0)},
        {disabled(), calc(4, 1, 3), pixel(), calc(6, 1, 1), pixel(), pixel(), calc(8, 3, 1), calc(9, 7, 3)},
        {calc(14, 0, 4), pixel(), c(0.387f, 0, 0), pixel(), calc(16, 2, 2), pixel(), pixel(), pixel()},
        {pixel(), calc(2, 4, 3), pixel(), pixel(), calc(1, 7, 3), pixel(), pixel(), c(0, 0, 0)},
        {c(0, 0.3371572f, 0.195f), disabled(), calc(15, 2, 2), disabled(), c(0.2193655f, 0.9524706f, 0), pixel(), pixel(), calc(11, 4, 4)},
        {pixel(), disabled(), disabled(), disabled(), disabled(), pixel(), pixel(), disabled()},
        {calc(5, 0, 4), disabled(), disabled(), disabled(), calc(13, 6, 6), pixel(), calc(10, 6, 1), disabled()},
        {disabled(), disabled(), disabled(), disabled(), disabled(), calc(3, 5, 0), disabled(), disabled()},
    }, grey, -1);

    // Level 81: 7 x 9
    levels.emplace_back(PixelGrid{
        {calc(12, 2, 0), pixel(), calc(9, 2, 3), disabled(), c(0.337f, 0, 0.271042f), pixel(), pixel(), calc(5, 4, 0), disabled()},
        {pixel(), c(0.25f, 0, 1), pixel(), pixel(), pixel(), calc(7, 1, 1), calc(10, 6, 5), disabled(), disabled()},
        {calc(13, 0, 0), disabled(), pixel(), calc(0, 3, 4), pixel(), calc(1, 3, 2), pixel(), c(0.167f, 0, 0.532f), pixel()},
        {disabled(), c(0, 0.3961751f, 0.153f), calc(3, 4, 3), pixel(), calc(2, 4, 0), pixel(), pixel(), pixel(), disabled()},
        {disabled(), pixel(), disabled(), c(0.9872025f, 0, 1), pixel(), pixel(), pixel(), pixel(), calc(15, 3, 4)},
        {disabled(), calc(6, 1, 3), disabled(), pixel(), calc(14, 6, 5), pixel(), c(0.6994501f, 0, 0.3511801f), pixel(), calc(4, 6, 5)},
        {disabled(), disabled(), disabled(), calc(8, 3, 4), disabled(), disabled(), disabled(), calc(11, 7, 2), disabled()},
    }, grey, -1);

    // Level 82: 8 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), calc(15, 4, 0), pixel(), pixel(), c(1, 0, 0.8689129f), disabled(), calc(7, 6, 2), disabled()},
        {disabled(), disabled(), calc(16, 4, 1), pixel(), c(0.1399783f, 0, 0.9982827f), pixel(), pixel(), calc(11, 4, 1)},
        {disabled(), disabled(), disabled(), disabled(), calc(1, 6, 2), pixel(), c(0, 0.8773672f, 0), disabled()},
        {disabled(), c(0.4052301f, 0, 0.6107509f), pixel(), disabled(), disabled(), pixel(), pixel(), disabled()},
        {calc(13, 2, 4), pixel(), calc(10, 4, 4), pixel(), calc(9, 4, 7), calc(14, 5, 6), calc(0, 6, 2), disabled()},
        {disabled(), pixel(), pixel(), calc(4, 7, 5), pixel(), pixel(), pixel(), c(0.4603614f, 0, 0.2436681f)},
        {calc(12, 5, 6), pixel(), pixel(), pixel(), pixel(), c(0.17477f, 0, 0.3363816f), pixel(), pixel()},
        {disabled(), calc(5, 1, 3), disabled(), calc(6, 3, 5), calc(3, 6, 7), pixel(), calc(2, 6, 4), calc(8, 7, 5)},
    }, grey, -1);

    // Level 83: 8 x 8
    levels.emplace_back(PixelGrid{
        {calc(16, 2, 0), pixel(), c(0, 0, 0), calc(13, 3, 3), disabled(), calc(8, 5, 2), disabled(), disabled()},
        {disabled(), disabled(), calc(3, 2, 4), pixel(), pixel(), pixel(), calc(5, 2, 1), c(0.627f, 0, 1)},
        {disabled(), calc(14, 5, 2), pixel(), pixel(), pixel(), c(0, 0.4086539f, 0.8487558f), pixel(), pixel()},
        {disabled(), calc(15, 3, 3), pixel(), c(0.8118813f, 0, 0.6429496f), pixel(), disabled(), pixel(), pixel()},
        {calc(0, 0, 6), pixel(), calc(1, 0, 4), pixel(), pixel(), calc(2, 2, 4), calc(6, 6, 1), calc(10, 7, 1)},
        {pixel(), pixel(), c(0.33f, 0, 0.583f), calc(7, 3, 3), pixel(), disabled(), pixel(), disabled()},
        {c(0.7076966f, 0, 0.2495645f), pixel(), pixel(), pixel(), calc(12, 0, 6), c(0.3357393f, 0, 0.246f), pixel(), calc(4, 5, 6)},
        {disabled(), disabled(), calc(11, 2, 5), disabled(), disabled(), disabled(), calc(9, 6, 4), disabled()},
    }, grey, -1);

    // Level 84: 9 x 9
    levels.emplace_back(PixelGrid{
        {calc(15, 3, 0), pixel(), pixel(), c(1, 0, 0.16f), pixel(), c(1, 0, 0.16f), pixel(), pixel(), calc(2, 5, 0)},
        {disabled(), disabled(), disabled(), pixel(), pixel(), pixel(), pixel(), pixel(), pixel()},
        {disabled(), calc(18, 4, 2), pixel(), pixel(), c(0.116f, 0, 0.5400297f), pixel(), disabled(), disabled(), calc(3, 8, 0)},
        {disabled(), disabled(), calc(4, 5, 3), pixel(), pixel(), calc(0, 5, 0), calc(6, 6, 5), disabled(), disabled()},
        {disabled(), disabled(), disabled(), calc(5, 3, 0), pixel(), pixel(), pixel(), calc(9, 3, 4), calc(8, 8, 7)},
        {calc(20, 0, 7), calc(7, 3, 5), pixel(), c(0, 0.725992f, 0.3126286f), calc(16, 4, 2), calc(1, 5, 3), c(0, 0.476f, 1), pixel(), pixel()},
        {pixel(), calc(14, 5, 6), pixel(), pixel(), pixel(), calc(11, 7, 6), pixel(), calc(10, 7, 4), pixel()},
        {c(0.231f, 0, 0.9811144f), pixel(), calc(19, 0, 7), calc(12, 3, 5), disabled(), disabled(), calc(13, 6, 5), disabled(), c(0, 0.081f, 0.113f)},
        {disabled(), calc(17, 1, 6), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), disabled()},
    }, grey, 22);

    // Level 85: 8 x 9
    levels.emplace_back(PixelGrid{
        {c(0.616f, 0, 0.8001376f), disabled(), calc(10, 2, 2), disabled(), calc(1, 4, 2), disabled(), disabled(), disabled(), disabled()},
        {pixel(), calc(5, 3, 1), pixel(), calc(4, 6, 1), pixel(), pixel(), calc(2, 6, 3), pixel(), disabled()},
        {calc(12, 0, 0), c(0, 1, 0.1620079f), c(0.7469538f, 0, 0.3916974f), pixel(), c(1, 0, 0.7988303f), pixel(), pixel(), disabled(), disabled()},
        {disabled(), pixel(), pixel(), pixel(), pixel(), calc(21, 5, 6), calc(0, 6, 5), disabled(), disabled()},
        {disabled(), calc(6, 1, 2), calc(13, 2, 2), calc(9, 3, 1), pixel(), pixel(), pixel(), calc(17, 3, 4), disabled()},
        {disabled(), pixel(), pixel(), calc(8, 6, 5), pixel(), pixel(), c(0, 0.2110165f, 0.892f), pixel(), calc(14, 6, 5)},
        {disabled(), disabled(), disabled(), pixel(), calc(20, 4, 2), c(0.845178f, 0, 0), pixel(), pixel(), calc(16, 5, 6)},
        {disabled(), disabled(), disabled(), disabled(), c(0.1714111f, 0, 0.561f), pixel(), calc(22, 4, 7), calc(18, 7, 4), disabled()},
    }, grey, -1);

    // Level 86: 8 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), calc(9, 3, 4), calc(13, 6, 0), pixel(), calc(10, 6, 4), disabled()},
        {pixel(), disabled(), calc(12, 7, 1), pixel(), pixel(), pixel(), pixel(), c(0.9826253f, 0, 0)},
        {calc(8, 0, 5), disabled(), disabled(), pixel(), calc(16, 4, 0), pixel(), pixel(), calc(17, 4, 2)},
        {pixel(), disabled(), pixel(), pixel(), pixel(), calc(5, 7, 3), pixel(), c(0.8304277f, 0, 1)},
        {pixel(), calc(15, 3, 4), pixel(), c(0.3847036f, 0, 0.2399628f), calc(3, 4, 6), pixel(), calc(7, 4, 4), pixel()},
        {c(1, 0, 0.5663179f), disabled(), calc(0, 5, 5), pixel(), pixel(), c(0.2750438f, 0, 1), c(0.6001086f, 0, 0.876f), calc(2, 7, 3)},
        {disabled(), calc(14, 4, 6), pixel(), pixel(), c(0, 0, 0), pixel(), pixel(), calc(11, 4, 6)},
        {disabled(), disabled(), disabled(), calc(4, 3, 4), pixel(), calc(6, 3, 7), calc(1, 6, 5), disabled()},
    }, grey, -1);

    // Level 87: 8 x 9
    levels.emplace_back(PixelGrid{
        {calc(16, 2, 0), pixel(), c(0.894f, 0, 0.878709f), disabled(), calc(12, 4, 3), disabled(), calc(15, 6, 2), disabled(), disabled()},
        {calc(6, 0, 3), pixel(), pixel(), calc(8, 0, 1), pixel(), c(0, 0.3675721f, 0.7164741f), pixel(), disabled(), disabled()},
        {pixel(), c(0, 1, 0.859f), pixel(), pixel(), pixel(), pixel(), calc(14, 1, 2), calc(11, 7, 5), disabled()},
        {calc(5, 0, 6), pixel(), calc(3, 4, 3), pixel(), c(0, 0.7791123f, 0.7114887f), pixel(), calc(4, 4, 3), pixel(), disabled()},
        {pixel(), calc(9, 1, 2), calc(1, 2, 6), pixel(), calc(7, 2, 4), pixel(), pixel(), pixel(), disabled()},
        {pixel(), calc(13, 3, 5), pixel(), calc(10, 3, 1), calc(18, 7, 5), pixel(), pixel(), c(0.7128411f, 0, 1), disabled()},
        {calc(2, 2, 6), pixel(), c(0.438f, 0, 0.303f), disabled(), c(0, 0, 0.461f), pixel(), pixel(), calc(17, 4, 6), disabled()},
        {disabled(), disabled(), disabled(), disabled(), disabled(), calc(19, 5, 1), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 88: 8 x 8
    levels.emplace_back(PixelGrid{
        {calc(13, 2, 0), pixel(), c(0.7496895f, 0, 0.972f), calc(11, 3, 4), disabled(), disabled(), disabled(), disabled()},
        {disabled(), calc(5, 4, 1), pixel(), pixel(), calc(4, 4, 7), c(0, 1, 0.9506251f), pixel(), calc(3, 5, 1)},
        {calc(17, 2, 2), pixel(), c(0.3646154f, 0.9707811f, 0), pixel(), pixel(), calc(18, 2, 2), disabled(), disabled()},
        {calc(9, 2, 3), pixel(), calc(7, 5, 3), pixel(), pixel(), c(0.444f, 0, 0.6169261f), pixel(), calc(16, 5, 3)},
        {calc(10, 3, 4), pixel(), pixel(), c(0.8723711f, 0.7950579f, 0), pixel(), pixel(), calc(0, 3, 4), disabled()},
        {pixel(), calc(6, 1, 1), pixel(), pixel(), pixel(), calc(8, 1, 5), pixel(), calc(14, 5, 5)},
        {calc(12, 0, 4), disabled(), disabled(), pixel(), pixel(), pixel(), pixel(), pixel()},
        {disabled(), disabled(), disabled(), calc(2, 3, 4), c(0, 0, 0), pixel(), calc(1, 4, 7), calc(15, 7, 5)},
    }, grey, -1);

    // Level 89: 9 x 9
    levels.emplace_back(PixelGrid{
        {calc(20, 0, 2), c(0.6149907f, 0, 0.979f), disabled(), disabled(), disabled(), disabled(), disabled(), calc(14, 7, 2), disabled()},
        {pixel(), pixel(), disabled(), disabled(), disabled(), pixel(), calc(5, 8, 1), pixel(), c(0.221f, 0, 0.1651706f)},
        {c(0.5004708f, 0, 0.518149f), pixel(), pixel(), calc(15, 0, 2), disabled(), disabled(), pixel(), c(1, 0, 0.9943813f), pixel()},
        {disabled(), calc(4, 1, 0), calc(6, 2, 5), pixel(), calc(3, 4, 5), calc(1, 8, 3), pixel(), pixel(), calc(0, 8, 1)},
        {disabled(), calc(13, 5, 4), pixel(), pixel(), pixel(), c(1, 0, 0.3410628f), pixel(), pixel(), pixel()},
        {disabled(), pixel(), c(0.289f, 0, 0.398f), calc(9, 3, 7), c(0.769679f, 0, 0.4325044f), pixel(), pixel(), calc(10, 7, 2), pixel()},
        {disabled(), calc(16, 4, 6), pixel(), pixel(), calc(8, 6, 6), pixel(), calc(7, 6, 1), disabled(), calc(2, 8, 3)},
        {disabled(), pixel(), calc(11, 2, 5), c(0.7958941f, 0, 0.099f), pixel(), pixel(), pixel(), disabled(), disabled()},
        {disabled(), calc(18, 1, 6), pixel(), calc(19, 1, 8), disabled(), calc(17, 5, 4), calc(12, 6, 6), disabled(), disabled()},
    }, grey, -1);

    // Level 90: 9 x 9
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), disabled()},
        {disabled(), disabled(), disabled(), calc(14, 3, 5), disabled(), c(0, 0, 0.7128082f), pixel(), pixel(), calc(9, 5, 1)},
        {disabled(), disabled(), calc(10, 4, 2), pixel(), c(0, 0.273115f, 0.455f), pixel(), pixel(), pixel(), calc(15, 4, 2)},
        {calc(3, 0, 5), pixel(), pixel(), pixel(), pixel(), pixel(), calc(4, 0, 3), disabled(), disabled()},
        {pixel(), calc(16, 1, 7), pixel(), pixel(), calc(19, 4, 2), calc(8, 5, 1), disabled(), disabled(), disabled()},
        {c(0.1015087f, 0, 1), pixel(), calc(5, 0, 5), c(0.784f, 0, 0.5465609f), pixel(), calc(7, 5, 8), disabled(), disabled(), calc(0, 8, 8)},
        {calc(12, 0, 8), pixel(), pixel(), pixel(), calc(13, 0, 6), pixel(), calc(17, 4, 6), disabled(), pixel()},
        {pixel(), c(0.7857168f, 0, 0.2223211f), disabled(), calc(18, 3, 5), calc(11, 6, 7), pixel(), c(0.94f, 0, 0.9165877f), disabled(), pixel()},
        {calc(6, 3, 8), pixel(), pixel(), calc(2, 5, 8), pixel(), calc(1, 8, 8), pixel(), pixel(), c(0, 0.4955379f, 0.8331219f)},
    }, grey, -1);

    // The caller receives its own list, built afresh on each call, so changes made to one result
    // don't show up in the next. Level 90 is the entry at index 89.
    return levels;
}
// clang-format on
