// My levels on the stack of screens: the saved levels in a list, one chosen, with Play, Rename
// and Delete for it (and Undo after a deletion), the renaming keys while a name is typed, and a
// line saying what became of the last action. Opened from the menu's row; a level played from
// it comes back to it when its play ends in the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/maker/MyLevelsList.h"
#include "game/ui/GameScreen.h"
#include "rules/Phrase.h"

class Component;
class GeneratedPlay;
class PlayFlow;
class ScreenStack;
struct GameAssets;

class MyLevelsScreen : public GameScreen {
public:
    MyLevelsScreen(const Component& host, PlayFlow& flow, GeneratedPlay& generated,
                   ScreenStack& screens)
        : host_(host), flow_(flow), generated_(generated), screens_(screens) {}

    // The back button's image; set when the scene is built.
    const GameAssets* assets = nullptr;

    void open();
    void leave();
    bool showing() const;
    // Each frame: a saved level's play that ended in the menu comes back here.
    void update();
    const MyLevelsList& list() const { return list_; }
    // The line under the list, in English (the player reads it in their language).
    std::string message() const { return englishText(message_); }

    const char* name() const override { return "my-levels"; }
    void opened() override;
    void layOut(Layout& layout, const LayoutUnits& units) override;
    bool tap(const std::string& name) override;
    bool key(GameKey key) override;
    std::string announcement(const Layout& layout) const override;

private:
    void done(MyLevelsAction action, const std::string& said,
              const std::vector<std::string>& before);
    // What a screen reader says of the list, a sentence each: the title, the levels (which is
    // chosen), the name being typed, the message.
    std::vector<std::string> sentences() const;
    // False, saying why, where the level cannot be played.
    bool playSaved(const SavedLevel& level);
    void layOutList(Layout& layout, Rect body, const LayoutUnits& units) const;
    void placeKeys(Layout& layout, Rect keys, const LayoutUnits& u) const;

    const Component& host_;
    PlayFlow& flow_;
    GeneratedPlay& generated_;
    ScreenStack& screens_;
    MyLevelsList list_;
    Phrase message_;
    bool comeBack_ = false;       // a level played from here ends back here
    std::uint64_t openedAs_ = 0;  // the content it opened with, said whole
    std::string changes_;         // what the last action changed, said after it
};
