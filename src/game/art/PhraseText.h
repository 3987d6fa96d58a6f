// A phrase in the language shown now: each message through the catalogue, the pieces filled in,
// decimals with the language's decimal sign.
#pragma once

#include <string>

#include "rules/Phrase.h"

std::string shownText(const Phrase& p);

// A design check's name ("solvable") as the player reads it.
Phrase checkNamePhrase(const std::string& name);
