// Full-level codes: a whole designed level (size, holes, start dots with their paint, the
// solution's stripes in order) as one line of URL-safe letters, digits, '-' and '_' that a
// person can paste. The first symbol is the format's version and the last two check the rest:
// any one symbol changed, or any two swapped, is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Phrase.h"
#include "rules/design/LevelDesign.h"

inline constexpr int kDesignCodeVersion = 1;
// Every full-level code is at least this long, so that it is never taken for a generator's
// eight-symbol level code.
inline constexpr int kMinDesignCodeSymbols = 16;

// The code of a design; its paint is written at the catalogue's precision (paintAtPrecision).
// Empty when the design has a shape problem (designShapeProblem): such a design is no level.
std::string encodeDesign(const LevelDesign& design);

struct DesignCodeRead {
    std::optional<LevelDesign> design;  // holes and start dots row by row
    std::string error;                  // what is wrong with the code, in English
    Phrase why;                         // the same for the player
};

// Reads a code as it was pasted: spaces and line breaks anywhere are skipped, and a link is
// read by its "?level=" (or "&level=") query. A code is read
// or refused; a read design always has its shape (its checks are checkDesign's to judge).
DesignCodeRead readDesignCode(std::string_view text);

// Whether text looks like a full-level code rather than a generator's level code: more than
// eight symbols besides dashes and spaces.
bool looksLikeDesignCode(std::string_view text);
