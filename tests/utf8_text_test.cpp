// Messages that quote a character of what was typed quote it whole, and stay UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "engine/CleanText.h"
#include "engine/JsonText.h"
#include "rules/Utf8.h"
#include "rules/generator/LevelCode.h"

namespace {

// Every byte of `text` belongs to a well-formed character.
bool wellFormed(const std::string& text) {
    // Steps from character to character by their measured length. A length of 0 marks a broken one
    // and must return at once, or `at` would stand still and the loop never end. Empty text counts
    // as well formed.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = utf8CharLength(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

TEST(Utf8, CharactersAreMeasuredWholeAndBrokenOnesAreNone) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t length;
    };
    // The forms measured as 0 are those UTF-8 forbids even where the lead byte looks right: \xE2
    // announces three bytes but only two are there, \xED\xA0\x80 would be U+D800, and
    // \xF4\x90\x80\x80 would be U+110000.
    const Case cases[] = {
        {"ASCII", "A", 1},
        {"two bytes", "\xC3\xA9", 2},           // é
        {"three bytes", "\xE2\x82\xAC", 3},     // €
        {"four bytes", "\xF0\x9F\x98\x80", 4},  // 😀
        {"the last code point", "\xF4\x8F\xBF\xBF", 4},
        {"cut short", "\xE2\x82", 0},
        {"a stray continuation byte", "\x82", 0},
        {"an overlong two-byte form", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a surrogate", "\xED\xA0\x80", 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"a byte no character starts with", "\xFF", 0},
        {"nothing", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8CharLength(c.text, 0), c.length) << c.name;
}

TEST(Utf8, ALevelCodeWithAForeignCharacterQuotesItWhole) {
    struct Case {
        std::string code, quoted;
    };
    const Case cases[] = {
        {"1K3P-9Q\xC3\x89"
         "2",
         "'\xC3\x89' is not one of them"},  // É
        {"\xE2\x82\xAC"
         "K3P-9QX2",
         "'\xE2\x82\xAC' is not one of them"},  // €
        {"1K3P-9QX\xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80' is not one of them"},
        {"1K3P-\xE2\x82", "the byte 0xE2 is not one of them"},  // a character cut short
        {"1K3P-\xFF", "the byte 0xFF is not one of them"},
        // A control character is named, never quoted: the message stays on one line and turns
        // no text around.
        {std::string("1CZ7\0"
                     "9E72",
                     9),
         "the byte 0x00 is not one of them"},
        {"1CZ7\n9E72", "the byte 0x0A is not one of them"},
        {"\x1B[31m", "the byte 0x1B is not one of them"},
        {"1CZ7\x7F", "the byte 0x7F is not one of them"},
        {"\xC2\x85"
         "1CZ7",
         "'U+0085' is not one of them"},
        {"\xE2\x80\xAE"
         "1CZ7",
         "'U+202E' is not one of them"},
    };
    for (const Case& c : cases) {
        const CodeReading r = readLevelCode(c.code);
        EXPECT_FALSE(r.params) << c.code;
        EXPECT_NE(r.problem.find(c.quoted), std::string::npos) << c.code << ": " << r.problem;
        EXPECT_TRUE(wellFormed(r.problem)) << c.code << ": " << r.problem;
    }
}

}  // namespace

// Text from a hand-edited file or a link goes out well-formed: a JSON line is UTF-8 whatever
// the bytes were, and a name stays on one line.
TEST(Utf8, TextFromOutsideGoesOutWellFormedAndOnOneLine) {
    const std::string replaced = "\xEF\xBF\xBD";
    struct Case {
        std::string text, json, oneLine;
    };
    const Case cases[] = {
        {"Zw\xC3\xB6lf", "\"Zw\xC3\xB6lf\"", "Zw\xC3\xB6lf"},
        {"a\xFF"
         "b",
         "\"a" + replaced + "b\"", "a" + replaced + "b"},
        {"cut \xE2\x82", "\"cut " + replaced + replaced + "\"", "cut " + replaced + replaced},
        {"two\nlines", "\"two\\nlines\"", "two" + replaced + "lines"},
        {std::string("nul\0!", 5), "\"nul\\u0000!\"", "nul" + replaced + "!"},
        {"\xE2\x80\xAEturned", "\"\xE2\x80\xAEturned\"", replaced + "turned"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json);
        EXPECT_EQ(oneLineText(c.text), c.oneLine);
        EXPECT_TRUE(isOneLineText(c.oneLine));
    }
}
