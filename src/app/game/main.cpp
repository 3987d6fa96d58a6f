// stripemix: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/about/Version.h"
#include "app/game/GameApp.h"
#include "app/game/ProgressTransfer.h"
#include "engine/FilePrefs.h"
#include "engine/Translate.h"
#include "game/store/ProgressMerge.h"
#include "platform/glfw/GlfwWindow.h"
#include "platform/local/DesktopLog.h"
#include "platform/local/PrefsLocation.h"

int main(int argc, char** argv) {
    // Taken before any other work, so the start time handed to GameApp also covers the parsing of
    // the command line.
    const auto processStart = GameApp::Clock::now();
    OptionsParse parsed = parseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Errors come before --help and --version, so `--help --bogus` prints the error and ends with
    // 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "stripemix: %s\n%s(stripemix --help lists every option)\n",
                     parsed.error.c_str(), gameUsage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(gameHelp().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts(versionLine("stripemix").c_str());
        return 0;
    }
    // Ends before a GameApp or a window is made. The log is created first because both the search
    // for the default path and the store write to it; with no path to use, the run ends with 1
    // before stdin is read.
    if (parsed.options.exportProgress || parsed.options.importProgress) {
        DesktopLog log(parsed.options.verbose);
        std::optional<std::string> path = parsed.options.prefsPath;
        if (!path) path = defaultPrefsPath(log);
        if (!path) return 1;
        FilePrefs prefs(*path, log, ProgressMerge::rule());
        return transferProgress(parsed.options, prefs, std::cin, std::cout, std::cerr);
    }
    // The language the environment asks for, as gettext reads it (the setting may choose another).
    const auto env = [](const char* name) {
        // getenv() returns null for a variable that is not set, and a std::string must not be
        // built from null.
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // Set before the app is constructed, so the system language is already known when the game
    // starts.
    Language::setSystem(Language::fromLocales({env("LC_ALL"), env("LC_MESSAGES"), env("LANG")}));
    GameApp app(parsed.options, std::make_unique<GlfwWindow>(), processStart);
    if (!app.start()) return app.exitCode();
    // The body is empty because frame() does the work of an iteration and reports whether to go
    // on.
    while (app.frame()) {
    }
    return app.exitCode();
}
