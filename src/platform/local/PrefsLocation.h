// Where the game keeps its files on the desktop: $XDG_DATA_HOME/stripemix/ (by default
// ~/.local/share/stripemix/), holding the preferences and the local statistics.
#pragma once

#include <optional>
#include <string>

class Log;

// The folder, created when missing; empty (with one warning) when there is no usable place.
std::optional<std::string> gameDataFolder(Log& log);

// The preferences file in that folder.
std::optional<std::string> defaultPrefsPath(Log& log);

// The statistics file kept beside a preferences file.
std::string statsPathBeside(const std::string& prefsPath);
