// The game's own number texts give what the C library's printf and strtof give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rules/NumberText.h"

namespace {

// The format must hold "*" for its precision, which takes digits, so one helper serves both "%.*f"
// and "%.*g". The longest text asked of it is 1e300 with 17 decimals and a minus sign, about 320
// characters, so nothing is cut at 512.
std::string printed(const char* format, int digits, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, digits, value);
    return text;
}

// Copying the bytes keeps the exact bit pattern; a pointer cast would break the aliasing rules.
float fromBits(std::uint32_t bits) {
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Values where rounding goes wrong first: ties in binary, carries into a new digit, the ends of
// the float range, both zeros, and the numbers the game writes (paint amounts, differences).
std::vector<double> awkwardValues() {
    // An example of a carry: 999999.5 to six general digits rounds up to a seventh digit before
    // the point, so "%g" changes to exponent form and writes 1e+06.
    std::vector<double> v = {
        0.0,  -0.0, 0.5,   1.5,    2.5,       0.125,    0.375,     9.5,    99.5,      0.05,
        0.15, 0.25, 0.35,  0.45,   9.9999999, 999999.5, 1e-5,      1.5e-5, 1e-4,      123456789,
        1e21, 1e22, 1e300, 5e-324, 1.0 / 3,   2.0 / 3,  0.7853981, 100,    0.0009995, 12345.678};
    // Widening is exact, so 0.1f brings in its own long binary value, not that of the double 0.1.
    for (const float f : {std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), 0.1f, 0.7f, 0.333f})
        v.push_back(static_cast<double>(f));
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 3000; ++i) v.push_back(unit(rng));
    // The mask clears the sign and the lowest exponent bit. The exponent field then reaches 254 at
    // most, never 255, so no infinity or NaN comes out.
    for (int i = 0; i < 3000; ++i)
        v.push_back(static_cast<double>(fromBits(static_cast<std::uint32_t>(rng()) & 0x7f7fffffu)));
    return v;
}

TEST(NumberText, FixedAndGeneralTextsAreWhatPrintfWrites) {
    for (const double value : awkwardValues()) {
        for (const int digits : {0, 1, 2, 3, 7, 17}) {
            ASSERT_EQ(fixedText(value, digits), printed("%.*f", digits, value))
                << value << " to " << digits;
            // Negating also turns 0.0 into -0.0, whose minus sign must be written.
            ASSERT_EQ(fixedText(-value, digits), printed("%.*f", digits, -value)) << -value;
        }
        // Starts at 1 because "%g" treats a precision of 0 as 1.
        for (const int digits : {1, 2, 6, 9, 17}) {
            ASSERT_EQ(generalText(value, digits), printed("%.*g", digits, value))
                << value << " to " << digits;
        }
    }
    // Checked against literals, since C lets printf write either "inf" or "infinity".
    EXPECT_EQ(generalText(std::numeric_limits<double>::infinity(), 6), "inf");
    EXPECT_EQ(fixedText(-std::numeric_limits<double>::infinity(), 2), "-inf");
}

TEST(NumberText, ReadFloatIsWhatStrtofReads) {
    // Ties go to the even neighbour: 16777217 reads as 16777216, but 16777219 as 16777220. Half
    // the smallest float is about 7.006e-46, so 7e-46 reads as zero and 7.1e-46 as that smallest
    // float.
    std::vector<std::string> texts = {
        "0", "-0", "1", "0.5", "3.", ".25", "1e3", "1E-3", "+7.5e+2", "0.1", "0.333", "0.9255307",
        "0.7857501", "340282346638528859811704183484516925440",  // the largest float
        "3.4028236e38",                                          // past its halfway: infinity
        "1.17549435e-38", "1.4e-45", "7e-46", "7.1e-46", "1e-50", "1e50",
        // Halfway between 1 and the next float, then just above it by a digit far out.
        "1.000000059604644775390625",
        "1.00000005960464477539062500000000000000000000000000000000000000000000000000001",
        "16777217", "16777219", "0.000000000000000000000000000000000000000000000000000001e54"};
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const float f = fromBits(static_cast<std::uint32_t>(rng()) & 0x7f7fffffu);
        // Few digits often name another float than f. That does no harm, as the text is judged by
        // what strtof reads, not by f.
        texts.push_back(printed("%.*g", static_cast<int>(rng() % 12) + 1, static_cast<double>(f)));
        texts.push_back(printed("%.*f", static_cast<int>(rng() % 9), static_cast<double>(f)));
    }
    for (const std::string& text : texts) {
        char* end = nullptr;
        const float expected = std::strtof(text.c_str(), &end);
        std::size_t used = 0;
        const std::optional<float> read = readFloat(text, &used);
        ASSERT_TRUE(read) << text;
        // Compares bytes because == would take -0 and 0 as equal.
        ASSERT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0)
            << text << " read " << *read << ", strtof " << expected;
        EXPECT_EQ(used, static_cast<std::size_t>(end - text.c_str())) << text;
    }
}

// An "e" without digits after it is not part of the number: "2e+" gives 2 and uses one character.
TEST(NumberText, ReadFloatStopsWhereTheNumberEnds) {
    const struct {
        const char* text;
        std::optional<float> value;
        std::size_t used;
    } cases[] = {
        {"0.5 k 3", 0.5f, 3},     {"2e", 2, 1},           {"2e+", 2, 1},
        {"1.5.5", 1.5f, 3},       {"-", std::nullopt, 0}, {".", std::nullopt, 0},
        {"k 1", std::nullopt, 0}, {"", std::nullopt, 0},  {"12x", 12, 2},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a match shows that readFloat wrote it.
        std::size_t used = 99;
        const std::optional<float> read = readFloat(c.text, &used);
        EXPECT_EQ(read, c.value) << c.text;
        if (c.value) {
            EXPECT_EQ(used, c.used) << c.text;
        }
    }
}

// The fewest "%g" digits that strtof reads back as the float, found with the C library.
std::string shortestByPrintf(float f) {
    std::string text;
    // Nine significant digits tell any two floats apart, so the loop ends on a text that reads
    // back. For 1.0f / 3, seven digits fall short and eight, 0.33333334, are enough.
    for (int precision = 1; precision <= 9; ++precision) {
        text = printed("%.*g", precision, static_cast<double>(f));
        if (std::strtof(text.c_str(), nullptr) == f) break;
    }
    return text;
}

TEST(NumberText, ShortestTextIsTheFewestDigitsThatReadBack) {
    std::mt19937 rng(3);
    for (int i = 0; i < 20000; ++i) {
        const float f = fromBits(static_cast<std::uint32_t>(rng()) & 0x7f7fffffu);
        ASSERT_EQ(shortestText(f), shortestByPrintf(f));
    }
    for (const float f : {0.5f, 0.1f, 1.0f / 3, 1e-7f, 0.0f, -0.0f, 0.9255307f})
        EXPECT_EQ(shortestText(f), shortestByPrintf(f));
}

// The width is a minimum: 0xabc at width 1 keeps its three digits. The last argument selects
// capital letters.
TEST(NumberText, HexTextPadsToItsWidth) {
    EXPECT_EQ(hexText(0, 8), "00000000");
    EXPECT_EQ(hexText(0x3f800000u, 8), "3f800000");
    EXPECT_EQ(hexText(0x1f, 4), "001f");
    EXPECT_EQ(hexText(0xabc, 1), "abc");
    EXPECT_EQ(hexText(0x7f, 2, true), "7F");
    EXPECT_EQ(hexText(0x202e, 4, true), "202E");
}

}  // namespace
