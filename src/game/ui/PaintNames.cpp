// The palette's words, the names given to a board's paints so that none is said twice, and the
// amounts in the language's numbers.
#include "game/ui/PaintNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/Translate.h"
#include "game/art/PhraseText.h"
#include "game/ui/Announcer.h"

namespace {

// The palette's hues, in the order of the names below.
enum Hue : int {
    White,
    Grey,
    Red,
    RedOrange,
    Orange,
    YellowOrange,
    Yellow,
    YellowGreen,
    Green,
    BlueGreen,
    Blue,
    BlueViolet,
    Violet,
    RedViolet
};

constexpr std::array<const char*, 14> kHueNames{
    N_("white"),         N_("grey"),        N_("red"),          N_("red-orange"), N_("orange"),
    N_("yellow-orange"), N_("yellow"),      N_("yellow-green"), N_("green"),      N_("blue-green"),
    N_("blue"),          N_("blue-violet"), N_("violet"),       N_("red-violet")};

constexpr float kNone = 0.05f;   // below this a paint is white
constexpr float kCounts = 0.3f;  // of the strongest part, for a part to count
constexpr float kLeads = 1.5f;   // a part this many times the other leads a two-part mix
constexpr float kEven = 0.15f;   // three parts within this share of the strongest: a grey
// The strongest part below these: pale, light, plain; at or above the last: deep.
constexpr std::array<float, 3> kStrengthSteps{0.3f, 0.6f, 0.9f};

int mixHue(float a, float b, int even, int aLeads, int bLeads) {
    if (a > b * kLeads) return aLeads;
    if (b > a * kLeads) return bLeads;
    return even;
}

int strengthOf(const RYB& paint) {
    const float most = std::max({paint[0], paint[1], paint[2]});
    int s = 0;
    while (s < static_cast<int>(kStrengthSteps.size()) && most >= kStrengthSteps[s]) ++s;
    return s;
}

// The part the paint leans towards within its hue: of a two-part hue the part past the middle
// of the hue's range, of a one-part hue the larger of the two small parts; -1 for neither.
int leanOf(const RYB& paint, const PaintWords& w) {
    constexpr float kLeanSteady = 0.03f;  // shares closer than this to the middle lean nowhere
    if (w.hue == White || w.hue == Grey) return -1;
    const float base = w.greyish ? std::min({paint[0], paint[1], paint[2]}) : 0;
    const std::array<float, 3> q{paint[0] - base, paint[1] - base, paint[2] - base};
    // A two-part hue: its two parts and where it lies in their range (the first leading, even,
    // the second leading).
    struct Pair {
        int hue;
        std::size_t a, b;
        int place;
    };
    constexpr std::array<Pair, 9> kPairs{{{RedOrange, 0, 1, 0},
                                          {Orange, 0, 1, 1},
                                          {YellowOrange, 0, 1, 2},
                                          {YellowGreen, 1, 2, 0},
                                          {Green, 1, 2, 1},
                                          {BlueGreen, 1, 2, 2},
                                          {RedViolet, 0, 2, 0},
                                          {Violet, 0, 2, 1},
                                          {BlueViolet, 0, 2, 2}}};
    // The middle of each place, in the share of the second part.
    const float low = kCounts / (1 + kCounts), lead = 1 / (1 + kLeads);
    const std::array<float, 3> middles{(low + lead) / 2, 0.5f, 1 - (low + lead) / 2};
    for (const Pair& p : kPairs) {
        if (p.hue != w.hue) continue;
        const float share = q[p.b] / (q[p.a] + q[p.b]);
        const float middle = middles[static_cast<std::size_t>(p.place)];
        if (std::fabs(share - middle) < kLeanSteady) return -1;
        return static_cast<int>(share < middle ? p.a : p.b);
    }
    const std::size_t main = w.hue == Red ? 0 : w.hue == Yellow ? 1 : 2;
    const std::size_t j = (main + 1) % 3, k = (main + 2) % 3;
    if (std::fabs(q[j] - q[k]) < kLeanSteady * q[main]) return -1;
    return static_cast<int>(q[j] > q[k] ? j : k);
}

bool sameWords(const PaintWords& a, const PaintWords& b) {
    return std::tie(a.hue, a.greyish, a.strength, a.lean, a.relative, a.ordinal) ==
           std::tie(b.hue, b.greyish, b.strength, b.lean, b.relative, b.ordinal);
}

// How deep a paint looks: its strongest part, then all its paint.
float depth(const RYB& paint) {
    return std::max({paint[0], paint[1], paint[2]}) * 10 + paint[0] + paint[1] + paint[2];
}

// Paints a player cannot tell apart by their amounts (two decimals) are one paint.
using PaintKey = std::array<long, 3>;
PaintKey keyOf(const RYB& paint) {
    PaintKey k{};
    for (std::size_t i = 0; i < 3; ++i) k[i] = std::lround(paint[i] * 100.0f);
    return k;
}

}  // namespace

PaintWords plainWords(const RYB& paint) {
    PaintWords w;
    const float most = std::max({paint[0], paint[1], paint[2]});
    const float least = std::min({paint[0], paint[1], paint[2]});
    if (most < kNone) {
        w.hue = White;
        return w;
    }
    w.greyish = least >= most * kCounts;
    if (w.greyish && most - least < most * kEven) {
        w.hue = Grey;
        w.greyish = false;
        return w;
    }
    const float base = w.greyish ? least : 0;
    const float r = paint[0] - base, y = paint[1] - base, b = paint[2] - base;
    const float top = std::max({r, y, b});
    const bool hasR = r >= top * kCounts, hasY = y >= top * kCounts, hasB = b >= top * kCounts;
    if (hasR && hasY && hasB)
        w.hue = Grey;
    else if (hasR && hasY)
        w.hue = mixHue(r, y, Orange, RedOrange, YellowOrange);
    else if (hasY && hasB)
        w.hue = mixHue(y, b, Green, YellowGreen, BlueGreen);
    else if (hasR && hasB)
        w.hue = mixHue(r, b, Violet, RedViolet, BlueViolet);
    else
        w.hue = hasR ? Red : hasY ? Yellow : Blue;
    return w;
}

std::string paintWordsText(const PaintWords& words) {
    std::string text = tr(kHueNames[static_cast<std::size_t>(words.hue)]);
    switch (words.lean) {
        case 0:
            text = fillIn(tr("reddish {1}"), {text});
            break;
        case 1:
            text = fillIn(tr("yellowish {1}"), {text});
            break;
        case 2:
            text = fillIn(tr("bluish {1}"), {text});
            break;
        default:
            break;
    }
    if (words.greyish) text = fillIn(tr("greyish {1}"), {text});
    switch (words.strength) {
        case 0:
            text = fillIn(tr("pale {1}"), {text});
            break;
        case 1:
            text = fillIn(tr("light {1}"), {text});
            break;
        case 3:
            text = fillIn(tr("deep {1}"), {text});
            break;
        default:
            break;
    }
    switch (words.relative) {
        case -2:
            text = fillIn(tr("lightest {1}"), {text});
            break;
        case -1:
            text = fillIn(tr("lighter {1}"), {text});
            break;
        case 1:
            text = fillIn(tr("deeper {1}"), {text});
            break;
        case 2:
            text = fillIn(tr("deepest {1}"), {text});
            break;
        default:
            break;
    }
    if (words.ordinal > 0)
        text = fillIn(tr("{1}, number {2}"), {text, std::to_string(words.ordinal)});
    return text;
}

PaintNames::PaintNames(const PixelGrid& cells) {
    std::map<PaintKey, RYB> paints;
    for (int r = 0; r < cells.rows(); ++r)
        for (int c = 0; c < cells.cols(); ++c)
            if (cells(r, c).isClickable())
                paints.emplace(keyOf(cells(r, c).getRYB()), cells(r, c).getRYB());
    for (const auto& p : paints) named_.emplace_back(p.second, plainWords(p.second));

    // Paints sharing a name are told apart by their strength, then by the part they lean
    // towards, then by which is lighter, then by a number.
    const auto shared = [&](std::size_t i) {
        for (std::size_t j = 0; j < named_.size(); ++j)
            if (i != j && sameWords(named_[i].second, named_[j].second)) return true;
        return false;
    };
    const auto refine = [&](auto tellApart) {
        std::vector<std::size_t> clashing;
        for (std::size_t i = 0; i < named_.size(); ++i)
            if (shared(i)) clashing.push_back(i);
        for (std::size_t i : clashing) tellApart(named_[i]);
    };
    refine([](auto& n) { n.second.strength = strengthOf(n.first); });
    refine([](auto& n) { n.second.lean = leanOf(n.first, n.second); });

    // The rest in groups of the same words, lightest first.
    std::map<std::tuple<int, bool, int, int>, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < named_.size(); ++i) {
        const PaintWords& w = named_[i].second;
        if (shared(i)) groups[std::make_tuple(w.hue, w.greyish, w.strength, w.lean)].push_back(i);
    }
    for (auto& group : groups) {
        std::vector<std::size_t>& g = group.second;
        std::stable_sort(g.begin(), g.end(), [&](std::size_t a, std::size_t b) {
            return depth(named_[a].first) < depth(named_[b].first);
        });
        const std::size_t n = g.size();
        for (std::size_t k = 0; k < n; ++k) {
            PaintWords& w = named_[g[k]].second;
            if (n == 2)
                w.relative = k == 0 ? -1 : 1;
            else if (n == 3)
                w.relative = k == 0 ? -2 : k == 2 ? 2 : 0;
            else
                w.ordinal = static_cast<int>(k) + 1;
        }
    }
}

std::string PaintNames::name(const RYB& paint) const {
    const PaintKey key = keyOf(paint);
    for (const auto& n : named_)
        if (keyOf(n.first) == key) return paintWordsText(n.second);
    PaintWords w = plainWords(paint);
    if (w.hue != White) w.strength = strengthOf(paint);
    return paintWordsText(w);
}

std::string PaintNames::described(const RYB& paint) const {
    return fillIn(tr("{1} (red {2}, yellow {3}, blue {4})"),
                  {name(paint), amountText(paint[0]), amountText(paint[1]), amountText(paint[2])});
}

std::string amountText(float amount) {
    std::string out = decimalText(static_cast<double>(amount), 2);
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && (out.back() < '0' || out.back() > '9')) out.pop_back();  // the sign
    if (out.empty() || out == "-" || out == "-0") out.assign(1, '0');
    return out;
}
