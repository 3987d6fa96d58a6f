// Laying stripes on a board, previewing them, and taking them back.
#include "rules/Board.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Unpainted cells that at least this many solution stripes pass show a shadow dot.
constexpr int kShadowDotMinOverlaps = 2;

// The unit step from `from` towards `to` along the line they share; horizontal when the
// column difference is the larger one.
Int2 stepTowards(Int2 from, Int2 to) {
    // The comparison is strict, so a tie falls to the vertical step, and two equal cells would
    // give (0, -1); crossingOf() and takeBack() return before calling this when both ends are the
    // same. From (0, 2) to (4, 2) the differences are 4 and 0, which gives (1, 0). For cells that
    // share no row or column the step would never land on `to`, which is why the loops using it
    // also stop at the grid's edge.
    if (std::abs(from.x - to.x) > std::abs(from.y - to.y)) return Int2(to.x > from.x ? 1 : -1, 0);
    return Int2(0, to.y > from.y ? 1 : -1);
}

}  // namespace

// Hands on a reference into `solved`, not a copy, so a Level built only for this call would leave
// the board pointing at a grid that is gone.
Board::Board(const Level& solved) : Board(solved.levelData, solved.stripesNeeded) {}

// Only the grid's address is kept. The cell list gets its full size here, one empty BoardCell for
// each grid cell, and is not resized afterwards, so index() stays valid for the life of the board
// and of its copies.
Board::Board(const PixelGrid& solvedCells, int stripesNeeded)
    : grid_(&solvedCells),
      stripesNeeded_(stripesNeeded),
      cells_(static_cast<std::size_t>(solvedCells.rows() * solvedCells.cols())) {}

// Walks outwards one cell at a time with no step limit: it ends at a dot, a hole or the edge. That
// is why a zero `dir` is refused first, since it would look at a plain `from` cell for ever. `i`
// counts the cells passed before the dot: with dots at x = 0 and x = 3 the far one is met at i =
// 2, which is valid; two dots side by side meet at i = 0, which is not.
bool Board::isValidDirection(Int2 from, Int2 dir) const {
    if (dir == Int2(0, 0)) return false;
    for (int i = 0;; ++i) {
        const Int2 c = from + dir * (i + 1);
        if (!grid_->contains(c)) return false;
        const Pixel& cell = grid_->at(c);
        // A dot ends the walk whatever lies behind it, so a stripe can't run over one dot to reach
        // another.
        if (cell.isStartColor) return i > 0;
        if (cell.isDisabled) return false;
    }
}

// The order of the tests matters: contains() has to pass before at() may look at `from`, and
// isValidDirection() checks only the cells beyond `from`, not `from` itself.
bool Board::canDrawOutOf(Int2 from, Int2 dir) const {
    return grid_->contains(from) && grid_->at(from).isClickable() && isValidDirection(from, dir);
}

// Looks `from + dir` up without a bounds check, so callers first make sure through canDrawOutOf()
// that the cell is on the grid. A stripe is straight, so one that covers the neighbouring cell and
// ends at `from` must run along `dir`; one that merely crosses that cell has its ends elsewhere.
// Both ends are compared, so the stripe is found from either of its dots, whichever way it was
// drawn.
std::optional<std::int32_t> Board::laidOn(Int2 from, Int2 dir) const {
    for (std::int32_t id : stripeIDs(from + dir)) {
        const LaidStripe& s = stripes_[static_cast<std::size_t>(id)];
        // Ids of stripes taken back stay in the cell's list, so the mark has to be tested here;
        // otherwise a removed stripe would block drawing a new one on the same segment.
        if (!s.deleted && (s.from == from || s.to == from)) return id;
    }
    return std::nullopt;
}

// Walks the segment on paper: the board is read and not changed, and lay() later applies the
// result. The early returns leave `finish` empty, which makes accepts() and lay() refuse such a
// preview.
StripePreview Board::preview(Int2 from, Int2 dir) const {
    StripePreview p;
    p.from = from;
    p.dir = dir;
    if (!canDrawOutOf(from, dir)) return p;

    // A stripe already on this segment is taken back instead of drawing a second one.
    p.takeBack = laidOn(from, dir);
    if (p.takeBack) return p;

    // The stripe sets out with the dot's own paint. On a board without paint nothing is mixed in,
    // so it arrives with exactly this colour.
    RYB carried = grid_->at(from).getRYB();
    // No straight line on the grid is longer than its larger side, so this bounds the walk and is
    // also enough room for the three lists filled on every step.
    const int maxSteps = std::max(grid_->rows(), grid_->cols());
    const auto longest = static_cast<std::size_t>(maxSteps);
    p.cells.reserve(longest);
    p.paintBefore.reserve(longest);
    p.calculatedColors.reserve(longest);
    for (int k = 1; k <= maxSteps; ++k) {
        const Int2 c = from + dir * k;
        if (!grid_->contains(c) || grid_->at(c).isDisabled) break;
        // Only the newest paint of a cell takes part in the mix; older layers lie under it and
        // count again only once the newer ones are taken back. The paint before the mix is stored
        // first, then the paint after it, so `cells`, `paintBefore` and `calculatedColors` keep
        // one entry per cell at the same position.
        const std::vector<RYB>& paint = previousColors(c);
        p.paintBefore.push_back(carried);
        if (!paint.empty()) carried = mixTwoColors(carried, paint.back());
        p.cells.push_back(c);
        p.calculatedColors.push_back(carried);
        // The grid's overlap count belongs to the solution, while `paint` is what lies on the
        // board now, so a cell loses its shadow dot as soon as it has paint and regains it when
        // that paint is gone.
        if (grid_->at(c).stripesOverlapping >= kShadowDotMinOverlaps && paint.empty())
            p.shadowDots.push_back(c);

        // Looks one cell ahead so that the far dot becomes `finish` and does not enter `cells`.
        // With dots at x = 0 and x = 3, k = 1 stores cell 1, then k = 2 stores cell 2, sees the
        // dot at 3 and stops.
        const Int2 next = c + dir;
        if (grid_->contains(next) && grid_->at(next).isStartColor) {
            p.finish = next;
            break;
        }
    }
    // The colour of the far dot is not mixed in here; accepts() compares it with this value.
    p.arriving = carried;
    return p;
}

// A move between cells that are not neighbouring dots on one line is caught by comparing where the
// walk really ended. Asked for x = 0 to x = 6 with a dot at x = 3, the walk finishes at 3, so
// there is no preview. Equal ends are refused first because step() would still return a direction
// for them.
std::optional<StripePreview> Board::preview(const StripeMove& move) const {
    if (move.from == move.to) return std::nullopt;
    StripePreview p = preview(move.from, move.step());
    if (p.takeBack || !p.finish || *p.finish != move.to) return std::nullopt;
    return p;
}

// The walk of `preview`, keeping only the paint.
std::optional<RYB> Board::arrivingPaint(Int2 from, Int2 dir, Int2 to) const {
    // This walk and the one in preview() must mix in the same order and stop at the same cells; a
    // change to one alone would make the paint promised here differ from the paint lay() puts
    // down. It builds no lists.
    if (!canDrawOutOf(from, dir) || laidOn(from, dir)) return std::nullopt;
    RYB carried = grid_->at(from).getRYB();
    const int maxSteps = std::max(grid_->rows(), grid_->cols());
    for (int k = 1; k <= maxSteps; ++k) {
        const Int2 c = from + dir * k;
        if (!grid_->contains(c) || grid_->at(c).isDisabled) break;
        const std::vector<RYB>& paint = previousColors(c);
        if (!paint.empty()) carried = mixTwoColors(carried, paint.back());
        const Int2 next = c + dir;
        if (grid_->contains(next) && grid_->at(next).isStartColor) {
            // The first dot ahead ends the stripe either way: it is `to`, or the stripe doesn't
            // end at `to` and there is no answer.
            if (next == to) return carried;
            break;
        }
    }
    return std::nullopt;
}

// `finish` is tested first because the comparison reads through it. Closeness is judged on the
// paint only, so whether the stripe may still be laid is left to lay(), which in turn doesn't ask
// about paint.
bool Board::accepts(const StripePreview& preview) const {
    return preview.finish && closeEnough(preview.arriving, grid_->at(*preview.finish).getRYB());
}

std::int32_t Board::lay(const StripePreview& preview) {
    // The loop below reads `calculatedColors` at the positions of `cells`, so the two lists must
    // be of equal length. This and the bounds tests run before the first write, so a refused
    // preview leaves the board as it was.
    if (!preview.finish || preview.cells.size() != preview.calculatedColors.size()) return -1;
    const auto inGrid = [&](Int2 c) { return grid_->contains(c); };
    if (!inGrid(preview.from) || !inGrid(*preview.finish) ||
        !std::all_of(preview.cells.begin(), preview.cells.end(), inGrid))
        return -1;

    // Taken before the stripe is appended, so the id equals the position it will get: the first
    // stripe is 0. Ids therefore grow along each cell's list, which crossingOf() relies on.
    const auto id = static_cast<std::int32_t>(stripes_.size());
    for (std::size_t i = 0; i < preview.cells.size(); ++i) {
        BoardCell& inner = cells_[index(preview.cells[i])];
        // Stores the paint after mixing, so it becomes the top layer that the next stripe over
        // this cell mixes with.
        inner.previousColors.push_back(preview.calculatedColors[i]);
        inner.stripeIDs.push_back(id);
    }
    // The two dots get the id but no paint: a dot keeps the colour the level gave it, and stripes
    // that share a dot do not mix there.
    for (Int2 end : {preview.from, *preview.finish}) cells_[index(end)].stripeIDs.push_back(id);
    stripes_.push_back({preview.from, *preview.finish, preview.cells, false});
    return id;
}

// Every inner cell is examined, the one next to `to` included: a later stripe lying only there
// would otherwise lose its paint when this one is taken off.
std::optional<Int2> Board::crossingOf(std::int32_t id) const {
    // Walks the inner cells and looks in each one's id list for a present stripe listed after
    // `id`. The dots at both ends are left out, as two stripes may meet there without one lying
    // over the other.
    if (!isStripe(id)) return std::nullopt;
    const LaidStripe& s = stripes_[static_cast<std::size_t>(id)];
    if (s.from == s.to) return std::nullopt;
    const Int2 step = stepTowards(s.from, s.to);
    for (Int2 c = s.from + step; c != s.to && grid_->contains(c); c = c + step) {
        // The ids are in the order laid, so the first present one after `id` belongs to a later
        // stripe. With the list 0, 1, 2 and stripe 1 taken back, asking for 0 sets the flag at 0,
        // passes over 1 without clearing it, and reports the cell at 2. If `id` itself was taken
        // back, the flag is never set and no crossing is found.
        bool previousWasThisStripe = false;
        for (std::int32_t other : stripeIDs(c)) {
            if (stripes_[static_cast<std::size_t>(other)].deleted) continue;
            if (previousWasThisStripe) return c;
            previousWasThisStripe = other == id;
        }
    }
    return std::nullopt;
}

// isStripe() comes first because it guards the list access after it; an unknown id is simply
// refused.
bool Board::canTakeBack(std::int32_t id) const {
    return isStripe(id) && !stripes_[static_cast<std::size_t>(id)].deleted && !crossingOf(id);
}

bool Board::takeBack(std::int32_t id) {
    if (!canTakeBack(id)) return false;
    LaidStripe& s = stripes_[static_cast<std::size_t>(id)];
    // The stripe is marked but stays in the list, and its id stays in the cells. layAgain()
    // depends on that, since it puts back the paint and not the ids.
    s.deleted = true;
    if (s.from == s.to) return true;
    const Int2 step = stepTowards(s.from, s.to);
    // The top paint in each inner cell is this stripe's own, because canTakeBack() has ruled out a
    // present later stripe there. A cell with paint A, then B from this stripe, is left with A.
    // The walk starts on the dot at `from`, which lay() gives no paint, so the empty test is
    // needed.
    for (Int2 c = s.from; c != s.to && grid_->contains(c); c = c + step) {
        std::vector<RYB>& paint = cells_[index(c)].previousColors;
        if (!paint.empty()) paint.pop_back();
    }
    return true;
}

bool Board::layAgain(std::int32_t id, const StripePreview& preview) {
    if (!isStripe(id)) return false;
    LaidStripe& s = stripes_[static_cast<std::size_t>(id)];
    // Every condition is checked before anything changes. The preview has to run in the same
    // direction as the old stripe too: `inner` is ordered from `from` to `to`, and the colours are
    // matched to it by position.
    if (!s.deleted || preview.from != s.from || !preview.finish || *preview.finish != s.to ||
        preview.cells != s.inner || preview.calculatedColors.size() != s.inner.size())
        return false;
    // Every later stripe taken back: this one's id is the last present in each of its cells, so
    // its paint goes back on top.
    if (std::any_of(stripes_.begin() + id + 1, stripes_.end(),
                    [](const LaidStripe& later) { return !later.deleted; }))
        return false;
    // Only the paint goes back; the ids never left the cells, and adding them again would list the
    // stripe twice. The colours come from the preview, so they fit the paint lying there now.
    for (std::size_t i = 0; i < s.inner.size(); ++i)
        cells_[index(s.inner[i])].previousColors.push_back(preview.calculatedColors[i]);
    s.deleted = false;
    return true;
}

// Works only on the newest stripe while it is present, because then its paint and its id are the
// last entries in each of its cells and can be popped without a search. Had it been taken back,
// its paint would already be gone and the pop would remove another stripe's. The next lay() gives
// the freed id out again.
void Board::dropNewest() {
    if (stripes_.empty() || stripes_.back().deleted) return;
    const LaidStripe& s = stripes_.back();
    for (Int2 c : s.inner) {
        BoardCell& inner = cells_[index(c)];
        inner.previousColors.pop_back();
        inner.stripeIDs.pop_back();
    }
    // The dots lose only the id, as they were given no paint. `s` refers to the last entry of the
    // list, so that entry may be removed only after both loops are done with it.
    for (Int2 end : {s.from, s.to}) cells_[index(end)].stripeIDs.pop_back();
    stripes_.pop_back();
}

// The length of the list won't do here, since stripes taken back remain in it: three laid and one
// taken back make a list of three but a count of two. solved() compares this count with the number
// the level needs.
int Board::countStripes() const {
    return static_cast<int>(std::count_if(stripes_.begin(), stripes_.end(),
                                          [](const LaidStripe& s) { return !s.deleted; }));
}
