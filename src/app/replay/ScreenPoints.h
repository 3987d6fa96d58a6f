// Where things are on the screen, in pixels (origin bottom-left), for scripted pointers.
#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

class Game;
class Session;
struct Screen;

// The centre of cell (column, row) of the level on the board, seen by the camera parked at
// the board centre. Empty when no level is loaded.
std::optional<Vec3> cellScreenPoint(Game& game, const Screen& screen, int column, int row);
// The menu disc of level index `level` where it shows now. Empty while the menu is hidden.
std::optional<Vec3> levelDiscScreenPoint(Game& game, int level);
// The centre of a GUI button by its control's name (game/Controls.h): "menu", "undo", "daily"...
std::optional<Vec3> buttonScreenPoint(Game& game, const Screen& screen, const std::string& name);
// The same, and "notice": the notice card while one shows (a tap anywhere takes it away; its
// centre is where a tap surely lands on it).
std::optional<Vec3> buttonScreenPoint(Session& session, const Screen& screen,
                                      const std::string& name);
