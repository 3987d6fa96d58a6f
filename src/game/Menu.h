// The level-select menu's disc states: how progress decides them and how they are coloured.
#pragma once

#include <optional>

#include "engine/Math.h"

class Game;
class Prefs;

enum class MenuDiscState { Locked, Unlocked, Completed };

// Level 0 is always open; any other level opens once its predecessor is solved.
MenuDiscState menuDiscState(const Prefs& prefs, int levelI);
Color menuDiscColor(MenuDiscState state);
const char* menuDiscStateName(MenuDiscState state);

// The state that disc `levelI` shows in the menu mesh as last drawn; empty when not drawn.
std::optional<MenuDiscState> menuDiscStateShown(const Game& game, int levelI);
