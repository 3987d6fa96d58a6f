// `stripemix --export-progress` and `--import-progress CODE`: the progress code of the stored
// preferences printed, or a code taken into them, with no window.
#pragma once

#include <iosfwd>

#include "app/game/Options.h"

class Prefs;

// Runs the transfer the options ask for on `prefs`; the code ("-" reads it from `in`) and the
// answer go to `out`, a refusal to `err`. Returns the exit code: 0, or 1 for a refused code.
int transferProgress(const GameOptions& options, Prefs& prefs, std::istream& in, std::ostream& out,
                     std::ostream& err);
