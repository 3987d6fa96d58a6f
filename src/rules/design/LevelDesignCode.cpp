// Full-level codes: the design as a string of bits, six to a symbol, behind a version symbol
// and ahead of a 12-bit check.
//
// The bits, most significant first: rows - 3 and columns - 3 (three bits each); each cell row
// by row as 0 empty, 10 hole, 110 start dot, 111 target; a bit for an explicit count, then the
// count in six bits; each start dot's three paint amounts as 00 none, 01 full, 10 and ten bits
// of three decimals, or 11 and 24 bits of seven decimals; then the stripes in play order, each
// as its target (an index among the targets not yet used, in as few bits as their number
// needs), the direction from the target to its source (right, down, left, up) and 0 when the
// source is the first dot that way, else 1 and the distance less one in three bits.
#include "rules/design/LevelDesignCode.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/Utf8.h"
#include "rules/design/DesignPaint.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kSymbolBits = 6;
constexpr int kCheckSymbols = 2;
constexpr int kSideBits = 3, kCountBits = 6, kShortBits = 10, kLongBits = 24, kDistanceBits = 3;
constexpr std::size_t kMaxCodeSymbols = 4000;  // far past any level; the check's weights hold
constexpr std::array<Int2, 4> kDirections{Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)};

enum Cell : std::uint8_t { kEmpty, kHole, kStart, kTarget };

// --- The check: symbols as elements of the field of 4096 elements (polynomials over two
// modulo x^12 + x^6 + x^4 + x + 1, in which x has order 4095), weighted by x^(13 + position)
// and summed. A symbol changed by e changes the sum by e x^w, never 0; two unlike symbols
// swapped change it by (a + b)(x^v + x^w), never 0 while the weights differ. A data symbol
// swapped with a check symbol would go unseen only at the weight x^6 (the high symbol's place)
// or x^0 (the low one's), and the weights start past both.
constexpr unsigned kFieldPolynomial = 0x1053;
constexpr int kFirstWeight = 13;

constexpr unsigned fieldTimesX(unsigned a) {
    a <<= 1;
    return (a & 0x1000u) ? a ^ kFieldPolynomial : a;
}

constexpr unsigned fieldTimes(unsigned a, unsigned b) {
    unsigned product = 0;
    for (int bit = 0; bit < 12; ++bit) {
        if (b & (1u << bit)) product ^= a;
        a = fieldTimesX(a);
    }
    return product;
}

constexpr int orderOfX() {
    unsigned p = fieldTimesX(1);
    int order = 1;
    while (p != 1 && order < 5000) {
        p = fieldTimesX(p);
        ++order;
    }
    return order;
}
static_assert(orderOfX() == 4095, "the check's field polynomial must be primitive");
static_assert(kMaxCodeSymbols + kFirstWeight < 4095, "every position needs its own weight");

unsigned checkOf(const std::vector<int>& symbols) {
    unsigned weight = 1;
    for (int k = 0; k < kFirstWeight; ++k) weight = fieldTimesX(weight);
    unsigned sum = 1;
    for (int v : symbols) {
        sum ^= fieldTimes(static_cast<unsigned>(v), weight);
        weight = fieldTimesX(weight);
    }
    return sum;
}

int symbolValue(char c) {
    for (int v = 0; v < 64; ++v)
        if (kAlphabet[v] == c) return v;
    return -1;
}

// --- Bits.
class BitWriter {
public:
    void put(unsigned value, int bits) {
        for (int b = bits - 1; b >= 0; --b) bits_.push_back(((value >> b) & 1u) != 0);
    }
    std::size_t size() const { return bits_.size(); }
    const std::vector<bool>& bits() const { return bits_; }

private:
    std::vector<bool> bits_;
};

class BitReader {
public:
    explicit BitReader(std::vector<bool> bits) : bits_(std::move(bits)) {}
    // Reads `bits` bits; past the end it reads nothing and remembers that it ran out.
    unsigned take(int bits) {
        unsigned v = 0;
        for (int b = 0; b < bits; ++b) {
            if (at_ >= bits_.size()) {
                ranOut_ = true;
                return 0;
            }
            v = v << 1 | (bits_[at_++] ? 1u : 0u);
        }
        return v;
    }
    bool ranOut() const { return ranOut_; }
    // Only zero bits are left, and fewer than a symbol's worth beyond the shortest code.
    bool restIsPadding() const {
        for (std::size_t k = at_; k < bits_.size(); ++k)
            if (bits_[k]) return false;
        return true;
    }
    std::size_t used() const { return at_; }
    std::size_t size() const { return bits_.size(); }

private:
    std::vector<bool> bits_;
    std::size_t at_ = 0;
    bool ranOut_ = false;
};

int bitsFor(std::size_t choices) {
    int bits = 0;
    while ((std::size_t{1} << bits) < choices) ++bits;
    return bits;
}

std::vector<Cell> cellsOf(const LevelDesign& d) {
    std::vector<Cell> cells(static_cast<std::size_t>(d.rows * d.cols), kEmpty);
    auto cell = [&](Int2 c) -> Cell& {
        return cells[static_cast<std::size_t>(c.y * d.cols + c.x)];
    };
    for (Int2 h : d.holes) cell(h) = kHole;
    for (const DesignDot& dot : d.starts) cell(dot.cell) = kStart;
    for (const DesignStripe& s : d.stripes) cell(s.to) = kTarget;
    return cells;
}

void putAmount(BitWriter& out, float amount) {
    const float v = paintAtPrecision(amount);
    if (v == 0) return out.put(0, 2);
    if (v == 1) return out.put(1, 2);
    if (const std::optional<long> k = amountInDecimals(v, kShortDecimals)) {
        out.put(2, 2);
        return out.put(static_cast<unsigned>(*k), kShortBits);
    }
    out.put(3, 2);
    out.put(static_cast<unsigned>(*amountInDecimals(v, kLongDecimals)), kLongBits);
}

std::optional<float> takeAmount(BitReader& in) {
    switch (in.take(2)) {
        case 0:
            return 0.0f;
        case 1:
            return 1.0f;
        case 2: {
            const long k = static_cast<long>(in.take(kShortBits));
            if (k >= 1000) return std::nullopt;
            return amountFromDecimals(k, kShortDecimals);
        }
        default:
            break;
    }
    const long k = static_cast<long>(in.take(kLongBits));
    if (k >= 10000000) return std::nullopt;
    return amountFromDecimals(k, kLongDecimals);
}

bool inGrid(const LevelDesign& d, Int2 c) {
    return c.x >= 0 && c.y >= 0 && c.x < d.cols && c.y < d.rows;
}

// The first dot from `to` in direction `dir`, on the finished grid.
std::optional<Int2> firstDotFrom(const LevelDesign& d, const std::vector<Cell>& cells, Int2 to,
                                 Int2 dir) {
    for (Int2 q = to + dir; inGrid(d, q); q = q + dir) {
        const Cell c = cells[static_cast<std::size_t>(q.y * d.cols + q.x)];
        if (c == kStart || c == kTarget) return q;
    }
    return std::nullopt;
}

std::string symbolsText(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += kAlphabet[v];
    return text;
}

std::vector<int> symbolsOf(const std::vector<bool>& bits, std::size_t symbols) {
    std::vector<int> values(symbols, 0);
    for (std::size_t k = 0; k < bits.size(); ++k)
        if (bits[k])
            values[k / kSymbolBits] |= 1 << (kSymbolBits - 1 - static_cast<int>(k % kSymbolBits));
    return values;
}

std::size_t dataSymbolsFor(std::size_t bits) {
    const std::size_t least = kMinDesignCodeSymbols - kCheckSymbols - 1;
    return std::max(least, (bits + kSymbolBits - 1) / kSymbolBits);
}

}  // namespace

std::string encodeDesign(const LevelDesign& d) {
    if (!designShapeProblem(d).empty()) return {};
    const std::vector<Cell> cells = cellsOf(d);
    BitWriter out;
    out.put(static_cast<unsigned>(d.rows - kMinDesignSide), kSideBits);
    out.put(static_cast<unsigned>(d.cols - kMinDesignSide), kSideBits);
    for (Cell c : cells) {
        if (c == kEmpty) out.put(0, 1);
        if (c == kHole) out.put(2, 2);
        if (c == kStart) out.put(6, 3);
        if (c == kTarget) out.put(7, 3);
    }
    out.put(d.stripesNeeded > 0 ? 1 : 0, 1);
    if (d.stripesNeeded > 0) out.put(static_cast<unsigned>(d.stripesNeeded), kCountBits);

    std::vector<DesignDot> starts = d.starts;
    std::sort(starts.begin(), starts.end(), [](const DesignDot& a, const DesignDot& b) {
        return a.cell.y != b.cell.y ? a.cell.y < b.cell.y : a.cell.x < b.cell.x;
    });
    for (const DesignDot& dot : starts)
        for (float v : dot.paint) putAmount(out, v);

    std::vector<std::size_t> targetsLeft;  // cell indices, row by row
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (cells[k] == kTarget) targetsLeft.push_back(k);
    for (const DesignStripe& s : d.stripes) {
        const auto index = static_cast<std::size_t>(s.to.y * d.cols + s.to.x);
        const auto pos = std::find(targetsLeft.begin(), targetsLeft.end(), index);
        out.put(static_cast<unsigned>(pos - targetsLeft.begin()), bitsFor(targetsLeft.size()));
        targetsLeft.erase(pos);
        const Int2 delta(s.from.x - s.to.x, s.from.y - s.to.y);
        const int distance = std::abs(delta.x) + std::abs(delta.y);
        const Int2 dir(delta.x / distance, delta.y / distance);
        const auto direction = static_cast<unsigned>(
            std::find(kDirections.begin(), kDirections.end(), dir) - kDirections.begin());
        out.put(direction, 2);
        if (firstDotFrom(d, cells, s.to, dir) == s.from) {
            out.put(0, 1);
        } else {
            out.put(1, 1);
            out.put(static_cast<unsigned>(distance - 1), kDistanceBits);
        }
    }

    std::vector<int> symbols{kDesignCodeVersion};
    for (int v : symbolsOf(out.bits(), dataSymbolsFor(out.size()))) symbols.push_back(v);
    const unsigned check = checkOf(symbols);
    symbols.push_back(static_cast<int>(check >> kSymbolBits));
    symbols.push_back(static_cast<int>(check & 63u));
    return symbolsText(symbols);
}

bool looksLikeDesignCode(std::string_view text) {
    // A generator's code is eight symbols, however many dashes and spaces a player types in it.
    std::size_t symbols = 0;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '-') ++symbols;
    return symbols > 8;
}

namespace {

// The code in a pasted link: what follows "level=" up to the next '&' or '#'; the text itself
// when it holds no such query.
std::string_view codeInLink(std::string_view text) {
    constexpr std::string_view kQuery = "level=";
    const std::size_t at = text.find(kQuery);
    if (at == std::string_view::npos || (at > 0 && text[at - 1] != '?' && text[at - 1] != '&'))
        return text;
    const std::string_view rest = text.substr(at + kQuery.size());
    return rest.substr(0, rest.find_first_of("&#"));
}

}  // namespace

DesignCodeRead readDesignCode(std::string_view text) {
    DesignCodeRead out;
    auto refuse = [&out](Phrase why) {
        out.error = englishText(why);
        out.why = std::move(why);
        return out;
    };
    std::vector<int> symbols;
    const std::string whole(codeInLink(text));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        const char c = whole[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        const int v = symbolValue(c);
        if (v < 0)
            return refuse(phrase(
                "a level code has only letters, digits, '-' and '_', and %s is not one of them",
                {quotedCharPhrase(whole, at)}));
        if (symbols.size() == kMaxCodeSymbols)
            return refuse(phrase("the code is far longer than any level's"));
        symbols.push_back(v);
    }
    if (symbols.size() < static_cast<std::size_t>(kMinDesignCodeSymbols))
        return refuse(phrase("a level code has at least %d characters, and this one has %d", {},
                             {kMinDesignCodeSymbols, static_cast<long>(symbols.size())}));
    if (symbols[0] != kDesignCodeVersion)
        return refuse(phrase(
            "the code is from another version of the game: it begins with %s, and this one reads "
            "codes that begin with %s",
            {verbatim(std::string(1, kAlphabet[symbols[0]])),
             verbatim(std::string(1, kAlphabet[kDesignCodeVersion]))}));
    const std::size_t dataEnd = symbols.size() - kCheckSymbols;
    const std::vector<int> checked(symbols.begin(), symbols.begin() + static_cast<long>(dataEnd));
    const unsigned check =
        static_cast<unsigned>(symbols[dataEnd] << kSymbolBits | symbols[dataEnd + 1]);
    if (checkOf(checked) != check)
        return refuse(
            phrase("the code does not check out: a character is mistyped, missing or moved"));

    std::vector<bool> bits;
    for (std::size_t k = 1; k < dataEnd; ++k)
        for (int b = kSymbolBits - 1; b >= 0; --b) bits.push_back(((symbols[k] >> b) & 1) != 0);
    BitReader in(std::move(bits));
    const Phrase broken = phrase("the code holds no level it could be read as");
    LevelDesign d;
    d.rows = kMinDesignSide + static_cast<int>(in.take(kSideBits));
    d.cols = kMinDesignSide + static_cast<int>(in.take(kSideBits));
    if (d.rows > kMaxDesignSide || d.cols > kMaxDesignSide) {
        return refuse(broken);
    }
    std::vector<Cell> cells;
    for (int k = 0; k < d.rows * d.cols && !in.ranOut(); ++k) {
        Cell c = kEmpty;
        if (in.take(1)) c = !in.take(1) ? kHole : (in.take(1) ? kTarget : kStart);
        cells.push_back(c);
        const Int2 cell(k % d.cols, k / d.cols);
        if (c == kHole) d.holes.push_back(cell);
        if (c == kStart) d.starts.push_back({cell, {0, 0, 0}});
    }
    if (in.take(1)) d.stripesNeeded = static_cast<int>(in.take(kCountBits));
    for (DesignDot& dot : d.starts)
        for (float& v : dot.paint) {
            const std::optional<float> amount = takeAmount(in);
            if (!amount) {
                return refuse(broken);
            }
            v = *amount;
        }
    std::vector<std::size_t> targetsLeft;
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (cells[k] == kTarget) targetsLeft.push_back(k);
    while (!targetsLeft.empty() && !in.ranOut()) {
        const std::size_t pick = in.take(bitsFor(targetsLeft.size()));
        if (pick >= targetsLeft.size()) break;
        const std::size_t index = targetsLeft[pick];
        targetsLeft.erase(targetsLeft.begin() + static_cast<long>(pick));
        const Int2 to(static_cast<int>(index) % d.cols, static_cast<int>(index) / d.cols);
        const Int2 dir = kDirections[in.take(2)];
        std::optional<Int2> from;
        if (!in.take(1))
            from = firstDotFrom(d, cells, to, dir);
        else
            from = to + dir * (static_cast<int>(in.take(kDistanceBits)) + 1);
        if (!from) break;
        d.stripes.push_back({*from, to});
    }
    if (in.ranOut() || !targetsLeft.empty() || !in.restIsPadding() ||
        dataSymbolsFor(in.used()) != dataEnd - 1) {
        return refuse(broken);
    }
    if (Phrase problem = designShapePhrase(d); !problem.empty())
        return refuse(phrase("the code's level does not fit together: %s", {std::move(problem)}));
    // Each design has one code: another way of writing the same bits is no code.
    if (encodeDesign(d) != symbolsText(symbols)) {
        return refuse(broken);
    }
    out.design = std::move(d);
    return out;
}
