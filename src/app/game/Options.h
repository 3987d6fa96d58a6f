// The command line of `stripemix`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/about/ProgramDoc.h"

struct GameOptions {
    int width = 540, height = 960;
    std::optional<std::string> prefsPath;
    std::optional<int> level;  // 1-based, as the player counts
    // A generated level's code or a full-level code, checked when the game starts.
    std::optional<std::string> code;
    std::optional<std::string> replayPath;
    std::optional<std::string> screenshotPath;
    std::optional<long> frames;
    bool ads = false;
    bool reducedMotion = false;  // less motion this run, whatever is stored
    bool speak = false;          // what a screen reader is told said aloud this run
    bool verbose = false;        // every log line on the terminal, not only warnings and errors
    bool help = false;
    bool version = false;
    // Print the progress code and end; or take one ("-": read it from stdin) and end.
    bool exportProgress = false;
    std::optional<std::string> importProgress;
};

struct OptionsParse {
    GameOptions options;
    std::string error;  // empty when the command line is good
};

OptionsParse parseGameOptions(const std::vector<std::string>& args);
// Every option the parser takes, as --help, the manual page and the README list them.
const OptionGroup& gameOptionTable();
// The forms of the command line, for the line after an error; --help prints gameHelp().
const char* gameUsage();
std::string gameHelp();
