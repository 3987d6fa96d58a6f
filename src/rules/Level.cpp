// The level record's constructor and grid.
#include "rules/Level.h"

#include <cstdlib>

// Builds a grid from literal rows, taking the column count from the first row and storing the
// cells row by row, and fills a level record from such a grid.
PixelGrid::PixelGrid(std::initializer_list<std::initializer_list<Pixel>> rows) {
    rows_ = static_cast<int>(rows.size());
    // An empty list has no first row to look at, so it gives zero columns.
    cols_ = rows_ ? static_cast<int>(rows.begin()->size()) : 0;
    for (const auto& row : rows) {
        if (static_cast<int>(row.size()) != cols_)
            std::abort();  // a ragged grid literal in the code
        cells_.insert(cells_.end(), row.begin(), row.end());
    }
}

Level::Level(PixelGrid data, std::optional<Rgba> background, int customStripesNeeded) {
    backgroundColor = kDefaultBackground;
    stripesNeeded = -1;
    if (background) backgroundColor = *background;
    if (customStripesNeeded >= 1) {
        customStripesNeededCount = true;
        stripesNeeded = customStripesNeeded;
    }
    levelData = std::move(data);
}
