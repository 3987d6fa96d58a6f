// The target-colour solver: plays a level's stored solution with the game's mixing rule.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/Levels.h"

namespace {

std::string cellName(Int2 cell) {
    return "column " + std::to_string(cell.x) + ", row " + std::to_string(cell.y);
}

// A broken level must never hang, crash or read outside its grid; each problem is written
// once as an error naming the cell, and the stripe it concerns is not played.
class Problems {
public:
    explicit Problems(std::vector<SolverNote>* notes) : notes_(notes) {}
    void report(Int2 cell, const std::string& what) {
        note(SolverNote::Kind::error,
             "Broken level: solution cell at " + cellName(cell) + " " + what);
    }
    void note(SolverNote::Kind kind, std::string text) {
        if (notes_) notes_->push_back({kind, std::move(text)});
    }

private:
    std::vector<SolverNote>* notes_;
};

// The direction from `source` towards `end` along their shared row or column.
Int2 walkStep(Int2 source, Int2 end) {
    if (end.y == source.y && end.x != source.x) return Int2(end.x > source.x ? 1 : -1, 0);
    if (end.y != source.y) return Int2(0, end.y > source.y ? 1 : -1);
    return Int2(0, 0);
}

// Why a stripe ending at `end` cannot be laid out on the grid, or empty when it can.
std::string layoutProblem(const PixelGrid& grid, Int2 end) {
    const Pixel& cell = grid.at(end);
    if (!cell.calculateTarget) return "names no source; skipped";
    const Int2 source = *cell.calculateTarget;
    if (!grid.contains(source))
        return "names a source outside the grid (" + cellName(source) + "); skipped";
    if (source == end) return "names itself as its source; skipped";
    if (!grid.at(source).isStartColor && !grid.at(source).isCalculatedColor)
        return "is drawn out of a cell without a colour dot (" + cellName(source) + "); skipped";
    if (source.x != end.x && source.y != end.y)
        return "is in neither the row nor the column of its source (" + cellName(source) +
               "); skipped";
    const Int2 step = walkStep(source, end);
    for (Int2 q = source + step; q != end; q = q + step)
        if (grid.at(q).isDisabled) return "is reached over a hole at " + cellName(q) + "; skipped";
    return {};
}

// Drops the stripes that cannot be played: bad layouts, sources that are solution cells not
// being played, and cycles of solution cells. What is left forms chains that end at start
// cells, so the id-fixing pass below terminates.
void dropUnplayable(const PixelGrid& grid, std::map<int, Int2>& ends, Problems& problems) {
    std::set<std::pair<int, int>> played;  // (row, column) of the ends still in play
    for (auto it = ends.begin(); it != ends.end();) {
        std::string problem = layoutProblem(grid, it->second);
        if (!problem.empty()) {
            problems.report(it->second, problem);
            it = ends.erase(it);
        } else {
            played.insert({it->second.y, it->second.x});
            ++it;
        }
    }
    auto isPlayed = [&](Int2 cell) { return played.count({cell.y, cell.x}) > 0; };
    auto sourceOf = [&](Int2 end) { return *grid.at(end).calculateTarget; };

    // A source that is a solution cell must itself be played; repeat until stable, since
    // dropping one stripe strands the next one in its chain.
    auto dropStranded = [&] {
        for (bool changed = true; changed;) {
            changed = false;
            for (auto it = ends.begin(); it != ends.end();) {
                const Int2 source = sourceOf(it->second);
                if (grid.at(source).isCalculatedColor && !isPlayed(source)) {
                    problems.report(it->second,
                                    "is drawn out of a solution cell that is not played (" +
                                        cellName(source) + "); skipped");
                    played.erase({it->second.y, it->second.x});
                    it = ends.erase(it);
                    changed = true;
                } else {
                    ++it;
                }
            }
        }
    };
    dropStranded();

    // Every remaining source is a start cell or a played solution cell, so following sources
    // either reaches a start cell or comes round in a cycle.
    std::set<std::pair<int, int>> inCycle;
    for (const auto& entry : ends) {
        std::vector<Int2> path;
        std::set<std::pair<int, int>> onPath;
        Int2 cell = entry.second;
        while (grid.at(cell).isCalculatedColor && isPlayed(cell) &&
               !inCycle.count({cell.y, cell.x}) && !onPath.count({cell.y, cell.x})) {
            onPath.insert({cell.y, cell.x});
            path.push_back(cell);
            cell = sourceOf(cell);
        }
        if (!onPath.count({cell.y, cell.x})) continue;
        // `cell` closes a cycle: report it once, at its first cell.
        std::string loop = cellName(cell);
        for (Int2 c = sourceOf(cell); c != cell; c = sourceOf(c)) {
            inCycle.insert({c.y, c.x});
            loop += " -> " + cellName(c);
        }
        inCycle.insert({cell.y, cell.x});
        problems.report(cell, "is part of a cycle of solution cells (" + loop + " -> " +
                                  cellName(cell) + "); skipped");
    }
    if (inCycle.empty()) return;
    for (const auto& cell : inCycle) played.erase(cell);
    for (auto it = ends.begin(); it != ends.end();)
        it = inCycle.count({it->second.y, it->second.x}) ? ends.erase(it) : std::next(it);
    dropStranded();  // stripes drawn out of a cycle
}

// Exchanges ids until every stripe drawn out of a solution cell is played after the stripe
// that ends there. Each exchange moves the larger id one step down a chain, so on chains
// without cycles the pass ends after at most n^3 exchanges; the bound is only a safety net.
void fixIds(PixelGrid& grid, std::map<int, Int2>& ends, Problems& problems) {
    const long n = static_cast<long>(ends.size());
    const long maxExchanges = n * n * n + 1;
    long exchanges = 0;
    for (bool rescan = true; rescan;) {
        rescan = false;
        for (auto& [id, endCell] : ends) {
            Pixel& end = grid.at(endCell);
            const Int2 sourceCell = *end.calculateTarget;
            Pixel& source = grid.at(sourceCell);
            if (!source.isCalculatedColor || source.calculateId < end.calculateId) continue;
            if (++exchanges > maxExchanges) {
                problems.report(endCell, "keeps needing its id exchanged; ids left as they are");
                return;
            }
            const int endOld = end.calculateId, sourceOld = source.calculateId;
            std::swap(end.calculateId, source.calculateId);
            const Int2 endAt = endCell;
            ends[sourceOld] = endAt;
            ends[endOld] = sourceCell;
            problems.note(SolverNote::Kind::info, "Fixing ids: " + std::to_string(end.calculateId) +
                                                      " -> " + std::to_string(source.calculateId));
            rescan = true;
            break;
        }
    }
}

}  // namespace

Level& Levels::clearLevelColorCalculations(Level& level) {
    PixelGrid& grid = level.levelData;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            grid(i, j).clearCalculatedColor();
            grid(i, j).stripesOverlapping = 0;
        }
    return level;
}

Level& Levels::solve(Level& level, std::vector<SolverNote>* notes) {
    clearLevelColorCalculations(level);
    PixelGrid& grid = level.levelData;
    Problems problems(notes);

    std::map<int, Int2> ends;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            const Pixel& cell = grid(i, j);
            if (!cell.calculateColor) continue;
            if (ends.count(cell.calculateId))
                problems.note(SolverNote::Kind::warning,
                              "Error! Multiple IDs: " + std::to_string(cell.calculateId));
            ends[cell.calculateId] = Int2(j, i);
        }

    dropUnplayable(grid, ends, problems);
    // Counted after the unplayable stripes are gone, so that a broken level stays winnable.
    if (!level.customStripesNeededCount) level.stripesNeeded = static_cast<int>(ends.size());
    fixIds(grid, ends, problems);

    for (const auto& entry : ends) {
        const Int2 end = entry.second;
        Pixel& endCell = grid.at(end);
        const Int2 source = *endCell.calculateTarget;
        RYB carried = grid.at(source).getRYB();
        const Int2 step = walkStep(source, end);
        for (Int2 q = source; q != end; q = q + step) {
            Pixel& cell = grid.at(q);
            if (cell.isStartColor) continue;
            if (cell.colorForCalculation[0] >= 0)
                carried = Pixel::mixTwoColors(cell.colorForCalculation, carried);
            cell.colorForCalculation = carried;
            cell.stripesOverlapping += 1;
        }
        endCell.setRYB(carried);
        endCell.isStartColor = true;
    }
    return level;
}
