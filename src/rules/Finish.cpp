// The finishing search and the hint built on it.
#include "rules/Finish.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

namespace {

const Int2 kDirections[] = {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)};

// What decides every later move: the stripes present and the top paint of each cell (the
// paint below the top only matters for taking stripes back, which the search never does).
std::string boardKey(const Board& board) {
    const PixelGrid& grid = board.cells();
    std::string key;
    key.reserve(static_cast<std::size_t>(grid.rows() * grid.cols()) * 12 + 64);
    auto put = [&key](const void* p, std::size_t n) { key.append(static_cast<const char*>(p), n); };
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const std::vector<RYB>& paint = board.previousColors(Int2(col, row));
            const RYB top = paint.empty() ? kNoPaint : paint.back();
            put(top.data(), sizeof(float) * 3);
        }
    // Stripes present, as a bit per (dot, direction) would be; ends in a fixed order suffice.
    std::vector<std::int64_t> ends;
    for (const LaidStripe& s : board.stripes()) {
        if (s.deleted) continue;
        Int2 a = s.from, b = s.to;
        if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
        ends.push_back((static_cast<std::int64_t>(a.y * grid.cols() + a.x) << 32) |
                       (b.y * grid.cols() + b.x));
    }
    std::sort(ends.begin(), ends.end());
    put(ends.data(), ends.size() * sizeof(std::int64_t));
    return key;
}

class Search {
public:
    bool run(const Board& board, std::vector<StripeMove>& way) {
        ++tried;
        if (board.solved()) return true;
        std::string key = boardKey(board);
        if (deadEnds.count(key)) return false;
        for (const StripeMove& m : acceptedStripes(board)) {
            Board next = board;
            layMove(next, m);
            way.push_back(m);
            if (run(next, way)) return true;
            way.pop_back();
        }
        deadEnds.insert(std::move(key));
        return false;
    }

    std::unordered_set<std::string> deadEnds;
    long tried = 0;
};

}  // namespace

std::vector<StripeMove> acceptedStripes(const Board& board) {
    std::vector<StripeMove> out;
    const PixelGrid& grid = board.cells();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const Int2 from(col, row);
            if (!grid.at(from).isClickable()) continue;
            for (Int2 dir : kDirections) {
                if (!board.isValidDirection(from, dir)) continue;
                const StripePreview p = board.preview(from, dir);
                if (!p.takeBack && board.accepts(p)) out.push_back({from, *p.finish});
            }
        }
    return out;
}

bool layMove(Board& board, const StripeMove& move) {
    const std::optional<StripePreview> p = board.preview(move);
    return p && board.accepts(*p) && board.lay(*p) >= 0;
}

FinishSearch findFinish(const Board& board) {
    Search search;
    FinishSearch result;
    std::vector<StripeMove> way;
    if (search.run(board, way)) result.way = std::move(way);
    result.boardsTried = search.tried;
    return result;
}

Hint findHint(const Board& board) {
    Hint hint;
    if (board.solved()) return hint;
    Search search;
    std::vector<StripeMove> way;
    if (search.run(board, way)) {
        hint.boardsTried = search.tried;
        if (!way.empty()) hint.next = way.front();
        return hint;
    }
    // A dead end: try taking back each stripe that can be, newest first. The dead ends found
    // so far stay known, so the searches share their work.
    std::optional<std::int32_t> newestRemovable;
    const auto& stripes = board.stripes();
    for (auto id = static_cast<std::int32_t>(stripes.size()) - 1; id >= 0; --id) {
        if (!board.canTakeBack(id)) continue;
        if (!newestRemovable) newestRemovable = id;
        Board without = board;
        without.takeBack(id);
        way.clear();
        if (search.run(without, way)) {
            hint.takeBack = id;
            hint.boardsTried = search.tried;
            return hint;
        }
    }
    hint.takeBack = newestRemovable;
    hint.boardsTried = search.tried;
    return hint;
}
