// The data folder under XDG_DATA_HOME or ~/.local/share.
#include "platform/local/PrefsLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace {

// Picks a base folder from the environment, makes the game's own folder inside it and builds the
// file paths from that. When no folder can be had, gameDataFolder gives the one warning and
// returns empty, and defaultPrefsPath passes that on in silence.
constexpr const char* kFolderName = "stripemix";
constexpr const char* kPrefsFileName = "prefs.txt";
constexpr const char* kStatsFileName = "stats.jsonl";

std::optional<std::filesystem::path> baseFolder() {
    // XDG asks for an absolute path; a relative one is ignored. So is a relative HOME, which
    // would put the progress wherever the game happens to be started.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> gameDataFolder(Log& log) {
    auto base = baseFolder();
    if (!base) {
        log.warning(
            "Neither XDG_DATA_HOME nor HOME is set to an absolute folder: progress is kept for "
            "this run only");
        return std::nullopt;
    }
    std::filesystem::path folder = *base / kFolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        log.warning("Cannot create " + folder.string() + ": progress is kept for this run only");
        return std::nullopt;
    }
    return folder.string();
}

std::optional<std::string> defaultPrefsPath(Log& log) {
    auto folder = gameDataFolder(log);
    if (!folder) return std::nullopt;
    return (std::filesystem::path(*folder) / kPrefsFileName).string();
}

// A bare file name has an empty parent: "prefs.txt" gives "stats.jsonl", relative to the working
// directory.
std::string statsPathBeside(const std::string& prefsPath) {
    return (std::filesystem::path(prefsPath).parent_path() / kStatsFileName).string();
}
