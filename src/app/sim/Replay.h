// Runs a replay script against the headless game and prints what happens, one line per event.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/ReplayScript.h"

class HeadlessGame;
struct Event;

struct ReplayOptions {
    std::optional<std::string> prefsPath;
    // A generated level's code opened at start, as the game's --code opens it.
    std::optional<std::string> code;
    bool adsReady = false;
    bool json = false;
};

// Exit code: 0, or 2 when a command cannot be carried out (named in `err`).
int runReplay(const std::vector<ReplayCommand>& commands, const ReplayOptions& options,
              std::ostream& out, std::ostream& err);

// The state summary printed by `dump`, as the fields of a JSON object (no braces).
std::string dumpFields(HeadlessGame& game);
std::string formatEvent(const Event& e, bool json);
