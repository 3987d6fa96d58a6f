// Lines end at spaces, and between the characters of Japanese and Chinese, which have none;
// never before closing punctuation or a small kana, nor after an opening bracket. Broken
// lines put back together give the text again, with no space added where it had none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CodePoints.h"
#include "game/art/LineBreaks.h"
#include "game/art/TextFit.h"

namespace {

// "|" where a line may end without a space, " " where a space stood.
std::string shown(const std::vector<TextPiece>& pieces) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += pieces[i].spaceBefore ? " " : "|";
        out += pieces[i].text;
    }
    return out;
}

TEST(LineBreaks, EndLinesWhereTheScriptLetsThem) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Tap to  continue", "Tap to continue"},
        {"  ", ""},
        {"Смуги змішуються там", "Смуги змішуються там"},
        {"점을 누른 채", "점을 누른 채"},  // Korean breaks at its spaces alone
        {"今日のパズル", "今|日|の|パ|ズ|ル"},
        {"押して、同じ。", "押|し|て、|同|じ。"},  // punctuation ends a line
        {"クリア！", "ク|リ|ア！"},                // a full-width mark
        {"ゲームっぽい", "ゲー|ムっ|ぽ|い"},       // long vowel mark, small kana
        {"「開く」を押す", "「開|く」|を|押|す"},  // brackets stay with their text
        {"Enterで開く", "Enter|で|開|く"},         // a word beside kana
        {"ステージ %s は", "ス|テー|ジ %s は"},
        {"已完成 3 / 90", "已|完|成 3 / 90"},
        {"无尽模式 12×12，专家：已完成 9", "无|尽|模|式 12×12，|专|家：|已|完|成 9"},
        {"（%d）", "（%d）"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown(unbreakablePieces(c.text)), c.expected) << c.text;
}

// Every character one pixel wide, so a width is a count of characters.
class EvenFont : public GlyphSource {
public:
    GlyphImage glyph(int, float) const override { return {}; }
    float ascent(float) const override { return 1; }
    float capHeight(float) const override { return 1; }
    float advance(int, float) const override { return 1; }
};

TEST(LineBreaks, JapaneseFillsEachLineWithoutSpaces) {
    const EvenFont font;
    const std::string text = "ドットを押して、同じ行か列にある次のドットまでなぞりましょう。";
    const std::vector<std::string> lines = breakLines(font, text, 1, 10);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(lineWidth(font, line, 1), 10) << line;
        std::size_t at = 0;
        const char32_t first = nextCodePoint(line, at);
        EXPECT_NE(first, U'、') << line;
        EXPECT_NE(first, U'。') << line;
        joined += line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines.front(), "ドットを押して、同じ");  // ten characters, the comma kept
}

TEST(LineBreaks, SpacedTextBreaksAtItsSpacesAsBefore) {
    const EvenFont font;
    const std::vector<std::string> expected = {"Press on a", "dot and", "drag."};
    EXPECT_EQ(breakLines(font, "Press on a dot and drag.", 1, 10), expected);
    // A word wider than the line stands alone rather than being cut.
    const std::vector<std::string> alone = {"a", "BSr1SsPSq1GJaJaRFCgQf", "b"};
    EXPECT_EQ(breakLines(font, "a BSr1SsPSq1GJaJaRFCgQf b", 1, 10), alone);
}

}  // namespace
