// Paint in words for a player who cannot see it: a named palette ("light red-orange", "greyish
// blue") chosen so that no two dot paints of one board share a name, and amounts written in the
// language's numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/Level.h"
#include "rules/Ryb.h"

// The words of one paint, each empty where nothing needs saying.
struct PaintWords {
    int hue = 0;       // an index into the palette's hues (white, grey, red, red-orange...)
    int strength = 2;  // pale, light, (plain), deep
    bool greyish = false;
    int lean = -1;     // the part it leans towards within its hue (reddish, yellowish, bluish)
    int relative = 0;  // lighter (-1) or deeper (1) than the other paint of its name, or
                       // lightest (-2) or deepest (2) of three
    int ordinal = 0;   // 1, 2... lightest first, where more than three share all the words
};

// The words for a paint alone: its hue and whether it is greyish, strength left plain.
PaintWords plainWords(const RYB& paint);
// The words as the player's language says them.
std::string paintWordsText(const PaintWords& words);

// The names of the paints of one board: every dot's paint gets a name no other dot paint of the
// board shares (two dots of equal amounts are one paint); other paints get their plain name.
class PaintNames {
public:
    explicit PaintNames(const PixelGrid& cells);
    std::string name(const RYB& paint) const;
    // "light red (red 0.5, yellow 0, blue 0.15)": the name and the amounts.
    std::string described(const RYB& paint) const;

private:
    std::vector<std::pair<RYB, PaintWords>> named_;
};

// A paint amount as the player's language writes it: two decimals at most, no trailing zeros
// ("1", "0.15", in German "0,15").
std::string amountText(float amount);
