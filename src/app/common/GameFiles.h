// Where the real game keeps its progress and statistics when the front end lends no store of
// its own: on the desktop the preferences file (the one named, or the default place under the
// user's data folder) and the statistics file beside it (GameFiles.cpp); the page lends the
// browser's storage and console, and links the stand-in that opens no files (NoGameFiles.cpp).
#pragma once

#include <memory>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reporter.h"

struct GlGameOptions;

struct GameFiles {
    std::unique_ptr<Prefs> prefs;        // null when the options lend one
    std::unique_ptr<Reporter> reporter;  // null when the options lend one
};

GameFiles openGameFiles(const GlGameOptions& options, Log& log);
