// Text as a JSON string literal, for the tools' output and the local statistics file.
#pragma once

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
                    out += "\\u00";
                    out += "0123456789abcdef"[(ch >> 4) & 15];
                    out += "0123456789abcdef"[ch & 15];
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    return out + "\"";
}
