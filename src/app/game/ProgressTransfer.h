// `stripemix --export-progress` and `--import-progress CODE`: the progress code of the stored
// preferences printed, or a code taken into them, with no window.
#pragma once

#include <iosfwd>

#include "app/game/Options.h"

class FilePrefs;

// Runs the transfer the options ask for on `store`; the code ("-" reads it from `in`) and the
// answer go to `out`, a refusal or a failure to `err`. Returns the exit code: 0; or 1 for a
// refused code, a file that cannot be read, or an import that could not be saved.
int transferProgress(const GameOptions& options, FilePrefs& store, std::istream& in,
                     std::ostream& out, std::ostream& err);
