// Numbers as text and back without the C library's printf and strtof: each result is the one
// those give ("%.*f", "%.*g", strtof's nearest float), worked out exactly, so a text written in
// one build reads back the same in every other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "%.*f": `value` rounded to `decimals` places (0 to 40), ties to even as printf rounds them.
std::string fixedText(double value, int decimals);

// "%.*g": `precision` significant digits (1 to 40), trailing zeros dropped, an exponent from
// e-5 and at e+precision on ("1e-05", "1.5e+10"), as printf writes them.
std::string generalText(double value, int precision);

// The fewest significant digits (in "%g" form) that read back as `value`.
std::string shortestText(float value);

// The float nearest the decimal number at the start of `text` (digits, an optional point and
// fraction, an optional exponent, an optional sign first; no spaces), ties to even, as strtof
// reads it; the count of characters read goes to `used`. Nothing when no number starts there.
std::optional<float> readFloat(std::string_view text, std::size_t* used = nullptr);

// "%0*x" of `value` (with `upper`, "%0*X"): at least `width` hexadecimal digits.
std::string hexText(unsigned long value, int width, bool upper = false);
