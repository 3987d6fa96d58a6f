// UTF-8 text a character at a time, so that a message quoting a piece of what was typed never
// cuts a character in two.
#pragma once

#include <cstddef>
#include <string>

#include "rules/NumberText.h"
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

// A control character of `length` bytes at `at` (a line break, an escape, a direction
// override, as engine/CleanText.h counts them): named rather than quoted, so that a message
// never holds one.
inline std::string controlCharName(const std::string& text, std::size_t at, std::size_t length) {
    if (length == 0 || length > 3) return "";
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const char32_t c = length == 1 ? byte(0)
                       : length == 2
                           ? (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu)
                           : (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
                         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    if (!control) return "";
    std::string name = length == 1 ? "0x" : "U+";
    name += hexText(c, length == 1 ? 2 : 4, true);
    return name;
}

// The character at `at` in single quotes, whole however many bytes it takes; a byte that starts
// no character is named by its value instead ("the byte 0xFF"), as is a control character, so
// the message stays UTF-8 on one line.
inline std::string quotedCharAt(const std::string& text, std::size_t at) {
    const std::size_t length = utf8CharLength(text, at);
    const std::string control = controlCharName(text, at, length);
    if (length == 1 && !control.empty()) return "the byte " + control;
    if (!control.empty()) return "'" + control + "'";
    if (length > 0) {
        std::string quoted(1, '\'');
        quoted.append(text, at, length);
        quoted += '\'';
        return quoted;
    }
    if (at >= text.size()) return "nothing";
    const auto byte = static_cast<unsigned char>(text[at]);
    std::string name = "the byte 0x";
    name += "0123456789ABCDEF"[byte >> 4];
    name += "0123456789ABCDEF"[byte & 15];
    return name;
}

// The same for the player: the character in the language's quotation marks, or the byte.
inline Phrase quotedCharPhrase(const std::string& text, std::size_t at) {
    const std::size_t length = utf8CharLength(text, at);
    const std::string control = controlCharName(text, at, length);
    if (length == 1 && !control.empty()) return phrase("the byte %s", {verbatim(control)});
    // TRANSLATORS: one character of what was typed, quoted.
    if (!control.empty()) return phrase("'%s'", {verbatim(control)});
    if (length > 0) return phrase("'%s'", {verbatim(text.substr(at, length))});
    if (at >= text.size()) return phrase("nothing");
    const auto byte = static_cast<unsigned char>(text[at]);
    std::string hex = "0x";
    hex += "0123456789ABCDEF"[byte >> 4];
    hex += "0123456789ABCDEF"[byte & 15];
    return phrase("the byte %s", {verbatim(hex)});
}
