// The target-colour solver: plays a level's stored solution with the game's mixing rule.
#include <map>
#include <string>

#include "levels/Levels.h"
#include "platform/Log.h"

// Resets a level's computed colours, then recomputes them by running each stored stripe in a
// straight line from its source cell to its end cell. End cells are gathered first, keyed by id,
// and the map hands them out in ascending id order. That order matters: stripes leave their colour
// in the cells they cross, and a finished end cell can feed a later stripe.
Level& Levels::clearLevelColorCalculations(Level& level) {
    PixelGrid& grid = level.levelData;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            grid(i, j).clearCalculatedColor();
            grid(i, j).stripesOverlapping = 0;
        }
    return level;
}

Level& Levels::solve(Level& level, Log* log) {
    clearLevelColorCalculations(level);
    PixelGrid& grid = level.levelData;

    std::map<int, Int2> ends;
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.cols(); ++j) {
            const Pixel& cell = grid(i, j);
            if (!cell.calculateColor) continue;
            if (ends.count(cell.calculateId) && log)
                log->warning("Error! Multiple IDs: " + std::to_string(cell.calculateId));
            // Int2 holds column, then row. When an id repeats, the cell found last in row order
            // wins, with or without a log.
            ends[cell.calculateId] = Int2(j, i);
        }
    if (!level.customStripesNeededCount) level.stripesNeeded = static_cast<int>(ends.size());

    // TODO(levels): id fixing and the guards against broken levels.

    for (const auto& [id, end] : ends) {
        Pixel& endCell = grid.at(end);
        Int2 source = *endCell.calculateTarget;
        RYB carried = grid.at(source).getRYB();
        Int2 step(0, 0);
        if (end.y == source.y && end.x != source.x)
            step = Int2(end.x > source.x ? 1 : -1, 0);
        else if (end.y != source.y)
            step = Int2(0, end.y > source.y ? 1 : -1);
        if (step != Int2(0, 0))
            for (Int2 q = source; step.x ? q.x != end.x : q.y != end.y; q = q + step) {
                Pixel& cell = grid.at(q);
                if (cell.isStartColor) continue;
                // A negative first component means nothing to mix with. A mix is carried on to the
                // following cells.
                if (cell.colorForCalculation[0] >= 0)
                    carried = Pixel::mixTwoColors(cell.colorForCalculation, carried);
                cell.colorForCalculation = carried;
                cell.stripesOverlapping += 1;
            }
        endCell.setRYB(carried);
        // From now on later stripes pass over this cell without changing it.
        endCell.isStartColor = true;
    }
    return level;
}
