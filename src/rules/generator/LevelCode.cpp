// Level codes: a version symbol, six symbols of stirred parameters and a check symbol, in a
// 32-symbol alphabet of digits and letters (no I, L, O or U, which are easily misread).
#include "rules/generator/LevelCode.h"

#include <cstdint>
#include <utility>

#include "rules/Utf8.h"

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kSymbols = 32;
constexpr int kPayloadSymbols = 6;
constexpr int kCodeSymbols = 1 + kPayloadSymbols + 1;
constexpr int kSeedBits = 25;
constexpr std::uint32_t kPayloadMask = (1u << (5 * kPayloadSymbols)) - 1;
constexpr int kSizes = kMaxGeneratedSize - kMinGeneratedSize + 1;
constexpr int kDifficulties = kMaxDifficulty - kMinDifficulty + 1;
// The parameters are stirred so that the codes of neighbouring seeds look unrelated: a
// multiplication by an odd number and an addition, and their inverses, all modulo 2^30.
constexpr std::uint32_t kStir = 0x2545F491u, kUnstir = 0x01444C71u, kShift = 0x1F3A5C7u;
static_assert(((kStir * kUnstir) & kPayloadMask) == 1, "the stir must undo");

// The symbol's value, or -1. Lower case reads as upper case; O, I and L as 0, 1 and 1.
int symbolValue(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    for (int v = 0; v < kSymbols; ++v)
        if (kAlphabet[v] == c) return v;
    return -1;
}

// Multiplication in the field of 32 elements (polynomials over two modulo x^5 + x^2 + 1).
int fieldTimes(int a, int b) {
    int product = 0;
    for (int bit = 0; bit < 5; ++bit) {
        if (b & (1 << bit)) product ^= a;
        a <<= 1;
        if (a & 0x20) a ^= 0x25;
    }
    return product;
}

// The check symbol: the symbols weighted by successive powers of x, summed in the field. A
// single changed symbol, or two neighbours swapped, always changes it.
int checkValue(const int* values, int count) {
    int sum = 1, weight = 2;
    for (int k = 0; k < count; ++k) {
        sum ^= fieldTimes(values[k], weight);
        weight = fieldTimes(weight, 2);
    }
    return sum;
}

}  // namespace

std::string levelCode(const GeneratorParams& params) {
    const auto kind = static_cast<std::uint32_t>((params.size - kMinGeneratedSize) * kDifficulties +
                                                 (params.difficulty - kMinDifficulty));
    std::uint32_t payload = (kind << kSeedBits | params.seed) & kPayloadMask;
    payload = (payload * kStir + kShift) & kPayloadMask;
    int values[kCodeSymbols];
    values[0] = kLevelCodeVersion;
    for (int k = 0; k < kPayloadSymbols; ++k)
        values[1 + k] = static_cast<int>(payload >> (5 * (kPayloadSymbols - 1 - k)) & 31u);
    values[kCodeSymbols - 1] = checkValue(values, kCodeSymbols - 1);
    std::string code;
    for (int k = 0; k < kCodeSymbols; ++k) {
        if (k == 4) code += '-';
        code += kAlphabet[values[k]];
    }
    return code;
}

bool isLevelNumberText(const std::string& text) {
    if (text.empty() || text.size() >= static_cast<std::size_t>(kCodeSymbols)) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

CodeReading readLevelCode(const std::string& text) {
    CodeReading out;
    auto refuse = [&out](Phrase why) {
        out.problem = englishText(why);
        out.why = std::move(why);
        return out;
    };
    int values[kCodeSymbols];
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '-' || c == ' ') continue;
        const int v = symbolValue(c);
        if (v < 0)
            return refuse(
                phrase("a level code has only letters and digits, and %s is not one of them",
                       {quotedCharPhrase(text, at)}));
        if (count == kCodeSymbols) {
            count = kCodeSymbols + 1;
            break;
        }
        values[count++] = v;
    }
    if (count != kCodeSymbols)
        return refuse(phrase("a level code has 8 letters and digits, like %s",
                             {verbatim(levelCode(GeneratorParams{6, 3, 12345}))}));
    // Another version may weigh its symbols in its own way, so its check is not ours to judge.
    if (values[0] != kLevelCodeVersion) {
        const std::vector<Phrase> begins{verbatim(std::string(1, kAlphabet[values[0]])),
                                         verbatim(std::string(1, kAlphabet[kLevelCodeVersion]))};
        values[0] = kLevelCodeVersion;
        if (checkValue(values, kCodeSymbols - 1) == values[kCodeSymbols - 1])
            return refuse(phrase(
                "the code is from another version of the game: it begins with %s, and this one "
                "reads codes that begin with %s (or its first character is mistyped)",
                begins));
        return refuse(phrase(
            "the code is from another version of the game: it begins with %s, and this one reads "
            "codes that begin with %s",
            begins));
    }
    if (checkValue(values, kCodeSymbols - 1) != values[kCodeSymbols - 1])
        return refuse(phrase("the code does not check out: a character is mistyped or missing"));
    std::uint32_t payload = 0;
    for (int k = 0; k < kPayloadSymbols; ++k)
        payload = payload << 5 | static_cast<std::uint32_t>(values[1 + k]);
    payload = ((payload - kShift) * kUnstir) & kPayloadMask;
    const auto kind = static_cast<int>(payload >> kSeedBits);
    if (kind >= kSizes * kDifficulties) return refuse(phrase("the code names no level"));
    GeneratorParams p;
    p.size = kMinGeneratedSize + kind / kDifficulties;
    p.difficulty = kMinDifficulty + kind % kDifficulties;
    p.seed = payload & kMaxGeneratedSeed;
    out.params = p;
    return out;
}
