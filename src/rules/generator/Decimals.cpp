// Rounding to decimals without the text, and the text where the rounding is a tie.
#include "rules/generator/Decimals.h"

#include <cmath>

#include "rules/NumberText.h"

namespace {

float throughText(double value, int decimals) {
    return readFloat(fixedText(value, decimals)).value_or(0.0f);
}

}  // namespace

// Two steps, each exact unless it meets a tie:
// - The decimals printed: `value * 10^decimals` is below 2^24 for a value below 1 with up to
//   seven decimals, so it is off the exact product by at most 2^-30; unless its fraction lies
//   within 1e-8 of one half it rounds to the same whole number as the exact product.
// - The float read: `n / 10^decimals` in double is the correctly rounded quotient, and rounding
//   it on to float gives the correctly rounded float unless the double is itself halfway
//   between two floats (every such halfway point is a double, so otherwise the quotient and its
//   double lie on the same side of it).
float readBackDecimals(double value, int decimals) {
    if (!(value >= 0 && value < 1) || decimals < 1 || decimals > 7)
        return throughText(value, decimals);
    double scale = 1;
    for (int k = 0; k < decimals; ++k) scale *= 10;
    const double scaled = value * scale;
    const double whole = std::floor(scaled);
    if (std::fabs(scaled - whole - 0.5) < 1e-8) return throughText(value, decimals);
    const double printed = (scaled - whole > 0.5 ? whole + 1 : whole) / scale;
    const float f = static_cast<float>(printed);
    const auto asDouble = static_cast<double>(f);
    if (asDouble != printed) {
        const double neighbour =
            static_cast<double>(std::nextafter(f, printed > asDouble ? HUGE_VALF : -HUGE_VALF));
        if ((asDouble + neighbour) / 2 == printed) return throughText(value, decimals);
    }
    return f;
}
