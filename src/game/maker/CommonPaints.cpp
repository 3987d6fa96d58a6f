// Counting the catalogue's start paints.
#include "game/maker/CommonPaints.h"

#include <algorithm>
#include <utility>

// Tallies the paint of each start cell over all the levels, sorts the tally by count and returns
// its front; with no levels or a `count` of 0 the result is empty.
std::vector<RYB> commonPaints(const std::vector<Level>& levels, std::size_t count) {
    std::vector<std::pair<RYB, int>> tally;  // in the order first met
    for (const Level& level : levels) {
        const PixelGrid& g = level.levelData;
        for (int y = 0; y < g.rows(); ++y)
            for (int x = 0; x < g.cols(); ++x) {
                const Pixel& p = g(y, x);
                if (!p.isStartColor || p.isCalculatedColor || p.isDisabled) continue;
                const RYB paint = p.getRYB();
                // A linear search needs only equality of paints, and appending new ones keeps the
                // order first met.
                auto it = std::find_if(tally.begin(), tally.end(),
                                       [&](const auto& t) { return t.first == paint; });
                if (it == tally.end())
                    tally.push_back({paint, 1});
                else
                    ++it->second;
            }
    }
    // The sort must be stable to keep that order among ties: counts 2, 5, 2 come out as second,
    // first, third.
    std::stable_sort(tally.begin(), tally.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<RYB> paints;
    for (std::size_t i = 0; i < tally.size() && i < count; ++i) paints.push_back(tally[i].first);
    return paints;
}
