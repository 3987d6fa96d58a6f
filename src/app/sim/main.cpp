// stripemix-sim: the headless tools (replay, autoplay, levels).
#include <iostream>

#include "app/sim/Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr
            << "usage: stripemix-sim replay SCRIPT [--prefs FILE] [--code CODE] [--ads-ready] "
               "[--json]\n"
               "       stripemix-sim autoplay [--levels A-B] [--hints] | --generated K\n"
               "       stripemix-sim levels show N|CODE | stats | validate [--json]\n"
               "       stripemix-sim levels generate --size N --difficulty D --seed S [--json]\n"
               "       stripemix-sim levels confusable [--vision normal|protan|deutan|tritan] "
               "[--json]\n";
        return 2;
    }
    std::string command = args.front();
    args.erase(args.begin());
    if (command == "replay") return replayCommand(args);
    if (command == "autoplay") return autoplayCommand(args);
    if (command == "levels") return levelsCommand(args);
    std::cerr << "stripemix-sim: unknown command '" << command << "'\n";
    return 2;
}
