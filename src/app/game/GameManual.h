// What `stripemix` says about itself: its options, keys, files and environment, for --help,
// its manual page and the README.
#pragma once

#include "app/about/ProgramDoc.h"

const ProgramDoc& gameManual();
