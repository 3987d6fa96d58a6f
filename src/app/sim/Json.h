// Minimal JSON writing for the tools' output: strings, and floats in their shortest form.
#pragma once

#include <charconv>
#include <string>

#include "engine/JsonText.h"

// The shortest text that reads back as the same float.
inline std::string jsonNumber(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// A clock reading in seconds, to the microsecond, without trailing zeros: 1.3, 604800.016667.
inline std::string jsonSeconds(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}
