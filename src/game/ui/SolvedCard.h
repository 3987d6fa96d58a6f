// The card a solved puzzle of the day or endless level brings: the time, the mistakes, the hints
// used, the streak (or the endless count), with Share and Next. It lies over the lower part of
// the screen while the game goes on above it: a press outside the card takes it away and goes
// on to the game, so the menu or the next level behind it answers as it always did.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/Gui.h"
#include "game/art/PanelArt.h"
#include "game/play/SolvedResult.h"
#include "game/ui/GameScreen.h"

class ScreenStack;
struct Services;

class SolvedCard : public GameScreen {
public:
    explicit SolvedCard(Services& services) : services_(services) {}

    // Paints a panel into a Texture of the panel's size; unset in runs that draw nothing.
    std::function<void(Texture&, const PanelText&)> painter;

    // The stack it shows on, and what a tap on its buttons does ("solved-share",
    // "solved-next"); given once the game is on the scene.
    void attach(ScreenStack& screens, std::function<void(const std::string&)> pressButton);

    void show(const SolvedResult& result);
    void hide();
    bool showing() const { return result_.has_value(); }
    const SolvedResult& result() const { return *result_; }
    // What the card says, for the result given.
    static PanelText textFor(const SolvedResult& result, bool inEnglish = false);

    // Where it is drawn, and its buttons painted into it ("solved-share", "solved-next"), in
    // GUI units.
    std::optional<Rect> rect() const;
    std::optional<Rect> buttonRect(const std::string& name) const;

    const char* name() const override { return "solved-card"; }
    bool overGame() const override { return true; }
    int layer() const override { return kLayer; }
    static constexpr int kLayer = 1;  // over the help, under the notices
    void layOut(Layout& layout, const LayoutUnits& units) override;
    // On the card its own; outside, it goes and the press is the game's.
    bool pressed(const std::string& on) override;
    bool tap(const std::string& name) override;
    // Its title, lines and buttons, in that order.
    std::string announcement(const Layout& layout) const override;

private:
    Services& services_;
    ScreenStack* screens_ = nullptr;
    std::function<void(const std::string&)> pressButton_;
    std::optional<SolvedResult> result_;
    // One image per card shown: no card takes the address of one a renderer may still hold.
    std::deque<Texture> images_;
};
