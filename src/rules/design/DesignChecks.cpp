// The checks a designed level must pass before it is opened or shared, each with its reason.
#include <cmath>
#include <utility>

#include "rules/CellText.h"
#include "rules/ColourDifference.h"
#include "rules/LevelFacts.h"
#include "rules/ReachSearch.h"
#include "rules/design/LevelDesign.h"

namespace {

// Unlike dots whose display colours differ by less than this (CIEDE2000) look alike.
constexpr double kDotsApart = 10;

// A check and its reason, the English one made from the player's.
DesignCheck check(const char* name, bool passed, Phrase why, bool required = true) {
    return {name, passed, englishText(why), required, std::move(why)};
}

Phrase cell(Int2 c) { return verbatim(cellText(c)); }

Phrase difference(double v) { return decimal(v, 2); }

DesignCheck shapeCheck(const LevelDesign& d) {
    Phrase problem = designShapePhrase(d);
    if (!problem.empty()) return check("shape", false, std::move(problem));
    return check("shape", true,
                 phrase("%d x %d, %d start dots, %d stripes", {},
                        {d.rows, d.cols, static_cast<long>(d.starts.size()),
                         static_cast<long>(d.stripes.size())}));
}

// The solution drawn stripe by stripe on the empty board, each judged by the board as a
// player's drag is; then the extra stripes a larger count asks for.
DesignCheck solvableCheck(const LevelFacts& f) {
    const char* name = "solvable";
    if (f.stripes.empty()) return check(name, false, phrase("there are no stripes to draw yet"));
    Board board = startingBoard(f);
    for (std::size_t k = 0; k < f.stripes.size(); ++k) {
        const std::optional<StripePreview> preview =
            board.preview(StripeMove{f.stripes[k].from, f.stripes[k].to});
        const long number = static_cast<long>(k + 1);
        const Phrase from = cell(f.stripes[k].from), to = cell(f.stripes[k].to);
        if (!preview || preview->finish != f.stripes[k].to)
            return check(name, false,
                         phrase("stripe %d %s to %s cannot be drawn: something is in the way",
                                {from, to}, {number}));
        if (!board.accepts(*preview))
            return check(
                name, false,
                phrase("stripe %d %s to %s misses its target by %s",
                       {from, to,
                        difference(paintDifference(preview->arriving,
                                                   board.cells().at(f.stripes[k].to).getRYB()))},
                       {number}));
        board.lay(*preview);
    }
    const int solution = static_cast<int>(f.stripes.size());
    if (f.stripesNeeded > solution) {
        const int extras = static_cast<int>(drawableExtras(f).size());
        if (extras < f.stripesNeeded - solution)
            return check(name, false,
                         phrase("the level asks for %d stripes and %d can be drawn", {},
                                {f.stripesNeeded, solution + extras}));
    }
    return check(name, true, phrase("the %d stripes draw and match in order", {}, {solution}));
}

bool sameEnds(const Segment& a, const Segment& b) {
    return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

// A laid stripe as the shortcut check lists it: its number in the solution, else its ends.
std::string stripeText(const LevelFacts& f, const Segment& s) {
    for (std::size_t k = 0; k < f.stripes.size(); ++k)
        if (sameEnds(f.stripes[k], s)) return std::to_string(k + 1);
    return cellText(s.from) + "-" + cellText(s.to);
}

// A crossing forces the order when no way to finish lays its second stripe before its first.
// The pair named is the first such whose wrong order visibly misses, else the first such; a
// crossing whose wrong order misses by a hair is refused (the stripe looks right and is turned
// down).
std::vector<DesignCheck> orderChecks(const LevelFacts& f, const ReachFacts& reach) {
    DesignCheck forced =
        check("order forced", false, phrase("no crossing: the stripes go in any order"), false);
    DesignCheck visible = check("wrong order shows", true, phrase("no crossing misses by a hair"));
    for (const Crossing& c : f.crossings)
        if (!closeEnough(c.wrongOrderMiss) && c.wrongOrderMiss < kVisibleMiss && visible.passed)
            visible = check(
                "wrong order shows", false,
                phrase("stripes %d and %d crossing at %s miss by only %s in the wrong order",
                       {cell(c.cell), difference(c.wrongOrderMiss)}, {c.first + 1, c.second + 1}));
    for (bool missesVisibly : {true, false})
        for (std::size_t k = 0; k < f.crossings.size() && !forced.passed; ++k) {
            const Crossing& c = f.crossings[k];
            if (!reach.orderForced[k] || (c.wrongOrderMiss >= kVisibleMiss) != missesVisibly)
                continue;
            const std::vector<long> pair{c.first + 1, c.second + 1};
            forced = check(
                "order forced", true,
                missesVisibly
                    ? phrase("stripes %d and %d crossing at %s miss by %s in the wrong order",
                             {cell(c.cell), difference(c.wrongOrderMiss)}, pair)
                    : phrase("stripes %d and %d crossing at %s: laid the other way round, the "
                             "level cannot be finished",
                             {cell(c.cell)}, pair),
                false);
        }
    if (!forced.passed && !f.crossings.empty())
        forced = check("order forced", false,
                       reach.complete
                           ? phrase("every crossing can go in either order and the level still "
                                    "finishes")
                           : phrase("the search stopped at its limit before it found a "
                                    "crossing whose order is forced"),
                       false);
    return {forced, visible};
}

// A stripe off the solution that a way to finish lays, found among the boards a player
// reaches; where the search stopped short, the dots that match on the empty board.
DesignCheck shortcutCheck(const LevelFacts& f, const ReachFacts& reach) {
    const char* name = "no shortcuts";
    const int solution = static_cast<int>(f.stripes.size());
    if (f.stripesNeeded > solution)
        return check(name, true,
                     phrase("the level's count asks for matching stripes beside the solution"));
    if (reach.shortcut) {
        const ShortcutWay& way = *reach.shortcut;
        const Phrase from = cell(way.stripe.from), to = cell(way.stripe.to);
        if (way.over.empty())
            return check(name, false,
                         phrase("dots %s and %s match and could be joined instead", {from, to}));
        for (std::size_t k = 0; k < f.stripes.size() && way.over.size() == 1; ++k)
            if (sameEnds(f.stripes[k], way.over.front()))
                return check(name, false,
                             phrase("dots %s and %s match once stripe %d %s to %s is laid, and "
                                    "the level finishes with them joined",
                                    {from, to, cell(f.stripes[k].from), cell(f.stripes[k].to)},
                                    {static_cast<long>(k + 1)}));
        std::string under;
        for (const Segment& s : way.over) {
            if (!under.empty()) under += ", ";
            under += stripeText(f, s);
        }
        return check(name, false,
                     phrase("dots %s and %s match once stripes %s are laid, and the level "
                            "finishes with them joined",
                            {from, to, verbatim(under)}));
    }
    if (!reach.complete) {
        const std::vector<Segment> pairs = matchingExtraPairs(f);
        if (!pairs.empty())
            return check(name, false,
                         phrase("dots %s and %s match and could be joined instead",
                                {cell(pairs.front().from), cell(pairs.front().to)}));
        return check(name, true, phrase("no dots match that the solution does not join"));
    }
    return check(name, true, phrase("every way to finish lays the solution's stripes"));
}

DesignCheck apartCheck(const LevelFacts& f) {
    struct Dot {
        Int2 cell;
        RYB paint;
        colour::Lab lab;
    };
    std::vector<Dot> dots;
    const PixelGrid& g = f.solved;
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel& p = g(i, j);
            if (p.isDisabled || !p.isStartColor) continue;
            const Rgba c = p.getColor();
            dots.push_back({Int2(j, i), p.getRYB(), colour::displayLab(c.r, c.g, c.b)});
        }
    for (std::size_t a = 0; a < dots.size(); ++a)
        for (std::size_t b = a + 1; b < dots.size(); ++b) {
            if (closeEnough(dots[a].paint, dots[b].paint)) continue;
            if (!colour::ciede2000Below(dots[a].lab, dots[b].lab, kDotsApart)) continue;
            const double d = colour::ciede2000(dots[a].lab, dots[b].lab);
            // Told, not refused: half the catalogue has such a pair, told apart by the marks.
            return check("dots apart", false,
                         phrase("dots %s and %s look alike (colour difference %s, under 10)",
                                {cell(dots[a].cell), cell(dots[b].cell), difference(d)}),
                         false);
        }
    return check("dots apart", true, phrase("every two unlike dots differ by 10 or more"), false);
}

}  // namespace

std::vector<DesignCheck> checkDesign(const LevelDesign& design) {
    std::vector<DesignCheck> checks{shapeCheck(design)};
    const LevelFacts facts = describeLevel(levelFromDesign(design));
    const ReachFacts reach = searchReach(facts);
    checks.push_back(solvableCheck(facts));
    for (DesignCheck& c : orderChecks(facts, reach)) checks.push_back(std::move(c));
    checks.push_back(shortcutCheck(facts, reach));
    checks.push_back(apartCheck(facts));
    return checks;
}

// Gives a copy of the earliest failed check that is required, or nothing when the only failures
// are advisory ones.
std::optional<DesignCheck> firstFailure(const std::vector<DesignCheck>& checks) {
    for (const DesignCheck& c : checks)
        if (c.required && !c.passed) return c;
    return std::nullopt;
}
