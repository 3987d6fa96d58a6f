// stripemix-sim replay SCRIPT [--prefs FILE] [--code CODE] [--level-code CODE] [--ads-ready]
// [--json]
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/sim/Commands.h"
#include "app/sim/Replay.h"
#include "app/sim/SimManual.h"

// Reads and parses the whole script before anything is played, so a malformed line gives an error
// and no events. Bad arguments, an unreadable file and a parse error return 2; otherwise the exit
// code is runReplay's.
int replayCommand(const std::vector<std::string>& args) {
    ReplayOptions options;
    std::string script;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that needs a value but stands last matches no branch, since it also starts
        // with `--`, and is reported as unexpected. When an option is given twice, the later value
        // wins.
        if (args[i] == "--prefs" && i + 1 < args.size())
            options.prefsPath = args[++i];
        else if ((args[i] == "--code" || args[i] == "--level-code") && i + 1 < args.size())
            options.code = args[++i];
        else if (args[i] == "--ads-ready")
            options.adsReady = true;
        else if (args[i] == "--json")
            options.json = true;
        else if (script.empty() && args[i].rfind("--", 0) != 0)
            script = args[i];
        else {
            std::cerr << "replay: unexpected argument '" << args[i] << "'\n";
            return 2;
        }
    }
    if (script.empty()) {
        std::cerr << simCommandUsage("replay");
        return 2;
    }
    std::ifstream in(script);
    if (!in) {
        std::cerr << "replay: cannot read " << script << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    ReplayParse parsed = parseReplayScript(text.str());
    if (!parsed.error.empty()) {
        std::cerr << script << ": " << parsed.error << "\n";
        return 2;
    }
    return runReplay(parsed.commands, options, std::cout, std::cerr);
}
