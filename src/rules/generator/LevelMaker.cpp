// Growing a level's solution, colouring it and framing it with holes.
#include "rules/generator/LevelMaker.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "rules/ColourDifference.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"

namespace {

constexpr int kMinLength = 2, kMaxLength = 8;
constexpr int kMaxFromStartCell = 4;
constexpr Rgba kGrey{0.1176471f, 0.1176471f, 0.1176471f, 1};
// Short stripes leave room for more of them; a few long ones make the board read.
constexpr double kLengthWeight[kMaxLength + 1] = {0, 0, 1.0, 0.55, 0.25, 0.1, 0.05, 0.03, 0.02};
constexpr double kCrossingBoost = 5.0;
constexpr float kStartSpacing = 0.3f;      // start colours of one board this far apart at least
constexpr float kDotSpacing = 0.15f;       // unlike dots of one board at least this far apart
constexpr double kPlainChainShare = 0.25;  // how often a chain may start from an unmixed colour
constexpr int kColouringsPerLayout = 12;
constexpr int kHolePlacementsPerColouring = 4;
constexpr const char* kDotsLookAlike = "two dots of unlike paint look alike";

const Int2 kDirections[4] = {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)};

enum Kind : char { kEmpty, kStart, kEnd };

struct Placed {
    Int2 from, to;
    int sourceStripe = -1;  // -1: drawn out of a start cell
    int depth = 1;
    bool mixed = false;  // crosses earlier paint, or carries a colour that did
    std::vector<Int2> inner;
};

struct Option {
    Int2 dir;
    int length = 0;
    int newInner = 0;
    int crossed = 0;
};

// The board while the solution grows.
class Layout {
public:
    Layout(int rows, int cols)
        : R(rows),
          C(cols),
          kind(cells(), kEmpty),
          reserved(cells(), 0),
          hUse(cells(), -1),
          vUse(cells(), -1),
          fromCount(cells(), 0) {}

    int R, C;
    std::vector<char> kind, reserved;
    std::vector<int> hUse, vUse, fromCount;
    std::vector<Int2> starts;  // in the order they were placed
    std::vector<Placed> stripes;
    int innerCells = 0, crossings = 0, maxDepth = 0;

    std::size_t cells() const { return static_cast<std::size_t>(R * C); }
    std::size_t at(Int2 q) const { return static_cast<std::size_t>(q.y * C + q.x); }
    bool inside(Int2 q) const { return q.x >= 0 && q.y >= 0 && q.x < C && q.y < R; }
    bool untouched(Int2 q) const {
        const std::size_t i = at(q);
        return kind[i] == kEmpty && !reserved[i] && hUse[i] < 0 && vUse[i] < 0;
    }

    std::vector<Option> options(Int2 source) const {
        std::vector<Option> out;
        for (Int2 d : kDirections) {
            const bool horizontal = d.y == 0;
            int newInner = 0, crossed = 0;
            for (int length = 1; length <= kMaxLength; ++length) {
                const Int2 q = source + d * length;
                if (!inside(q)) break;
                const std::size_t i = at(q);
                if (kind[i] != kEmpty || reserved[i]) break;
                if (length >= kMinLength && hUse[i] < 0 && vUse[i] < 0)
                    out.push_back({d, length, newInner, crossed});
                // q becomes an inner cell of the longer stripes.
                if ((horizontal ? hUse[i] : vUse[i]) >= 0) break;
                if ((horizontal ? vUse[i] : hUse[i]) >= 0)
                    ++crossed;
                else
                    ++newInner;
            }
        }
        return out;
    }

    void place(Int2 source, int sourceStripe, const Option& o) {
        Placed p;
        p.from = source;
        p.to = source + o.dir * o.length;
        p.sourceStripe = sourceStripe;
        p.depth = sourceStripe < 0 ? 1 : stripes[static_cast<std::size_t>(sourceStripe)].depth + 1;
        p.mixed = o.crossed > 0 ||
                  (sourceStripe >= 0 && stripes[static_cast<std::size_t>(sourceStripe)].mixed);
        const int id = static_cast<int>(stripes.size());
        for (int k = 1; k < o.length; ++k) {
            const Int2 q = source + o.dir * k;
            p.inner.push_back(q);
            auto& mine = o.dir.y == 0 ? hUse[at(q)] : vUse[at(q)];
            const auto& other = o.dir.y == 0 ? vUse[at(q)] : hUse[at(q)];
            if (other >= 0)
                ++crossings;
            else
                ++innerCells;
            mine = id;
        }
        kind[at(p.to)] = kEnd;
        if (sourceStripe < 0) ++fromCount[at(source)];
        maxDepth = std::max(maxDepth, p.depth);
        stripes.push_back(p);
    }
};

// Picks one of the options, short ones and crossings preferred, within the cell budget.
int chooseOption(const std::vector<Option>& options, int budgetLeft, bool wantCrossings, Rng& rng) {
    std::vector<double> w;
    for (const Option& o : options) {
        double weight = o.newInner > budgetLeft ? 0 : kLengthWeight[o.length];
        if (wantCrossings) {
            // Powers of the boost by multiplication: exact, and the same in every build.
            double boost = 1;
            for (int k = 0; k < o.crossed; ++k) boost *= kCrossingBoost;
            weight *= boost;
        }
        w.push_back(weight);
    }
    return rng.pick(w);
}

// Grows the planned stripes; empty when the walk runs into a corner.
std::optional<Layout> growLayout(const LevelPlan& plan, Rng& rng, std::string& why) {
    Layout L(plan.rows, plan.cols);
    const int N = plan.stripes, K = plan.chained, S = plan.starts, D = plan.depth;
    const int emptyBudget = plan.emptyCells();
    const int wantedCrossings = plan.level >= kFirstCrossingLevel ? crossingsWanted(plan) : 0;

    // A level that needs more stripes than its solution gets a pair of like start cells in
    // one line, the cells between kept free: that is the extra stripe.
    const bool extraPair = plan.count > plan.stripes;
    if (extraPair) {
        for (int tries = 0;; ++tries) {
            if (tries > 200) {
                why = "no room for the extra pair";
                return std::nullopt;
            }
            // The row is drawn first, then the column, spelled out: the order in which a
            // call's arguments run differs between compilers.
            const int rowA = rng.below(plan.rows);
            const Int2 a(rng.below(plan.cols), rowA);
            const Int2 d = kDirections[rng.below(4)];
            const int length = 2 + rng.below(2);
            const Int2 b = a + d * length;
            if (!L.inside(b)) continue;
            L.kind[L.at(a)] = kStart;
            L.kind[L.at(b)] = kStart;
            for (int k = 1; k < length; ++k) L.reserved[L.at(a + d * k)] = 1;
            L.starts.push_back(a);
            L.starts.push_back(b);
            break;
        }
    }

    int chainedSoFar = 0, fromStartSoFar = 0;
    for (int t = 0; t < N; ++t) {
        const int chainLeft = K - chainedSoFar, startLeft = (N - K) - fromStartSoFar;
        const int stripesLeftAfter = N - t - 1;
        const int budgetLeft = emptyBudget - L.innerCells - (stripesLeftAfter + 1) / 2;
        const bool wantCrossings = L.crossings < wantedCrossings;
        bool chain = t > 0 && chainLeft > 0 &&
                     (startLeft == 0 || rng.chance(double(chainLeft) / (chainLeft + startLeft)));

        // Lays a stripe out of `from` (drawn out of stripe `source`, or -1 for a start cell) in
        // one of its open directions; false when none fits.
        auto placeFrom = [&](Int2 from, int source) -> bool {
            const auto opts = L.options(from);
            const int o = chooseOption(opts, budgetLeft, wantCrossings, rng);
            if (o < 0) return false;
            L.place(from, source, opts[static_cast<std::size_t>(o)]);
            return true;
        };
        auto tryChain = [&]() -> bool {
            const int need = D - L.maxDepth;
            std::vector<int> sources;
            for (std::size_t k = 0; k < L.stripes.size(); ++k) {
                const Placed& p = L.stripes[k];
                if (p.depth >= D) continue;
                if (chainLeft <= need && p.depth != L.maxDepth) continue;  // must deepen
                sources.push_back(static_cast<int>(k));
            }
            // A chain is worth drawing when it carries a mixed colour on.
            rng.shuffle(sources);
            std::vector<int> preferred, others;
            for (int s : sources)
                (L.stripes[static_cast<std::size_t>(s)].mixed && !rng.chance(kPlainChainShare)
                     ? preferred
                     : others)
                    .push_back(s);
            preferred.insert(preferred.end(), others.begin(), others.end());
            for (int s : preferred)
                if (placeFrom(L.stripes[static_cast<std::size_t>(s)].to, s)) {
                    ++chainedSoFar;
                    return true;
                }
            return false;
        };
        auto tryStart = [&]() -> bool {
            const int toPlace = S - static_cast<int>(L.starts.size());
            std::vector<Int2> idle;  // placed start cells without a stripe yet
            for (Int2 s : L.starts)
                if (L.fromCount[L.at(s)] == 0) idle.push_back(s);
            const int mustServe = toPlace + static_cast<int>(idle.size());
            const bool fresh = mustServe > 0 && (startLeft <= mustServe ||
                                                 rng.chance(double(mustServe) / startLeft * 1.3));
            if (fresh) {
                // An idle start cell first, else a new one somewhere untouched.
                rng.shuffle(idle);
                for (Int2 s : idle)
                    if (placeFrom(s, -1)) {
                        ++fromStartSoFar;
                        return true;
                    }
                if (toPlace == 0) return false;
                for (int tries = 0; tries < 40; ++tries) {
                    // The row is drawn first, then the column, spelled out: the order in which a
                    // call's arguments run differs between compilers.
                    const int rowS = rng.below(plan.rows);
                    const Int2 s(rng.below(plan.cols), rowS);
                    if (!L.untouched(s)) continue;
                    const auto opts = L.options(s);
                    const int o = chooseOption(opts, budgetLeft, wantCrossings, rng);
                    if (o < 0) continue;
                    L.kind[L.at(s)] = kStart;
                    L.starts.push_back(s);
                    L.place(s, -1, opts[static_cast<std::size_t>(o)]);
                    ++fromStartSoFar;
                    return true;
                }
                return false;
            }
            std::vector<Int2> busy;
            for (Int2 s : L.starts) {
                const int n = L.fromCount[L.at(s)];
                if (n >= 1 && n < kMaxFromStartCell) busy.push_back(s);
            }
            rng.shuffle(busy);
            for (Int2 s : busy)
                if (placeFrom(s, -1)) {
                    ++fromStartSoFar;
                    return true;
                }
            return false;
        };

        bool placed = chain ? tryChain() : tryStart();
        if (!placed)
            placed = chain ? (startLeft > 0 && tryStart()) : (t > 0 && chainLeft > 0 && tryChain());
        if (!placed) {
            why = "stuck at stripe " + std::to_string(t);
            return std::nullopt;
        }
    }
    if (static_cast<int>(L.starts.size()) != S) {
        why = "start cells " + std::to_string(L.starts.size());
        return std::nullopt;
    }
    for (Int2 s : L.starts)
        if (L.fromCount[L.at(s)] < 1) {
            why = "idle start cell";
            return std::nullopt;
        }
    if (chainedSoFar != K || L.maxDepth != D) {
        why = "chains";
        return std::nullopt;
    }
    if (L.crossings < wantedCrossings) {
        why = "crossings " + std::to_string(L.crossings);
        return std::nullopt;
    }
    if (L.innerCells > emptyBudget) {
        why = "too many inner cells";
        return std::nullopt;
    }
    return L;
}

Level buildLevel(const Layout& L, const std::vector<RYB>& startColours, const std::vector<int>& ids,
                 const std::set<std::pair<int, int>>& holes, int count) {
    PixelGrid grid(L.R, L.C);
    for (std::size_t k = 0; k < L.starts.size(); ++k) {
        const RYB& c = startColours[k];
        grid.at(L.starts[k]) = Levels::c(c[0], c[1], c[2]);
    }
    for (std::size_t k = 0; k < L.stripes.size(); ++k) {
        const Placed& p = L.stripes[k];
        grid.at(p.to) = Levels::calc(ids[k], p.from.x, p.from.y);
    }
    for (const auto& h : holes) grid(h.first, h.second) = Levels::disabled();
    return Level(grid, kGrey, count);
}

// Chooses the holes: first one on every line between two matching dots (a shortcut), then a
// frame grown in from the edge and cells that stand between two dots.
std::optional<std::set<std::pair<int, int>>> placeHoles(const Layout& L, const LevelFacts& f,
                                                        int wanted, Rng& rng, std::string& why) {
    std::set<std::pair<int, int>> holes;
    std::vector<char> isHole(L.cells(), 0);  // the same holes, by cell, for the quick tests
    auto addHole = [&](Int2 q) {
        holes.insert({q.y, q.x});
        isHole[L.at(q)] = 1;
    };
    auto free = [&](Int2 q) { return L.untouched(q) && !isHole[L.at(q)]; };
    auto isExtraLine = [&](const Segment& s) {
        return !s.inner.empty() && std::all_of(s.inner.begin(), s.inner.end(),
                                               [&](Int2 q) { return L.reserved[L.at(q)] != 0; });
    };
    for (const Segment& line : matchingExtraPairs(f)) {
        if (isExtraLine(line)) continue;
        if (std::any_of(line.inner.begin(), line.inner.end(), [&](Int2 q) {
                return holes.count({q.y, q.x}) > 0;
            }))
            continue;
        std::vector<Int2> options;
        for (Int2 q : line.inner)
            if (free(q)) options.push_back(q);
        if (options.empty()) {
            why = "a shortcut cannot be blocked";
            return std::nullopt;
        }
        addHole(options[static_cast<std::size_t>(rng.below(static_cast<int>(options.size())))]);
    }
    if (static_cast<int>(holes.size()) > wanted) {
        why = "more shortcuts than holes";
        return std::nullopt;
    }
    std::vector<char> onOpenLine(L.cells(), 0);  // a hole there would stand between two dots
    for (const Segment& s : f.sightLines)
        if (!isExtraLine(s))
            for (Int2 q : s.inner) onOpenLine[L.at(q)] = 1;
    while (static_cast<int>(holes.size()) < wanted) {
        std::vector<Int2> cand;
        std::vector<double> w;
        for (int i = 0; i < L.R; ++i)
            for (int j = 0; j < L.C; ++j) {
                const Int2 q(j, i);
                if (!free(q)) continue;
                bool edge = i == 0 || j == 0 || i == L.R - 1 || j == L.C - 1;
                bool nextToHole = false;
                for (Int2 d : kDirections) {
                    const Int2 n = q + d;
                    if (L.inside(n) && isHole[L.at(n)]) nextToHole = true;
                }
                const bool blocks = onOpenLine[L.at(q)] != 0;
                double weight = 0;
                if (edge)
                    weight = (i == 0 || i == L.R - 1) && (j == 0 || j == L.C - 1) ? 5 : 3;
                else if (nextToHole)
                    weight = 2;
                if (blocks) weight += 1.5;
                if (weight > 0) {
                    cand.push_back(q);
                    w.push_back(weight);
                }
            }
        const int k = rng.pick(w);
        if (k < 0) {
            why = "no cell left for a hole";
            return std::nullopt;
        }
        addHole(cand[static_cast<std::size_t>(k)]);
    }
    return holes;
}

// The checks' words for a hole that shapes nothing.
std::string strayHoleFailure(int level, Int2 hole) {
    return "level " + std::to_string(level) + ": hole (" + std::to_string(hole.x) + ", " +
           std::to_string(hole.y) + ") shapes nothing";
}

// Two dots of unlike paint whose display colours differ by less than `least`, if any. Dots of
// the same paint are looked at once.
bool dotsLookAlike(const PixelGrid& solved, double least) {
    struct Paint {
        RYB ryb;
        colour::Lab lab;
    };
    std::vector<Paint> paints;
    for (int i = 0; i < solved.rows(); ++i)
        for (int j = 0; j < solved.cols(); ++j) {
            const Pixel& p = solved(i, j);
            if (p.isDisabled || !p.isStartColor) continue;
            const RYB ryb = p.getRYB();
            if (std::any_of(paints.begin(), paints.end(),
                            [&](const Paint& q) { return q.ryb == ryb; }))
                continue;
            const Rgba c = p.getColor();
            paints.push_back({ryb, colour::displayLab(c.r, c.g, c.b)});
        }
    for (std::size_t a = 0; a < paints.size(); ++a)
        for (std::size_t b = a + 1; b < paints.size(); ++b)
            if (!closeEnough(paints[a].ryb, paints[b].ryb) &&
                colour::ciede2000Below(paints[a].lab, paints[b].lab, least))
                return true;
    return false;
}

// The colour tests that holes cannot fix: order-forcing crossings, dots told apart.
bool coloursPlayWell(const LevelFacts& f, int level, std::string& why) {
    bool forced = false;
    for (const Crossing& c : f.crossings) {
        if (c.wrongOrderMiss >= kVisibleMiss)
            forced = true;
        else if (!closeEnough(c.wrongOrderMiss)) {
            why = "a crossing misses by too little in the wrong order";
            return false;
        }
    }
    if (level >= kFirstCrossingLevel && !forced) {
        why = "no crossing forces the order";
        return false;
    }
    // A start cell without paint is there to dilute: one of its stripes crosses paint.
    for (Int2 s : f.starts) {
        if (f.solved.at(s).getRYB() != RYB{0, 0, 0}) continue;
        const bool dilutes =
            std::any_of(f.crossings.begin(), f.crossings.end(), [&](const Crossing& c) {
                return f.stripes[static_cast<std::size_t>(c.first)].from == s ||
                       f.stripes[static_cast<std::size_t>(c.second)].from == s;
            });
        if (!dilutes) {
            why = "a start cell without paint dilutes nothing";
            return false;
        }
    }
    std::vector<RYB> dots;
    for (int i = 0; i < f.rows; ++i)
        for (int j = 0; j < f.cols; ++j)
            if (f.solved(i, j).isStartColor) dots.push_back(f.solved(i, j).getRYB());
    for (std::size_t a = 0; a < dots.size(); ++a)
        for (std::size_t b = a + 1; b < dots.size(); ++b) {
            const float d = paintDifference(dots[a], dots[b]);
            if (!closeEnough(d) && d < kDotSpacing) {
                why = "two dots too alike";
                return false;
            }
        }
    return true;
}

}  // namespace

std::optional<Level> makeLevel(const LevelPlan& plan, const std::vector<ColourSlot>& slots,
                               OneOffColours& colours, Rng& rng, long maxStructures,
                               MakeReport& report) {
    const std::vector<int> ids = idsFor(plan.level, plan.stripes);
    for (long attempt = 0; attempt < maxStructures; ++attempt) {
        ++report.structures;
        std::optional<Layout> layout = growLayout(plan, rng, report.lastFailure);
        if (!layout) continue;
        const Layout& L = *layout;

        for (int colouring = 0; colouring < kColouringsPerLayout; ++colouring) {
            ++report.colourings;
            // The extra pair takes the two like slots; the rest are dealt at random.
            std::vector<ColourSlot> order = slots;
            std::vector<ColourSlot> dealt;
            if (plan.count > plan.stripes) {
                for (std::size_t a = 0; a < order.size() && dealt.empty(); ++a)
                    for (std::size_t b = a + 1; b < order.size(); ++b)
                        if (order[a].fixed && order[b].fixed &&
                            order[a].colour == order[b].colour) {
                            dealt = {order[a], order[b]};
                            order.erase(order.begin() + static_cast<long>(b));
                            order.erase(order.begin() + static_cast<long>(a));
                            break;
                        }
            }
            rng.shuffle(order);
            dealt.insert(dealt.end(), order.begin(), order.end());
            std::vector<RYB> startColours;
            for (const ColourSlot& s : dealt) {
                if (s.fixed)
                    startColours.push_back(s.colour);
                else
                    startColours.push_back(colours.make(s, startColours, kStartSpacing, rng));
            }
            // Fixed colours must keep their distance too, unless they are the same.
            bool spaced = true;
            for (std::size_t a = 0; a < startColours.size(); ++a)
                for (std::size_t b = a + 1; b < startColours.size(); ++b) {
                    const float d = paintDifference(startColours[a], startColours[b]);
                    if (d > 0 && d < kStartSpacing) spaced = false;
                }
            if (!spaced) {
                report.lastFailure = "start colours too close";
                continue;
            }

            const Level open = buildLevel(L, startColours, ids, {}, plan.count);
            if (report.dotsLookedAlike) {
                Level solved = open;
                Levels::solve(solved);
                if (dotsLookAlike(solved.levelData, plan.leastDotDifference)) {
                    report.lastFailure = kDotsLookAlike;
                    continue;
                }
            }
            const LevelFacts facts = describeLevel(open);
            if (!coloursPlayWell(facts, plan.level, report.lastFailure)) continue;
            for (int h = 0; h < kHolePlacementsPerColouring; ++h) {
                auto holes = placeHoles(L, facts, plan.holes, rng, report.lastFailure);
                if (!holes) break;
                Level level = buildLevel(L, startColours, ids, *holes, plan.count);
                // Most placements leave a hole that shapes nothing, which the checks fail
                // whatever else holds: that test alone first, the full checks after.
                const std::vector<Int2> stray = strayHoles(level.levelData);
                if (!stray.empty()) {
                    report.lastFailure = strayHoleFailure(plan.level, stray.front());
                    continue;
                }
                const std::vector<std::string> fails = checkLevel(level, plan.level);
                if (!fails.empty()) {
                    report.lastFailure = fails.front();
                    continue;
                }
                // Asked last, where the level would be kept, so that a level that passes comes
                // out as it did before the rule; holes change no dot, so the colouring goes.
                if (plan.leastDotDifference > 0 &&
                    dotsLookAlike(facts.solved, plan.leastDotDifference)) {
                    report.lastFailure = kDotsLookAlike;
                    report.dotsLookedAlike = true;
                    break;
                }
                for (std::size_t k = 0; k < startColours.size(); ++k)
                    if (!dealt[k].fixed) colours.keep(startColours[k]);
                return level;
            }
        }
    }
    return std::nullopt;
}
