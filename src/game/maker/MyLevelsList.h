// My levels' list as a plain value: the saved levels, one chosen, and Play, Rename and Delete
// for it. Renaming types on letter keys drawn on the screen, so a mouse, a finger and the arrow
// keys all reach them. A deletion leaves an Undo until the next action. It says what to do; My
// levels' screen does it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Keys.h"
#include "game/maker/MyLevels.h"

// What a tap or key on the list asks for.
enum class MyLevelsAction { None, Play, Back };

class MyLevelsList {
public:
    static constexpr int kRowsShown = 6;

    // The list as the store has it now; the choice stays where it can.
    void refresh(const MyLevels& store);
    const std::vector<SavedLevel>& levels() const { return levels_; }
    int chosen() const { return chosen_; }
    bool renaming() const { return draft_.has_value(); }
    const std::string& draft() const { return *draft_; }
    // The level the Undo on screen brings back.
    const std::optional<SavedLevel>& undoable() const { return undo_; }
    // What the last press or key did, for the log (English); empty once taken.
    std::string takeLogLine() { return std::exchange(logLine_, std::string()); }

    // A button of the list by its name ("my-level-play", ...; "my-level-row-N" for row N,
    // "my-level-key-X" for the renaming keys); what the editor's screen must do about it. `said`
    // is what the player is told.
    MyLevelsAction press(const std::string& name, MyLevels& store, std::string& said);
    MyLevelsAction key(GameKey key, MyLevels& store, std::string& said);

private:
    MyLevelsAction act(const std::string& name, MyLevels& store, std::string& said);
    void remove(MyLevels& store, std::string& said);
    void undo(MyLevels& store, std::string& said);
    void finishRenaming(MyLevels& store, std::string& said);
    void choose(const std::string& id);

    std::vector<SavedLevel> levels_;
    int chosen_ = 0;
    std::optional<std::string> draft_;  // the name being typed
    std::optional<SavedLevel> undo_;
    std::string logLine_;
};

// The renaming keys: the language's letters, the digits and a space, one character each (UTF-8).
std::vector<std::string> renameKeys();
