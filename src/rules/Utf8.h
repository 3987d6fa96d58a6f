// UTF-8 text a character at a time, so that a message quoting a piece of what was typed never
// cuts a character in two.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "rules/Phrase.h"

// The bytes of the well-formed character that starts at `at`: 1 to 4, or 0 where none starts
// (a stray continuation byte, a lead byte short of its continuation, an overlong form, a
// surrogate, past U+10FFFF, or `at` past the end).
inline std::size_t utf8CharLength(const std::string& text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // shorter forms exist
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// The character at `at` in single quotes, whole however many bytes it takes; a byte that starts
// no character is named by its value instead ("the byte 0xFF"), so the message stays UTF-8.
inline std::string quotedCharAt(const std::string& text, std::size_t at) {
    const std::size_t length = utf8CharLength(text, at);
    if (length > 0) {
        std::string quoted(1, '\'');
        quoted.append(text, at, length);
        quoted += '\'';
        return quoted;
    }
    if (at >= text.size()) return "nothing";
    char name[16];
    std::snprintf(name, sizeof name, "the byte 0x%02X", static_cast<unsigned char>(text[at]));
    return name;
}

// The same for the player: the character in the language's quotation marks, or the byte.
inline Phrase quotedCharPhrase(const std::string& text, std::size_t at) {
    const std::size_t length = utf8CharLength(text, at);
    // TRANSLATORS: one character of what was typed, quoted.
    if (length > 0) return phrase("'%s'", {verbatim(text.substr(at, length))});
    if (at >= text.size()) return phrase("nothing");
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(text[at]));
    return phrase("the byte %s", {verbatim(hex)});
}
