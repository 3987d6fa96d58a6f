// The level editor on screen: its GUI pass over the editor's model (the grid, the mixer and
// palette, the live panel, Test play, Save and Share), the pointer's taps and drags on the
// grid, and its keys. It opens from the menu's "Make a level" and shows instead of the menu.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Keys.h"
#include "game/art/PlateArt.h"
#include "game/maker/EditorLayout.h"
#include "game/maker/EditorModel.h"
#include "game/maker/MyLevelsScreen.h"
#include "rules/Phrase.h"
#include "rules/Rgba.h"

class Component;
class GeneratedPlay;
class Hud;
class LevelMenu;
class PlayFlow;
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

class EditorScreen {
public:
    // `host` gives the services once the game is on the scene.
    EditorScreen(const Component& host, PlayFlow& flow, GeneratedPlay& generated, LevelMenu& menu,
                 const Hud& hud)
        : host_(host), flow_(flow), generated_(generated), menu_(menu), hud_(hud) {}

    // The undo, redo, menu and cursor images; set when the scene is built.
    const GameAssets* assets = nullptr;
    // Shares a full-level code as the play screen's Share does; unset, Share only says the link.
    std::function<void(const std::string& code)> shareCode;

    // Which of the editor's screens shows instead of the menu, if one does.
    bool open() const { return showing_ != Showing::None; }
    void openEditor();
    void openMyLevels();
    void logMyLevels();
    // Back to the menu.
    void close();
    // Each frame: a test play or a saved level's play that ended in the menu comes back here.
    void update();
    // The GUI pass of the open screen; false, drawing nothing, when none is open.
    bool guiPass();
    // A key of the table's: "make-level" in the menu, and every key while a screen is open.
    // True when it was the editor's.
    bool takeKey(GameKey key);

    // Where a button is in GUI units, by its control's name, as things stand now.
    std::optional<Rect> buttonRect(const std::string& name) const;
    // Where a cell of the grid is, while the editor shows.
    std::optional<Rect> cellRect(Int2 cell) const;

    EditorModel& model() { return model_; }
    // The line under the editor or the list, in English (the player reads it in their language).
    std::string message() const { return englishText(message_); }
    // The lines of the live panel as they stand.
    std::vector<std::string> panelLines() const;

private:
    enum class Showing { None, Editor, MyLevels };

    EditorLayout layout() const;
    void show(Showing what);
    void say(const Phrase& text);
    void act(const std::string& button);
    void pointer(const EditorLayout& l);
    void key(GameKey k);
    void drawGrid(Gui& gui, const EditorLayout& l);
    void drawControls(Gui& gui, const EditorLayout& l);
    bool plate(Gui& gui, const std::string& name, const Rect& r, const std::string& text);
    void testPlay();
    void save();
    void share();
    void playSaved(const SavedLevel& level);

    const Component& host_;
    PlayFlow& flow_;
    GeneratedPlay& generated_;
    LevelMenu& menu_;
    const Hud& hud_;
    EditorModel model_;
    Showing showing_ = Showing::None;
    Showing returnTo_ = Showing::None;   // where a play started here comes back to
    EditorTool tool_ = EditorTool::Dot;  // what a tap on a cell does
    struct GridInput {
        std::optional<Int2> pressed;      // the cell the pointer went down on
        std::optional<Int2> cursor;       // the keys' cell
        std::optional<Int2> stripeStart;  // the dot the keys draw a stripe out of
    } grid_;
    Phrase message_;
    mutable ColourImages colours_;
    PlateImages plates_;
    MyLevelsScreen myLevels_;
    struct Skins {
        GuiSkin light, dark, left;  // small words in white, in black, and the panel's smaller ones
        GuiSkin title;
    } skins_;
};
