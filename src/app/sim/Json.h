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
