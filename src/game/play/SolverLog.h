// The solver's notes written to the game's log, each at its own importance.
#pragma once

#include <vector>

#include "engine/Log.h"
#include "rules/Levels.h"

inline void logSolverNotes(Log& log, const std::vector<SolverNote>& notes) {
    for (const SolverNote& note : notes) {
        switch (note.kind) {
            case SolverNote::Kind::info:
                log.info(note.text);
                break;
            case SolverNote::Kind::warning:
                log.warning(note.text);
                break;
            case SolverNote::Kind::error:
                log.error(note.text);
                break;
        }
    }
}

// Solves `level` as level loading does, its notes going to `log`.
inline Level& solveLogged(Level& level, Log& log) {
    std::vector<SolverNote> notes;
    Levels::solve(level, &notes);
    logSolverNotes(log, notes);
    return level;
}
