// The replay script: one command per line, '#' starts a comment.
#pragma once

#include <string>
#include <vector>

struct ReplayCommand {
    int line = 0;
    std::string name;
    std::vector<double> numbers;
    std::string word;  // prefs KEY, tap-button NAME
};

struct ReplayParse {
    std::vector<ReplayCommand> commands;
    std::string error;  // "line N: …" when the script is malformed
};

ReplayParse parseReplayScript(const std::string& text);
