// What `cmake --install` puts where under the prefix: the README's table of paths and the exact
// list of files the install check expects, made from one table so neither can drift.
#pragma once

#include <string>
#include <vector>

#include "app/about/ProgramDoc.h"

// The icon theme's sizes, in pixels.
const std::vector<int>& installedIconSizes();

// The README's rows: a path (or a few, with SIZE for each icon size) and what it is.
ManSection installLayout();

// Every file installed, relative to the prefix, sorted; the programs in `gamesDir`.
std::vector<std::string> installedFiles(const std::string& gamesDir);
