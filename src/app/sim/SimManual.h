// What `stripemix-sim` says about itself: its commands with their options and the replay
// script language, for --help, its manual page and the README.
#pragma once

#include <string>

#include "app/about/ProgramDoc.h"

const ProgramDoc& simManual();
// The usage lines of one command ("replay", "autoplay", "levels"), for its errors.
std::string simCommandUsage(const std::string& command);
