// The screens over the game, the top one last: only it is handed the keys and taps. The topmost
// whole screen is laid out and drawn, and the game under it (the menu, play) waits; the cards
// over the game (GameScreen::overGame) lie above every whole screen and are drawn over it, or
// over the game, which goes on under them. A screen laid out anew, or tapped into a change,
// keeps the game awake until the frame that shows it.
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
    // The screen taking the input: the top one, a card or not.
    GameScreen* top() const;
    // The topmost whole screen, which the game waits under; null while the game shows.
    GameScreen* covering() const;
    bool showing(const GameScreen& screen) const;

    // Steps the topmost whole screen.
    void step(float dt);
    // The topmost whole screen's GUI pass, with `skin` as its words' look: laid out first when
    // stale, then drawn; a tap on one of its plates reaches it. False when none is on the stack.
    bool guiPass(Services& services, float pixelsPerGui, const GuiSkin* skin);
    // Draws the cards of layers `lowest` to `highest` that lie over the topmost whole screen,
    // each laid out first when stale, after the frame's GUI pass.
    void cardPass(Services& services, float pixelsPerGui, const GuiSkin* skin, int lowest,
                  int highest);
    // A press at `gui` (GUI units) while a card is on top: the card says whether the touch is
    // its own (GameScreen::pressed); false when no card is on top or the card let it pass.
    bool pressCard(Services& services, float pixelsPerGui, const GuiSkin* skin, Vec2 gui);
    // The touch pressCard took lifts: the element it came down on is tapped, if its card is
    // still on the stack.
    void releaseCard();
    // A key for the top screen; false when none took it.
    bool key(GameKey key);
    // Whether every screen stands still and each one shown has been drawn as it now is.
    bool still() const;
    // The topmost whole screen's layout as last drawn, if one is on the stack.
    const Layout* layout() const;
    // `screen`'s layout as last laid out; null when it is not on the stack.
    const Layout* layoutOf(const GameScreen& screen) const;

private:
    struct Entry {
        GameScreen* screen = nullptr;
        Layout layout;
        std::vector<GuiSkin> skins;               // one per element, in the layout's order
        std::uint64_t drawn = ~std::uint64_t{0};  // the content its last drawn frame showed
    };
    void layOut(Entry& entry, Services& services, float pixelsPerGui, const GuiSkin* skin);
    // Lays `entry` out when stale and draws it; the element a press reached, if any.
    std::string draw(Entry& entry, Services& services, float pixelsPerGui, const GuiSkin* skin);
    // Where the whole screens end and the cards begin.
    std::size_t firstCard() const;

    std::vector<Entry> entries_;
    // Screens taken off in a GUI pass: the commands drawn before then use their skins until
    // the frame is drawn, so they go at the next pass.
    std::vector<Entry> leaving_;
    PlateImages plates_;
    // The card and element a touch came down on, until it lifts.
    GameScreen* pressedCard_ = nullptr;
    std::string pressedElement_;
};
