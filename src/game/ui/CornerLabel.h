// The level's name kept small in a bottom corner during play, once the big label has slid
// away: "level 12", or a generated level's code so a good one can be passed on.
#pragma once

#include <optional>
#include <string>

#include "engine/Gui.h"

class Component;
class GeneratedPlay;
class Hud;
class PlayControls;
class PlayFlow;

class CornerLabel {
public:
    // `host` gives the services once the game is on the scene.
    CornerLabel(const Component& host, const PlayFlow& flow, const GeneratedPlay& generated,
                const Hud& hud, const PlayControls& controls)
        : host_(host), flow_(flow), generated_(generated), hud_(hud), controls_(controls) {}

    std::string text() const;
    // Where it goes in GUI units: the bottom-left corner, or the bottom-right where the board
    // reaches the left one, else a top corner, else the first place clear of the board and the
    // buttons (a little smaller where it must be); empty only where no place is.
    std::optional<Rect> rect() const;
    void guiPass(Gui& gui);

private:
    std::optional<Rect> rectFor(const std::string& text) const;
    const std::string& shownText();

    const Component& host_;
    const PlayFlow& flow_;
    const GeneratedPlay& generated_;
    const Hud& hud_;
    const PlayControls& controls_;
    GuiSkin skin_;
    std::string shown_;
    int shownLevel_ = -1, shownLanguage_ = -1;
};
