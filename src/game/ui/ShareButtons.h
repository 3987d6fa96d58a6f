// Share on the play screen of a generated level and Skip in endless play, where a catalogue
// level has its previous and next buttons; and where the menu's "Enter a code" plate (a plate
// of the menu's row, which draws it) takes a press. They show nowhere else, so a catalogue
// level's screen is as it was.
#pragma once

#include <optional>
#include <string>

#include "engine/Gui.h"

class GeneratedPlay;
class Hud;
class PlayFlow;
struct GameAssets;

class ShareButtons {
public:
    ShareButtons(const PlayFlow& flow, const GeneratedPlay& generated, const Hud& hud,
                 const GameAssets& assets)
        : flow_(flow), generated_(generated), hud_(hud), assets_(assets) {}

    // "share", "skip" or "enter-code" where it shows now, in GUI units.
    std::optional<Rect> rect(const std::string& name) const;
    // Where a tap reaches it: Share and Skip on the touch areas of the previous and next
    // buttons whose places they take.
    std::optional<Rect> touchRect(const std::string& name) const;
    // The button under `gui`, or empty.
    std::string at(Vec2 gui) const;
    void guiPass(Gui& gui) const;

private:
    bool inPlay() const;
    bool inMenu() const;

    const PlayFlow& flow_;
    const GeneratedPlay& generated_;
    const Hud& hud_;
    const GameAssets& assets_;
};
