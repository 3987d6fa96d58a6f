// What the programs and tools read of the play in progress, and cannot change: the state, the
// level and its board, the stripes laid, the mistakes and the time played on the level.
#pragma once

#include "game/play/PlayFlow.h"

class PlayView {
public:
    explicit PlayView(const PlayFlow& flow) : flow_(flow) {}

    States state() const { return flow_.gameState; }
    // The level in play; none before the first load.
    const Level* level() const { return flow_.currentLevel; }
    // The catalogue level's index (0 for the first level).
    int levelIndex() const { return flow_.currentLevelI; }
    // The board of the level in play; none before the first load.
    const Board* board() const { return flow_.board ? &*flow_.board : nullptr; }
    int stripesLaid() const { return flow_.countStripes(); }
    int mistakes() const { return flow_.fails; }
    double playTime() const { return flow_.levelPlayTime; }

private:
    const PlayFlow& flow_;
};
