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

struct Services;

class SolvedCard {
public:
    explicit SolvedCard(Services& services) : services_(services) {}

    // Paints a panel into a Texture of the panel's size; unset in runs that draw nothing.
    std::function<void(Texture&, const PanelText&)> painter;

    void show(const SolvedResult& result);
    void hide();
    bool showing() const { return result_.has_value(); }
    const SolvedResult& result() const { return *result_; }
    // What the card says, for the result given.
    static PanelText textFor(const SolvedResult& result, bool inEnglish = false);

    // Draws the card over what the GUI pass drew.
    void afterGuiPass();
    std::optional<Rect> rect() const;
    // "solved-share" or "solved-next", in GUI units.
    std::optional<Rect> buttonRect(const std::string& name) const;

    enum class Press { Outside, Card, Share, Next };
    Press pressAt(Vec2 gui) const;

private:
    Services& services_;
    std::optional<SolvedResult> result_;
    // One image per card shown: no card takes the address of one a renderer may still hold.
    std::deque<Texture> images_;
};
