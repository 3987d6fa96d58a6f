// Text as a JSON string literal, for the tools' output and the local statistics file.
#pragma once

#include <string>

inline std::string jsonString(const std::string& s) {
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
