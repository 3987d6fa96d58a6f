// Text as a JSON string literal, for the tools' output and the local statistics file.
#pragma once

#include <cstdio>
#include <string>

#include "engine/CleanText.h"

// Bytes that are not UTF-8 go out as U+FFFD, so the literal is always well-formed.
inline std::string jsonString(const std::string& text) {
    const std::string s = wellFormedText(text);
    std::string out = "\"";
    for (unsigned char ch : s) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    out += buf;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out + "\"";
}
