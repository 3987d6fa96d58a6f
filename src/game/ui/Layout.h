// The one layout every screen builds on: the screen's safe rectangle and touch size in GUI
// units, rows and columns cut from a rectangle, plates with their labels centred, text fitted to
// its place; and the named elements a screen lays out, which it draws, taps and lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Gui.h"

struct Screen;

// What every size on a screen is measured from, in GUI units (origin top left).
struct LayoutUnits {
    Rect safe;          // the screen less its margins
    float touch = 0;    // the side a fingertip needs
    float margin = 20;  // between the safe rectangle and the screen's edges, and between parts
    float gap = 10;     // between neighbours in a row or column

    // On `screen` at `pixelsPerGui` pixels a GUI unit.
    static LayoutUnits of(const Screen& screen, float pixelsPerGui);
};

// `count` equal cells side by side across `r`, `gap` apart.
std::vector<Rect> columnsOf(const Rect& r, int count, float gap);
// `count` equal cells one under the other down `r`, `gap` apart.
std::vector<Rect> rowsOf(const Rect& r, int count, float gap);
// The top `height` of `r`, leaving the rest (and `gap` under it) in `r`.
Rect takeTop(Rect& r, float height, float gap);
Rect takeBottom(Rect& r, float height, float gap);
Rect takeLeft(Rect& r, float width, float gap);
Rect takeRight(Rect& r, float width, float gap);
// A `width` x `height` rectangle in the middle of `within`, no larger than it.
Rect centredIn(const Rect& within, float width, float height);
Rect insetBy(const Rect& r, float by);

// How wide `text` is at `fontSize` GUI units a line: every character as wide as the widest the
// font draws, so that the words surely fit.
float textWidth(const std::string& text, float fontSize);
// `fontSize`, or smaller where the text is wider than `place` (or a line taller than it).
float fittedFontSize(const std::string& text, float fontSize, const Rect& place);
// `text` cut into lines no wider than `width` at `fontSize`, between words; a word wider than a
// line (or a script written without spaces) between its characters.
std::vector<std::string> wrappedLines(const std::string& text, float fontSize, float width);

// One thing a screen lays out, in GUI units: where it is drawn, where a tap reaches it.
struct LayoutElement {
    std::string kind;  // "plate", "label", "image", "disc", "panel", "board"...
    std::string name;
    std::string text;  // as drawn
    Rect rect;         // as drawn
    std::optional<Rect> touch;
    float fontSize = 0;              // a label's or a plate's words, fitted to their place
    const Texture* image = nullptr;  // a button's image; a plate without one is a rounded box
    bool action = false;             // a plate in the action colour (Play, Save)
    bool chosen = false;             // a plate picked among its neighbours (the tool in use)
    bool darkWords = false;          // words on a light colour
    bool container = false;          // encloses others (a card, a panel, the board's area)
    bool scrolls = false;            // moves with the menu's scroll
    bool painted = false;            // a button painted into its card's image: it draws nothing
};

// A screen's elements as last laid out, by name, with what they were laid out for: laid out
// again only when the screen's size, the language or the content changes.
class Layout {
public:
    // True when the layout must be worked out again for this screen size and `content` (a
    // number the screen changes whenever what it shows changes).
    bool stale(const Screen& screen, std::uint64_t content) const;
    // Starts a new layout for this screen size and content.
    void begin(const Screen& screen, std::uint64_t content);

    LayoutElement& add(LayoutElement element);
    LayoutElement& plate(const std::string& name, const std::string& text, const Rect& rect,
                         float fontSize, const std::optional<Rect>& touch = std::nullopt);
    LayoutElement& label(const std::string& name, const std::string& text, const Rect& rect,
                         float fontSize);

    // A screen's top bar taken from `body`: the back button `backName` (drawn as `backImage`)
    // at its left and the title in the middle, as clear of the right edge as of the button.
    void topBar(Rect& body, float bar, float gap, const std::string& backName,
                const Texture* backImage, const std::string& title, float fontSize);

    const std::vector<LayoutElement>& elements() const { return elements_; }
    const LayoutElement* find(const std::string& name) const;
    std::optional<Rect> rect(const std::string& name) const;

private:
    std::vector<LayoutElement> elements_;
    int width_ = -1, height_ = -1;
    std::string language_;
    std::uint64_t content_ = 0;
};
