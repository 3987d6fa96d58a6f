// Dealing the start colours and making the one-off ones.
#include "ColourPool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Plan.h"
#include "levels/LevelFacts.h"

// Start colours come about in two stages. dealColourSlots gives each level its slots, which hold
// either a fixed repeated colour or just the paints to mix; OneOffColours::make then turns a slot
// into a colour. Both draw from a seeded Rng, so changing the order of the draws changes the
// catalogue.
std::map<int, std::vector<ColourSlot>> dealColourSlots(std::uint64_t seed) {
    std::map<int, std::vector<ColourSlot>> slots;
    for (const RepeatedColour& r : repeatedColours())
        for (int level : r.levels) {
            ColourSlot s;
            s.fixed = true;
            s.colour = r.colour;
            slots[level].push_back(s);
        }
    std::vector<ColourSlot> oneOffs;
    for (const UniqueQuota& q : uniqueQuotas())
        for (int k = 0; k < q.count; ++k) {
            ColourSlot s;
            s.red = q.red;
            s.yellow = q.yellow;
            s.blue = q.blue;
            oneOffs.push_back(s);
        }
    Rng rng(seed ^ 0xC0104B5ull);
    rng.shuffle(oneOffs);
    std::size_t next = 0;
    for (const LevelPlan& plan : levelPlan()) {
        auto& mine = slots[plan.level];
        // Fixed slots count towards the level's starts: with 4 starts and 1 fixed colour, 3
        // one-offs are added. If the pool runs dry the level stays short.
        while (static_cast<int>(mine.size()) < plan.starts && next < oneOffs.size())
            mine.push_back(oneOffs[next++]);
    }
    return slots;
}

namespace {

// A paint amount: now and then full, sometimes three digits, mostly seven.
float paintAmount(Rng& rng) {
    const double r = rng.uniform();
    char text[32];
    if (r < 0.12) return 1;
    if (r < 0.35)
        std::snprintf(text, sizeof text, "%.3f", 0.05 + 0.949 * rng.uniform());
    else
        std::snprintf(text, sizeof text, "%.7f", 0.1 + 0.8999999 * rng.uniform());
    return std::strtof(text, nullptr);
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
            if (colourDifference(c, other) < spacing) clear = false;
        // After 401 failed tries the spacing is given up, so a crowded board cannot hold the
        // search forever. A taken colour is still refused, as that test comes first.
        if (clear || attempt > 400) return c;
    }
}
