// The statistics: catalogue levels solved, the puzzle of the day's streak and best, endless
// levels solved and skipped by size and difficulty, and the time played. Opened from the
// menu's row, closed by its back button or Esc.
#pragma once

#include <string>

#include "game/ui/GameScreen.h"

class Component;
class GeneratedPlay;
class PlayTime;
class ScreenStack;
struct GameAssets;

class StatisticsScreen : public GameScreen {
public:
    StatisticsScreen(const Component& host, const GeneratedPlay& generated,
                     const PlayTime& playTime, ScreenStack& screens)
        : host_(host), generated_(generated), playTime_(playTime), screens_(screens) {}

    // The back button's image; set when the scene is built.
    const GameAssets* assets = nullptr;

    void open();
    void leave();

    const char* name() const override { return "statistics"; }
    void opened() override;
    void layOut(Layout& layout, const LayoutUnits& units) override;
    bool tap(const std::string& name) override;
    bool key(GameKey key) override;

private:
    const Component& host_;
    const GeneratedPlay& generated_;
    const PlayTime& playTime_;
    ScreenStack& screens_;
};
