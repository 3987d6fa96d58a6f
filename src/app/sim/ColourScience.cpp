// The sRGB curve, XYZ, L*a*b*, CIEDE2000 and the dichromacy simulation.
#include "app/sim/ColourScience.h"

#include <algorithm>
#include <cmath>

namespace colour {

namespace {

using Matrix = std::array<Triple, 3>;

constexpr double kPi = 3.14159265358979323846;

// D65 white in XYZ, Y = 1.
constexpr Triple kWhite{0.95047, 1.0, 1.08883};

// Full-severity matrices of the 2009 model, on linear RGB.
constexpr Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                          {0.280085, 0.672501, 0.047413},
                          {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan{{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};

Triple apply(const Matrix& m, const Triple& v) {
    Triple out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

double labCurve(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

// The hue angle in degrees, 0..360; 0 for a grey.
double hueOf(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

}  // namespace

std::optional<Vision> visionNamed(const std::string& name) {
    for (Vision v : {Vision::normal, Vision::protan, Vision::deutan, Vision::tritan})
        if (name == visionName(v)) return v;
    return std::nullopt;
}

const char* visionName(Vision v) {
    switch (v) {
        case Vision::normal:
            return "normal";
        case Vision::protan:
            return "protan";
        case Vision::deutan:
            return "deutan";
        case Vision::tritan:
            return "tritan";
    }
    return "?";
}

double srgbToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Triple linearToXyz(const Triple& rgb) {
    constexpr Matrix kToXyz{{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};
    return apply(kToXyz, rgb);
}

Triple xyzToLab(const Triple& xyz) {
    const double fx = labCurve(xyz[0] / kWhite[0]);
    const double fy = labCurve(xyz[1] / kWhite[1]);
    const double fz = labCurve(xyz[2] / kWhite[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Triple srgbToLab(const Triple& srgb) {
    return xyzToLab(
        linearToXyz({srgbToLinear(srgb[0]), srgbToLinear(srgb[1]), srgbToLinear(srgb[2])}));
}

double ciede2000(const Triple& lab1, const Triple& lab2) {
    const double L1 = lab1[0], a1 = lab1[1], b1 = lab1[2];
    const double L2 = lab2[0], a2 = lab2[1], b2 = lab2[2];
    const double C1 = std::hypot(a1, b1), C2 = std::hypot(a2, b2);
    const double Cbar7 = std::pow((C1 + C2) / 2, 7);
    const double G = 0.5 * (1 - std::sqrt(Cbar7 / (Cbar7 + std::pow(25.0, 7))));
    const double a1p = (1 + G) * a1, a2p = (1 + G) * a2;
    const double C1p = std::hypot(a1p, b1), C2p = std::hypot(a2p, b2);
    const double h1p = hueOf(b1, a1p), h2p = hueOf(b2, a2p);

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
    const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(radians(dhp / 2));

    const double Lbarp = (L1 + L2) / 2;
    const double Cbarp = (C1p + C2p) / 2;
    double hbarp = h1p + h2p;
    if (C1p * C2p != 0) {
        if (std::fabs(h1p - h2p) <= 180)
            hbarp /= 2;
        else
            hbarp = h1p + h2p < 360 ? (hbarp + 360) / 2 : (hbarp - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(radians(hbarp - 30)) +
                     0.24 * std::cos(radians(2 * hbarp)) + 0.32 * std::cos(radians(3 * hbarp + 6)) -
                     0.20 * std::cos(radians(4 * hbarp - 63));
    const double dTheta = 30 * std::exp(-std::pow((hbarp - 275) / 25, 2));
    const double Cbarp7 = std::pow(Cbarp, 7);
    const double Rc = 2 * std::sqrt(Cbarp7 / (Cbarp7 + std::pow(25.0, 7)));
    const double Lm = (Lbarp - 50) * (Lbarp - 50);
    const double Sl = 1 + 0.015 * Lm / std::sqrt(20 + Lm);
    const double Sc = 1 + 0.045 * Cbarp;
    const double Sh = 1 + 0.015 * Cbarp * T;
    const double Rt = -std::sin(radians(2 * dTheta)) * Rc;
    const double l = dLp / Sl, c = dCp / Sc, h = dHp / Sh;
    return std::sqrt(l * l + c * c + h * h + Rt * c * h);
}

Triple simulate(Vision v, const Triple& srgb) {
    if (v == Vision::normal) return srgb;
    const Matrix& m = v == Vision::protan ? kProtan : v == Vision::deutan ? kDeutan : kTritan;
    const Triple seen =
        apply(m, {srgbToLinear(srgb[0]), srgbToLinear(srgb[1]), srgbToLinear(srgb[2])});
    Triple out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = linearToSrgb(std::clamp(seen[i], 0.0, 1.0));
    return out;
}

}  // namespace colour
