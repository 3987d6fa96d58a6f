// The manual page of a program, in roff (man(7)), from its table.
#pragma once

#include <string>

#include "app/about/ProgramDoc.h"

struct ManPageFooter {
    std::string version;  // "1.0.0"
    std::string
        date;  // "2026-12-25", the release's date so that a rebuild is byte for byte the same
};

std::string manPage(const ProgramDoc& doc, const ManPageFooter& footer);
