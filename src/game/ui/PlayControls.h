// The play screen's buttons, the controls table's Play rows (undo, redo, restart, hint): where
// they sit (never over the board, whatever the screen's shape), what each does, and the last
// hint given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "rules/Finish.h"

class Game;
struct GameAssets;

class PlayControls {
public:
    explicit PlayControls(Game& game) : g(game) {}

    // Where the buttons' images are.
    const GameAssets* assets = nullptr;
    // How long a hint's ghost stripe shows.
    float hintSeconds = 2.0f;

    // The last hint of the level in play, when one was asked for.
    std::optional<Hint> lastHint;

    // "undo", "redo", "restart" or "hint", in GUI units from the top left.
    std::optional<Rect> buttonRect(const std::string& name) const;
    // All of them, in the table's order.
    std::vector<Rect> buttonRects() const;
    // The board of the level in play, seen from its resting camera, in GUI units.
    std::optional<Rect> boardRect() const;
    // The same with the camera at orthographic size `size`; a level must be in play.
    Rect boardRectAt(float size) const;
    // Where they go around a board shown at `board` (GUI units).
    std::vector<Rect> buttonRectsFor(const std::optional<Rect>& board) const;
    // The buttons of one GUI pass during play; one with nothing to do shows dimmed.
    void guiPass(Gui& gui);

    // Each acts only while the game waits for a move; true when it did.
    bool undo();
    bool redo();
    bool restart();
    bool hint();
    // A new level: no hint.
    void clear() { lastHint.reset(); }

private:
    Rect buttonRectAt(std::size_t index, const std::optional<Rect>& board) const;

    bool waiting() const;

    Game& g;
};
