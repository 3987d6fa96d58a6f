// Exact decimal text of binary numbers and back, with whole numbers of any length.
#include "rules/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A whole number of any size, its 32-bit words lowest first, no zero words on top.
class Whole {
public:
    // Zero is held as no words at all, and zero, bits and compare rely on that form.
    Whole() = default;
    explicit Whole(std::uint64_t v) {
        // 2^32 + 5 becomes the words 5 and 1; 0 adds none.
        for (; v; v >>= 32) words_.push_back(static_cast<std::uint32_t>(v));
    }

    bool zero() const { return words_.empty(); }
    // The position of the highest set bit, counted from 1, and 0 for zero. 2^32 has the words 0
    // and 1, which gives 32 + 1 = 33.
    int bits() const {
        if (words_.empty()) return 0;
        int top = 0;
        for (std::uint32_t w = words_.back(); w; w >>= 1) ++top;
        return static_cast<int>(words_.size() - 1) * 32 + top;
    }
    bool odd() const { return !words_.empty() && (words_[0] & 1); }

    Whole& times(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& w : words_) {
            // Cannot overflow: the largest product of two 32-bit numbers plus a 32-bit carry still
            // fits in 64 bits.
            carry += static_cast<std::uint64_t>(w) * factor;
            w = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) words_.push_back(static_cast<std::uint32_t>(carry));
        // A factor of 0 leaves zero words behind; this brings back the empty form.
        trim();
        return *this;
    }
    Whole& plus(std::uint32_t n) {
        std::uint64_t carry = n;
        // Stops as soon as nothing is carried. On zero the loop does not run and n becomes the
        // first word.
        for (std::size_t i = 0; carry && i < words_.size(); ++i) {
            carry += words_[i];
            words_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry) words_.push_back(static_cast<std::uint32_t>(carry));
        return *this;
    }
    Whole& timesTenTo(int n) {
        // 10^9 is the largest power of ten below 2^32, so 10^20 takes two of these steps and two
        // by 10.
        for (; n >= 9; n -= 9) times(1000000000u);
        for (; n > 0; --n) times(10);
        return *this;
    }
    Whole& shiftedUp(int n) {
        if (zero() || n <= 0) return *this;
        const auto whole = static_cast<std::size_t>(n / 32);
        const int part = n % 32;
        words_.insert(words_.begin(), whole, 0);
        // Needed because a 32-bit word may not be shifted by 32, which part = 0 would ask for
        // below. A shift by 35 inserts one zero word and moves the rest by 3 bits.
        if (part) {
            std::uint32_t carry = 0;
            for (std::size_t i = whole; i < words_.size(); ++i) {
                const std::uint32_t w = words_[i];
                words_[i] = (w << part) | carry;
                carry = w >> (32 - part);
            }
            if (carry) words_.push_back(carry);
        }
        return *this;
    }
    Whole& shiftedDownOne() {
        // Goes upwards so that the word above is still unshifted when its lowest bit is taken.
        for (std::size_t i = 0; i < words_.size(); ++i)
            words_[i] = (words_[i] >> 1) | (i + 1 < words_.size() ? words_[i + 1] << 31 : 0);
        trim();
        return *this;
    }
    void setBit(int n) {
        const auto at = static_cast<std::size_t>(n / 32);
        // The new top word receives the bit just below, so no zero word stays on top and no trim
        // is needed.
        if (words_.size() <= at) words_.resize(at + 1, 0);
        words_[at] |= 1u << (n % 32);
    }

    friend int compare(const Whole& a, const Whole& b) {
        // More words means a larger number only because neither side has zero words on top.
        if (a.words_.size() != b.words_.size()) return a.words_.size() < b.words_.size() ? -1 : 1;
        for (std::size_t i = a.words_.size(); i-- > 0;)
            if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
        return 0;
    }
    // this -= b, for b <= this.
    void minus(const Whole& b) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(words_[i]) - borrow -
                             (i < b.words_.size() ? static_cast<std::int64_t>(b.words_[i]) : 0);
            // A negative difference borrows 2^32 from the next word. For 2^32 - 1 the low word is
            // 0 - 1, stored as 2^32 - 1, and the high word becomes 1 - 1 = 0 and is trimmed.
            borrow = d < 0 ? 1 : 0;
            words_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        trim();
    }
    // The remainder by `d` (below 2^32), the quotient left in place.
    std::uint32_t dividedBy(std::uint32_t d) {
        std::uint64_t rest = 0;
        for (std::size_t i = words_.size(); i-- > 0;) {
            // rest is below d, so the quotient fits in 32 bits. d must not be 0.
            const std::uint64_t cur = (rest << 32) | words_[i];
            words_[i] = static_cast<std::uint32_t>(cur / d);
            rest = cur % d;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }
    // Words above the second are ignored; the callers pass at most 53 bits.
    std::uint64_t low64() const {
        std::uint64_t v = words_.empty() ? 0 : words_[0];
        if (words_.size() > 1) v |= static_cast<std::uint64_t>(words_[1]) << 32;
        return v;
    }

    std::string decimal() const {
        if (zero()) return "0";
        Whole rest = *this;
        std::string out;
        while (!rest.zero()) {
            std::uint32_t chunk = rest.dividedBy(1000000000u);
            // Lower chunks are filled up to nine digits, the top one stops at its leading digit.
            // 1000000005 gives 5 and eight zeros, then 1, and is reversed at the end.
            for (int k = 0; k < 9 && (chunk || !rest.zero()); ++k) {
                out += static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
        std::reverse(out.begin(), out.end());
        return out;
    }

private:
    void trim() {
        while (!words_.empty() && words_.back() == 0) words_.pop_back();
    }
    std::vector<std::uint32_t> words_;
};

// num / den rounded to the nearest whole number, ties to even.
Whole roundedQuotient(Whole num, const Whole& den) {
    Whole q;
    // Binary long division. For 7 / 2 the lengths are 3 and 2 bits, so it tries 4 and then 2,
    // giving q = 3 and remainder 1. With fewer bits in num than in den, q stays 0 and num is the
    // remainder.
    const int steps = num.bits() - den.bits();
    if (steps >= 0) {
        Whole shifted = den;
        shifted.shiftedUp(steps);
        for (int i = steps; i >= 0; --i) {
            if (compare(num, shifted) >= 0) {
                num.minus(shifted);
                q.setBit(i);
            }
            shifted.shiftedDownOne();
        }
    }
    // num is now the remainder: compare twice it with den.
    num.shiftedUp(1);
    const int half = compare(num, den);
    // An exact half goes to the even neighbour: 7 / 2 leaves half with q = 3, which becomes 4,
    // while 5 / 2 stays at 2.
    if (half > 0 || (half == 0 && q.odd())) q.plus(1);
    return q;
}

// |value| * 10^tens rounded to a whole number, ties to even (value finite).
Whole scaledRounded(double value, int tens) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // The fraction has at most 53 bits, so scaling by 2^53 gives a whole number without loss.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    Whole num(mantissa), den(1);
    // The value becomes a fraction of two whole numbers, negative powers going to den. Nothing is
    // rounded before roundedQuotient.
    num.shiftedUp(std::max(exponent, 0));
    den.shiftedUp(std::max(-exponent, 0));
    num.timesTenTo(std::max(tens, 0));
    den.timesTenTo(std::max(-tens, 0));
    return roundedQuotient(num, den);
}

std::string specialText(double value) {
    // The sign bit is read because comparing NaN with 0 is false either way.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return std::signbit(value) ? "-inf" : "inf";
}

void dropTrailingZeros(std::string& digits) {
    // Without a point the zeros carry value: 100 must stay 100, while 2.50 becomes 2.5 and 3.00
    // becomes 3.
    if (digits.find('.') == std::string::npos) return;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
}

}  // namespace

// The texts are put together by appending: GCC 12's optimizer takes an insert or a sum of
// strings here for an overlapping copy and warns.
std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) return specialText(value);
    decimals = std::clamp(decimals, 0, 40);
    const auto places = static_cast<std::size_t>(decimals);
    const std::string digits = scaledRounded(value, decimals).decimal();
    // At least one digit before the point.
    std::string all(digits.size() < places + 1 ? places + 1 - digits.size() : 0, '0');
    all += digits;
    // The sign bit also keeps the minus of negative zero and of values that round to it: -0.001
    // with 2 decimals gives -0.00.
    std::string out = std::signbit(value) ? "-" : "";
    out.append(all, 0, all.size() - places);
    if (places > 0) {
        out += '.';
        out.append(all, all.size() - places, places);
    }
    return out;
}

std::string generalText(double value, int precision) {
    if (!std::isfinite(value)) return specialText(value);
    precision = std::clamp(precision, 1, 40);
    std::string out = std::signbit(value) ? "-" : "";
    // Zero has no decimal exponent, and its digits would never reach `low` in the search below.
    if (value == 0) {
        out += '0';
        return out;
    }
    // The decimal exponent of the value rounded to `precision` digits: a first guess, then
    // moved until the rounded digits number exactly `precision`.
    int binary = 0;
    std::frexp(value, &binary);
    // 0.30103 is about log10(2), so this turns the binary exponent into a decimal one. For 1000,
    // binary is 10 and 9 * 0.30103 = 2.7 gives 2, one too low, which the loop corrects.
    int exponent = static_cast<int>(std::floor((binary - 1) * 0.30103));
    Whole digits, low(1), high(1);
    low.timesTenTo(precision - 1);
    high.timesTenTo(precision);
    for (int tries = 0; tries < 6; ++tries) {
        // Rounded afresh from the value each time, never from earlier digits. 9.96 at 2 digits
        // first gives 100, which is three digits, so the exponent goes to 1 and the next try gives
        // 10.
        digits = scaledRounded(value, precision - 1 - exponent);
        if (compare(digits, high) >= 0)
            ++exponent;
        else if (compare(digits, low) < 0)
            --exponent;
        else
            break;
    }
    const std::string text = digits.decimal();
    // The same choice as printf's %g: 0.0001 is written out, 0.00001 becomes 1e-05, and 10 at
    // precision 1 becomes 1e+01.
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += text;
        } else if (exponent + 1 < precision) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            out.append(text, 0, whole);
            out += '.';
            out.append(text, whole, std::string::npos);
        } else {
            out += text;
        }
        dropTrailingZeros(out);
        return out;
    }
    out += text[0];
    if (text.size() > 1) {
        out += '.';
        out.append(text, 1, std::string::npos);
    }
    // Must come before the exponent is appended, or the last zero of e+10 would be dropped as
    // well.
    dropTrailingZeros(out);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits, as printf writes it.
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

std::string shortestText(float value) {
    std::string text;
    // Nine significant digits identify any float, so a finite value finds its match by the last
    // try. inf and nan hold no digits for readFloat, so they run through all tries and keep their
    // text.
    for (int precision = 1; precision <= 9; ++precision) {
        text = generalText(static_cast<double>(value), precision);
        const std::optional<float> back = readFloat(text);
        if (back && (*back == value || (std::isnan(value) && std::isnan(*back)))) break;
    }
    return text;
}

std::optional<float> readFloat(std::string_view text, std::size_t* used) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    Whole digits;
    int tens = 0;
    bool anyDigit = false, point = false;
    int significant = 0;
    bool more = false;  // a nonzero digit past those kept
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        anyDigit = true;
        // Past the first 200 significant digits only whether anything nonzero follows can
        // move a float (its halfway points have fewer digits than that).
        if (significant < 200) {
            digits.times(10).plus(static_cast<std::uint32_t>(c - '0'));
            // Leading zeros are not counted, though those after the point still lower tens: 0.05
            // ends with digits 5, significant 1 and tens -2.
            if (!digits.zero()) ++significant;
            if (point) --tens;
        } else {
            more = more || c != '0';
            // A digit dropped before the point still makes the number ten times larger.
            if (!point) ++tens;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t e = at + 1;
        const bool down = e < text.size() && text[e] == '-';
        if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
        // The e belongs to the number only if a digit follows: for 1e+ the reading ends before the
        // e, and `used` is 1.
        if (e < text.size() && text[e] >= '0' && text[e] <= '9') {
            long power = 0;
            // The cap keeps a very long exponent from overflowing.
            for (; e < text.size() && text[e] >= '0' && text[e] <= '9'; ++e)
                power = std::min(power * 10 + (text[e] - '0'), 100000L);
            tens += static_cast<int>(down ? -power : power);
            at = e;
        }
    }
    if (used) *used = at;
    // A final 1 stands for the dropped tail, so a value just above a halfway point is not taken
    // for the halfway point itself.
    if (more) {
        digits.times(10).plus(1);
        --tens;
    }
    // Applied at the end so that the text -0 keeps its sign.
    const float sign = negative ? -1.0f : 1.0f;
    if (digits.zero()) return sign * 0.0f;
    // The value is digits * 10^tens; far outside the floats it is infinity or zero.
    const int decimalPlaces = significant + tens;
    if (decimalPlaces > 40) return sign * std::numeric_limits<float>::infinity();
    if (decimalPlaces < -46) return sign * 0.0f;
    // Short texts, as the catalogue's are, in one double operation: the double is the nearest
    // to the value, so unless it lies on a midpoint between two floats (every such midpoint is
    // a double) its nearest float is the value's.
    if (!more && digits.bits() <= 53 && tens >= -22 && tens <= 22) {
        // Each power up to 10^22 is exact in a double, and so is a whole number of 53 bits, so
        // only the one division or multiplication below rounds.
        double power = 1;
        for (int k = 0; k < std::abs(tens); ++k) power *= 10;
        const auto whole = static_cast<double>(digits.low64());
        const double near = tens < 0 ? whole / power : whole * power;
        const auto f = static_cast<float>(near);
        // The neighbour of f on the side where `near` lies. If `near` is exactly midway between
        // them, the part lost in rounding decides, and the exact way below has to settle it.
        const float other = std::nextafter(f, near > static_cast<double>(f)
                                                  ? std::numeric_limits<float>::infinity()
                                                  : -std::numeric_limits<float>::infinity());
        if (static_cast<double>(f) == near ||
            near != (static_cast<double>(f) + static_cast<double>(other)) / 2)
            return sign * f;
    }
    Whole num = digits, den(1);
    num.timesTenTo(std::max(tens, 0));
    den.timesTenTo(std::max(-tens, 0));
    // A 24-bit mantissa q with value = q * 2^-shift, rounded once: normal floats have
    // 2^23 <= q < 2^24; below 2^-126 the shift stops at 149 and q has fewer bits.
    int shift = 24 - (num.bits() - den.bits());
    Whole q;
    // The first guess can be one off. A value of 1 starts at shift 24, where q = 2^24 has 25 bits;
    // shift 23 gives 2^23 with 24 bits and ends the loop.
    for (int tries = 0; tries < 4; ++tries) {
        shift = std::min(shift, 149);
        Whole n = num, d = den;
        n.shiftedUp(std::max(shift, 0));
        d.shiftedUp(std::max(-shift, 0));
        // Always divided anew from num and den, so q is rounded once even after the shift has
        // moved.
        q = roundedQuotient(n, d);
        const int qBits = q.bits();
        if (qBits > 24) {
            --shift;
        } else if (qBits < 24 && shift < 149) {
            ++shift;
        } else {
            break;
        }
    }
    // q has 24 bits here, so it is at least 2^23, and with -shift at 105 the value reaches 2^128,
    // beyond the largest float.
    if (-shift >= 128 - 23) return sign * std::numeric_limits<float>::infinity();
    // At most 24 bits, so the conversion to float is exact.
    const auto mantissa = static_cast<float>(q.low64());
    return sign * std::ldexp(mantissa, -shift);
}

std::string hexText(unsigned long value, int width, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Digits come out lowest first and are reversed at the end: 0x1f at width 4 collects f, 1, 0,
    // 0 and gives 001f. Zero adds none here and gets at least one 0 from the padding; a longer
    // number is not cut to width.
    for (; value; value >>= 4) out += digits[value & 15];
    while (out.size() < static_cast<std::size_t>(std::max(width, 1))) out += '0';
    std::reverse(out.begin(), out.end());
    return out;
}
