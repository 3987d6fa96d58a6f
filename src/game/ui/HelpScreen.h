// The help screen over a level: its card of how to play, shown while the state machine waits in
// its help state, which a press anywhere ends. The buttons at the top stay live beside it.
#pragma once

#include <string>

#include "game/ui/GameScreen.h"

class Hud;
class KeyboardPlay;
class PlayFlow;
class ScreenStack;
struct Texture;

enum class HelpShown;

// What a help card says, as a screen reader tells it.
std::string helpCardText(HelpShown shown);

class HelpScreen : public GameScreen {
public:
    HelpScreen(const PlayFlow& flow, const KeyboardPlay& keys, const Hud& hud, ScreenStack& screens)
        : flow_(flow), keys_(keys), hud_(hud), screens_(screens) {}

    // Each frame before the GUI pass: on the stack while the level shows its help, with the
    // card the level and the keyboard's use call for.
    void follow();
    // Where the card lies: the largest square in the middle of the screen, or below the top
    // buttons where it would lie over them.
    Rect cardRect() const;

    const char* name() const override { return "help"; }
    bool overGame() const override { return true; }
    int layer() const override { return kLayer; }
    static constexpr int kLayer = 0;  // under every other card
    void layOut(Layout& layout, const LayoutUnits& units) override;
    // The press is the game's: it ends the help, or reaches a button at the top.
    bool pressed(const std::string& /*on*/) override { return false; }
    std::string announcement(const Layout& layout) const override;

private:
    const Texture* image() const;

    const PlayFlow& flow_;
    const KeyboardPlay& keys_;
    const Hud& hud_;
    ScreenStack& screens_;
    const Texture* laidOut_ = nullptr;  // the card's image its layout shows
};
