// The start colours of the authored levels: which kind of colour each start cell gets (dealt
// up front so the catalogue's colour statistics come out exact) and the one-off values.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "rules/Ryb.h"
#include "rules/generator/Rng.h"

struct ColourSlot {
    bool fixed = false;  // a colour that repeats, given in `colour`
    RYB colour{0, 0, 0};
    bool red = false, yellow = false, blue = false;  // for a one-off colour: its paints
};

// Per authored level, as many slots as it has start cells.
std::map<int, std::vector<ColourSlot>> dealColourSlots(std::uint64_t seed);

// Makes one-off colours that no other start cell of the catalogue has, written with at most
// seven significant digits.
class OneOffColours {
public:
    explicit OneOffColours(std::set<RYB> taken) : taken_(std::move(taken)) {}
    // A new colour for the slot, at least `spacing` (sum of differences) from each of `near`.
    RYB make(const ColourSlot& slot, const std::vector<RYB>& near, float spacing, Rng& rng) const;
    void keep(const RYB& colour) { taken_.insert(colour); }

private:
    std::set<RYB> taken_;
};
