// Finding the dots whose colours are hard to tell apart.
#include "app/sim/Confusable.h"

#include <algorithm>

#include "rules/LevelFacts.h"
#include "rules/PaintMarks.h"

// The longer side alone decides the size. A 7 by 5 grid gives a half height of 10.5 units, so a
// dot is 960 / 21, about 45.7 pixels, wide.
float phoneDotPixels(const Level& level) {
    constexpr float kPhoneHeight = 960;
    constexpr float kGridSpacing = 1.5f;
    const PixelGrid& grid = level.levelData;
    const float halfHeight = kGridSpacing * static_cast<float>(std::max(grid.rows(), grid.cols()));
    return kPhoneHeight / (2 * halfHeight);
}

std::vector<ConfusablePair> confusablePairs(const Level& level, colour::Vision vision) {
    const float dotPixels = phoneDotPixels(level);
    const LevelFacts facts = describeLevel(level);
    const PixelGrid& grid = facts.solved;
    struct Dot {
        Int2 cell;
        RYB paint;
        colour::Triple lab;
    };
    std::vector<Dot> dots;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            const Pixel& p = grid(i, j);
            if (p.isDisabled || !p.isStartColor) continue;
            const Rgba c = p.getColor();
            const colour::Triple seen = colour::simulate(vision, {c.r, c.g, c.b});
            // Int2 takes the column first, then the row. The L*a*b* value is kept with the dot, so
            // the pair loop below doesn't simulate a colour again for each partner.
            dots.push_back({Int2(j, i), p.getRYB(), colour::srgbToLab(seen)});
        }
    std::vector<ConfusablePair> pairs;
    for (std::size_t m = 0; m < dots.size(); ++m)
        for (std::size_t n = m + 1; n < dots.size(); ++n) {
            const Dot& a = dots[m];
            const Dot& b = dots[n];
            // Dots of matching paint may look alike without misleading the player, so they are
            // dropped before the colour difference is computed.
            if (closeEnough(a.paint, b.paint)) continue;
            const double d = colour::ciede2000(a.lab, b.lab);
            // A difference of exactly 10 is not reported.
            if (d >= kHardToTellApart) continue;
            pairs.push_back(
                {a.cell, b.cell, a.paint, b.paint, d, marksTellApart(a.paint, b.paint, dotPixels)});
        }
    return pairs;
}
