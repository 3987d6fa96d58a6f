// The plan of a size and difficulty, the start colours dealt for it, and the level grown from
// them with the catalogue's own maker and checks.
#include "rules/generator/LevelGenerator.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "rules/Levels.h"
#include "rules/NumberText.h"
#include "rules/generator/ColourPool.h"
#include "rules/generator/LevelMaker.h"
#include "rules/generator/Rng.h"

namespace {

// Layouts tried before the start colours are dealt again.
constexpr long kLayoutsPerDeal = 15;
// Deals tried before the plan is eased by one step: a seed whose layouts keep failing gets an
// easier plan soon, which keeps the slowest seeds fast, and every seed ends in a level.
constexpr int kDealsPerPlan = 2;

// Two dots of unlike paint on a generated level differ at least this much (CIEDE2000, normal
// vision); a colouring that brings two closer is dealt again. The catalogue's own levels, made
// from the plan without this rule, keep their colours and lean on the paint marks.
constexpr double kLeastDotDifference = 10;

// The longest chain of mixing on the hardest level of each size, 4x4 first.
constexpr int kDeepestChain[kMaxGeneratedSize - kMinGeneratedSize + 1] = {2, 3, 4, 5, 6, 6};

// Levels already shared by code depend on this exact arithmetic, halfway cases included.
int roundHalfUp(double v) {
    return static_cast<int>(v + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

// The colours that come again and again: the three paints, their pairs and no paint at all.
const RYB kPlainColours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}};

// The kinds of one-off colour, by the paints in them, and how often each is dealt.
struct OneOffKind {
    bool red, yellow, blue;
    int weight;
};
constexpr OneOffKind kOneOffKinds[] = {
    {true, false, false, 1}, {false, true, false, 1}, {false, false, true, 1},
    {true, false, true, 4},  {false, true, true, 3},  {true, true, false, 3},
    {true, true, true, 1},
};

std::vector<ColourSlot> dealSlots(int starts, Rng& rng) {
    std::vector<ColourSlot> slots;
    for (int k = 0; k < starts; ++k) {
        ColourSlot s;
        const int r = rng.below(100);
        if (r < 8) {
            s.fixed = true;  // no paint: it dilutes what it crosses
        } else if (r < 28) {
            s.fixed = true;
            s.colour = kPlainColours[rng.below(6)];
        } else {
            int total = 0;
            for (const OneOffKind& kind : kOneOffKinds) total += kind.weight;
            int pick = rng.below(total);
            for (const OneOffKind& kind : kOneOffKinds) {
                if (pick < kind.weight) {
                    s.red = kind.red;
                    s.yellow = kind.yellow;
                    s.blue = kind.blue;
                    break;
                }
                pick -= kind.weight;
            }
        }
        slots.push_back(s);
    }
    return slots;
}

}  // namespace

LevelPlan eased(LevelPlan plan) {
    if (plan.crossings > 1) {
        --plan.crossings;
    } else if (plan.depth > 1) {
        --plan.depth;
        // Without depth there is no chain: a plan of depth 1 with chains could never be met,
        // and easing it further would only take stripes away, never the chains.
        plan.chained = plan.depth == 1 ? 0 : std::max(plan.depth - 1, plan.chained - 1);
    } else if (plan.stripes > plan.starts) {
        --plan.stripes;
    }
    return plan;
}

std::optional<std::string> paramsProblem(const GeneratorParams& params) {
    if (params.size < kMinGeneratedSize || params.size > kMaxGeneratedSize)
        return "the size must be " + std::to_string(kMinGeneratedSize) + " to " +
               std::to_string(kMaxGeneratedSize);
    if (params.difficulty < kMinDifficulty || params.difficulty > kMaxDifficulty)
        return "the difficulty must be " + std::to_string(kMinDifficulty) + " to " +
               std::to_string(kMaxDifficulty);
    if (params.seed > kMaxGeneratedSeed)
        return "the seed must be 0 to " + std::to_string(kMaxGeneratedSeed);
    return std::nullopt;
}

LevelPlan generatorPlan(int size, int difficulty) {
    const int cells = size * size;
    const double step = static_cast<double>(difficulty - kMinDifficulty) /
                        static_cast<double>(kMaxDifficulty - kMinDifficulty);  // 0 .. 1
    LevelPlan p{};
    p.level = kGeneratedLevelNumber;
    p.rows = p.cols = size;
    p.stripes = std::max(3, roundHalfUp(cells * (0.13 + 0.025 * difficulty)));
    p.starts = 2 + roundHalfUp(p.stripes / 4.0);
    p.depth = 1 + roundHalfUp((kDeepestChain[size - kMinGeneratedSize] - 1) * step);
    const int moreChains = std::max(0, roundHalfUp((p.stripes / 3.0 - (p.depth - 1)) * step));
    p.chained = std::min(p.depth - 1 + moreChains, p.stripes - p.starts);
    p.holes = roundHalfUp(cells * 0.15);
    p.count = -1;
    p.crossings = std::max(1, roundHalfUp(p.stripes * (0.1 + 0.07 * difficulty)));
    p.leastDotDifference = kLeastDotDifference;
    return p;
}

GeneratedLevel generateLevel(const GeneratorParams& params) {
    Rng rng((static_cast<std::uint64_t>(params.seed) << 8 |
             static_cast<std::uint64_t>(params.size) << 4 |
             static_cast<std::uint64_t>(params.difficulty)) ^
            0x5EED'6E4E'2A7Eull);
    LevelPlan plan = generatorPlan(params.size, params.difficulty);
    GeneratedLevel out{Level(PixelGrid()), 0};
    bool dotsLookedAlike = false;
    for (int deal = 0;; ++deal) {
        if (deal > 0 && deal % kDealsPerPlan == 0) plan = eased(plan);
        const std::vector<ColourSlot> slots = dealSlots(plan.starts, rng);
        OneOffColours colours{std::set<RYB>()};
        MakeReport report;
        report.dotsLookedAlike = dotsLookedAlike;
        std::optional<Level> level = makeLevel(plan, slots, colours, rng, kLayoutsPerDeal, report);
        out.layouts += report.structures;
        dotsLookedAlike = report.dotsLookedAlike;
        if (level) {
            out.level = std::move(*level);
            return out;
        }
    }
}

std::string levelFingerprint(const Level& level) {
    Level solved = level;
    Levels::solve(solved);
    const PixelGrid& g = solved.levelData;
    std::string out = std::to_string(g.rows()) + "x" + std::to_string(g.cols()) + " needs " +
                      std::to_string(solved.stripesNeeded) + ":";
    auto bits = [&out](float v) {
        std::uint32_t word = 0;
        std::memcpy(&word, &v, sizeof word);
        out += hexText(word, 8);
    };
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel& p = g(i, j);
            out += ' ';
            if (p.isDisabled) {
                out += '#';
                continue;
            }
            // Appended piece by piece: GCC 12 at -O2 warns falsely (-Wrestrict) on
            // "literal" + std::string.
            if (p.isCalculatedColor && p.calculateTarget) {
                out += 't';
                out += std::to_string(p.calculateId);
                out += '@';
                out += std::to_string(p.calculateTarget->x);
                out += ',';
                out += std::to_string(p.calculateTarget->y);
                out += '=';
            } else if (p.isStartColor) {
                out += "s=";
            } else {
                out += '.';
                continue;
            }
            for (float v : p.getRYB()) bits(v);
        }
    return out;
}
