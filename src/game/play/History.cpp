// Undo, redo and restart on the board value and its meshes.
#include "game/play/History.h"

#include "game/play/PlayFlow.h"
#include "game/view/Mesh.h"

void History::clear() {
    undo_.clear();
    redo_.clear();
    undos = restarts = hints = 0;
}

void History::laid(std::int32_t id) {
    const Board& board = *flow_.board;
    if (id < 0 || static_cast<std::size_t>(id) >= board.stripes().size()) return;
    const LaidStripe& s = board.stripes()[static_cast<std::size_t>(id)];
    Step step;
    step.id = id;
    step.move = {s.from, s.to};
    step.z = view_.stripes[static_cast<std::size_t>(id)].z;
    undo_.push_back(std::move(step));
    redo_.clear();
}

void History::takenBack(std::int32_t id) {
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
        if (!it->restart && it->id == id) {
            undo_.erase(std::next(it).base());
            break;
        }
    redo_.clear();
}

bool History::undo() {
    if (undo_.empty() || !flow_.board) return false;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    if (step.restart) {
        // What was laid since the restart has been undone or taken back: the board is empty.
        Step emptied;
        empty(emptied);
        refill(step);
        step = std::move(emptied);
        step.restart = true;
    } else {
        if (!flow_.board->canTakeBack(step.id)) return false;
        view_.liftStripe(step.id, step.move.from, false);
        flow_.takeBack(step.id);
        view_.setZIndex(step.z);
    }
    redo_.push_back(std::move(step));
    ++undos;
    return true;
}

bool History::redo() {
    if (redo_.empty() || !flow_.board) return false;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    if (step.restart) {
        Step emptied;
        empty(emptied);
        emptied.restart = true;
        undo_.push_back(std::move(emptied));
        return true;
    }
    const std::int32_t id = layAgain(step.move, step.z, step.id);
    if (id < 0) return false;
    step.id = id;
    undo_.push_back(std::move(step));
    return true;
}

bool History::restart() {
    if (!flow_.board || flow_.board->countStripes() == 0) return false;
    Step step;
    step.restart = true;
    empty(step);
    undo_.push_back(std::move(step));
    redo_.clear();
    ++restarts;
    return true;
}

std::int32_t History::layAgain(const StripeMove& move, float z, std::int32_t formerId) {
    // The stripe comes back under the id it had: undo and redo over and over lengthen nothing.
    const std::optional<LaidMove> laid = flow_.lay(move, formerId);
    if (!laid) return -1;
    view_.setZIndex(z);
    view_.layStripe(laid->stripe, laid->id);
    return laid->id;
}

void History::empty(Step& step) {
    Level& level = *flow_.currentLevel;
    step.board = flow_.exchangeBoard(Board(level));
    step.meshes = view_.stripes;
    step.zIndex = view_.zIndex;
    view_.drawLevel(level, *flow_.board);
}

void History::refill(const Step& step) {
    Level& level = *flow_.currentLevel;
    flow_.exchangeBoard(step.board);
    // The meshes are drawn again stripe by stripe, each from the board as it was when it was
    // laid: the stripes present, in the order laid, on an empty board.
    Board replay(level);
    const auto& stripes = step.board->stripes();
    for (std::size_t id = 0; id < stripes.size(); ++id) {
        const LaidStripe& s = stripes[id];
        if (s.deleted) continue;
        const StripePreview p = replay.preview(s.from, StripeMove{s.from, s.to}.step());
        replay.lay(p);
        if (id < step.meshes.size()) view_.setZIndex(step.meshes[id].z);
        view_.layStripe(p, static_cast<std::int32_t>(id));
    }
    view_.setZIndex(step.zIndex);
}
