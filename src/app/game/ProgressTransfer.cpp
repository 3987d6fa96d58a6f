// Exporting and importing the progress code on the desktop.
#include "app/game/ProgressTransfer.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/FilePrefs.h"
#include "game/store/Progress.h"
#include "game/store/ProgressCode.h"
#include "rules/Levels.h"

namespace {

// Prints the progress code of a store or takes one in, and ends in exit code 0 or 1. An export
// refuses an unreadable store before it makes a code. An import applies its code first, then asks
// the store whether the change was kept, and only after that reports success. Notes and errors go
// to `err`, so an export's `out` holds the code line alone.
int exportProgress(FilePrefs& store, int levelCount, std::ostream& out, std::ostream& err) {
    if (!store.unreadableReason().empty()) {
        err << "stripemix: The progress file " << store.path() << " cannot be read ("
            << store.unreadableReason() << "); no code was made.\n";
        return 1;
    }
    // A store with no file yet is still exported with exit code 0; the note only explains the
    // empty result.
    if (store.wasMissing())
        err << "stripemix: note: there is no progress file at " << store.path()
            << " yet, so this code holds no progress.\n";
    out << ProgressCode::make(store, levelCount) << '\n';
    return 0;
}

}  // namespace

int transferProgress(const GameOptions& options, FilePrefs& store, std::istream& in,
                     std::ostream& out, std::ostream& err) {
    const int levelCount = Levels::levelCount();
    if (options.exportProgress) return exportProgress(store, levelCount, out, err);
    std::string code = options.importProgress.value_or("");
    // Takes the whole of `in` up to its end, spaces and line breaks included.
    if (code == "-") code.assign(std::istreambuf_iterator<char>(in), {});
    ProgressCode::Imported imported;
    const std::string error = ProgressCode::apply(store, code, levelCount, &imported);
    if (!error.empty()) {
        err << "stripemix: " << error << '\n';
        return 1;
    }
    // An applied code may still not have been saved, so this comes before any line that reports
    // success.
    const std::string notKept = store.notKeptReason();
    if (!notKept.empty()) {
        err << "stripemix: Nothing was saved to " << store.path() << ": the progress was not "
            << "imported. " << notKept << '\n';
        return 1;
    }
    // The count is read back from the store, so it covers all the progress there now, not just
    // what the code brought.
    const Progress progress(store);
    int solved = 0;
    for (int levelI = 0; levelI < levelCount; ++levelI) solved += progress.isSolved(levelI) ? 1 : 0;
    out << "Progress imported: " << solved << " of " << levelCount << " levels solved.\n";
    if (imported.madeAdded > 0)
        out << "My levels: " << imported.madeAdded << " made level(s) added.\n";
    if (imported.madeLeftOut > 0)
        out << "My levels is full: " << imported.madeLeftOut
            << " made level(s) of the code were not added.\n";
    return 0;
}
