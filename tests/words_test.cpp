// Words are split where a stream's >> splits them: the preferences file and the help screens'
// paragraphs used to be read that way, and must read the same.
#include "engine/Words.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> streamWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

TEST(Words, SplitWhereAStreamSplits) {
    const std::string texts[] = {
        "",
        "   ",
        "level_completed_3 1",
        "  sound\t0  ",
        "a\nb\rc\vd\fe",
        "one  two   three",
        "trailing\n",
        "Drag from a dot to the next one.",
        std::string("nul\0inside", 10),
        "\xc3\xa9t\xc3\xa9 \x7f",
    };
    for (const std::string& text : texts) EXPECT_EQ(words(text), streamWords(text)) << text;
}

}  // namespace
