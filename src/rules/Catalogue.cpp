// The built-in levels: one row-major matrix of cell builders per level, with its background
// colour and its explicit stripe count (-1: the number of solution stripes). Levels 1 to 5
// and 9 are the given ones; the others come from tools/levelgen (seed 20240611).
#include "rules/Levels.h"

namespace {

// A dot whose paint is written out in the matrix. The order is red, yellow, blue, not red, green,
// blue: c(0, 1, 0) in level 1 is full yellow. The values in the matrices run from 0 to 1. A stripe
// drawn out of such a dot sets out with this paint, as Board::preview() takes the dot's RYB value
// for its first `carried`, so changing one number here changes the colours of the stripes that
// start from it and of what they are mixed into.
Pixel c(float R, float Y, float B) { return Levels::c(R, Y, B); }
// A plain cell for stripes to pass over. At least one has to lie between two dots that a stripe
// should join, because Board::isValidDirection() refuses dots that touch; level 1 has two between
// its dots. A plain cell need not be of use in a solution: the corner (0, 0) of level 14 has a dot
// beside it and a dot below it and nothing on the other sides, so no stripe can pass over it.
Pixel pixel() { return Levels::pixel(); }
// A hole, which also serves to fill the matrix out to a rectangle. Level 1 is a single line of
// four cells, yet it is written as 3 x 4 with its first and last rows made wholly of holes. The
// filling can't be left out: Board finds a cell at y * cols + x, which presumes rows of equal
// length. A hole stops a stripe as the edge does, so turning a pixel() between two dots into a
// hole cuts the line between them.
Pixel disabled() { return Levels::disabled(); }
// A dot whose paint is not written out; it names the dot at the other end of its solution stripe
// instead. The target is column first, then row, counted from 0, although the matrix is written
// row by row. In level 4 calc(1, 0, 2) stands at column 4, row 2 and aims at column 0, row 2;
// swapped, it would name (2, 0), which is another dot of that level. A target may itself be a
// calc(): in level 3 calc(1, 3, 0) aims at the corner holding calc(0, 0, 0). The order numbers may
// have gaps: level 9 uses 0, 1, 2 and 4.
Pixel calc(int orderID, int targetX, int targetY) { return Levels::calc(orderID, targetX, targetY); }

// The background handed to every level below, so a change here recolours the whole set. The three
// channels are equal, which makes it neutral, and 0.1176471 x 255 is 30, a dark shade. It is an
// Rgba, red, green, blue and alpha, and so is not to be mixed up with the red, yellow, blue
// numbers given to c().
constexpr Rgba grey{0.1176471f, 0.1176471f, 0.1176471f, 1};

}  // namespace

// clang-format off
std::vector<Level> buildCatalogue() {
    // The position in this list is what numbers a level: level 1 is at index 0 and level 90 at
    // index 89, and the number is written only in the comments. A level put in the middle shifts
    // those after it. The last argument matters when it differs from the number of calc() dots:
    // level 3 has three of them but asks for 4 stripes, the fourth running along the bottom row
    // between two corners. A -1 must become a real count before a Board uses it, since
    // countStripes() >= -1 holds on an empty board.
    std::vector<Level> levels;
    // Matches the number of levels appended below, so the list gets its memory once and no grid
    // has to be moved while it grows. It sets only the room, not the length: with a level more or
    // less the result is still right, and a number that is too small costs no more than another
    // allocation. Keep it in step when levels are added.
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
        {pixel(), c(0.4013175f, 1, 0), disabled(), pixel()},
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
        {disabled(), c(0.11f, 0, 0.163f), pixel(), calc(3, 1, 3)},
    }, grey, -1);

    // Level 11: 6 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), calc(4, 1, 2), c(0, 0.4515605f, 0.4615462f), pixel(), calc(2, 2, 0)},
        {calc(5, 4, 1), pixel(), pixel(), pixel(), c(0.1784465f, 0, 0)},
        {pixel(), calc(0, 1, 4), disabled(), pixel(), calc(3, 4, 4)},
        {calc(7, 3, 3), pixel(), pixel(), c(1, 0, 1), pixel()},
        {pixel(), c(0.1495223f, 0, 0.4134754f), c(0, 1, 0.9269946f), pixel(), calc(1, 2, 4)},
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
        {calc(3, 2, 4), pixel(), c(0, 0.7157003f, 0.3298748f), c(1, 0.80474f, 0)},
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
        {disabled(), c(0, 0.913f, 0), disabled(), pixel(), disabled(), pixel()},
        {calc(3, 2, 1), pixel(), c(0, 0, 0), pixel(), pixel(), calc(0, 2, 1)},
        {disabled(), calc(2, 1, 0), c(0.246944f, 0, 0.7977858f), pixel(), calc(4, 2, 2), disabled()},
        {disabled(), disabled(), pixel(), calc(1, 5, 3), pixel(), c(0.701514f, 0, 1)},
    }, grey, -1);

    // Level 17: 6 x 4
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(1, 2, 3), disabled()},
        {pixel(), calc(5, 1, 3), pixel(), pixel()},
        {c(0, 0.3358513f, 0.8586641f), pixel(), pixel(), calc(6, 0, 2)},
        {pixel(), c(0.8773695f, 0, 1), c(0.7384248f, 0, 0.4022795f), disabled()},
        {calc(2, 0, 2), pixel(), calc(3, 0, 4), disabled()},
        {calc(4, 2, 5), pixel(), c(0, 1, 0), pixel()},
    }, grey, -1);

    // Level 18: 4 x 6
    levels.emplace_back(PixelGrid{
        {pixel(), calc(3, 1, 2), disabled(), c(0, 1, 0.5140616f), disabled(), calc(4, 5, 2)},
        {disabled(), pixel(), c(0.3612761f, 0, 0.4255843f), pixel(), calc(1, 2, 1), pixel()},
        {pixel(), c(1, 0, 0), pixel(), calc(0, 3, 0), pixel(), c(1, 0, 0.794381f)},
        {pixel(), pixel(), calc(5, 2, 1), calc(2, 5, 3), pixel(), c(0, 0, 0.1122202f)},
    }, grey, -1);

    // Level 19: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), calc(5, 1, 2), disabled(), calc(2, 3, 4), disabled()},
        {disabled(), pixel(), pixel(), pixel(), disabled()},
        {pixel(), c(0, 0.8455517f, 0.4716323f), c(0, 0, 1), pixel(), calc(1, 2, 2)},
        {disabled(), disabled(), pixel(), pixel(), pixel()},
        {disabled(), disabled(), calc(0, 2, 2), c(0.4880322f, 0, 0.387456f), calc(4, 4, 2)},
    }, grey, -1);

    // Level 20: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), disabled(), c(0.2110427f, 0, 1), pixel(), calc(0, 2, 0)},
        {disabled(), c(0, 0.194774f, 0.3084033f), pixel(), calc(1, 1, 1), disabled()},
        {calc(3, 3, 2), pixel(), pixel(), c(0.7098416f, 0, 0.7624025f), disabled()},
        {pixel(), c(0, 0, 0), pixel(), calc(2, 1, 3), disabled()},
        {disabled(), disabled(), calc(4, 2, 0), disabled(), pixel()},
    }, grey, -1);

    // Level 21: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(1, 2, 2), pixel(), disabled()},
        {disabled(), c(1, 0.4959639f, 0), pixel(), calc(5, 1, 1), calc(3, 4, 3)},
        {c(0.3677095f, 0, 0.569f), pixel(), calc(0, 0, 2), pixel(), pixel()},
        {c(1, 0, 0), pixel(), calc(2, 0, 3), disabled(), c(1, 0, 0.5915792f)},
        {disabled(), calc(4, 1, 1), pixel(), pixel(), pixel()},
    }, grey, -1);

    // Level 22: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), c(0, 0.325f, 0.7158125f), c(0, 1, 0), pixel(), calc(5, 2, 0)},
        {calc(1, 0, 4), pixel(), calc(3, 0, 1), c(0.106f, 0, 0.891f), disabled()},
        {pixel(), pixel(), pixel(), pixel(), disabled()},
        {pixel(), calc(0, 1, 0), pixel(), calc(2, 3, 1), disabled()},
        {c(0.9624468f, 0, 0.899f), pixel(), calc(4, 0, 4), disabled(), pixel()},
    }, grey, -1);

    // Level 23: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(1, 0, 3), disabled(), calc(3, 4, 0), pixel(), c(0.8030414f, 0, 0.844f)},
        {pixel(), disabled(), pixel(), pixel(), disabled()},
        {pixel(), disabled(), calc(2, 2, 4), disabled(), disabled()},
        {calc(0, 3, 3), pixel(), pixel(), c(0.8542843f, 0.986f, 0.8047725f), disabled()},
        {calc(5, 2, 4), pixel(), c(1, 0, 1), pixel(), calc(4, 2, 4)},
    }, grey, -1);

    // Level 24: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(3, 0, 2), c(0.6945554f, 0, 0.964f), calc(2, 4, 0), pixel(), c(0, 1, 0.7539523f)},
        {pixel(), pixel(), pixel(), c(0.2425333f, 0, 0.403f), pixel()},
        {c(0.2409164f, 0, 0.766012f), calc(1, 1, 0), disabled(), pixel(), calc(6, 4, 0)},
        {calc(4, 4, 3), pixel(), pixel(), pixel(), c(0, 0, 0)},
        {disabled(), pixel(), disabled(), calc(5, 3, 1), disabled()},
    }, grey, -1);

    // Level 25: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(2, 2, 3), pixel(), calc(6, 2, 0)},
        {disabled(), calc(1, 4, 1), pixel(), pixel(), c(1, 0, 0.240444f)},
        {disabled(), calc(5, 1, 4), pixel(), pixel(), c(0, 0, 1)},
        {disabled(), pixel(), c(0, 0.3690466f, 0.3523816f), pixel(), pixel()},
        {disabled(), c(0.104634f, 0, 0.743f), pixel(), calc(0, 1, 4), calc(4, 4, 2)},
    }, grey, -1);

    // Level 26: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.486f, 0, 0.524f), pixel(), pixel(), calc(4, 0, 0), pixel()},
        {pixel(), calc(6, 1, 3), pixel(), calc(5, 3, 3), disabled()},
        {calc(3, 0, 4), pixel(), c(0.344f, 0.7888796f, 0), pixel(), calc(2, 2, 2)},
        {pixel(), c(1, 0, 0), pixel(), calc(1, 1, 3), pixel()},
        {c(1, 0.3144103f, 0), disabled(), calc(0, 2, 2), pixel(), disabled()},
    }, grey, -1);

    // Level 27: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.909f, 0, 0), calc(1, 4, 0), pixel(), pixel(), c(0, 1, 0)},
        {pixel(), pixel(), pixel(), disabled(), disabled()},
        {calc(5, 0, 0), pixel(), c(0, 0.3132578f, 0.654809f), pixel(), calc(3, 2, 2)},
        {calc(0, 2, 3), pixel(), c(0.4470531f, 0, 0.1986067f), pixel(), calc(2, 2, 3)},
        {disabled(), calc(4, 1, 0), disabled(), pixel(), disabled()},
    }, grey, -1);

    // Level 28: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(6, 0, 2), pixel(), pixel(), pixel(), disabled()},
        {pixel(), calc(4, 1, 4), c(0.4860173f, 0, 0.855f), pixel(), calc(5, 2, 1)},
        {c(0.661f, 0, 0.6240983f), pixel(), calc(0, 0, 2), pixel(), disabled()},
        {c(0, 0, 0), pixel(), calc(2, 0, 3), pixel(), calc(3, 2, 3)},
        {disabled(), c(0.977f, 0, 0.3568009f), pixel(), pixel(), calc(1, 1, 4)},
    }, grey, -1);

    // Level 29: 5 x 5
    levels.emplace_back(PixelGrid{
        {pixel(), c(0, 0.4251231f, 0.1362638f), c(0, 1, 1), disabled(), calc(5, 4, 2)},
        {calc(0, 3, 1), pixel(), pixel(), c(0, 0.1973386f, 0.3319498f), pixel()},
        {pixel(), calc(1, 1, 0), pixel(), pixel(), c(0, 0.7219543f, 0)},
        {calc(4, 2, 3), pixel(), calc(2, 2, 0), calc(6, 3, 1), pixel()},
        {disabled(), pixel(), calc(3, 4, 4), pixel(), c(0.1022419f, 0, 0.2818631f)},
    }, grey, -1);

    // Level 30: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(2, 4, 0), pixel(), pixel(), pixel(), c(0.8694518f, 0, 0.188f), calc(52, 5, 2)},
        {disabled(), c(0.1667334f, 0, 1), pixel(), calc(50, 1, 1), calc(32, 4, 3), pixel()},
        {calc(10, 0, 5), disabled(), c(0.1984564f, 0.8265271f, 0), calc(30, 3, 5), pixel(), c(0, 0.8455871f, 1)},
        {pixel(), c(0.907f, 0, 0.8519889f), pixel(), pixel(), calc(9, 1, 3), pixel()},
        {pixel(), pixel(), calc(40, 2, 2), pixel(), calc(42, 2, 4), pixel()},
        {c(0.9523592f, 0, 0.507f), calc(0, 1, 3), pixel(), calc(12, 1, 5), disabled(), calc(3, 5, 2)},
    }, grey, -1);

    // Level 31: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), calc(7, 1, 2), pixel(), calc(1, 3, 2), disabled()},
        {calc(9, 2, 1), pixel(), calc(2, 4, 1), pixel(), c(0.7054312f, 0, 0.1542665f)},
        {pixel(), c(0.1434572f, 0, 0.2550622f), calc(5, 2, 4), c(1, 0, 0), pixel()},
        {pixel(), pixel(), pixel(), pixel(), disabled()},
        {pixel(), calc(3, 1, 2), c(0, 0, 0.79f), pixel(), calc(6, 2, 4)},
    }, grey, -1);

    // Level 32: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), c(0.214f, 0, 0.5588376f), pixel(), calc(1, 2, 0)},
        {calc(0, 0, 4), pixel(), pixel(), calc(3, 0, 1), disabled()},
        {pixel(), calc(4, 3, 2), pixel(), c(0.4373719f, 0, 0), disabled()},
        {pixel(), c(0, 0, 0), pixel(), pixel(), calc(5, 1, 3)},
        {c(0, 0.7739135f, 0.8677628f), pixel(), disabled(), calc(2, 3, 2), pixel()},
    }, grey, -1);

    // Level 33: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(1, 3, 0), pixel(), pixel(), c(1, 0, 1), calc(6, 4, 2)},
        {pixel(), pixel(), calc(2, 2, 4), pixel(), pixel()},
        {disabled(), calc(5, 3, 2), pixel(), calc(0, 3, 0), c(0, 1, 0.985f)},
        {calc(4, 4, 3), pixel(), pixel(), pixel(), c(0.055f, 0, 0.347f)},
        {disabled(), disabled(), c(0.9648009f, 0, 0.543f), pixel(), calc(3, 2, 4)},
    }, grey, -1);

    // Level 34: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.097f, 0, 0.4932257f), pixel(), pixel(), calc(6, 0, 0), pixel()},
        {c(0.3118442f, 0.756389f, 0), pixel(), calc(0, 0, 1), calc(1, 3, 3), disabled()},
        {disabled(), c(0, 0.735f, 1), pixel(), pixel(), calc(3, 1, 2)},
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
        {disabled(), c(0.2698327f, 0.3442081f, 0), pixel(), calc(3, 1, 1), pixel()},
        {calc(4, 2, 2), pixel(), c(0, 0, 0), pixel(), disabled()},
        {c(0.8085346f, 0, 0.4028547f), pixel(), pixel(), calc(5, 0, 3), pixel()},
        {disabled(), calc(0, 1, 1), calc(2, 2, 2), pixel(), calc(6, 2, 4)},
    }, grey, -1);

    // Level 37: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), c(0, 0.8557609f, 0.4764173f), pixel(), pixel(), calc(0, 1, 0)},
        {c(0, 0.1667455f, 0.6177394f), pixel(), calc(4, 0, 1), pixel(), pixel()},
        {calc(2, 2, 2), pixel(), c(0.3197004f, 0, 0.9308963f), c(0.1847465f, 0, 0.6716069f), calc(1, 4, 0)},
        {disabled(), calc(5, 1, 0), pixel(), pixel(), pixel()},
        {c(0.9716804f, 0, 0.7014302f), pixel(), calc(6, 0, 4), calc(8, 3, 2), pixel()},
    }, grey, -1);

    // Level 38: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(5, 2, 0), pixel(), calc(3, 2, 2), pixel(), disabled()},
        {pixel(), calc(4, 1, 4), pixel(), c(0.096f, 0, 0), disabled()},
        {calc(7, 2, 2), pixel(), c(1, 0, 0.293f), pixel(), calc(1, 2, 2)},
        {pixel(), pixel(), pixel(), calc(6, 3, 1), disabled()},
        {disabled(), c(0, 0, 1), c(0, 0.4452179f, 0.817f), pixel(), calc(2, 2, 4)},
    }, grey, -1);

    // Level 39: 5 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), calc(5, 3, 0), pixel(), c(1, 0, 0.2505448f), disabled()},
        {calc(0, 3, 1), pixel(), pixel(), c(0.7586082f, 0, 0.328f), pixel()},
        {pixel(), c(0, 1, 0.7f), pixel(), pixel(), calc(6, 1, 2)},
        {calc(1, 0, 1), pixel(), pixel(), pixel(), calc(4, 0, 3)},
        {disabled(), calc(3, 1, 2), disabled(), calc(2, 3, 1), pixel()},
    }, grey, -1);

    // Level 40: 5 x 5
    levels.emplace_back(PixelGrid{
        {calc(4, 2, 0), pixel(), c(0.9851371f, 0, 0.1733732f), calc(2, 3, 4), disabled()},
        {pixel(), calc(0, 4, 1), pixel(), pixel(), c(0.552f, 0.1920473f, 0.5907995f)},
        {calc(6, 0, 0), calc(5, 1, 4), pixel(), pixel(), pixel()},
        {disabled(), pixel(), pixel(), pixel(), pixel()},
        {disabled(), c(0.7301258f, 0, 0.6730658f), calc(3, 2, 0), c(0, 0, 0), calc(1, 4, 1)},
    }, grey, -1);

    // Level 41: 5 x 5
    levels.emplace_back(PixelGrid{
        {c(0.973f, 0, 0.823f), pixel(), calc(3, 0, 0), disabled(), pixel()},
        {disabled(), calc(1, 1, 4), calc(5, 2, 3), pixel(), calc(6, 4, 3)},
        {c(0, 0.908f, 0.775f), pixel(), pixel(), calc(0, 0, 2), pixel()},
        {pixel(), pixel(), calc(2, 4, 3), pixel(), c(0.7075858f, 1, 0)},
        {pixel(), c(0.809f, 0, 1), c(0.6281736f, 0, 0.8038711f), pixel(), calc(4, 2, 4)},
    }, grey, -1);

    // Level 42: 6 x 5
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), calc(7, 2, 2), disabled(), disabled()},
        {calc(2, 3, 1), pixel(), pixel(), c(1, 0, 0.3370761f), c(1, 0, 0)},
        {pixel(), pixel(), c(0.654f, 1, 0), disabled(), pixel()},
        {calc(3, 0, 1), calc(1, 3, 3), pixel(), c(0.534f, 0, 1), pixel()},
        {pixel(), pixel(), calc(4, 2, 2), pixel(), calc(6, 4, 1)},
        {calc(5, 0, 3), disabled(), disabled(), calc(0, 3, 3), pixel()},
    }, grey, -1);

    // Level 43: 5 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), calc(2, 1, 3), pixel(), calc(4, 1, 0), calc(9, 4, 3), disabled(), disabled()},
        {calc(10, 3, 1), pixel(), pixel(), c(0.9191284f, 0, 0.4023023f), pixel(), pixel(), calc(8, 3, 1)},
        {disabled(), pixel(), pixel(), c(0.695f, 0, 0), pixel(), calc(6, 3, 2), disabled()},
        {disabled(), calc(0, 3, 3), pixel(), c(0.832f, 0, 1), c(0.4234263f, 0, 0.55f), pixel(), calc(5, 4, 3)},
        {c(0.5478939f, 0, 0.3045527f), pixel(), pixel(), pixel(), calc(1, 0, 4), disabled(), disabled()},
    }, grey, -1);

    // Level 44: 7 x 5
    levels.emplace_back(PixelGrid{
        {calc(3, 0, 3), calc(8, 3, 0), pixel(), c(0, 0, 0.4199818f), disabled()},
        {pixel(), pixel(), calc(4, 4, 1), pixel(), c(0, 0.612f, 0)},
        {pixel(), pixel(), calc(5, 2, 5), pixel(), calc(7, 2, 2)},
        {c(0, 0, 0), pixel(), pixel(), pixel(), calc(2, 0, 3)},
        {pixel(), disabled(), pixel(), calc(6, 3, 0), disabled()},
        {pixel(), disabled(), calc(1, 4, 5), pixel(), c(0, 0.374354f, 1)},
        {calc(0, 0, 3), disabled(), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 45: 6 x 6
    levels.emplace_back(PixelGrid{
        {c(0, 0.8227226f, 0.166f), disabled(), calc(5, 2, 3), disabled(), disabled(), calc(8, 5, 2)},
        {pixel(), calc(7, 3, 1), pixel(), c(0.5070957f, 0, 0.5774907f), calc(3, 4, 4), pixel()},
        {pixel(), disabled(), pixel(), pixel(), pixel(), c(0.2067538f, 0, 0.5210533f)},
        {pixel(), disabled(), c(0, 0.3264866f, 0.674f), pixel(), pixel(), disabled()},
        {calc(4, 0, 0), disabled(), calc(1, 4, 4), pixel(), c(0.3775095f, 0, 0.949804f), disabled()},
        {disabled(), disabled(), disabled(), calc(2, 3, 1), pixel(), calc(6, 3, 5)},
    }, grey, -1);

    // Level 46: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled(), calc(7, 4, 5), disabled()},
        {disabled(), c(0.502f, 0, 0.9127569f), disabled(), calc(0, 5, 1), pixel(), c(0, 1, 0)},
        {calc(4, 3, 2), pixel(), pixel(), c(0.924f, 0, 0.2139381f), pixel(), pixel()},
        {calc(8, 0, 5), calc(3, 1, 1), pixel(), pixel(), pixel(), calc(6, 5, 1)},
        {pixel(), pixel(), calc(5, 5, 4), pixel(), pixel(), c(0, 0.7827821f, 1)},
        {calc(2, 3, 5), pixel(), pixel(), calc(1, 3, 2), c(1, 0, 0.6796886f), disabled()},
    }, grey, -1);

    // Level 47: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(8, 4, 0), pixel(), pixel(), pixel(), calc(2, 4, 2), disabled()},
        {disabled(), disabled(), calc(7, 2, 3), pixel(), pixel(), pixel()},
        {disabled(), c(0.1671409f, 0, 0.8537057f), pixel(), c(0.436f, 0.4820765f, 0), calc(0, 4, 4), disabled()},
        {calc(4, 2, 3), pixel(), c(0.7332834f, 0.984f, 0), pixel(), pixel(), calc(3, 2, 3)},
        {disabled(), calc(5, 1, 2), pixel(), calc(1, 3, 2), c(0.9679196f, 0, 0), disabled()},
        {calc(6, 3, 5), pixel(), pixel(), c(0.8269531f, 0, 0.771f), disabled(), disabled()},
    }, grey, -1);

    // Level 48: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), disabled(), calc(1, 3, 4), disabled(), c(0, 0.5582619f, 0.632f)},
        {disabled(), calc(7, 1, 5), c(0, 1, 0.8087622f), pixel(), calc(3, 2, 1), pixel()},
        {calc(2, 0, 4), pixel(), pixel(), pixel(), calc(6, 0, 2), calc(5, 5, 0)},
        {pixel(), pixel(), pixel(), pixel(), pixel(), disabled()},
        {calc(0, 3, 4), pixel(), pixel(), c(0, 0, 0), pixel(), calc(8, 3, 4)},
        {disabled(), c(0.6512933f, 0, 0.950853f), calc(4, 2, 1), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 49: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(4, 0, 2), calc(0, 3, 0), pixel(), c(0.556f, 0, 0.601f), c(0.8170929f, 0, 0.8279801f), disabled()},
        {pixel(), pixel(), calc(10, 5, 1), pixel(), pixel(), c(0.526459f, 0, 1)},
        {c(0.1495307f, 0, 0.9294548f), pixel(), calc(1, 2, 4), calc(2, 3, 0), calc(9, 4, 0), disabled()},
        {pixel(), calc(6, 1, 0), pixel(), calc(8, 1, 3), pixel(), pixel()},
        {pixel(), pixel(), c(0.776f, 0, 0.1795857f), calc(5, 5, 4), pixel(), c(0.3649637f, 0, 0.734f)},
        {calc(12, 0, 2), disabled(), pixel(), disabled(), disabled(), pixel()},
    }, grey, -1);

    // Level 50: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), disabled(), pixel(), disabled()},
        {disabled(), c(0, 0.2871469f, 0.5924091f), pixel(), pixel(), calc(1, 1, 1), calc(3, 5, 3)},
        {disabled(), c(1, 0, 1), calc(5, 2, 4), pixel(), pixel(), pixel()},
        {disabled(), pixel(), pixel(), calc(0, 5, 3), pixel(), c(0, 0.6766961f, 0.8119565f)},
        {calc(7, 2, 4), pixel(), c(0.611392f, 0, 0.8283442f), pixel(), pixel(), calc(4, 2, 4)},
        {disabled(), calc(8, 1, 2), calc(6, 4, 5), pixel(), calc(2, 4, 1), disabled()},
    }, grey, -1);

    // Level 51: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), calc(4, 1, 2), disabled(), calc(8, 3, 4), pixel(), disabled()},
        {calc(2, 2, 1), pixel(), calc(1, 4, 1), pixel(), calc(0, 4, 5), pixel()},
        {pixel(), c(0.589f, 0.9998142f, 0), c(0.095f, 0, 0.7018608f), pixel(), pixel(), calc(9, 2, 2)},
        {pixel(), c(0.8328309f, 0, 0.3205469f), pixel(), pixel(), pixel(), disabled()},
        {calc(6, 0, 1), pixel(), pixel(), c(0.3404554f, 0, 0), pixel(), calc(3, 3, 4)},
        {disabled(), calc(5, 1, 3), calc(7, 4, 5), pixel(), c(0.483f, 0, 0.5669296f), disabled()},
    }, grey, -1);

    // Level 52: 6 x 6
    levels.emplace_back(PixelGrid{
        {calc(9, 0, 2), disabled(), calc(4, 4, 0), pixel(), c(0.6166876f, 0.9548658f, 0), disabled()},
        {pixel(), disabled(), calc(8, 2, 5), pixel(), disabled(), calc(2, 5, 4)},
        {c(0.351f, 0, 0.667f), calc(6, 4, 2), pixel(), pixel(), c(0, 0, 0), pixel()},
        {pixel(), c(0.9238513f, 0, 1), pixel(), calc(10, 1, 3), pixel(), pixel()},
        {calc(1, 0, 2), calc(3, 5, 4), pixel(), pixel(), pixel(), c(1, 0, 0.598f)},
        {pixel(), disabled(), calc(7, 4, 5), pixel(), calc(5, 4, 2), disabled()},
    }, grey, -1);

    // Level 53: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.9524982f, 0, 0.4761354f), pixel(), pixel(), pixel(), calc(5, 1, 0)},
        {calc(0, 0, 5), calc(2, 1, 3), pixel(), calc(3, 1, 1), calc(8, 4, 4), disabled()},
        {pixel(), pixel(), c(0.809f, 0, 0.869f), c(0.10152f, 0, 0.817f), pixel(), calc(6, 3, 2)},
        {pixel(), calc(1, 3, 3), pixel(), c(0, 0.2148318f, 0.296f), pixel(), pixel()},
        {pixel(), calc(7, 4, 4), pixel(), pixel(), c(0, 0.3026036f, 0), pixel()},
        {c(0, 0.743f, 1), disabled(), calc(9, 2, 2), calc(4, 3, 3), disabled(), disabled()},
    }, grey, -1);

    // Level 54: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), calc(1, 1, 2), pixel(), calc(2, 1, 0), disabled(), disabled()},
        {calc(6, 2, 1), pixel(), c(0, 0, 1), pixel(), calc(8, 2, 1), c(0.877f, 0, 0.091f)},
        {pixel(), c(0, 0, 0.2307237f), pixel(), pixel(), calc(0, 1, 2), pixel()},
        {disabled(), disabled(), calc(7, 2, 1), calc(4, 3, 0), pixel(), calc(9, 5, 1)},
        {pixel(), pixel(), calc(3, 5, 4), pixel(), pixel(), c(0, 0.3756149f, 0.412952f)},
        {pixel(), disabled(), pixel(), calc(5, 3, 3), pixel(), disabled()},
    }, grey, -1);

    // Level 55: 6 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), calc(13, 1, 2), pixel(), calc(10, 3, 3), pixel(), calc(12, 3, 0)},
        {c(0.2155766f, 0, 0.2459514f), pixel(), c(0.7341929f, 0, 0.1996654f), pixel(), calc(1, 2, 1), disabled()},
        {pixel(), c(0, 0.3405366f, 0.431f), pixel(), pixel(), calc(6, 1, 2), calc(8, 5, 5)},
        {calc(0, 0, 1), pixel(), calc(2, 2, 1), calc(5, 3, 5), pixel(), pixel()},
        {pixel(), c(0.4261979f, 0, 1), pixel(), pixel(), calc(9, 1, 4), pixel()},
        {pixel(), calc(4, 3, 5), pixel(), c(0.9658771f, 0, 1), disabled(), c(0.425f, 0.1697129f, 0)},
    }, grey, -1);

    // Level 56: 6 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), calc(5, 2, 3), c(0.075f, 0, 0.2826985f), pixel(), calc(6, 3, 0), pixel()},
        {pixel(), c(0.4f, 0, 1), pixel(), calc(0, 1, 1), pixel(), pixel(), disabled()},
        {disabled(), c(0, 0, 0), pixel(), pixel(), calc(2, 1, 2), pixel(), disabled()},
        {calc(7, 2, 3), pixel(), c(0, 0.3562439f, 0.5884674f), calc(1, 3, 1), pixel(), calc(4, 3, 3), disabled()},
        {disabled(), calc(3, 1, 2), calc(9, 4, 4), pixel(), c(0.6386818f, 0, 0.129f), pixel(), calc(8, 4, 4)},
        {disabled(), disabled(), pixel(), pixel(), disabled(), calc(10, 5, 3), disabled()},
    }, grey, -1);

    // Level 57: 7 x 6
    levels.emplace_back(PixelGrid{
        {c(0.549f, 0, 1), pixel(), calc(4, 0, 0), calc(6, 3, 2), disabled(), disabled()},
        {pixel(), calc(3, 4, 1), pixel(), pixel(), calc(2, 4, 3), disabled()},
        {calc(5, 0, 0), pixel(), pixel(), c(0.5810435f, 0, 0.528845f), pixel(), disabled()},
        {disabled(), calc(9, 1, 1), c(1, 0, 0.8986935f), pixel(), calc(0, 4, 5), disabled()},
        {calc(8, 5, 4), pixel(), pixel(), pixel(), pixel(), c(0.1424424f, 0, 0.7582539f)},
        {calc(1, 4, 5), pixel(), pixel(), pixel(), c(0.9143774f, 0.5913562f, 0), pixel()},
        {disabled(), disabled(), calc(7, 2, 3), disabled(), disabled(), calc(10, 5, 4)},
    }, grey, -1);

    // Level 58: 6 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), pixel(), calc(9, 2, 2), disabled(), calc(8, 4, 2), pixel(), disabled()},
        {disabled(), pixel(), pixel(), c(0.7486484f, 1, 0.7391352f), pixel(), calc(0, 3, 1), pixel()},
        {disabled(), disabled(), c(1, 0, 0), calc(4, 3, 4), c(0, 1, 0.9497549f), pixel(), calc(10, 4, 2)},
        {pixel(), pixel(), calc(5, 5, 3), pixel(), pixel(), calc(2, 5, 1), disabled()},
        {disabled(), calc(7, 3, 4), pixel(), c(0.9733862f, 0, 0.8328585f), pixel(), calc(1, 3, 4), pixel()},
        {disabled(), disabled(), calc(6, 2, 3), calc(3, 5, 5), pixel(), c(0.2908797f, 0, 0), disabled()},
    }, grey, -1);

    // Level 59: 6 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.87f, 0, 0.2437276f), calc(4, 2, 5), c(0.3535667f, 0, 0.1200258f), calc(2, 4, 3), pixel(), calc(7, 4, 0)},
        {c(0.098f, 0.515f, 0), pixel(), pixel(), pixel(), pixel(), calc(1, 0, 1), pixel()},
        {disabled(), calc(10, 1, 0), pixel(), calc(6, 3, 0), pixel(), disabled(), calc(9, 6, 0)},
        {calc(3, 4, 3), pixel(), pixel(), pixel(), c(0.562913f, 0, 0.2179932f), disabled(), disabled()},
        {disabled(), calc(8, 3, 4), pixel(), c(0, 0.8574895f, 1), disabled(), disabled(), disabled()},
        {calc(11, 2, 5), pixel(), c(0.3610967f, 0, 0.725197f), pixel(), pixel(), pixel(), calc(5, 2, 5)},
    }, grey, -1);

    // Level 60: 7 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), calc(6, 2, 5), disabled(), disabled(), calc(11, 5, 2)},
        {disabled(), calc(1, 1, 5), pixel(), pixel(), calc(3, 1, 1), pixel()},
        {calc(2, 5, 2), pixel(), pixel(), pixel(), pixel(), c(0.1148577f, 0, 1)},
        {disabled(), pixel(), pixel(), c(0, 0, 0), pixel(), calc(0, 3, 3)},
        {calc(10, 4, 4), pixel(), pixel(), pixel(), calc(5, 4, 1), calc(7, 5, 6)},
        {disabled(), c(0.5615343f, 0, 0.142f), c(0.6200995f, 0, 0.399f), pixel(), calc(8, 2, 5), pixel()},
        {calc(4, 2, 6), pixel(), c(0.843f, 0, 0.2737316f), pixel(), calc(9, 2, 6), c(0, 0.3998484f, 0.3471382f)},
    }, grey, -1);

    // Level 61: 6 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), calc(0, 3, 0), pixel(), c(0.738f, 0.3086602f, 0), disabled(), disabled(), disabled()},
        {calc(9, 2, 1), pixel(), c(0.2494449f, 0, 0.545f), disabled(), disabled(), pixel(), disabled()},
        {disabled(), calc(1, 1, 0), calc(6, 2, 5), disabled(), disabled(), c(0, 0.1119858f, 0), pixel()},
        {calc(12, 4, 3), pixel(), pixel(), pixel(), c(0, 0.355724f, 0.4092857f), pixel(), calc(2, 4, 3)},
        {pixel(), calc(4, 1, 2), pixel(), calc(5, 1, 4), pixel(), pixel(), pixel()},
        {calc(10, 2, 5), pixel(), c(0.876834f, 0, 0.3394495f), disabled(), calc(13, 4, 3), calc(8, 5, 2), pixel()},
    }, grey, -1);

    // Level 62: 6 x 7
    levels.emplace_back(PixelGrid{
        {calc(10, 0, 2), disabled(), disabled(), pixel(), disabled(), calc(11, 5, 2), disabled()},
        {pixel(), calc(3, 1, 3), pixel(), calc(5, 1, 1), disabled(), pixel(), disabled()},
        {c(1, 0, 0.897f), pixel(), calc(0, 0, 2), pixel(), pixel(), c(0.1810526f, 0, 0.395105f), pixel()},
        {disabled(), c(1, 0, 0.16f), c(0, 0.1202042f, 0.4626144f), calc(7, 3, 1), pixel(), pixel(), calc(9, 3, 3)},
        {calc(6, 3, 4), pixel(), pixel(), calc(1, 6, 4), pixel(), pixel(), c(0, 0.9773284f, 0.726f)},
        {pixel(), calc(2, 1, 3), calc(4, 2, 3), pixel(), pixel(), calc(8, 5, 2), disabled()},
    }, grey, -1);

    // Level 63: 7 x 6
    levels.emplace_back(PixelGrid{
        {calc(10, 0, 2), c(0, 0, 0.8428353f), pixel(), pixel(), calc(4, 1, 0), calc(11, 5, 3)},
        {pixel(), c(0.1528292f, 0, 0.2537529f), calc(6, 2, 5), pixel(), pixel(), pixel()},
        {c(0, 0.1795352f, 1), pixel(), pixel(), calc(3, 0, 2), pixel(), pixel()},
        {pixel(), calc(0, 1, 1), pixel(), calc(1, 1, 3), pixel(), c(0.952f, 0, 0.3074408f)},
        {calc(5, 0, 2), pixel(), pixel(), pixel(), c(0.48777f, 0, 0.861f), disabled()},
        {calc(7, 2, 5), pixel(), c(0, 0.7750057f, 0.4197084f), calc(2, 3, 3), pixel(), calc(8, 3, 5)},
        {disabled(), disabled(), disabled(), disabled(), calc(9, 4, 4), disabled()},
    }, grey, -1);

    // Level 64: 6 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(4, 2, 3), c(0.5532545f, 0, 0), pixel(), pixel(), calc(7, 3, 0)},
        {c(0.3924403f, 0, 0.6651022f), calc(2, 1, 4), pixel(), calc(5, 5, 1), pixel(), calc(1, 5, 3), disabled()},
        {pixel(), pixel(), pixel(), pixel(), calc(10, 6, 2), pixel(), c(0.6085824f, 0, 0.440144f)},
        {calc(3, 0, 1), pixel(), c(0, 0, 0), pixel(), pixel(), calc(0, 2, 3), pixel()},
        {disabled(), c(0.3307818f, 0.4562081f, 0), pixel(), pixel(), pixel(), calc(6, 1, 4), pixel()},
        {disabled(), disabled(), calc(8, 2, 3), calc(9, 3, 1), disabled(), disabled(), calc(11, 6, 2)},
    }, grey, -1);

    // Level 65: 6 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.9805081f, 0, 0.7011695f), pixel(), pixel(), pixel(), calc(3, 1, 0), pixel()},
        {c(0, 0.237f, 0.4003075f), pixel(), calc(6, 0, 1), c(0.6f, 0, 0.9267623f), c(0, 1, 1), pixel(), calc(1, 4, 1)},
        {disabled(), pixel(), calc(11, 5, 2), pixel(), pixel(), c(0.3237412f, 0, 0.5020238f), pixel()},
        {calc(7, 2, 3), pixel(), calc(5, 6, 3), pixel(), pixel(), pixel(), calc(4, 6, 1)},
        {pixel(), calc(0, 1, 0), calc(12, 4, 4), pixel(), c(0.1137916f, 0, 0.67f), pixel(), calc(9, 4, 4)},
        {calc(8, 0, 3), disabled(), pixel(), calc(2, 3, 1), pixel(), calc(10, 5, 2), disabled()},
    }, grey, -1);

    // Level 66: 8 x 6
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(3, 2, 2), disabled(), calc(12, 4, 4), calc(11, 5, 2)},
        {c(0.4102131f, 0.4152529f, 0), pixel(), pixel(), calc(6, 0, 1), pixel(), pixel()},
        {pixel(), pixel(), c(0.419f, 0, 0.5481892f), calc(4, 3, 4), pixel(), calc(9, 3, 2)},
        {pixel(), calc(10, 5, 3), pixel(), pixel(), pixel(), c(0.9757972f, 0, 0.4699641f)},
        {calc(7, 0, 1), pixel(), pixel(), calc(1, 3, 6), c(0, 1, 0), pixel()},
        {disabled(), c(0.7345512f, 0, 1), pixel(), pixel(), calc(13, 1, 5), calc(5, 5, 3)},
        {disabled(), calc(8, 3, 6), pixel(), c(0, 0.7541466f, 0.4298609f), pixel(), calc(2, 3, 6)},
        {disabled(), disabled(), disabled(), disabled(), disabled(), pixel()},
    }, grey, -1);

    // Level 67: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.6692298f, 0, 0.8101931f), calc(10, 2, 2), pixel(), disabled(), disabled(), disabled()},
        {calc(12, 5, 1), pixel(), pixel(), pixel(), pixel(), c(0, 0.316f, 0.169f), disabled()},
        {calc(1, 2, 2), pixel(), c(0.976f, 0.6030791f, 0), pixel(), calc(14, 2, 2), calc(0, 5, 4), disabled()},
        {calc(5, 0, 5), calc(2, 1, 0), pixel(), pixel(), pixel(), pixel(), calc(4, 1, 3)},
        {pixel(), pixel(), pixel(), c(1, 0, 0.4834255f), disabled(), c(0, 0.47867f, 0.8817421f), pixel()},
        {c(0.949f, 0, 0.833f), pixel(), calc(9, 4, 5), pixel(), calc(8, 6, 5), pixel(), calc(6, 6, 3)},
        {disabled(), disabled(), disabled(), calc(13, 3, 4), disabled(), calc(16, 5, 4), disabled()},
    }, grey, -1);

    // Level 68: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), pixel(), disabled(), disabled(), calc(9, 5, 2), pixel()},
        {disabled(), pixel(), pixel(), calc(3, 3, 5), calc(7, 6, 1), pixel(), c(0.5723944f, 0, 0.828f)},
        {calc(1, 2, 2), pixel(), calc(0, 4, 2), pixel(), c(0.3409337f, 0, 0.6438528f), c(0.4948452f, 0, 0), disabled()},
        {pixel(), pixel(), calc(2, 4, 3), pixel(), c(0, 0, 0), pixel(), calc(10, 4, 3)},
        {calc(4, 0, 2), pixel(), calc(6, 0, 4), pixel(), calc(12, 2, 4), calc(11, 5, 2), disabled()},
        {disabled(), calc(8, 3, 5), pixel(), c(0, 0.528f, 0.4246809f), pixel(), calc(5, 3, 5), pixel()},
        {disabled(), pixel(), disabled(), disabled(), pixel(), disabled(), disabled()},
    }, grey, -1);

    // Level 69: 7 x 7
    levels.emplace_back(PixelGrid{
        {c(0.1190647f, 0, 1), c(1, 0.6615644f, 0.855712f), pixel(), calc(9, 1, 0), calc(1, 4, 2), disabled(), pixel()},
        {pixel(), pixel(), c(0.8686008f, 0, 0.1361836f), pixel(), pixel(), c(0.4516648f, 0, 0.3119091f), disabled()},
        {calc(8, 0, 0), calc(7, 1, 0), pixel(), pixel(), c(1, 0, 0.6376342f), pixel(), calc(4, 4, 2)},
        {pixel(), calc(2, 5, 3), pixel(), pixel(), pixel(), calc(0, 5, 1), disabled()},
        {calc(5, 4, 4), pixel(), pixel(), pixel(), c(0.7706684f, 0, 1), pixel(), disabled()},
        {disabled(), calc(3, 1, 3), pixel(), calc(6, 1, 5), pixel(), calc(12, 3, 5), disabled()},
        {disabled(), disabled(), calc(10, 2, 1), disabled(), calc(11, 4, 4), disabled(), disabled()},
    }, grey, -1);

    // Level 70: 7 x 7
    levels.emplace_back(PixelGrid{
        {calc(7, 0, 3), pixel(), calc(11, 0, 0), disabled(), disabled(), calc(9, 5, 3), pixel()},
        {pixel(), pixel(), disabled(), disabled(), calc(5, 6, 1), pixel(), c(0.317f, 0.5978773f, 0)},
        {pixel(), disabled(), disabled(), calc(2, 3, 5), calc(0, 4, 6), pixel(), disabled()},
        {calc(3, 2, 3), pixel(), calc(1, 5, 3), pixel(), pixel(), c(1, 0, 1), c(0.5008921f, 0, 0.4942964f)},
        {disabled(), calc(8, 5, 4), pixel(), pixel(), pixel(), c(0.4380271f, 0, 0.89f), pixel()},
        {pixel(), calc(12, 3, 5), pixel(), c(0.356864f, 0, 0.671f), pixel(), calc(4, 3, 5), calc(10, 6, 3)},
        {disabled(), disabled(), calc(6, 4, 6), pixel(), c(0, 1, 0.2682267f), disabled(), disabled()},
    }, grey, -1);

    // Level 71: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), calc(4, 3, 3), c(0, 0.856f, 1), pixel(), calc(9, 4, 0)},
        {c(0, 0.893f, 0), pixel(), calc(1, 0, 1), pixel(), calc(2, 2, 1), calc(11, 5, 5), disabled()},
        {pixel(), calc(6, 6, 2), pixel(), pixel(), pixel(), pixel(), c(0.9803015f, 0, 0.882f)},
        {calc(0, 0, 1), calc(3, 3, 3), pixel(), c(0.546f, 0, 0.884f), calc(7, 4, 1), pixel(), pixel()},
        {disabled(), pixel(), pixel(), pixel(), pixel(), pixel(), calc(5, 6, 2)},
        {calc(12, 4, 5), pixel(), pixel(), pixel(), calc(8, 4, 3), c(0, 0.1579533f, 0.1970979f), disabled()},
        {disabled(), disabled(), disabled(), calc(10, 3, 3), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 72: 7 x 7
    levels.emplace_back(PixelGrid{
        {c(0.7821403f, 0, 0.3730822f), pixel(), pixel(), calc(7, 0, 0), disabled(), disabled(), disabled()},
        {calc(5, 0, 4), pixel(), calc(6, 4, 1), pixel(), calc(4, 4, 5), disabled(), disabled()},
        {pixel(), c(0, 0.811177f, 1), pixel(), pixel(), pixel(), calc(8, 1, 2), disabled()},
        {pixel(), pixel(), pixel(), calc(0, 5, 3), pixel(), c(0, 0, 0), disabled()},
        {c(0.2350866f, 0, 1), calc(3, 1, 2), calc(11, 2, 1), pixel(), pixel(), pixel(), calc(12, 2, 4)},
        {disabled(), disabled(), pixel(), calc(1, 3, 3), c(0.492f, 0, 0.125499f), calc(9, 5, 3), pixel()},
        {calc(2, 3, 6), pixel(), pixel(), c(1, 0, 0.198f), pixel(), calc(10, 3, 6), calc(13, 6, 4)},
    }, grey, -1);

    // Level 73: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), calc(10, 2, 2), disabled(), disabled(), disabled(), disabled()},
        {pixel(), calc(11, 4, 1), pixel(), pixel(), c(0.694f, 0, 0.8992926f), pixel(), calc(14, 4, 1)},
        {disabled(), c(0.6297756f, 0.3096706f, 0), c(0.3670144f, 0, 1), pixel(), calc(3, 2, 2), disabled(), disabled()},
        {c(0, 0, 0.2711378f), pixel(), pixel(), calc(9, 0, 3), pixel(), calc(17, 5, 5), calc(15, 6, 6)},
        {disabled(), calc(1, 1, 2), pixel(), pixel(), calc(2, 1, 4), pixel(), pixel()},
        {calc(13, 5, 5), pixel(), pixel(), pixel(), pixel(), c(0.5955564f, 0, 0.588f), pixel()},
        {disabled(), disabled(), calc(7, 2, 2), disabled(), calc(5, 4, 4), pixel(), calc(6, 4, 6)},
    }, grey, -1);

    // Level 74: 7 x 7
    levels.emplace_back(PixelGrid{
        {pixel(), disabled(), pixel(), calc(8, 3, 2), disabled(), disabled(), disabled()},
        {disabled(), calc(2, 1, 4), pixel(), pixel(), pixel(), calc(6, 1, 1), disabled()},
        {disabled(), pixel(), calc(12, 2, 4), c(0.1412293f, 0, 0.5468701f), calc(5, 6, 2), pixel(), c(0, 0.366f, 0.4185723f)},
        {calc(13, 4, 3), pixel(), pixel(), pixel(), c(0.9128081f, 0, 0.759569f), pixel(), calc(4, 4, 3)},
        {disabled(), calc(1, 1, 6), c(0.4553191f, 0, 1), calc(9, 3, 2), pixel(), pixel(), disabled()},
        {calc(7, 3, 5), pixel(), pixel(), c(0.8753341f, 0, 0.331149f), calc(3, 4, 3), calc(10, 5, 1), pixel()},
        {pixel(), calc(0, 3, 6), pixel(), c(1, 0, 0), pixel(), pixel(), calc(11, 3, 6)},
    }, grey, -1);

    // Level 75: 7 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), calc(3, 1, 2), disabled(), calc(11, 3, 6), disabled(), disabled(), disabled()},
        {calc(5, 0, 3), pixel(), calc(0, 5, 1), pixel(), pixel(), c(0.5127193f, 0.307f, 0), disabled()},
        {pixel(), c(0, 0.850155f, 0.17f), pixel(), pixel(), calc(1, 1, 2), pixel(), pixel()},
        {c(0.426f, 0, 0.9609461f), pixel(), pixel(), pixel(), calc(13, 0, 3), c(0.5314661f, 0, 0.6973393f), calc(12, 6, 5)},
        {pixel(), pixel(), calc(2, 2, 1), pixel(), calc(4, 2, 4), pixel(), pixel()},
        {calc(9, 0, 3), pixel(), disabled(), pixel(), pixel(), calc(6, 5, 3), c(0, 0.5704803f, 0.6672232f)},
        {disabled(), calc(10, 1, 2), disabled(), c(0.2226647f, 0, 0.6447787f), calc(7, 4, 4), pixel(), calc(8, 4, 6)},
    }, grey, -1);

    // Level 76: 8 x 7
    levels.emplace_back(PixelGrid{
        {disabled(), calc(0, 1, 3), pixel(), pixel(), calc(3, 1, 0), pixel(), disabled()},
        {calc(10, 3, 1), pixel(), pixel(), c(0, 0, 0), disabled(), disabled(), disabled()},
        {calc(12, 2, 2), pixel(), calc(8, 4, 2), pixel(), calc(4, 4, 5), disabled(), disabled()},
        {disabled(), c(0.9411122f, 0, 0), pixel(), calc(13, 1, 3), pixel(), calc(6, 5, 5), disabled()},
        {calc(9, 2, 4), pixel(), c(1, 0.2916255f, 0), calc(5, 3, 7), pixel(), pixel(), disabled()},
        {pixel(), calc(1, 1, 3), pixel(), pixel(), calc(2, 1, 5), c(0, 1, 0.906f), disabled()},
        {disabled(), pixel(), calc(7, 6, 6), pixel(), pixel(), pixel(), c(0.4995064f, 0, 0.8175864f)},
        {disabled(), calc(14, 3, 7), pixel(), c(1, 0, 0.2542951f), pixel(), calc(11, 5, 5), disabled()},
    }, grey, -1);

    // Level 77: 7 x 8
    levels.emplace_back(PixelGrid{
        {calc(5, 2, 0), pixel(), calc(3, 2, 4), disabled(), calc(6, 6, 0), pixel(), c(0, 0.9516374f, 0.2061114f), disabled()},
        {pixel(), calc(2, 1, 4), pixel(), disabled(), c(0.5945083f, 0, 0.304f), disabled(), c(0.16f, 0, 0.9332205f), disabled()},
        {calc(9, 0, 0), pixel(), pixel(), calc(10, 0, 2), pixel(), calc(4, 5, 6), pixel(), disabled()},
        {calc(1, 4, 3), pixel(), pixel(), pixel(), calc(0, 4, 1), pixel(), calc(8, 6, 1), disabled()},
        {disabled(), c(0.767f, 0, 0.439f), c(0, 0.6849394f, 0.79194f), pixel(), pixel(), pixel(), pixel(), calc(12, 2, 4)},
        {disabled(), pixel(), pixel(), calc(14, 3, 2), pixel(), pixel(), disabled(), disabled()},
        {disabled(), calc(11, 1, 4), calc(7, 2, 4), calc(13, 5, 6), pixel(), c(1, 0, 0.2332334f), disabled(), disabled()},
    }, grey, -1);

    // Level 78: 7 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), calc(0, 3, 2), pixel(), calc(1, 3, 0), c(0.898f, 0, 0.681f), disabled()},
        {pixel(), disabled(), calc(5, 4, 1), pixel(), c(0, 0.9995919f, 0), pixel(), pixel(), calc(9, 4, 1)},
        {disabled(), calc(6, 3, 2), pixel(), c(0.965f, 0, 1), pixel(), pixel(), pixel(), calc(4, 3, 2)},
        {disabled(), calc(10, 5, 3), pixel(), pixel(), pixel(), calc(8, 5, 0), calc(2, 6, 0), calc(7, 7, 6)},
        {disabled(), disabled(), pixel(), calc(3, 3, 2), pixel(), pixel(), pixel(), pixel()},
        {disabled(), disabled(), pixel(), disabled(), pixel(), pixel(), disabled(), pixel()},
        {pixel(), disabled(), disabled(), disabled(), disabled(), pixel(), disabled(), c(0.695f, 0, 0)},
    }, grey, 11);

    // Level 79: 7 x 9
    levels.emplace_back(PixelGrid{
        {disabled(), c(0.331f, 0, 0.6579109f), disabled(), c(0.779f, 0.7530301f, 0), pixel(), pixel(), calc(4, 3, 0), disabled(), disabled()},
        {calc(14, 2, 1), pixel(), calc(13, 6, 1), pixel(), pixel(), pixel(), calc(12, 6, 3), disabled(), disabled()},
        {disabled(), calc(8, 1, 0), c(0.6010941f, 0, 0.8261266f), pixel(), calc(20, 4, 4), calc(9, 5, 5), pixel(), calc(10, 5, 2), c(0, 0.827f, 0.1078449f)},
        {disabled(), calc(0, 1, 6), pixel(), pixel(), pixel(), pixel(), calc(5, 1, 3), disabled(), pixel()},
        {disabled(), pixel(), pixel(), calc(1, 3, 0), c(0, 0.6914928f, 0.7985288f), pixel(), calc(18, 4, 4), disabled(), calc(17, 8, 2)},
        {disabled(), pixel(), calc(6, 2, 2), calc(16, 5, 5), pixel(), c(0.1112076f, 0, 0.965303f), disabled(), disabled(), pixel()},
        {disabled(), c(0.9051942f, 0, 0.7469713f), pixel(), pixel(), pixel(), calc(2, 1, 6), disabled(), disabled(), disabled()},
    }, grey, -1);

    // Level 80: 8 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), calc(12, 1, 5), c(0, 0, 0), disabled(), disabled(), disabled(), disabled(), disabled()},
        {disabled(), pixel(), pixel(), disabled(), calc(3, 6, 1), pixel(), c(0.405f, 0, 0.8199784f), disabled()},
        {disabled(), pixel(), pixel(), disabled(), disabled(), disabled(), pixel(), disabled()},
        {calc(14, 3, 3), pixel(), pixel(), c(0.6330713f, 0, 0), pixel(), pixel(), pixel(), calc(16, 3, 3)},
        {calc(11, 0, 6), pixel(), pixel(), calc(13, 0, 4), pixel(), calc(15, 3, 4), calc(1, 6, 1), disabled()},
        {pixel(), c(0, 1, 0.8509369f), calc(7, 2, 0), c(0.7087854f, 0, 0.6804297f), pixel(), calc(5, 3, 5), pixel(), disabled()},
        {calc(10, 2, 6), pixel(), calc(9, 6, 6), pixel(), pixel(), pixel(), calc(6, 6, 4), disabled()},
        {disabled(), calc(4, 1, 5), disabled(), calc(2, 3, 5), calc(8, 6, 7), pixel(), c(1, 0, 0.4752024f), disabled()},
    }, grey, -1);

    // Level 81: 7 x 9
    levels.emplace_back(PixelGrid{
        {calc(12, 2, 0), pixel(), calc(9, 2, 3), disabled(), c(0.8536146f, 0, 0.154f), pixel(), pixel(), calc(5, 4, 0), disabled()},
        {pixel(), c(1, 0, 0.940955f), pixel(), pixel(), pixel(), calc(7, 1, 1), calc(10, 6, 5), disabled(), disabled()},
        {calc(13, 0, 0), disabled(), pixel(), calc(0, 3, 4), pixel(), calc(1, 3, 2), pixel(), c(0.502539f, 0, 0.1902994f), disabled()},
        {disabled(), c(0, 0, 0.894f), calc(3, 4, 3), pixel(), calc(2, 4, 0), pixel(), pixel(), pixel(), disabled()},
        {disabled(), pixel(), pixel(), c(0.722f, 0.4808875f, 0), pixel(), pixel(), pixel(), pixel(), calc(15, 3, 4)},
        {disabled(), calc(6, 1, 3), disabled(), pixel(), calc(14, 6, 5), pixel(), c(0.3543757f, 0, 0.5824725f), pixel(), calc(4, 6, 5)},
        {disabled(), disabled(), disabled(), calc(8, 3, 4), disabled(), disabled(), disabled(), calc(11, 7, 2), disabled()},
    }, grey, -1);

    // Level 82: 8 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), calc(15, 4, 0), pixel(), pixel(), c(0, 0.97f, 1), disabled(), calc(7, 6, 2), disabled()},
        {disabled(), disabled(), calc(16, 4, 1), pixel(), c(0, 0.069f, 0.14f), pixel(), pixel(), calc(11, 4, 1)},
        {disabled(), disabled(), disabled(), disabled(), calc(1, 6, 2), pixel(), c(0, 0.6808602f, 0.829f), disabled()},
        {pixel(), c(0.6751808f, 0, 0.3181405f), disabled(), disabled(), disabled(), disabled(), pixel(), disabled()},
        {calc(13, 2, 4), pixel(), calc(10, 4, 4), pixel(), calc(9, 4, 7), calc(14, 5, 6), calc(0, 6, 2), disabled()},
        {disabled(), pixel(), pixel(), calc(4, 7, 5), pixel(), pixel(), pixel(), c(1, 0, 0.4506629f)},
        {calc(12, 5, 6), pixel(), pixel(), pixel(), pixel(), c(0.7822089f, 0.2513794f, 0), pixel(), pixel()},
        {pixel(), calc(5, 1, 3), disabled(), calc(6, 3, 5), calc(3, 6, 7), pixel(), calc(2, 6, 4), calc(8, 7, 5)},
    }, grey, -1);

    // Level 83: 8 x 8
    levels.emplace_back(PixelGrid{
        {calc(6, 2, 0), pixel(), c(1, 0, 0.8524054f), disabled(), disabled(), disabled(), calc(14, 6, 5), pixel()},
        {disabled(), c(0.498008f, 0, 0.3298476f), pixel(), calc(3, 1, 1), disabled(), c(0.7243214f, 0, 1), pixel(), calc(13, 5, 1)},
        {disabled(), pixel(), pixel(), disabled(), disabled(), disabled(), pixel(), disabled()},
        {disabled(), pixel(), calc(0, 2, 0), disabled(), calc(1, 4, 6), c(0, 1, 0.7713352f), pixel(), calc(15, 5, 3)},
        {calc(4, 3, 4), pixel(), pixel(), c(0, 0, 0), pixel(), calc(2, 3, 4), pixel(), calc(5, 5, 4)},
        {calc(11, 0, 7), calc(8, 1, 1), calc(10, 2, 7), pixel(), pixel(), pixel(), calc(12, 2, 5), disabled()},
        {pixel(), calc(16, 4, 6), pixel(), pixel(), c(0.397439f, 0, 0.916f), pixel(), pixel(), pixel()},
        {c(0.1073925f, 0, 0.9415955f), disabled(), calc(9, 5, 7), pixel(), pixel(), calc(7, 5, 4), disabled(), disabled()},
    }, grey, -1);

    // Level 84: 9 x 9
    levels.emplace_back(PixelGrid{
        {disabled(), disabled(), disabled(), calc(8, 3, 2), disabled(), calc(17, 5, 2), pixel(), calc(19, 5, 0), disabled()},
        {pixel(), calc(12, 4, 1), pixel(), pixel(), c(0.717f, 0, 0), pixel(), pixel(), calc(18, 4, 1), disabled()},
        {disabled(), c(0.1166034f, 0, 0.611f), pixel(), c(0.4873095f, 0, 0.1546742f), pixel(), calc(14, 5, 4), disabled(), disabled(), disabled()},
        {calc(1, 0, 5), pixel(), pixel(), pixel(), calc(13, 4, 1), pixel(), disabled(), calc(5, 7, 5), disabled()},
        {pixel(), calc(7, 1, 2), pixel(), calc(10, 1, 4), calc(20, 4, 7), calc(11, 5, 6), pixel(), pixel(), calc(16, 5, 4)},
        {c(1, 0, 0.16f), pixel(), pixel(), c(1, 0, 0.16f), pixel(), pixel(), pixel(), calc(3, 3, 5), disabled()},
        {pixel(), pixel(), calc(2, 2, 8), pixel(), pixel(), calc(9, 2, 6), pixel(), disabled(), disabled()},
        {calc(4, 0, 5), calc(15, 4, 7), pixel(), pixel(), c(0.8492086f, 0, 0.95f), disabled(), disabled(), disabled(), disabled()},
        {calc(6, 2, 8), pixel(), c(0.239f, 1, 0.4354407f), calc(0, 3, 5), disabled(), disabled(), disabled(), disabled(), disabled()},
    }, grey, 22);

    // Level 85: 8 x 9
    levels.emplace_back(PixelGrid{
        {calc(20, 2, 0), pixel(), calc(9, 2, 3), disabled(), c(0.5370354f, 0, 0.1007673f), disabled(), calc(12, 6, 2), calc(14, 7, 2), c(0.126f, 0, 0.142f)},
        {calc(16, 3, 1), pixel(), pixel(), c(1, 0, 0.743f), pixel(), calc(18, 3, 1), pixel(), pixel(), pixel()},
        {disabled(), calc(13, 6, 2), pixel(), pixel(), pixel(), pixel(), c(0.7488098f, 0, 1), c(0, 1, 0.2244726f), calc(10, 8, 0)},
        {disabled(), disabled(), calc(4, 6, 3), pixel(), pixel(), pixel(), calc(2, 6, 6), pixel(), calc(5, 6, 3)},
        {disabled(), calc(17, 3, 4), pixel(), c(0, 0.08f, 0.7848872f), pixel(), pixel(), pixel(), calc(8, 3, 4), disabled()},
        {disabled(), disabled(), disabled(), pixel(), calc(6, 4, 0), calc(21, 7, 5), pixel(), c(0.821f, 0.962622f, 0), disabled()},
        {disabled(), disabled(), disabled(), calc(0, 3, 4), pixel(), pixel(), calc(1, 3, 6), pixel(), disabled()},
        {disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), calc(22, 7, 5), disabled()},
    }, grey, -1);

    // Level 86: 8 x 8
    levels.emplace_back(PixelGrid{
        {disabled(), pixel(), disabled(), calc(9, 3, 4), calc(13, 6, 0), pixel(), calc(10, 6, 4), disabled()},
        {disabled(), disabled(), calc(12, 7, 1), pixel(), pixel(), pixel(), pixel(), c(0, 0, 0)},
        {calc(8, 0, 5), disabled(), pixel(), pixel(), calc(16, 4, 0), pixel(), pixel(), calc(17, 4, 2)},
        {pixel(), disabled(), disabled(), pixel(), pixel(), calc(5, 7, 3), pixel(), c(0, 1, 0.7515948f)},
        {pixel(), calc(15, 3, 4), pixel(), c(0, 1, 0.1290919f), calc(3, 4, 6), pixel(), calc(7, 4, 4), pixel()},
        {c(1, 0, 0.062f), disabled(), calc(0, 5, 5), pixel(), pixel(), c(0.8823959f, 1, 0), c(0.5652831f, 0, 0.3007925f), calc(2, 7, 3)},
        {disabled(), calc(14, 4, 6), pixel(), pixel(), c(1, 0, 0.8345593f), pixel(), pixel(), calc(11, 4, 6)},
        {disabled(), disabled(), disabled(), calc(4, 3, 4), pixel(), calc(6, 3, 7), calc(1, 6, 5), disabled()},
    }, grey, -1);

    // Level 87: 8 x 9
    levels.emplace_back(PixelGrid{
        {calc(3, 0, 2), disabled(), calc(10, 4, 0), pixel(), calc(5, 4, 2), calc(14, 5, 2), disabled(), disabled(), calc(15, 8, 2)},
        {pixel(), disabled(), pixel(), calc(6, 3, 5), pixel(), pixel(), calc(9, 3, 1), disabled(), pixel()},
        {calc(1, 0, 4), pixel(), pixel(), pixel(), calc(2, 0, 2), c(0, 0, 0.9255307f), calc(17, 8, 2), pixel(), c(0.3055594f, 0, 0.7772161f)},
        {pixel(), c(0.9331035f, 0, 0.946285f), pixel(), pixel(), pixel(), pixel(), calc(12, 1, 3), disabled(), disabled()},
        {c(0.7740953f, 0, 0.1548157f), pixel(), pixel(), pixel(), calc(7, 0, 4), calc(18, 5, 2), disabled(), disabled(), disabled()},
        {pixel(), disabled(), pixel(), c(0, 0.381f, 0), pixel(), calc(8, 3, 5), c(0.9909334f, 0, 0.295f), disabled(), disabled()},
        {calc(4, 0, 4), disabled(), calc(11, 2, 0), pixel(), pixel(), pixel(), pixel(), calc(13, 2, 6), disabled()},
        {disabled(), disabled(), disabled(), calc(19, 5, 7), pixel(), c(0.374f, 0, 0.2419551f), calc(16, 6, 5), disabled(), disabled()},
    }, grey, -1);

    // Level 88: 8 x 8
    levels.emplace_back(PixelGrid{
        {calc(15, 0, 2), disabled(), disabled(), disabled(), calc(17, 4, 2), disabled(), disabled(), disabled()},
        {pixel(), disabled(), pixel(), pixel(), pixel(), disabled(), disabled(), calc(7, 7, 3)},
        {c(0, 0.7857501f, 0.1186918f), pixel(), calc(11, 0, 2), calc(1, 3, 5), c(0, 0.747f, 0.5931762f), calc(9, 5, 5), pixel(), pixel()},
        {pixel(), pixel(), pixel(), pixel(), pixel(), pixel(), calc(3, 6, 6), c(0.1049324f, 0, 0.5090824f)},
        {calc(10, 0, 2), c(0.6327767f, 1, 0), calc(16, 2, 7), pixel(), pixel(), pixel(), pixel(), calc(18, 2, 4)},
        {calc(8, 3, 5), pixel(), pixel(), calc(0, 5, 5), pixel(), c(0, 0, 0), pixel(), calc(4, 5, 5)},
        {pixel(), calc(5, 1, 4), pixel(), pixel(), calc(13, 4, 2), pixel(), c(0.7844196f, 0, 0.595f), disabled()},
        {calc(12, 0, 5), pixel(), calc(14, 0, 7), calc(2, 3, 5), disabled(), calc(6, 5, 5), disabled(), disabled()},
    }, grey, -1);

    // Level 89: 9 x 9
    levels.emplace_back(PixelGrid{
        {calc(5, 3, 0), pixel(), pixel(), c(0.778571f, 0, 0.567f), disabled(), disabled(), calc(9, 6, 2), disabled(), disabled()},
        {calc(11, 7, 1), pixel(), pixel(), pixel(), pixel(), pixel(), pixel(), c(1, 0, 0.4587988f), disabled()},
        {calc(10, 0, 4), pixel(), calc(14, 0, 2), calc(1, 3, 5), pixel(), calc(4, 3, 2), c(0.8704012f, 0, 0.8594272f), c(0.542f, 0, 0.6897646f), disabled()},
        {pixel(), c(0, 1, 0.674f), pixel(), pixel(), calc(20, 1, 3), calc(15, 5, 5), pixel(), pixel(), disabled()},
        {calc(8, 6, 4), pixel(), pixel(), pixel(), pixel(), pixel(), calc(6, 6, 2), calc(18, 7, 2), c(0.2772142f, 0, 0.844f)},
        {calc(0, 3, 5), pixel(), pixel(), c(0.2835486f, 0, 0.123f), pixel(), calc(7, 3, 5), disabled(), disabled(), pixel()},
        {pixel(), calc(19, 1, 3), calc(16, 2, 2), pixel(), calc(17, 2, 6), disabled(), disabled(), c(0.923f, 0, 0), calc(3, 8, 4)},
        {pixel(), pixel(), disabled(), calc(12, 3, 5), disabled(), disabled(), disabled(), pixel(), disabled()},
        {calc(2, 0, 5), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), calc(13, 7, 6), disabled()},
    }, grey, -1);

    // Level 90: 9 x 9
    levels.emplace_back(PixelGrid{
        {disabled(), calc(5, 4, 0), pixel(), pixel(), c(0.783f, 0, 0.2772199f), disabled(), c(0.1008874f, 0, 0.8716248f), pixel(), calc(11, 6, 0)},
        {calc(7, 0, 4), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), disabled(), calc(19, 8, 4)},
        {pixel(), disabled(), calc(12, 2, 4), disabled(), c(0, 0.143f, 0.733f), disabled(), calc(1, 6, 5), disabled(), pixel()},
        {pixel(), disabled(), pixel(), calc(13, 3, 6), pixel(), calc(16, 3, 3), pixel(), disabled(), pixel()},
        {c(0, 0.9906421f, 0.961f), disabled(), calc(9, 2, 7), pixel(), pixel(), pixel(), pixel(), pixel(), calc(15, 2, 4)},
        {calc(4, 6, 5), pixel(), pixel(), pixel(), pixel(), pixel(), c(1, 0, 0.5715235f), pixel(), calc(2, 6, 5)},
        {pixel(), calc(18, 3, 6), pixel(), c(0.8997485f, 1, 0), pixel(), pixel(), pixel(), calc(10, 3, 6), disabled()},
        {calc(6, 0, 5), pixel(), calc(8, 0, 7), pixel(), calc(3, 4, 2), disabled(), calc(0, 6, 5), disabled(), disabled()},
        {c(0.562f, 0, 0.7894971f), pixel(), calc(14, 0, 8), calc(17, 3, 6), disabled(), disabled(), disabled(), disabled(), disabled()},
    }, grey, -1);

    // The levels leave here as written: this function works out no calc() paint and replaces no
    // -1, and Board wants a level that has been through Levels::solve. Each call builds a new,
    // independent list. A Board keeps a pointer to the grid it is given, not a copy, so the list
    // whose levels are played has to stay alive and must not be regrown while such a board or a
    // copy of it exists.
    return levels;
}
// clang-format on
