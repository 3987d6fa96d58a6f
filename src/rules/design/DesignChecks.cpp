// The checks a designed level must pass before it is opened or shared, each with its reason.
#include <cmath>
#include <cstdio>

#include "rules/CellText.h"
#include "rules/ColourDifference.h"
#include "rules/LevelFacts.h"
#include "rules/ReachSearch.h"
#include "rules/design/LevelDesign.h"

namespace {

// Unlike dots whose display colours differ by less than this (CIEDE2000) look alike.
constexpr double kDotsApart = 10;

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string stripeName(const LevelFacts& f, std::size_t k) {
    return "stripe " + std::to_string(k + 1) + " " + cellText(f.stripes[k].from) + " to " +
           cellText(f.stripes[k].to);
}

DesignCheck shapeCheck(const LevelDesign& d) {
    const std::string problem = designShapeProblem(d);
    if (!problem.empty()) return {"shape", false, problem};
    return {"shape", true,
            std::to_string(d.rows) + " x " + std::to_string(d.cols) + ", " +
                std::to_string(d.starts.size()) + " start dots, " +
                std::to_string(d.stripes.size()) + " stripes"};
}

// The solution drawn stripe by stripe on the empty board, each judged by the board as a
// player's drag is; then the extra stripes a larger count asks for.
DesignCheck solvableCheck(const LevelFacts& f) {
    const std::string name = "solvable";
    if (f.stripes.empty()) return {name, false, "there are no stripes to draw yet"};
    Board board = startingBoard(f);
    for (std::size_t k = 0; k < f.stripes.size(); ++k) {
        const std::optional<StripePreview> preview =
            board.preview(StripeMove{f.stripes[k].from, f.stripes[k].to});
        if (!preview || preview->finish != f.stripes[k].to)
            return {name, false, stripeName(f, k) + " cannot be drawn: something is in the way"};
        if (!board.accepts(*preview))
            return {name, false,
                    stripeName(f, k) + " misses its target by " +
                        number(paintDifference(preview->arriving,
                                               board.cells().at(f.stripes[k].to).getRYB()))};
        board.lay(*preview);
    }
    const int solution = static_cast<int>(f.stripes.size());
    if (f.stripesNeeded > solution) {
        const int extras = static_cast<int>(drawableExtras(f).size());
        if (extras < f.stripesNeeded - solution)
            return {name, false,
                    "the level asks for " + std::to_string(f.stripesNeeded) + " stripes and " +
                        std::to_string(solution + extras) + " can be drawn"};
    }
    return {name, true, "the " + std::to_string(solution) + " stripes draw and match in order"};
}

std::string stripeText(const LevelFacts& f, const Segment& s) {
    for (std::size_t k = 0; k < f.stripes.size(); ++k)
        if ((f.stripes[k].from == s.from && f.stripes[k].to == s.to) ||
            (f.stripes[k].from == s.to && f.stripes[k].to == s.from))
            return stripeName(f, k);
    return cellText(s.from) + " to " + cellText(s.to);
}

// A crossing forces the order when no way to finish lays its second stripe before its first.
// The pair named is the first such whose wrong order visibly misses, else the first such;
// a crossing whose wrong order misses by a hair is refused (the stripe looks right and is
// turned down).
std::vector<DesignCheck> orderChecks(const LevelFacts& f, const ReachFacts& reach) {
    DesignCheck forced{"order forced", false, "no crossing: the stripes go in any order", false};
    DesignCheck visible{"wrong order shows", true, "no crossing misses by a hair"};
    auto pair = [&](const Crossing& c) {
        return "stripes " + std::to_string(c.first + 1) + " and " + std::to_string(c.second + 1) +
               " crossing at " + cellText(c.cell);
    };
    for (const Crossing& c : f.crossings)
        if (!closeEnough(c.wrongOrderMiss) && c.wrongOrderMiss < kVisibleMiss && visible.passed) {
            visible.passed = false;
            visible.reason =
                pair(c) + " miss by only " + number(c.wrongOrderMiss) + " in the wrong order";
        }
    for (bool missesVisibly : {true, false})
        for (std::size_t k = 0; k < f.crossings.size() && !forced.passed; ++k) {
            const Crossing& c = f.crossings[k];
            if (!reach.orderForced[k] || (c.wrongOrderMiss >= kVisibleMiss) != missesVisibly)
                continue;
            forced.passed = true;
            forced.reason =
                missesVisibly
                    ? pair(c) + " miss by " + number(c.wrongOrderMiss) + " in the wrong order"
                    : pair(c) + ": laid the other way round, the level cannot be finished";
        }
    if (!forced.passed && !f.crossings.empty())
        forced.reason = reach.complete
                            ? "every crossing can go in either order and the level still finishes"
                            : "the search stopped at " + std::to_string(reach.boards) +
                                  " boards before it found a crossing whose order is forced";
    return {forced, visible};
}

// A stripe off the solution that a way to finish lays, found among the boards a player
// reaches; where the search stopped short, the dots that match on the empty board.
DesignCheck shortcutCheck(const LevelFacts& f, const ReachFacts& reach) {
    const std::string name = "no shortcuts";
    const int solution = static_cast<int>(f.stripes.size());
    if (f.stripesNeeded > solution)
        return {name, true, "the level's count asks for matching stripes beside the solution"};
    if (reach.shortcut) {
        const ShortcutWay& way = *reach.shortcut;
        const std::string dots =
            "dots " + cellText(way.stripe.from) + " and " + cellText(way.stripe.to) + " match";
        if (way.over.empty()) return {name, false, dots + " and could be joined instead"};
        std::string under;
        for (std::size_t k = 0; k < way.over.size(); ++k)
            under += (k == 0                     ? ""
                      : k + 1 == way.over.size() ? " and "
                                                 : ", ") +
                     stripeText(f, way.over[k]);
        return {name, false,
                dots + " once " + under + (way.over.size() == 1 ? " is" : " are") +
                    " laid, and the level finishes with them joined"};
    }
    if (!reach.complete) {
        const std::vector<Segment> pairs = matchingExtraPairs(f);
        if (!pairs.empty())
            return {name, false,
                    "dots " + cellText(pairs.front().from) + " and " + cellText(pairs.front().to) +
                        " match and could be joined instead"};
        return {name, true,
                "none in the first " + std::to_string(reach.boards) +
                    " boards a player can reach (the search stopped there)"};
    }
    return {name, true, "every way to finish lays the solution's stripes"};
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
            return {"dots apart", false,
                    "dots " + cellText(dots[a].cell) + " and " + cellText(dots[b].cell) +
                        " look alike (colour difference " + number(d) + ", under 10)",
                    false};
        }
    return {"dots apart", true, "every two unlike dots differ by 10 or more", false};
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

std::optional<DesignCheck> firstFailure(const std::vector<DesignCheck>& checks) {
    for (const DesignCheck& c : checks)
        if (c.required && !c.passed) return c;
    return std::nullopt;
}
