// Dealing the start colours and making the one-off ones.
#include "rules/generator/ColourPool.h"

#include "rules/LevelFacts.h"
#include "rules/generator/Decimals.h"
#include "rules/generator/Plan.h"

std::map<int, std::vector<ColourSlot>> dealColourSlots(std::uint64_t seed) {
    std::map<int, std::vector<ColourSlot>> slots;
    for (const RepeatedColour& r : repeatedColours())
        for (int level : r.levels) {
            ColourSlot s;
            s.fixed = true;
            s.colour = r.colour;
            slots[level].push_back(s);
        }
    // The one-off colours interleaved in proportion (a smooth weighted round robin), so that
    // each level gets a mix of kinds rather than a run of one kind.
    const auto& quotas = uniqueQuotas();
    std::vector<int> left, credit(quotas.size(), 0);
    int total = 0;
    for (const UniqueQuota& q : quotas) {
        left.push_back(q.count);
        total += q.count;
    }
    Rng rng(seed ^ 0xC0104B5ull);
    std::vector<ColourSlot> oneOffs;
    for (int n = 0; n < total; ++n) {
        std::size_t best = quotas.size();
        for (std::size_t k = 0; k < quotas.size(); ++k) {
            if (left[k] == 0) continue;
            credit[k] += quotas[k].count;
            if (best == quotas.size() || credit[k] > credit[best]) best = k;
        }
        credit[best] -= total;
        --left[best];
        ColourSlot s;
        s.red = quotas[best].red;
        s.yellow = quotas[best].yellow;
        s.blue = quotas[best].blue;
        oneOffs.push_back(s);
    }
    // A little disorder, within a few places, keeps the levels from all looking alike.
    constexpr int kJitter = 4;
    for (std::size_t i = 0; i + 1 < oneOffs.size(); ++i) {
        const std::size_t j = i + static_cast<std::size_t>(rng.below(kJitter));
        if (j < oneOffs.size()) std::swap(oneOffs[i], oneOffs[j]);
    }
    std::size_t next = 0;
    for (const LevelPlan& plan : levelPlan()) {
        auto& mine = slots[plan.level];
        while (static_cast<int>(mine.size()) < plan.starts && next < oneOffs.size())
            mine.push_back(oneOffs[next++]);
    }
    return slots;
}

namespace {

// A paint amount: now and then full, sometimes three digits, mostly seven.
float paintAmount(Rng& rng) {
    const double r = rng.uniform();
    if (r < 0.12) return 1;
    if (r < 0.35) return readBackDecimals(0.05 + 0.949 * rng.uniform(), 3);
    return readBackDecimals(0.1 + 0.8999999 * rng.uniform(), 7);
}

}  // namespace

RYB OneOffColours::make(const ColourSlot& slot, const std::vector<RYB>& near, float spacing,
                        Rng& rng) const {
    if (slot.fixed) return slot.colour;
    for (int attempt = 0;; ++attempt) {
        RYB c{slot.red ? paintAmount(rng) : 0, slot.yellow ? paintAmount(rng) : 0,
              slot.blue ? paintAmount(rng) : 0};
        if (taken_.count(c)) continue;
        // A one-off colour must not pass for a repeated one on the board either.
        bool clear = true;
        for (const RYB& other : near)
            if (paintDifference(c, other) < spacing) clear = false;
        if (clear || attempt > 400) return c;
    }
}
