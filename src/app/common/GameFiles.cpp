// The desktop's preferences and statistics files.
#include "app/common/GameFiles.h"

#include "app/common/GlGame.h"
#include "engine/FilePrefs.h"
#include "game/store/ProgressMerge.h"
#include "platform/local/PrefsLocation.h"
#include "platform/local/StatsReporter.h"

// Opens a store only where the options lend none, and leaves the pointer null otherwise.
GameFiles openGameFiles(const GlGameOptions& options, Log& log) {
    std::optional<std::string> path;
    // With preferences lent or kept in memory no path is looked up, so a reporter made below gets
    // no file either and nothing is written beside them.
    if (!options.memoryPrefs && !options.prefs)
        path = options.prefsPath ? options.prefsPath : defaultPrefsPath(log);
    GameFiles files;
    if (!options.prefs) {
        if (path)
            files.prefs = std::make_unique<FilePrefs>(*path, log, ProgressMerge::rule());
        else
            files.prefs = std::make_unique<MemoryPrefs>();
    }
    if (!options.reporter)
        files.reporter = std::make_unique<StatsReporter>(
            path ? std::optional<std::string>(statsPathBeside(*path)) : std::nullopt, log);
    return files;
}
