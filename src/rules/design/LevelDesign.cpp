// Designs to levels and back: placing the cells and stripes, and reading a level's solution.
#include "rules/design/LevelDesign.h"

#include <algorithm>
#include <cmath>

#include "rules/CellText.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"
#include "rules/design/DesignPaint.h"

namespace {

bool inGrid(int rows, int cols, Int2 c) { return c.x >= 0 && c.y >= 0 && c.x < cols && c.y < rows; }

enum class Role { empty, hole, start, target };

// The roles the design gives its cells, building up as it is read; the first problem stops it.
class RoleGrid {
public:
    RoleGrid(int rows, int cols)
        : rows_(rows), cols_(cols), roles_(static_cast<std::size_t>(rows * cols), Role::empty) {}
    bool contains(Int2 c) const { return inGrid(rows_, cols_, c); }
    // Cells are stored row by row, so in a grid 5 columns wide (2, 1) is index 1 * 5 + 2 = 7. The
    // index is not bounds-checked: callers must ask contains() first.
    Role& operator[](Int2 c) { return roles_[static_cast<std::size_t>(c.y * cols_ + c.x)]; }

private:
    int rows_, cols_;
    std::vector<Role> roles_;
};

bool validPaint(const RYB& paint) {
    // NaN fails both comparisons, so it counts as outside the range too.
    return std::all_of(paint.begin(), paint.end(), [](float v) { return v >= 0 && v <= 1; });
}

// Why stripe `number` cannot be placed on the roles so far, or nothing when it can.
Phrase stripeProblem(RoleGrid& roles, const DesignStripe& s, long number) {
    const Phrase from = verbatim(cellText(s.from)), to = verbatim(cellText(s.to));
    // Both ends are tested against the grid before any role is looked up, since the lookup itself
    // accepts whatever index it is given.
    if (!roles.contains(s.to)) return phrase("stripe %d ends off the grid at %s", {to}, {number});
    if (!roles.contains(s.from))
        return phrase("stripe %d starts off the grid at %s", {from}, {number});
    if (s.from == s.to) return phrase("stripe %d ends where it starts, at %s", {to}, {number});
    // The ends are known to differ here, so a stripe that passes changes exactly one coordinate:
    // (1, 1) to (3, 1) is fine, (1, 1) to (3, 2) is not.
    if (s.from.x != s.to.x && s.from.y != s.to.y)
        return phrase("stripe %d from %s to %s is in neither a row nor a column", {from, to},
                      {number});
    const Role source = roles[s.from];
    // A target counts as a source only once its own stripe has been laid, which makes the order of
    // the stripes part of the shape.
    if (source != Role::start && source != Role::target)
        return phrase("stripe %d is drawn out of %s, which is no dot yet", {from}, {number});
    // Only the end cell has to be empty; the cells between the two ends are not looked at.
    if (roles[s.to] != Role::empty)
        return phrase("stripe %d ends on %s, which is not an empty cell", {to}, {number});
    return {};
}

}  // namespace

std::string designShapeProblem(const LevelDesign& d) { return englishText(designShapePhrase(d)); }

Phrase designShapePhrase(const LevelDesign& d) {
    // The size is settled first, because the role grid allocates rows * cols entries.
    if (d.rows < kMinDesignSide || d.rows > kMaxDesignSide || d.cols < kMinDesignSide ||
        d.cols > kMaxDesignSide)
        return phrase("the grid is %d x %d, outside 3 to 9", {}, {d.rows, d.cols});
    RoleGrid roles(d.rows, d.cols);
    for (Int2 h : d.holes) {
        if (!roles.contains(h))
            return phrase("a hole is off the grid at %s", {verbatim(cellText(h))});
        if (roles[h] != Role::empty)
            return phrase("the hole at %s is given twice", {verbatim(cellText(h))});
        roles[h] = Role::hole;
    }
    for (const DesignDot& dot : d.starts) {
        const Phrase at = verbatim(cellText(dot.cell));
        if (!roles.contains(dot.cell)) return phrase("a dot is off the grid at %s", {at});
        if (roles[dot.cell] != Role::empty) return phrase("the dot at %s is on a taken cell", {at});
        if (!validPaint(dot.paint)) return phrase("the dot at %s has paint outside 0 to 1", {at});
        roles[dot.cell] = Role::start;
    }
    for (std::size_t k = 0; k < d.stripes.size(); ++k) {
        Phrase problem = stripeProblem(roles, d.stripes[k], static_cast<long>(k + 1));
        if (!problem.empty()) return problem;
        // Marking the end as a target lets later stripes start from it and stops them from ending
        // on it.
        roles[d.stripes[k].to] = Role::target;
    }
    // Zero is allowed and means no explicit count; the upper limit of 63 is also the largest
    // number that fits the six bits a level code gives the count.
    if (d.stripesNeeded < 0 || d.stripesNeeded > kMaxStripesNeeded)
        return phrase("the level asks for %d stripes", {}, {d.stripesNeeded});
    return {};
}

// Cells are claimed in the same order as in designShapePhrase (holes, start dots, stripes), so
// when two claim one cell the first keeps it and the later one is skipped.
Level levelFromDesign(const LevelDesign& d) {
    const int rows = std::clamp(d.rows, kMinDesignSide, kMaxDesignSide);
    const int cols = std::clamp(d.cols, kMinDesignSide, kMaxDesignSide);
    RoleGrid roles(rows, cols);
    PixelGrid grid(rows, cols);
    for (Int2 h : d.holes)
        if (roles.contains(h) && roles[h] == Role::empty) {
            roles[h] = Role::hole;
            grid.at(h) = Levels::disabled();
        }
    for (const DesignDot& dot : d.starts)
        if (roles.contains(dot.cell) && roles[dot.cell] == Role::empty) {
            roles[dot.cell] = Role::start;
            RYB paint = dot.paint;
            // NaN is caught before the clamp, which would hand it back unchanged. An amount of 1.4
            // becomes 1.
            for (float& v : paint) v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
            grid.at(dot.cell) = Levels::c(paint[0], paint[1], paint[2]);
        }
    int id = 0;
    // The number 0 is never shown: only whether the phrase is empty matters here. A skipped stripe
    // claims no target, so stripes drawn out of its end are skipped as well.
    for (const DesignStripe& s : d.stripes)
        if (stripeProblem(roles, s, 0).empty()) {
            roles[s.to] = Role::target;
            // The id advances only for stripes that are placed, so the ids stay consecutive: with
            // the second of three skipped, the others get 0 and 1.
            grid.at(s.to) = Levels::calc(id++, s.from.x, s.from.y);
        }
    Level level(grid, kCatalogueGrey, d.stripesNeeded);
    Levels::solve(level);
    return level;
}

std::optional<LevelDesign> designOfLevel(const Level& level) {
    const PixelGrid& g = level.levelData;
    if (g.rows() < kMinDesignSide || g.rows() > kMaxDesignSide || g.cols() < kMinDesignSide ||
        g.cols() > kMaxDesignSide)
        return std::nullopt;
    // The solver works on a copy, kept only for the notes it produces; the caller's level stays as
    // it was.
    Level solved = level;
    std::vector<SolverNote> notes;
    Levels::solve(solved, &notes);
    for (const SolverNote& note : notes)
        if (note.kind != SolverNote::Kind::info) return std::nullopt;
    const LevelFacts facts = describeLevel(level);
    // Every solution cell needs its own stripe: four stripes for five solution cells would leave
    // one target the design cannot express.
    if (static_cast<int>(facts.stripes.size()) != facts.solutionCells) return std::nullopt;

    LevelDesign d;
    d.rows = g.rows();
    d.cols = g.cols();
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel& p = g(i, j);
            // The disabled test comes first, so a disabled cell becomes a hole whatever its other
            // flags say. Calculated cells are not recorded here; they return as the ends of
            // stripes.
            if (p.isDisabled) {
                d.holes.push_back(Int2(j, i));
            } else if (p.isStartColor && !p.isCalculatedColor) {
                const RYB paint = p.getRYB();
                // Encoding rounds paint to this precision, so other amounts are refused here
                // rather than silently altered later.
                if (!std::all_of(paint.begin(), paint.end(), isAtPrecision)) return std::nullopt;
                d.starts.push_back({Int2(j, i), paint});
            }
        }
    for (const SolutionStripe& s : facts.stripes) d.stripes.push_back({s.from, s.to});
    // Without a custom count the design keeps 0, which asks for as many stripes as the solution
    // has.
    if (level.customStripesNeededCount) d.stripesNeeded = level.stripesNeeded;
    if (!designShapeProblem(d).empty()) return std::nullopt;
    return d;
}
