// The level's name kept small in a bottom corner during play, once the big label has slid
// away: "level 12", or a generated level's code so a good one can be passed on.
#pragma once

#include <optional>
#include <string>

#include "engine/Gui.h"

class Game;

class CornerLabel {
public:
    explicit CornerLabel(Game& game) : g(game) {}

    std::string text() const;
    // Where it goes in GUI units: the bottom-left corner, or the bottom-right where the board
    // reaches the left one; empty when neither is free of the board and the buttons.
    std::optional<Rect> rect() const;
    void guiPass(Gui& gui);

private:
    std::optional<Rect> rectFor(const std::string& text) const;

    Game& g;
    GuiSkin skin_;
};
