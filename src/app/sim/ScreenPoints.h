// Where things are on the screen, in pixels (origin bottom-left), for scripted pointers.
#pragma once

#include <optional>
#include <string>

#include "platform/Math.h"

class Game;
class HeadlessGame;
struct Screen;

// The centre of cell (column, row) of the level on the board, seen by the camera parked at
// the board centre. Empty when no level is loaded.
std::optional<Vec3> cellScreenPoint(Game& game, const Screen& screen, int column, int row);
// The menu disc of level index `level` where it shows now. Empty while the menu is hidden.
std::optional<Vec3> levelDiscScreenPoint(Game& game, int level);
// The centre of a GUI button: "menu", "next", "prev" or "sound".
std::optional<Vec3> buttonScreenPoint(Game& game, const Screen& screen, const std::string& name);

// The same on the headless game.
std::optional<Vec3> cellScreenPoint(HeadlessGame& game, int column, int row);
std::optional<Vec3> levelDiscScreenPoint(HeadlessGame& game, int level);
std::optional<Vec3> buttonScreenPoint(HeadlessGame& game, const std::string& name);
