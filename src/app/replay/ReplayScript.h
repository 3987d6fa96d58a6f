// The replay script: one command per line, '#' starts a comment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Keys.h"

// A drag-cells without a step count moves in this many steps.
constexpr int kReplayDragSteps = 12;
// The frame time until a dt command sets another.
constexpr float kReplayFrameTime = 1.0f / 60.0f;

struct ReplayCommand {
    int line = 0;
    std::string name;
    std::vector<double> numbers;
    std::string word;  // prefs KEY, tap-button NAME, key NAME
};

struct ReplayParse {
    std::vector<ReplayCommand> commands;
    std::string error;  // "line N: …" when the script is malformed
};

// Every number is checked against its command's range, and the frames the whole script takes
// are bounded, so a parsed script always ends.
ReplayParse parseReplayScript(const std::string& text);

// The chord a replay's `key NAME` presses ("c", "ctrl+shift+z", "tab"), when the controls table
// gives it to replays; empty for a name no control's key has.
std::optional<KeyChord> replayKey(const std::string& name);

// Every command a script may use, in alphabetical order.
std::vector<std::string> replayCommandNames();
