// Every element the frame just stepped shows, each by its screen, kind and name, in the screen's
// pixels from the bottom left (y up): the GUI pass's buttons, plates, labels and cards, the
// menu's discs, words and plates, the board's area. What the layout dump prints and the layout
// test checks; worked out only when asked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"

class Session;

struct DrawnElement {
    std::string screen, kind, name, text;
    Rect rect;  // pixels, origin bottom left
    std::optional<Rect> touch;
    bool container = false;  // encloses others: a card, a panel, the board's area
    bool scrolls = false;    // moves with the menu's scroll
};

// How wide a line of text is at a line height (in the same units); the font's own where the
// caller has one, else every character as wide as the widest.
using TextWidth = std::function<float(const std::string& text, float lineHeight)>;

std::vector<DrawnElement> drawnLayout(Session& session, const TextWidth& width = {});
// `{"layout": [...]}` on one line.
std::string layoutJson(const std::vector<DrawnElement>& elements);
