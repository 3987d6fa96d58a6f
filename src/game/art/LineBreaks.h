// Where a line of text may end: at white space, and between two characters of a script written
// without spaces (Chinese characters, kana), though never before closing punctuation, a small
// kana or the long-vowel mark, nor after opening punctuation. Korean and the alphabets break at
// spaces alone.
#pragma once

#include <string>
#include <vector>

// A run of text no line may end inside, and whether a space stood before it.
struct TextPiece {
    std::string text;
    bool spaceBefore = false;
};

std::vector<TextPiece> unbreakablePieces(const std::string& text);
