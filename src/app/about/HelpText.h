// The terminal's texts made from a program's table: the short usage an error ends with, and
// the whole --help.
#pragma once

#include <string>

#include "app/about/ProgramDoc.h"

// "usage: NAME FORM" and one line for each further form.
std::string usageText(const ProgramDoc& doc);
// The usage, the summary, every option with what it does, and the keys (a section "KEYS").
std::string helpText(const ProgramDoc& doc);
// A text with its `backticks` taken out.
std::string plainText(const std::string& text);
