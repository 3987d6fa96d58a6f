// The moves of the level in play, for undo, redo and restart: each laid stripe by its id, and
// each restart with the board value it emptied. Undo takes back the newest laid stripe with the
// same clearing as a take-back drag; redo lays it again under the same id; a restart empties the
// board in one step and is itself undone in one. The counts of each feed the level's statistics.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/view/BoardView.h"
#include "rules/Board.h"

class PlayFlow;

class History {
public:
    History(PlayFlow& flow, BoardView& view) : flow_(flow), view_(view) {}

    // One step back or forward.
    struct Step {
        bool restart = false;
        // A laid stripe: its id, the move that laid it and the depth it was drawn at.
        std::int32_t id = -1;
        StripeMove move;
        float z = 0;
        // A restart: the board it emptied and where each stripe sat in the board mesh.
        std::optional<Board> board;
        std::vector<BoardView::StripeMesh> meshes;
        float zIndex = 0;
    };

    int undos = 0, restarts = 0, hints = 0;
    // A hint was given on the level in play.
    void hintGiven() { ++hints; }

    // A new level: no history, no counts.
    void clear();
    // A stripe was laid by a drag: it can be undone, and what was undone can no longer be redone.
    void laid(std::int32_t id);
    // A take-back drag lifted stripe `id`: it leaves the history, and so does the redo list.
    void takenBack(std::int32_t id);

    // Each returns false, and changes nothing, when there is nothing to do.
    bool undo();
    bool redo();
    bool restart();

    int undoDepth() const { return static_cast<int>(undo_.size()); }
    int redoDepth() const { return static_cast<int>(redo_.size()); }

private:
    // Lays `move` on the board, under `formerId` where the board lets it come back under its
    // own id, and draws it at depth `z`; its id, or -1 when the board refuses it.
    std::int32_t layAgain(const StripeMove& move, float z, std::int32_t formerId);
    // The board emptied, its value and meshes kept in `step`.
    void empty(Step& step);
    // The board of `step` back, with every stripe drawn where it was.
    void refill(const Step& step);

    PlayFlow& flow_;
    BoardView& view_;
    std::vector<Step> undo_, redo_;
};
