// The editor's changes to the design, each one undoable, and what is worked out after each.
#include "game/maker/EditorModel.h"

#include <algorithm>
#include <cmath>

#include "game/art/PhraseText.h"
#include "rules/Board.h"
#include "rules/CellText.h"
#include "rules/ColourDifference.h"
#include "rules/LevelFacts.h"
#include "rules/Pixel.h"
#include "rules/design/LevelDesignCode.h"

namespace {

// The a != b part matters as much as the line: between() steps from one cell until it meets the
// other, so two cells that share neither row nor column must be turned away before it is called.
// drawStripe() makes this test first.
bool sameStraightLine(Int2 a, Int2 b) { return a != b && (a.x == b.x || a.y == b.y); }

// The cells strictly between two cells of one row or column.
std::vector<Int2> between(Int2 from, Int2 to) {
    // Both ends are left out, so (1,2) to (4,2) gives (2,2) and (3,2), and two neighbouring cells
    // give an empty list.
    const Int2 step = StripeMove{from, to}.step();
    std::vector<Int2> cells;
    for (Int2 c = from + step; c != to; c = c + step) cells.push_back(c);
    return cells;
}

bool inside(const LevelDesign& d, Int2 c) {
    return c.x >= 0 && c.y >= 0 && c.x < d.cols && c.y < d.rows;
}

// The design with everything outside its size taken away: holes, dots, and every stripe that
// reached outside or was drawn out of a dot that went.
LevelDesign clipped(LevelDesign d) {
    auto out = [&](Int2 c) { return !inside(d, c); };
    d.holes.erase(std::remove_if(d.holes.begin(), d.holes.end(), out), d.holes.end());
    d.starts.erase(std::remove_if(d.starts.begin(), d.starts.end(),
                                  [&](const DesignDot& dot) { return out(dot.cell); }),
                   d.starts.end());
    // Stripes are let back in one at a time, in drawing order, and each is tried against the
    // design holding just those kept so far. A stripe drawn out of the end of a dropped one
    // therefore finds no dot to start from and goes too. The holes and dots must be cut before
    // this loop, since each trial is a copy of d.
    std::vector<DesignStripe> kept;
    for (const DesignStripe& s : d.stripes) {
        LevelDesign trial = d;
        trial.stripes = kept;
        trial.stripes.push_back(s);
        if (!out(s.from) && !out(s.to) && designShapeProblem(trial).empty()) kept.push_back(s);
    }
    d.stripes = kept;
    return d;
}

}  // namespace

// Finds two dots whose paints differ by the rules but whose colours on the screen are nearer than
// kAlikeLimit. Pairs with close enough paints are passed over, as those are meant to look the
// same. The Lab values are worked out once per dot, outside the loop over pairs, and labs[i] must
// stay in step with dots[i].
std::optional<std::pair<Int2, Int2>> firstAlikePair(const std::vector<std::pair<Int2, RYB>>& dots) {
    std::vector<colour::Lab> labs;
    labs.reserve(dots.size());
    for (const auto& [cell, paint] : dots) {
        const Rgba c = Pixel::rybToColor(paint);
        labs.push_back(colour::displayLab(c.r, c.g, c.b));
    }
    for (std::size_t a = 0; a < dots.size(); ++a)
        for (std::size_t b = a + 1; b < dots.size(); ++b)
            if (!closeEnough(dots[a].second, dots[b].second) &&
                colour::ciede2000Below(labs[a], labs[b], kAlikeLimit))
                return std::make_pair(dots[a].first, dots[b].first);
    return std::nullopt;
}

EditorModel::EditorModel() : EditorModel(LevelDesign{}) {}

// level_ is built from the member design_, not from the parameter, which has been moved from by
// then. This needs design_ to be declared before level_ in the class.
EditorModel::EditorModel(LevelDesign design)
    : design_(std::move(design)), level_(levelFromDesign(design_)) {
    workOut();
}

bool EditorModel::contains(Int2 cell) const { return inside(design_, cell); }

// A cell that a stripe merely crosses counts as Empty here, because the design lists stripes by
// their ends. Callers that must keep off crossed cells ask touchedByStripe() as well.
EditorCell EditorModel::cellAt(Int2 cell) const {
    for (const DesignStripe& s : design_.stripes)
        if (s.to == cell) return EditorCell::Target;
    for (const DesignDot& dot : design_.starts)
        if (dot.cell == cell) return EditorCell::Start;
    if (std::find(design_.holes.begin(), design_.holes.end(), cell) != design_.holes.end())
        return EditorCell::Hole;
    return EditorCell::Empty;
}

bool EditorModel::touchedByStripe(Int2 cell) const {
    for (const DesignStripe& s : design_.stripes) {
        if (s.from == cell || s.to == cell) return true;
        const std::vector<Int2> inner = between(s.from, s.to);
        if (std::find(inner.begin(), inner.end(), cell) != inner.end()) return true;
    }
    return false;
}

// Returns false so that a caller can refuse and leave in one statement. The design and its history
// stay as they were.
bool EditorModel::refuse(Phrase why) {
    refusal_ = std::move(why);
    return false;
}

// The whole design is stored, so one undo brings back everything a change took away, such as the
// stripes cut by a resize. Redo is emptied because its designs followed from a state that has now
// been left. The selection is not looked after here: callers set it right themselves.
void EditorModel::change(LevelDesign next) {
    undo_.push_back(design_);
    redo_.clear();
    design_ = std::move(next);
    refusal_ = {};
    workOut();
}

bool EditorModel::resize(int rows, int cols) {
    if (rows < kMinDesignSide || rows > kMaxDesignSide || cols < kMinDesignSide ||
        cols > kMaxDesignSide)
        return refuse(phrase("a side has 3 to 9 cells"));
    if (rows == design_.rows && cols == design_.cols)
        return refuse(phrase("the grid is that size"));
    LevelDesign next = design_;
    next.rows = rows;
    next.cols = cols;
    next = clipped(std::move(next));
    if (selected_ && !inside(next, *selected_)) selected_.reset();
    change(std::move(next));
    return true;
}

bool EditorModel::use(EditorTool tool, Int2 cell) {
    if (!contains(cell))
        return refuse(phrase("the cell %s is off the grid", {verbatim(cellText(cell))}));
    const EditorCell kind = cellAt(cell);
    // The dot tool on a start dot chooses it for the mixer, or lets go of the one chosen.
    if (tool == EditorTool::Dot && kind == EditorCell::Start) {
        // Choosing a dot alters the selection and the brush but not the design, so it leaves no
        // undo step. The brush takes the dot's paint so that the next mixer step starts from that
        // paint. This comes before the stripe checks, so a dot with stripes drawn out of it can
        // still be chosen and repainted.
        if (selected_ == cell) {
            selected_.reset();
        } else {
            selected_ = cell;
            for (const DesignDot& dot : design_.starts)
                if (dot.cell == cell) brush_ = dot.paint;
        }
        refusal_ = {};
        return true;
    }
    const EditorCell wanted = tool == EditorTool::Dot    ? EditorCell::Start
                              : tool == EditorTool::Hole ? EditorCell::Hole
                                                         : EditorCell::Empty;
    // A stripe's end is also touched by that stripe, so this test has to come first for the more
    // exact reason to be given.
    if (kind == EditorCell::Target)
        return refuse(phrase("a stripe ends on %s: undo it first", {verbatim(cellText(cell))}));
    if (touchedByStripe(cell))
        return refuse(phrase("a stripe lies on %s: undo it first", {verbatim(cellText(cell))}));
    if (kind == wanted) {
        refusal_ = {};
        return true;
    }
    // The cell is taken out of both lists before it is added to one, so it is never a hole and a
    // dot at once. The clear tool stops after the removal.
    LevelDesign next = design_;
    next.holes.erase(std::remove(next.holes.begin(), next.holes.end(), cell), next.holes.end());
    next.starts.erase(std::remove_if(next.starts.begin(), next.starts.end(),
                                     [&](const DesignDot& d) { return d.cell == cell; }),
                      next.starts.end());
    if (selected_ == cell) selected_.reset();
    if (wanted == EditorCell::Hole) next.holes.push_back(cell);
    if (wanted == EditorCell::Start) {
        next.starts.push_back({cell, brush_});
        selected_ = cell;
    }
    change(std::move(next));
    return true;
}

bool EditorModel::stepPaint(int channel, int steps) {
    if (channel < 0 || channel > 2) return refuse(phrase("no such paint"));
    RYB next = brush_;
    const auto i = static_cast<std::size_t>(channel);
    // The amount is rounded to the nearest mixer step before moving: 2.4 steps and one step up
    // gives 3. At an end, an amount lying off the steps is still moved onto the end: 0.3 steps and
    // one down rounds to 0 and becomes 0. The refusal is for an amount already there.
    const long now = std::lround(next[i] / kMixerStep);
    const long to = std::clamp(now + steps, 0L, static_cast<long>(kMixerSteps));
    if (to == now && std::fabs(next[i] - static_cast<float>(now) * kMixerStep) < 1e-6f)
        return refuse(phrase("the mixer is at its end"));
    next[i] = paintAtPrecision(static_cast<float>(to) / kMixerSteps);
    return setPaint(next);
}

// The brush takes the paint whether or not a dot is chosen, and it is not part of the undo
// history. A chosen dot is repainted through change(), which is undoable.
bool EditorModel::setPaint(const RYB& paint) {
    RYB next = paint;
    for (float& v : next) v = paintAtPrecision(v);
    brush_ = next;
    if (!selected_) {
        refusal_ = {};
        return true;
    }
    LevelDesign changed = design_;
    for (DesignDot& dot : changed.starts)
        if (dot.cell == *selected_) dot.paint = next;
    // Setting the paint a dot already has adds no undo step and keeps the redo list.
    if (changed == design_) return true;
    change(std::move(changed));
    return true;
}

bool EditorModel::drawStripe(Int2 from, Int2 to) {
    if (!contains(from) || !contains(to)) return refuse(phrase("the stripe leaves the grid"));
    const EditorCell source = cellAt(from);
    if (source != EditorCell::Start && source != EditorCell::Target)
        return refuse(phrase("a stripe starts at a dot"));
    if (!sameStraightLine(from, to)) return refuse(phrase("a stripe runs along a row or a column"));
    const std::vector<Int2> inner = between(from, to);
    if (inner.empty()) return refuse(phrase("a stripe crosses at least one cell"));
    // Crossing an earlier stripe's inner cells is allowed, since cellAt() calls them Empty. Holes,
    // start dots and the ends of other stripes block the way.
    for (Int2 c : inner) {
        const EditorCell k = cellAt(c);
        if (k == EditorCell::Hole)
            return refuse(phrase("a hole at %s is in the way", {verbatim(cellText(c))}));
        if (k != EditorCell::Empty)
            return refuse(
                phrase("the dot at %s would end the stripe before", {verbatim(cellText(c))}));
    }
    if (cellAt(to) != EditorCell::Empty || touchedByStripe(to))
        return refuse(phrase("a stripe ends on an empty cell no stripe lies on"));
    LevelDesign next = design_;
    next.stripes.push_back({from, to});
    // The checks above give reasons tied to a cell; the shape rules then judge the design as a
    // whole, with the new stripe in it, before anything is stored.
    if (Phrase problem = designShapePhrase(next); !problem.empty())
        return refuse(std::move(problem));
    change(std::move(next));
    return true;
}

std::vector<NumberedStripe> EditorModel::stripes() const {
    std::vector<NumberedStripe> out;
    for (std::size_t i = 0; i < design_.stripes.size(); ++i)
        out.push_back({static_cast<int>(i) + 1, design_.stripes[i].from, design_.stripes[i].to});
    return out;
}

bool EditorModel::undo() {
    if (undo_.empty()) return refuse(phrase("nothing to undo"));
    redo_.push_back(design_);
    design_ = undo_.back();
    undo_.pop_back();
    // This must follow the change of design_, which cellAt() reads: the selected dot may not exist
    // in the restored design.
    if (selected_ && cellAt(*selected_) != EditorCell::Start) selected_.reset();
    refusal_ = {};
    workOut();
    return true;
}

bool EditorModel::redo() {
    if (redo_.empty()) return refuse(phrase("nothing to redo"));
    // The history is moved by hand because change() would empty redo_ and lose the steps still
    // ahead.
    undo_.push_back(design_);
    design_ = redo_.back();
    redo_.pop_back();
    if (selected_ && cellAt(*selected_) != EditorCell::Start) selected_.reset();
    refusal_ = {};
    workOut();
    return true;
}

std::optional<RYB> EditorModel::shownPaint(Int2 cell) const {
    if (!contains(cell)) return std::nullopt;
    // Cells are stored row by row, as workOut() fills them, so the bounds check above must come
    // first. A negative first amount marks a cell without paint.
    const RYB& p = shown_[static_cast<std::size_t>(cell.y * design_.cols + cell.x)];
    if (p[0] < 0) return std::nullopt;
    return p;
}

int EditorModel::stripesNeeded() const { return level_.stripesNeeded; }

// Has to run after each change of design_, since the level, checks, shown paints, alike pair and
// difficulty are all derived from it.
void EditorModel::workOut() {
    level_ = levelFromDesign(design_);
    checks_ = checkDesign(design_);
    const PixelGrid& grid = level_.levelData;
    shown_.assign(static_cast<std::size_t>(grid.rows() * grid.cols()), kNoPaint);
    std::vector<std::pair<Int2, RYB>> dots;
    for (int y = 0; y < grid.rows(); ++y)
        for (int x = 0; x < grid.cols(); ++x) {
            const Pixel& p = grid(y, x);
            if (p.isStartColor || p.isCalculatedColor) {
                shown_[static_cast<std::size_t>(y * grid.cols() + x)] = p.getRYB();
                dots.push_back({Int2(x, y), p.getRYB()});
            }
        }
    alike_ = firstAlikePair(dots);
    difficulty_.reset();
    const std::optional<DesignCheck> failed = firstFailure(checks_);
    // The difficulty stays empty without stripes or when "solvable" is the first check to fail; a
    // different first failure does not hold it back.
    if (!design_.stripes.empty() && (!failed || failed->name != "solvable"))
        difficulty_ = difficultyOf(level_);
    // The inner cells as the whole solution leaves them, laid in order on a board of the level.
    Board board(level_);
    // Drawing order matters: where two stripes cross, the later one overwrites the shared cell's
    // paint. A stripe that cannot be laid is skipped and the rest are still tried.
    for (const DesignStripe& s : design_.stripes) {
        const Segment seg{s.from, s.to, between(s.from, s.to)};
        if (!layOn(board, seg)) continue;
        for (Int2 c : seg.inner)
            if (!board.previousColors(c).empty())
                shown_[static_cast<std::size_t>(c.y * grid.cols() + c.x)] =
                    board.previousColors(c).back();
    }
}

// Gives either the query text or the reason there is none, with the other left empty. A design
// without stripes is answered before the checks are consulted, with its own reason.
ShareOutcome EditorModel::share() const {
    if (design_.stripes.empty())
        return {{},
                phrase("%s: %s",
                       {checkNamePhrase("solvable"), phrase("the level has no stripes yet")})};
    if (const std::optional<DesignCheck> failed = firstFailure(checks_))
        return {{}, phrase("%s: %s", {checkNamePhrase(failed->name), failed->why})};
    return {"?level=" + encodeDesign(design_), {}};
}
