// Cards with a title, lines of text and a row of labelled buttons (the solved card, the code
// entry), and small labelled pill buttons; the layout is shared with the parts that hit-test them.
#pragma once

#include <string>
#include <vector>

#include "engine/Gui.h"

class GlyphSource;

constexpr int kPanelWidth = 1024;
constexpr int kPanelHeight = 640;
constexpr int kPillWidth = 288;
constexpr int kPillHeight = 96;

struct PanelText {
    std::string title;
    std::string field;  // a text field's contents, shown large in a box above the lines
    bool hasField = false;
    std::vector<std::string> lines;
    std::vector<std::string> buttons;  // left to right along the card's foot
};

// Its words a line each: the title, the field, the lines, the buttons.
std::string panelWords(const PanelText& text);

// Button `index` of `count` along the foot of a panel, in the panel's pixels.
Rect panelButtonBox(int index, int count);
// A panel saying `text`, kPanelWidth x kPanelHeight; without a font, the card and its buttons.
void paintPanel(Texture& texture, const GlyphSource* font, const PanelText& text);
// A pill button kPillWidth x kPillHeight with `label` on it.
void paintPill(Texture& texture, const GlyphSource* font, const std::string& label);
