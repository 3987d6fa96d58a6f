// L*a*b* and CIEDE2000 on plain arithmetic. The library's pow, cbrt, exp, atan2, sin and cos
// may differ in the last bit between C libraries; a bit can move a difference across the
// generator's limit and so change a level. Here every step is an operation IEEE 754 rounds
// exactly (+ - * / and sqrt), or exact outright (floor, frexp, ldexp), in a fixed order.
#include "rules/ColourDifference.h"

#include <cmath>

namespace colour {

namespace {

constexpr double kPi = 3.14159265358979323846;
// ln 2 in two parts: the first has its low bits clear, so k * kLn2High is exact for small k.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kLn2 = 0.693147180559945309417;
constexpr double kSqrtHalf = 0.707106781186547524401;

// e^x. Past the range the colour formulas use, it saturates.
double exponential(double x) {
    if (x < -700) return 0;
    if (x > 700) x = 700;
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = (x - k * kLn2High) - k * kLn2Low;  // |r| <= about ln 2 / 2
    double term = 1, sum = 1;
    for (int n = 1; n <= 16; ++n) {  // 0.35^17 / 17! < 1e-22
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

// ln x for x > 0: x = m * 2^e with m in [sqrt(1/2), sqrt(2)), and ln m = 2 atanh((m-1)/(m+1)).
double logarithm(double x) {
    int e = 0;
    double m = std::frexp(x, &e);  // [0.5, 1)
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1);  // |s| < 0.172
    const double s2 = s * s;
    double power = s, sum = 0;
    for (int n = 1; n <= 23; n += 2) {  // 0.172^25 / 25 < 1e-20
        sum += power / n;
        power *= s2;
    }
    return (e * kLn2High + 2 * sum) + e * kLn2Low;
}

// x^y for x >= 0.
double power(double x, double y) { return x > 0 ? exponential(y * logarithm(x)) : 0; }

// atan z for 0 <= z <= 1: two halvings of the angle, atan z = 2 atan(z / (1 + sqrt(1 + z^2))),
// leave it under tan(pi / 16), where the series runs short.
double arcTangentUnit(double z) {
    for (int k = 0; k < 2; ++k) z = z / (1 + std::sqrt(1 + z * z));
    const double z2 = z * z;
    double power = z, sum = 0;
    for (int n = 1; n <= 25; n += 2) {  // 0.199^27 / 27 < 1e-20
        sum += (n % 4 == 1 ? power : -power) / n;
        power *= z2;
    }
    return 4 * sum;
}

// The angle of (x, y) in degrees, 0 to 360; 0 for the origin.
double angleDegrees(double y, double x) {
    if (x == 0 && y == 0) return 0;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a = ay <= ax ? arcTangentUnit(ay / ax) : kPi / 2 - arcTangentUnit(ax / ay);
    if (x < 0) a = kPi - a;
    if (y < 0) a = -a;
    const double degrees = a * 180 / kPi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// sin r and cos r for |r| <= pi / 4.
double sineSeries(double r) {
    const double r2 = r * r;
    double term = r, sum = r;
    for (int n = 1; n <= 9; ++n) {  // (pi/4)^21 / 21! < 1e-21
        term *= -r2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}
double cosineSeries(double r) {
    const double r2 = r * r;
    double term = 1, sum = 1;
    for (int n = 1; n <= 9; ++n) {  // (pi/4)^20 / 20! < 1e-20
        term *= -r2 / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// sin of an angle in degrees: folded into [0, 90] degrees, then the sine or the cosine series
// of what is left, whichever runs over no more than an eighth of a turn.
double sineDegrees(double d) {
    d -= 360 * std::floor(d / 360);  // [0, 360)
    double sign = 1;
    if (d >= 180) {
        d -= 180;
        sign = -1;
    }
    if (d > 90) d = 180 - d;  // [0, 90]
    const double toRadians = kPi / 180;
    return sign * (d <= 45 ? sineSeries(d * toRadians) : cosineSeries((90 - d) * toRadians));
}

double cosineDegrees(double d) { return sineDegrees(d + 90); }

double srgbToLinear(double c) { return c <= 0.04045 ? c / 12.92 : power((c + 0.055) / 1.055, 2.4); }

double labCurve(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? power(t, 1.0 / 3.0)
                                        : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

double hypotenuse(double a, double b) { return std::sqrt(a * a + b * b); }

double seventh(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

}  // namespace

Lab displayLab(double r, double g, double b) {
    const double lr = srgbToLinear(r), lg = srgbToLinear(g), lb = srgbToLinear(b);
    // Linear sRGB to XYZ, then each over D65 white (Y = 1).
    const double x = 0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = 0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb;
    const double fx = labCurve(x / 0.95047), fy = labCurve(y / 1.0), fz = labCurve(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ciede2000(const Lab& lab1, const Lab& lab2) {
    constexpr double kTwentyFiveToTheSeventh = 6103515625.0;
    const double L1 = lab1[0], a1 = lab1[1], b1 = lab1[2];
    const double L2 = lab2[0], a2 = lab2[1], b2 = lab2[2];
    const double C1 = hypotenuse(a1, b1), C2 = hypotenuse(a2, b2);
    const double Cbar7 = seventh((C1 + C2) / 2);
    const double G = 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + kTwentyFiveToTheSeventh)));
    const double a1p = (1 + G) * a1, a2p = (1 + G) * a2;
    const double C1p = hypotenuse(a1p, b1), C2p = hypotenuse(a2p, b2);
    const double h1p = angleDegrees(b1, a1p), h2p = angleDegrees(b2, a2p);

    const double dLp = L2 - L1;
    const double dCp = C2p - C1p;
    double dhp = 0;
    if (C1p * C2p != 0) {
        dhp = h2p - h1p;
        if (dhp > 180)
            dhp -= 360;
        else if (dhp < -180)
            dhp += 360;
    }
    const double dHp = 2 * std::sqrt(C1p * C2p) * sineDegrees(dhp / 2);

    const double Lbarp = (L1 + L2) / 2;
    const double Cbarp = (C1p + C2p) / 2;
    double hbarp = h1p + h2p;
    if (C1p * C2p != 0) {
        if (std::fabs(h1p - h2p) <= 180)
            hbarp /= 2;
        else
            hbarp = h1p + h2p < 360 ? (hbarp + 360) / 2 : (hbarp - 360) / 2;
    }
    const double T = 1 - 0.17 * cosineDegrees(hbarp - 30) + 0.24 * cosineDegrees(2 * hbarp) +
                     0.32 * cosineDegrees(3 * hbarp + 6) - 0.20 * cosineDegrees(4 * hbarp - 63);
    const double hueOffset = (hbarp - 275) / 25;
    const double dTheta = 30 * exponential(-hueOffset * hueOffset);
    const double Cbarp7 = seventh(Cbarp);
    const double Rc = 2 * std::sqrt(Cbarp7 / (Cbarp7 + kTwentyFiveToTheSeventh));
    const double Lm = (Lbarp - 50) * (Lbarp - 50);
    const double Sl = 1 + 0.015 * Lm / std::sqrt(20 + Lm);
    const double Sc = 1 + 0.045 * Cbarp;
    const double Sh = 1 + 0.015 * Cbarp * T;
    const double Rt = -sineDegrees(2 * dTheta) * Rc;
    const double l = dLp / Sl, c = dCp / Sc, h = dHp / Sh;
    return std::sqrt(l * l + c * c + h * h + Rt * c * h);
}

bool ciede2000Below(const Lab& lab1, const Lab& lab2, double limit) {
    // With both lightnesses in 0..100 the lightness weight SL stays under 1.75, and the rest
    // under the root, c^2 + h^2 + Rt c h with |Rt| < 2, is never negative: the difference is
    // at least |dL| / 1.75. The small margin leaves the rounding of the formula no say.
    const bool inRange = lab1[0] >= 0 && lab1[0] <= 100 && lab2[0] >= 0 && lab2[0] <= 100;
    if (inRange && std::fabs(lab1[0] - lab2[0]) >= 1.75 * limit + 1e-6) return false;
    return ciede2000(lab1, lab2) < limit;
}

}  // namespace colour
