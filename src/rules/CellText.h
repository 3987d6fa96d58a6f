// A cell as the tools, the checks and the editor write it: "(x, y)" for people, "[x,y]" in JSON.
// Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "literal" + std::string.
#pragma once

#include <string>

#include "rules/Int2.h"

inline std::string joined(const char* open, const std::string& a, const char* between,
                          const std::string& b, const char* close) {
    std::string text = open;
    text += a;
    text += between;
    text += b;
    text += close;
    return text;
}

inline std::string cellText(Int2 c, const char* between = ", ") {
    return joined("(", std::to_string(c.x), between, std::to_string(c.y), ")");
}

inline std::string jsonCell(Int2 c) {
    return joined("[", std::to_string(c.x), ",", std::to_string(c.y), "]");
}
