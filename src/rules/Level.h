// A level: its cells in a [row, column] grid, its background colour and the stripes it needs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "rules/Pixel.h"
#include "rules/Rgba.h"

// A rows x cols array of cells, indexed (row, column).
class PixelGrid {
public:
    PixelGrid() = default;
    PixelGrid(int rows, int cols)
        : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}
    // Row-major rows of equal length.
    PixelGrid(std::initializer_list<std::initializer_list<Pixel>> rows);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    Pixel& operator()(int row, int col) {
        return cells_[static_cast<std::size_t>(row * cols_ + col)];
    }
    const Pixel& operator()(int row, int col) const {
        return cells_[static_cast<std::size_t>(row * cols_ + col)];
    }
    Pixel& at(Int2 cell) { return (*this)(cell.y, cell.x); }
    const Pixel& at(Int2 cell) const { return (*this)(cell.y, cell.x); }
    bool contains(Int2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < cols_ && cell.y < rows_;
    }

private:
    int rows_ = 0, cols_ = 0;
    std::vector<Pixel> cells_;
};

inline constexpr Rgba kDefaultBackground{0.11764706f, 0.11764706f, 0.11764706f, 1};

class Level {
public:
    Rgba backgroundColor = kDefaultBackground;
    PixelGrid levelData;
    std::int32_t stripesNeeded = -1;
    bool customStripesNeededCount = false;

    // A count of 1 or more is taken as the explicit number of stripes; 0 and below are ignored.
    explicit Level(PixelGrid levelData, std::optional<Rgba> backgroundColor = std::nullopt,
                   int customStripesNeeded = -1);
};
