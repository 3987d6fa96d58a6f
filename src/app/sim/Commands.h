// The subcommands of stripemix-sim; each returns the process exit code.
#pragma once

#include <string>
#include <vector>

int replayCommand(const std::vector<std::string>& args);
int levelsCommand(const std::vector<std::string>& args);
int autoplayCommand(const std::vector<std::string>& args);
