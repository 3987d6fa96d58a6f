// The screens over the game, the top one last: only it is laid out, drawn and handed the keys
// and taps; the game under them (the menu, play, the help screens) waits. A screen laid out
// anew, or tapped into a change, keeps the game awake until the frame that shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Keys.h"
#include "game/art/PlateArt.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Layout.h"

struct Services;

class ScreenStack {
public:
    void push(GameScreen& screen);
    // Takes `screen` off the stack wherever it lies in it.
    void remove(GameScreen& screen);
    bool empty() const { return entries_.empty(); }
    GameScreen* top() const;
    bool showing(const GameScreen& screen) const;

    // Steps the top screen.
    void step(float dt);
    // The top screen's GUI pass, with `skin` as its words' look: laid out first when stale,
    // then drawn; a tap on one of its plates reaches it. False when no screen is on the stack.
    bool guiPass(Services& services, float pixelsPerGui, const GuiSkin* skin);
    // A key for the top screen; false when none took it.
    bool key(GameKey key);
    // Whether every screen stands still and the top one has been drawn as it now is.
    bool still() const;
    // The top screen's layout as last drawn, if one is on the stack.
    const Layout* layout() const;

private:
    struct Entry {
        GameScreen* screen = nullptr;
        Layout layout;
        std::vector<GuiSkin> skins;               // one per element, in the layout's order
        std::uint64_t drawn = ~std::uint64_t{0};  // the content its last drawn frame showed
    };
    void layOut(Entry& entry, Services& services, float pixelsPerGui, const GuiSkin* skin);

    std::vector<Entry> entries_;
    // Screens taken off in a GUI pass: the commands drawn before then use their skins until
    // the frame is drawn, so they go at the next pass.
    std::vector<Entry> leaving_;
    PlateImages plates_;
};
