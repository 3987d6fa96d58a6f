// The play screen's buttons, the controls table's Play rows (undo, redo, restart, hint): where
// they sit (never over the board, whatever the screen's shape), what each does, and the last
// hint given.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "game/ui/TouchTargets.h"
#include "rules/Finish.h"

class BoardView;
class CameraRig;
class Component;
class History;
class Hud;
class PlayFlow;
class Sounds;
struct ControlParts;
struct GameAssets;

// Where play button `index` of `count` stands on a screen `guiHeight` GUI units tall (1000
// across), its buttons `side` across and `pitch` apart, the board's bottom at `boardBottom`: a
// row (or rows) centred under the board where there is room, else the first half beside the
// board's left under the menu button and the rest under next, each half in as many columns as
// its buttons need to stay above the screen's bottom.
Rect playButtonPlace(std::size_t index, std::size_t count, float guiHeight, float boardBottom,
                     float side, float pitch);

class PlayControls {
public:
    // `host` gives the services once the game is on the scene; `sounds` is the game's own
    // pointer to its sounds, set when it wakes.
    PlayControls(const Component& host, PlayFlow& flow, BoardView& view, const CameraRig& rig,
                 History& history, const Hud& hud, Sounds* const& sounds)
        : host_(host),
          flow_(flow),
          view_(view),
          rig_(rig),
          history_(history),
          hud_(hud),
          sounds_(sounds) {}

    // Where the buttons' images are.
    const GameAssets* assets = nullptr;
    // How long a hint's ghost stripe shows.
    float hintSeconds = 2.0f;

    // The last hint of the level in play, when one was asked for.
    std::optional<Hint> lastHint;
    // How often the player asked for the board as text, and to turn the desktop's speech on or
    // off: the front ends and the announcer act on each new one.
    int boardReadings = 0, speechToggles = 0;
    // The desktop's speech, on or off, where it can work (the window with speech-dispatcher's
    // library present); none elsewhere. The front end that speaks keeps it.
    std::optional<bool> speech;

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
    // The buttons of one GUI pass during play; one with nothing to do shows dimmed. The
    // controls table's rows tell whether each is live and act on `parts`.
    void guiPass(Gui& gui, const ControlParts& parts, const NamedTouchAreas& areas);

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

    const Component& host_;
    PlayFlow& flow_;
    BoardView& view_;
    const CameraRig& rig_;
    History& history_;
    const Hud& hud_;
    Sounds* const& sounds_;
};
