// stripemix-sim: the headless tools (replay, autoplay, levels).
#include <iostream>

#include "app/about/HelpText.h"
#include "app/about/Version.h"
#include "app/sim/Commands.h"
#include "app/sim/SimManual.h"

// Runs the command named by the first argument and exits with that command's own result; help and
// version go to standard output with 0, a missing or unknown command to standard error with 2.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << usageText(simManual()) << "(stripemix-sim --help says what each does)\n";
        return 2;
    }
    std::string command = args.front();
    // The name was copied out first, so the command gets only what follows it: "replay a b" passes
    // {a, b}.
    args.erase(args.begin());
    if (command == "--help" || command == "-h") {
        std::cout << helpText(simManual());
        return 0;
    }
    if (command == "--version") {
        std::cout << versionLine("stripemix-sim") << "\n";
        return 0;
    }
    if (command == "replay") return replayCommand(args);
    if (command == "autoplay") return autoplayCommand(args);
    if (command == "levels") return levelsCommand(args);
    std::cerr << "stripemix-sim: unknown command '" << command << "'\n" << usageText(simManual());
    return 2;
}
