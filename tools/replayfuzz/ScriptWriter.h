// One random replay script from a seed and its number: screens, frame times, gestures, taps,
// keys and buttons, with every command given where the replay takes it (a cell only once a
// level is on the board, a menu disc or plate only while the menu shows), so that no line is
// refused and the whole script runs.
#pragma once

#include <cstdint>
#include <string>

// stableKeys: only the inputs whose meaning the table of controls kept (no Home, no random Enter
// or Space, a hint's ghost let fade), for runs against builds from before it.
std::string writeFuzzScript(std::uint64_t seed, int number, bool stableKeys = false);
