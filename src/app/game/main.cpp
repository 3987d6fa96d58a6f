// stripemix: the game in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game/GameApp.h"
#include "platform/glfw/GlfwWindow.h"

int main(int argc, char** argv) {
    const auto processStart = GameApp::Clock::now();
    OptionsParse parsed = parseGameOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "stripemix: %s\n%s", parsed.error.c_str(), gameUsage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(gameUsage(), stdout);
        return 0;
    }
    GameApp app(parsed.options, std::make_unique<GlfwWindow>(), processStart);
    if (!app.start()) return app.exitCode();
    while (app.frame()) {
    }
    return app.exitCode();
}
