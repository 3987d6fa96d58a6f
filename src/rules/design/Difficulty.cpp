// Rating a level by the finishing search's effort, banded on the catalogue.
#include "rules/design/Difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rules/Finish.h"
#include "rules/Levels.h"

namespace {

// The scores between the bands: the catalogue's 90 levels score from 2 to 31, and these split
// them into fifths (19, 18, 17, 18 and 18 levels, banded as the score is shown).
constexpr std::array<double, 4> kBandLimits{8, 11, 15, 19};
// The score is shown to one decimal.
constexpr double kShownPerUnit = 10;

}  // namespace

double shownScore(double score) { return std::round(score * kShownPerUnit) / kShownPerUnit; }

const char* difficultyWordOf(int band) {
    static constexpr std::array<const char*, 5> kWords{"easy", "fair", "medium", "hard", "expert"};
    // A band outside 1 to 5 takes the nearest word, so the index stays inside the array.
    return kWords[static_cast<std::size_t>(std::clamp(band, 1, 5) - 1)];
}

std::optional<LevelDifficulty> difficultyOf(const Level& level) {
    Level solved = level;
    Levels::solve(solved);
    const Board empty(solved);
    const FinishSearch search = findFinish(empty);
    if (!search.way) return std::nullopt;
    LevelDifficulty d;
    d.positions = search.boardsTried;
    const PixelGrid& g = empty.cells();
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            if (!g(i, j).isStartColor) continue;
            for (Int2 dir : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
                if (!empty.isValidDirection(Int2(j, i), dir)) continue;
                const StripePreview p = empty.preview(Int2(j, i), dir);
                if (p.takeBack || !p.finish) continue;
                ++d.firstStripes;
                if (!empty.accepts(p)) continue;
                Board after = empty;
                after.lay(p);
                if (findFinish(after).way) ++d.winnableFirst;
            }
        }
    d.score = static_cast<double>(d.positions) *
              std::sqrt(static_cast<double>(d.firstStripes) / std::max(d.winnableFirst, 1));
    // Banded as shown: a score shown as 19.0 is at the limit of 19, not below it.
    const double shown = shownScore(d.score);
    d.band = 1 + static_cast<int>(std::count_if(kBandLimits.begin(), kBandLimits.end(),
                                                [&](double limit) { return shown >= limit; }));
    d.word = difficultyWordOf(d.band);
    return d;
}

std::optional<LevelDifficulty> difficultyOf(const LevelDesign& design) {
    return difficultyOf(levelFromDesign(design));
}
