// Exporting and importing the progress code on the desktop.
#include "app/game/ProgressTransfer.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "game/Progress.h"
#include "game/ProgressCode.h"
#include "rules/Levels.h"

int transferProgress(const GameOptions& options, Prefs& prefs, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    const int levelCount = static_cast<int>(Levels::levelSet1().size());
    if (options.exportProgress) {
        out << ProgressCode::make(prefs, levelCount) << '\n';
        return 0;
    }
    std::string code = options.importProgress.value_or("");
    if (code == "-") code.assign(std::istreambuf_iterator<char>(in), {});
    const std::string error = ProgressCode::apply(prefs, code, levelCount);
    if (!error.empty()) {
        err << "stripemix: " << error << '\n';
        return 1;
    }
    const Progress progress(prefs);
    int solved = 0;
    for (int levelI = 0; levelI < levelCount; ++levelI) solved += progress.isSolved(levelI) ? 1 : 0;
    out << "Progress imported: " << solved << " of " << levelCount << " levels solved.\n";
    return 0;
}
