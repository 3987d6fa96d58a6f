// A board in play as a plain value: the stripes laid on a solved level, in the order they were
// laid, and each cell's paint. Copying a board copies the stripes and the paint; the level
// itself (its cells, dots and holes) is only referred to and must outlive every copy.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/Int2.h"
#include "rules/Level.h"
#include "rules/Ryb.h"

// A stripe laid on the board. Its id is its position in the board's list; a stripe taken back
// stays in the list, marked deleted, so that later ids never change.
struct LaidStripe {
    Int2 from, to;
    std::vector<Int2> inner;  // from the cell next to `from` towards `to`
    bool deleted = false;
};

// A stripe between two dots, as a player draws it: the drag gesture, the keys, the history,
// the hint and the autoplay all hand the board one of these.
struct StripeMove {
    Int2 from, to;
    bool operator==(const StripeMove& o) const { return from == o.from && to == o.to; }
    // The unit step from `from` towards `to`: along the row when both lie on one, else along
    // the column.
    Int2 step() const {
        if (from.y == to.y) return Int2(to.x > from.x ? 1 : -1, 0);
        return Int2(0, to.y > from.y ? 1 : -1);
    }
};

// What one cell holds while the level is played.
struct BoardCell {
    std::vector<RYB> previousColors;      // paint the stripes over it left there, newest last
    std::vector<std::int32_t> stripeIDs;  // stripes over it or ending at it, in the order laid
};

// What a stripe drawn out of `from` towards `dir` would do on the board as it is now: the
// cells it crosses up to the next dot, the paint it carries, and where it would end.
struct StripePreview {
    Int2 from, dir;
    // A present stripe that lies on the first cell and ends at `from`: the gesture takes it
    // back instead of drawing a second one, and nothing below is filled in.
    std::optional<std::int32_t> takeBack;
    std::vector<Int2> cells;            // the inner cells, in order
    std::vector<RYB> paintBefore;       // the paint carried into each of them
    std::vector<RYB> calculatedColors;  // the paint carried out of each, mixed with its top paint
    std::optional<Int2> finish;         // the dot reached, if one is
    RYB arriving{0, 0, 0};              // the paint the stripe brings to `finish`
    std::vector<Int2> shadowDots;       // unpainted cells at least two solution stripes pass
};

class Board {
public:
    // A board with nothing laid on it. `solved` must have gone through Levels::solve.
    explicit Board(const Level& solved);
    Board(const PixelGrid& solvedCells, int stripesNeeded);

    const PixelGrid& cells() const { return *grid_; }
    const std::vector<LaidStripe>& stripes() const { return stripes_; }
    const BoardCell& cell(Int2 c) const { return cells_[index(c)]; }
    const std::vector<RYB>& previousColors(Int2 c) const { return cell(c).previousColors; }
    const std::vector<std::int32_t>& stripeIDs(Int2 c) const { return cell(c).stripeIDs; }

    // Whether a stripe can be drawn out of `from` in `dir`: a dot lies that way with at least
    // one cell between, and no hole before it.
    bool isValidDirection(Int2 from, Int2 dir) const;
    // The stripe out of `from` in `dir` as it would be laid now (see StripePreview).
    StripePreview preview(Int2 from, Int2 dir) const;
    // The stripe `move` as it would be laid now: none when it is not a stripe out of a dot
    // ending at the next dot that way, or when the gesture would take a stripe back there.
    std::optional<StripePreview> preview(const StripeMove& move) const;
    // Only the paint the stripe out of `from` in `dir` would bring to `to`, as `preview` finds
    // it, without building the preview: none when the gesture would take a stripe back there
    // or the stripe would not end at `to`.
    std::optional<RYB> arrivingPaint(Int2 from, Int2 dir, Int2 to) const;
    // The previewed stripe reaches a dot and its paint is close enough to the dot's.
    bool accepts(const StripePreview& preview) const;
    // Lays the previewed stripe, whatever its paint: each inner cell gets the paint carried out
    // of it, and the inner cells and both ends the new id. The preview must have been taken on
    // this board as it is now. Returns the id, or -1 when the preview reaches no dot.
    std::int32_t lay(const StripePreview& preview);

    // The first inner cell (from `from` on, the one next to `to` included) where a present
    // stripe laid after `id` lies over it; none when nothing does or `id` is not a stripe.
    std::optional<Int2> crossingOf(std::int32_t id) const;
    // A present stripe that no later stripe lies over.
    bool canTakeBack(std::int32_t id) const;
    // Takes the stripe back: the top paint of each cell it covers goes and it is marked
    // deleted. False, and nothing changes, when it cannot be taken back.
    bool takeBack(std::int32_t id);

    // Lays stripe `id`, taken back, again under its own id, as the previewed stripe it was:
    // what a redo does, so that taking back and laying again never lengthens the list. Only
    // when every stripe after it is taken back too, and the preview runs where it ran; false,
    // and nothing changes, otherwise.
    bool layAgain(std::int32_t id, const StripePreview& preview);

    // Takes the newest stripe off as if it had never been laid, id and all: the board is just
    // as it was before it was laid (taking back keeps the id, marked deleted). Nothing happens
    // when no stripe is laid or the newest was taken back.
    void dropNewest();

    // Sets a cell's paint directly, as if stripes no longer on the board had left it: for
    // setting up a position by hand.
    void setPaint(Int2 c, std::vector<RYB> paint) {
        cells_[index(c)].previousColors = std::move(paint);
    }

    // The stripes laid and not taken back.
    int countStripes() const;
    // As many stripes on the board as the level needs.
    bool solved() const { return countStripes() >= stripesNeeded_; }

private:
    // `from` is a dot with a valid direction `dir`.
    bool canDrawOutOf(Int2 from, Int2 dir) const;
    // The present stripe out of `from` whose first cell is `from + dir`, if one is.
    std::optional<std::int32_t> laidOn(Int2 from, Int2 dir) const;
    std::size_t index(Int2 c) const { return static_cast<std::size_t>(c.y * grid_->cols() + c.x); }
    bool isStripe(std::int32_t id) const {
        return id >= 0 && static_cast<std::size_t>(id) < stripes_.size();
    }

    const PixelGrid* grid_;
    int stripesNeeded_;
    std::vector<LaidStripe> stripes_;
    std::vector<BoardCell> cells_;
};
