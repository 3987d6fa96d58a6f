// The lines of the board as text and the sentences of a picked dot's reach.
#include "game/ui/BoardText.h"

#include <array>

#include "engine/Translate.h"
#include "game/ui/Announcer.h"
#include "game/ui/PaintNames.h"
#include "rules/PaintMarks.h"

namespace {

// Turns a Board into sentences without changing it. boardLines walks the cells and then the
// stripes; reachText and canStartStripe both ask board.preview in the four directions held here,
// so they agree on what can be drawn. A cell keeps ids that index board.stripes(), where a stripe
// can stay on marked deleted, so each walk over stripes passes those by.
constexpr std::array<Int2, 4> kDirections{Int2(0, -1), Int2(1, 0), Int2(0, 1), Int2(-1, 0)};

std::string number(int n) { return std::to_string(n); }

std::string dotLine(const Board& board, Int2 c, const PaintNames& names) {
    const Pixel& p = board.cells().at(c);
    const std::vector<std::string> parts{cellLineStart(c), names.described(p.getRYB())};
    std::string text;
    if (!p.isCalculatedColor)
        text = fillIn(tr("{1}: start dot, {2}."), parts);
    else if (reached(board, c))
        text = fillIn(tr("{1}: target dot, {2}, reached."), parts);
    else
        text = fillIn(tr("{1}: target dot, {2}, not reached yet."), parts);
    text += ' ';
    text += canStartStripe(board, c) ? tr("A stripe can start here.")
                                     : tr("No stripe can start here now.");
    return text;
}

int presentStripesOver(const Board& board, Int2 c) {
    int n = 0;
    for (std::int32_t id : board.stripeIDs(c))
        if (!board.stripes()[static_cast<std::size_t>(id)].deleted) ++n;
    return n;
}

}  // namespace

std::string cellWords(Int2 cell) {
    // The order turns round here: y gives the row and x the column, both counted from 0 on the
    // board, so the cell (4, 1) is spoken as "row 2, column 5".
    return fillIn(tr("row {1}, column {2}"), {number(cell.y + 1), number(cell.x + 1)});
}

std::string cellLineStart(Int2 cell) {
    return fillIn(tr("Row {1}, column {2}"), {number(cell.y + 1), number(cell.x + 1)});
}

bool reached(const Board& board, Int2 dot) {
    if (!board.cells().at(dot).isCalculatedColor) return false;
    for (std::int32_t id : board.stripeIDs(dot)) {
        const LaidStripe& s = board.stripes()[static_cast<std::size_t>(id)];
        if (!s.deleted && s.to == dot) return true;
    }
    return false;
}

bool canStartStripe(const Board& board, Int2 dot) {
    for (Int2 d : kDirections) {
        const StripePreview p = board.preview(dot, d);
        // A way where preview offers a take-back does not count, so a dot whose only open ways are
        // already laid answers no, though reachText still has something to say of it.
        if (p.finish && !p.takeBack) return true;
    }
    return false;
}

RYB stripePaint(const Board& board, const LaidStripe& stripe) {
    // With no cell between the dots there is none to read the paint from, so the start dot's own
    // is given.
    if (stripe.inner.empty()) return board.cells().at(stripe.from).getRYB();
    const Int2 last = stripe.inner.back();
    const std::vector<RYB>& paint = board.previousColors(last);
    // k counts the present stripes over the last cell that come before this one, which is its
    // place among the cell's paints. With ids 3, 5 and 7 there and 5 deleted, stripe 7 meets k = 1
    // and takes paint[1].
    std::size_t k = 0;
    for (std::int32_t id : board.stripeIDs(last)) {
        const LaidStripe& s = board.stripes()[static_cast<std::size_t>(id)];
        if (s.deleted) continue;
        // Compares addresses, not values, so `stripe` must be an element of board.stripes()
        // itself; a copy would match nothing and get the cell's last paint.
        if (&s == &stripe) return k < paint.size() ? paint[k] : paint.back();
        ++k;
    }
    return paint.empty() ? kNoPaint : paint.back();
}

std::string stripeWords(const Board& board, const LaidStripe& stripe, const PaintNames& names) {
    return fillIn(tr("{1} to {2}, {3}"), {cellWords(stripe.from), cellWords(stripe.to),
                                          names.described(stripePaint(board, stripe))});
}

std::vector<BoardLine> boardLines(const Board& board) {
    const PixelGrid& cells = board.cells();
    const PaintNames names(cells);
    std::vector<BoardLine> lines;
    for (int row = 0; row < cells.rows(); ++row)
        for (int col = 0; col < cells.cols(); ++col) {
            const Int2 c(col, row);
            const Pixel& p = cells.at(c);
            // The order of the tests decides: a dot is told as a dot whatever else holds of its
            // cell, and a plain cell without paint gets no line.
            if (p.isClickable()) {
                lines.push_back({BoardLine::Kind::Dot, c, dotLine(board, c, names)});
            } else if (p.isDisabled) {
                lines.push_back(
                    {BoardLine::Kind::Hole, c, fillIn(tr("{1}: a hole."), {cellLineStart(c)})});
            } else if (!board.previousColors(c).empty()) {
                const int over = presentStripesOver(board, c);
                const std::string paint = names.described(board.previousColors(c).back());
                lines.push_back({BoardLine::Kind::Painted, c,
                                 fillIn(trn("{1}: crossed by %d stripe, holds {2}.",
                                            "{1}: crossed by %d stripes, holds {2}.", over),
                                        {cellLineStart(c), paint})});
            }
        }
    // Numbers follow the stripes still present, not their ids: with ids 0, 1 and 2 and 1 deleted,
    // the lines read Stripe 1 and Stripe 2.
    int n = 0;
    for (const LaidStripe& s : board.stripes()) {
        if (s.deleted) continue;
        lines.push_back(
            {BoardLine::Kind::Stripe, s.from,
             fillIn(tr("Stripe {1}: from {2}."), {number(++n), stripeWords(board, s, names)})});
    }
    return lines;
}

std::string reachText(const Board& board, Int2 from) {
    const PaintNames names(board.cells());
    std::string out = fillIn(tr("Stripe from {1}."), {cellWords(from)});
    bool any = false;
    for (Int2 d : kDirections) {
        const StripePreview p = board.preview(from, d);
        if (p.takeBack) {
            const LaidStripe& s = board.stripes()[static_cast<std::size_t>(*p.takeBack)];
            // The picked dot may be either end of that stripe, so the far end is named whichever
            // way it was laid.
            const Int2 other = s.from == from ? s.to : s.from;
            out += ' ';
            out += fillIn(tr("Towards {1}: takes back the stripe there."), {cellWords(other)});
            any = true;
            continue;
        }
        if (!p.finish) continue;
        const RYB wanted = board.cells().at(*p.finish).getRYB();
        const std::string lacks = refusalText(p.arriving, wanted);
        const std::vector<std::string> parts{cellWords(*p.finish), names.described(p.arriving),
                                             lacks.empty() ? "" : tr(lacks.c_str())};
        out += ' ';
        out += lacks.empty() ? fillIn(tr("To {1}: brings {2}, a match."), parts)
                             : fillIn(tr("To {1}: brings {2}, {3}."), parts);
        any = true;
    }
    if (!any) {
        out += ' ';
        out += tr("No stripe can start here now.");
    }
    return out;
}
