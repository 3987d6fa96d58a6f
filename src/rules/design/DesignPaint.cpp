// Paint amounts to and from decimals, through the generator's rounding so that they agree.
#include "rules/design/DesignPaint.h"

#include <cmath>

#include "rules/design/LevelDesign.h"
#include "rules/generator/Decimals.h"

namespace {

// Turns paint amounts into whole numbers of decimal units and back. Both directions share
// amountFromDecimals, so a number and its float can be compared exactly: amountInDecimals rounds,
// converts back and accepts only an equal float. isAtPrecision applies that test with seven
// decimals, and paintAtPrecision rounds whatever fails it.
long powerOfTen(int decimals) {
    long scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    return scale;
}

}  // namespace

float amountFromDecimals(long whole, int decimals) {
    return readBackDecimals(static_cast<double>(whole) / static_cast<double>(powerOfTen(decimals)),
                            decimals);
}

std::optional<long> amountInDecimals(float amount, int decimals) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(amount >= 0 && amount < 1)) return std::nullopt;
    const long scale = powerOfTen(decimals);
    const long whole = std::lround(static_cast<double>(amount) * static_cast<double>(scale));
    // Rounding can reach the scale: 0.9996 at three decimals gives 1000, outside
    // amountFromDecimals' range, so that is ruled out first.
    if (whole >= scale || amountFromDecimals(whole, decimals) != amount) return std::nullopt;
    return whole;
}

bool isAtPrecision(float amount) {
    // A negative zero would come back positive.
    if (std::signbit(amount)) return false;
    return amount == 1.0f || amountInDecimals(amount, kLongDecimals).has_value();
}

float paintAtPrecision(float amount) {
    if (!(amount > 0)) return 0;  // NaN too
    if (amount >= 1 || isAtPrecision(amount)) return amount >= 1 ? 1.0f : amount;
    const long scale = 10000000;
    const long whole = std::lround(static_cast<double>(amount) * static_cast<double>(scale));
    if (whole >= scale) return 1.0f;
    return amountFromDecimals(whole, kLongDecimals);
}
