// Text from outside (a hand-edited file, a pasted code) made safe to keep and to print: well-formed
// UTF-8, and for a name one line with no control characters.
#pragma once

#include <string>

#include "engine/CodePoints.h"

inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A character that starts a new line, moves the cursor or turns the text around rather than
// showing: C0 and C1 controls, DEL, the line and paragraph separators, and the direction
// overrides and isolates.
inline bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// `text` with every byte that starts no well-formed character replaced by U+FFFD.
inline std::string wellFormedText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) appendUtf8(out, nextCodePoint(text, at));
    return out;
}

// Also every control character replaced by U+FFFD, so the text stays on one line.
inline std::string oneLineText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        appendUtf8(out, isControlCharacter(c) ? char32_t{0xFFFD} : c);
    }
    return out;
}

// Whether `text` is already one line of well-formed text.
inline bool isOneLineText(const std::string& text) { return oneLineText(text) == text; }
