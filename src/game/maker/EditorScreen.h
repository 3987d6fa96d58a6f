// The level editor on the stack of screens: its layout over the editor's model (the grid, the
// mixer and palette, the tools, the live panel, Test play, Save and Share), the pointer's taps
// and drags on the grid, and its keys. It opens from the menu's "Make a level".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Keys.h"
#include "game/maker/EditorLayout.h"
#include "game/maker/EditorModel.h"
#include "game/ui/GameScreen.h"
#include "rules/Phrase.h"
#include "rules/Rgba.h"

class Component;
class GeneratedPlay;
class Hud;
class PlayFlow;
class ScreenStack;
struct GameAssets;

// Plain square images of one colour each, and discs of one colour on nothing, made as they
// are first asked for.
class ColourImages {
public:
    const Texture* of(const Rgba& c);
    const Texture* disc(const Rgba& c);

private:
    std::map<std::uint32_t, Texture> images_, discs_;
};

class EditorScreen : public GameScreen {
public:
    // `host` gives the services once the game is on the scene.
    EditorScreen(const Component& host, PlayFlow& flow, GeneratedPlay& generated, const Hud& hud,
                 ScreenStack& screens)
        : host_(host), flow_(flow), generated_(generated), hud_(hud), screens_(screens) {}

    // The undo, redo, menu and cursor images; set when the scene is built.
    const GameAssets* assets = nullptr;
    // Shares a full-level code as the play screen's Share does; unset, Share only says the link.
    std::function<void(const std::string& code)> shareCode;

    bool open() const;
    void openEditor();
    // Back to the menu.
    void backToMenu();
    // Each frame: a test play that ended in the menu comes back here.
    void update();
    // "make-level" in the menu opens the editor; true when it did.
    bool menuKey(GameKey key);

    // Where a cell of the grid is, while the editor shows.
    std::optional<Rect> cellRect(Int2 cell) const;

    EditorModel& model() { return model_; }
    // The line under the editor, in English (the player reads it in their language).
    std::string message() const { return englishText(message_); }
    // The lines of the live panel as they stand.
    // The lines of the live panel as they stand; `brief`, each check without its reason.
    std::vector<std::string> panelLines(bool brief = false) const;

    const char* name() const override { return "editor"; }
    void opened() override;
    void step(float dt) override;
    void layOut(Layout& layout, const LayoutUnits& units) override;
    bool tap(const std::string& name) override;
    bool key(GameKey key) override;
    std::string announcement(const Layout& layout) const override;

private:
    EditorLayout placeFor(const LayoutUnits& units) const;
    // What a screen reader says of the editor, a sentence each: the title, the grid, the tool,
    // the cursor's cell, the dot being painted, the brush, the checks and the message.
    std::vector<std::string> sentences() const;
    // After an action: it is said what changed, the sentences `before` it lacked.
    void saidChanges(const std::vector<std::string>& before);
    void say(const Phrase& text);
    void keyOnGrid(GameKey key);
    void act(const std::string& button);
    void pointer();
    void letGo(Int2 from, Int2 to);
    void layOutGrid(Layout& layout, const EditorLayout& l);
    void layOutControls(Layout& layout, const EditorLayout& l);
    void layOutPanel(Layout& layout, const EditorLayout& l);
    void testPlay();
    void save();
    void share();

    const Component& host_;
    PlayFlow& flow_;
    GeneratedPlay& generated_;
    const Hud& hud_;
    ScreenStack& screens_;
    EditorModel model_;
    bool comeBack_ = false;              // a test play ends back here
    EditorTool tool_ = EditorTool::Dot;  // what a tap on a cell does
    struct GridInput {
        std::optional<Int2> pressed;      // the cell the pointer went down on
        std::optional<Int2> dragTo;       // the cell a drag from it is over now
        std::optional<Int2> cursor;       // the keys' cell
        std::optional<Int2> stripeStart;  // the dot the keys draw a stripe out of
    } grid_;
    EditorLayout placed_;  // where the grid was last laid out
    Phrase message_;
    std::uint64_t openedAs_ = 0;  // the content it opened with, said whole
    std::string changes_;         // what the last action changed, said after it
    bool messageNew_ = false;     // the last action put a message
    ColourImages colours_;
};
