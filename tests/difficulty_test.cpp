// The difficulty rating: on the catalogue it mostly rises with the level number and fills each
// of the five bands; a level that cannot be won has none.
#include "rules/design/Difficulty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "rules/Levels.h"

namespace {

// Ranks from 0, ties sharing their mean rank.
std::vector<double> ranksOf(const std::vector<double>& v) {
    std::vector<std::size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return v[a] < v[b]; });
    std::vector<double> ranks(v.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = static_cast<double>(i + j) / 2;
        i = j + 1;
    }
    return ranks;
}

double spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const std::vector<double> ra = ranksOf(a), rb = ranksOf(b);
    const double mean = static_cast<double>(a.size() - 1) / 2;
    double both = 0, sa = 0, sb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += (ra[i] - mean) * (rb[i] - mean);
        sa += (ra[i] - mean) * (ra[i] - mean);
        sb += (rb[i] - mean) * (rb[i] - mean);
    }
    return both / std::sqrt(sa * sb);
}

TEST(Difficulty, LaterCatalogueLevelsMostlyRateHigher) {
    std::vector<double> numbers, scores;
    int perBand[6] = {};
    for (const Level& level : Levels::levelSet1()) {
        const std::optional<LevelDifficulty> d = difficultyOf(level);
        ASSERT_TRUE(d) << "level " << numbers.size() + 1;
        numbers.push_back(static_cast<double>(numbers.size() + 1));
        scores.push_back(d->score);
        ++perBand[d->band];
    }
    const double rho = spearman(numbers, scores);
    std::printf("catalogue: Spearman rank correlation of level number and difficulty %.3f\n", rho);
    EXPECT_GE(rho, 0.9);
    for (int band = 1; band <= 5; ++band) {
        EXPECT_GE(perBand[band], 14) << difficultyWordOf(band);
        EXPECT_LE(perBand[band], 22) << difficultyWordOf(band);
    }
    EXPECT_EQ(difficultyOf(Levels::levelSet1().front())->word, std::string("easy"));
    EXPECT_EQ(difficultyOf(Levels::levelSet1().back())->word, std::string("expert"));
}

TEST(Difficulty, CountsTheOpeningsThatKeepTheLevelWinnable) {
    // Two stripes down from a red and a blue dot: either stripe from either end is a good
    // opening; the top and the bottom row join red to blue, four openings refused.
    LevelDesign d;
    d.rows = 3;
    d.cols = 4;
    d.starts = {{Int2(0, 0), {1, 0, 0}}, {Int2(3, 0), {0, 0, 1}}};
    d.stripes = {{Int2(0, 0), Int2(0, 2)}, {Int2(3, 0), Int2(3, 2)}};
    const std::optional<LevelDifficulty> easy = difficultyOf(d);
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->winnableFirst, 4);
    EXPECT_EQ(easy->firstStripes, 8);
    EXPECT_EQ(easy->positions, 3);
    EXPECT_EQ(easy->band, 1);

    d.starts.push_back({Int2(0, 1), {0, 1, 0}});  // a dot in the way of the red stripe
    EXPECT_FALSE(difficultyOf(d));
}

}  // namespace
