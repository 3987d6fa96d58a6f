// A phrase in the language shown now: each message through the catalogue, the pieces filled in,
// decimals with the language's decimal sign.
#pragma once

#include <string>

#include "rules/Phrase.h"

std::string shownText(const Phrase& p);

// `value` with `places` decimals and the decimal sign of the language shown ("0,50").
std::string decimalText(double value, int places);

// A design check's name ("solvable") as the player reads it.
Phrase checkNamePhrase(const std::string& name);
