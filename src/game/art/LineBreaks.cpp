// Line break opportunities in UTF-8 text, by the characters on either side.
#include "game/art/LineBreaks.h"

#include "engine/CodePoints.h"
#include "engine/Words.h"

namespace {

// Written without spaces between words: kana, CJK symbols and punctuation, Chinese characters,
// full-width forms.
bool unspaced(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The list covers full-width and ASCII marks, since either kind can follow a kanji or kana.
bool startsNoLine(char32_t c) {
    static const char32_t kClosing[] = {
        U'、', U'。', U'，', U'．', U'：', U'；', U'！', U'？', U'）', U'」', U'』',
        U'】', U'〕', U'〉', U'》', U'’',  U'”',  U'ー', U'・', U'々', U'〜', U'～',
        U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ',
        U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ',
        U')',  U']',  U'}',  U',',  U'.',  U':',  U';',  U'!',  U'?',  U'%'};
    for (char32_t k : kClosing)
        if (c == k) return true;
    return false;
}

bool endsNoLine(char32_t c) {
    static const char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'〔', U'〈',
                                        U'《', U'‘',  U'“',  U'(',  U'[',  U'{'};
    for (char32_t k : kOpening)
        if (c == k) return true;
    return false;
}

}  // namespace

// Cuts each word again wherever an unspaced character touches its neighbour. "日本。" gives "日" and
// "本。": the cut before 本 is allowed, the one before 。 is refused by startsNoLine.
std::vector<TextPiece> unbreakablePieces(const std::string& text) {
    std::vector<TextPiece> pieces;
    for (const std::string& word : words(text)) {
        std::size_t start = 0;
        // False only for the very first piece, which has nothing before it to be spaced from.
        bool space = !pieces.empty();
        char32_t before = 0;
        for (std::size_t at = 0; at < word.size();) {
            const std::size_t here = at;
            const char32_t c = nextCodePoint(word, at);
            // One unspaced neighbour is enough, so Latin letters beside a kanji can be parted from
            // it, while two Latin letters stay together.
            if (here > 0 && (unspaced(before) || unspaced(c)) && !startsNoLine(c) &&
                !endsNoLine(before)) {
                pieces.push_back({word.substr(start, here - start), space});
                start = here;
                // Later pieces of the same word follow on directly, so joining them must not put
                // in a space.
                space = false;
            }
            before = c;
        }
        // The last cut lies before the word's final character, so this remainder is never empty
        // for a word that has been cut.
        pieces.push_back({word.substr(start), space});
    }
    return pieces;
}
