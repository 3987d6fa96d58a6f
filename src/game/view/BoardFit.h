// How large the camera over a board must be for every dot to show whole, clear of the buttons
// of the play screen.
#pragma once

#include "engine/Gui.h"

class CameraRig;
class Component;
class Hud;
class PlayControls;
class PlayFlow;

// What the fit looks at: the screen (the host's services), the level in play, the camera rig
// and the buttons of the play screen.
struct BoardFitParts {
    const Component& host;
    const PlayFlow& flow;
    const CameraRig& rig;
    const Hud& hud;
    const PlayControls& controls;
};

// The dots of the level in play (each cell's disc, whole), in GUI units, seen from the board's
// resting camera at orthographic size `size`.
Rect boardDotsRect(const BoardFitParts& parts, float size);
// Whether at `size` those dots lie inside the screen and under none of the play screen's
// buttons (menu, previous, next and the play controls, placed as they would be at that size).
bool boardFits(const BoardFitParts& parts, float size);
// `size` itself where the board fits there; otherwise the smallest larger size at which it
// does (or `size` when none does).
float boardFitSize(const BoardFitParts& parts, float size);
