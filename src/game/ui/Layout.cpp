// Cutting rectangles into rows and columns, fitting words, and keeping a screen's elements.
#include "game/ui/Layout.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Translate.h"
#include "game/ui/TouchTargets.h"

namespace {

// The widest character of the GUI's font, in lines.
constexpr float kWidestGlyph = 0.62f;
constexpr float kMarginShare = 0.02f;  // of the screen's width, and at most kMargin
constexpr float kMargin = 20, kGap = 10;

}  // namespace

// A scale of 0 or less gives a width and height of 0, and with them an empty safe rectangle and no
// margin.
LayoutUnits LayoutUnits::of(const Screen& screen, float pixelsPerGui) {
    LayoutUnits u;
    const float w = pixelsPerGui > 0 ? static_cast<float>(screen.width) / pixelsPerGui : 0;
    const float h = pixelsPerGui > 0 ? static_cast<float>(screen.height) / pixelsPerGui : 0;
    // The share times 5 is a tenth of the shorter side, capped at kMargin: 100 units give a margin
    // of 10, and from 200 units on it stays at 20.
    u.margin = std::min(kMargin, std::min(w, h) * kMarginShare * 5);
    u.gap = std::min(kGap, u.margin);
    u.safe = Rect{u.margin, u.margin, std::max(0.0f, w - 2 * u.margin),
                  std::max(0.0f, h - 2 * u.margin)};
    u.touch = touchSideInGui(screen, pixelsPerGui);
    return u;
}

// The gaps come off before the width is shared: 320 wide in 3 columns with a gap of 10 gives (320
// - 20) / 3 = 100, at offsets 0, 110 and 220. If the gaps alone exceed the width, the cells are 0
// wide but still step by the gap, past the right side.
std::vector<Rect> columnsOf(const Rect& r, int count, float gap) {
    std::vector<Rect> out;
    if (count <= 0) return out;
    const float w =
        std::max(0.0f, (r.width - gap * static_cast<float>(count - 1)) / static_cast<float>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(Rect{r.x + static_cast<float>(i) * (w + gap), r.y, w, r.height});
    return out;
}

std::vector<Rect> rowsOf(const Rect& r, int count, float gap) {
    std::vector<Rect> out;
    if (count <= 0) return out;
    const float h = std::max(
        0.0f, (r.height - gap * static_cast<float>(count - 1)) / static_cast<float>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(Rect{r.x, r.y + static_cast<float>(i) * (h + gap), r.width, h});
    return out;
}

// Callers cut a screen up by calling the take functions in turn on one rectangle. From a height of
// 100, a strip of 30 with a gap of 10 leaves 60, starting 40 lower; from 35 it leaves 0, the gap
// giving way before the strip. The rectangle must not have a negative size, as std::clamp needs
// its bounds in order.
Rect takeTop(Rect& r, float height, float gap) {
    height = std::clamp(height, 0.0f, r.height);
    const Rect top{r.x, r.y, r.width, height};
    const float used = std::min(r.height, height + gap);
    r.y += used;
    r.height -= used;
    return top;
}

Rect takeBottom(Rect& r, float height, float gap) {
    height = std::clamp(height, 0.0f, r.height);
    const Rect bottom{r.x, r.y + r.height - height, r.width, height};
    // The origin stays and just the height shrinks, so the gap falls above the strip taken.
    r.height -= std::min(r.height, height + gap);
    return bottom;
}

Rect takeLeft(Rect& r, float width, float gap) {
    width = std::clamp(width, 0.0f, r.width);
    const Rect left{r.x, r.y, width, r.height};
    const float used = std::min(r.width, width + gap);
    r.x += used;
    r.width -= used;
    return left;
}

Rect takeRight(Rect& r, float width, float gap) {
    width = std::clamp(width, 0.0f, r.width);
    const Rect right{r.x + r.width - width, r.y, width, r.height};
    r.width -= std::min(r.width, width + gap);
    return right;
}

Rect centredIn(const Rect& within, float width, float height) {
    width = std::min(width, within.width);
    height = std::min(height, within.height);
    return Rect{within.x + (within.width - width) / 2, within.y + (within.height - height) / 2,
                width, height};
}

Rect insetBy(const Rect& r, float by) {
    // Each side gives up at most half, so a large inset shrinks the rectangle to its middle
    // instead of turning it inside out. A negative one grows it.
    const float dx = std::min(by, r.width / 2), dy = std::min(by, r.height / 2);
    return Rect{r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

float textWidth(const std::string& text, float fontSize) {
    std::size_t characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;  // a UTF-8 sequence counts once
    return kWidestGlyph * fontSize * static_cast<float>(characters);
}

// Width grows in proportion to the size, so one scaling is enough: 7 characters at 20 count as
// 86.8 wide, and in a place 43.4 wide the size becomes 10. Empty text has no width and keeps its
// size, limited by the height.
float fittedFontSize(const std::string& text, float fontSize, const Rect& place) {
    float size = std::min(fontSize, place.height);
    const float wide = textWidth(text, size);
    if (wide > place.width && wide > 0) size *= place.width / wide;
    return std::max(0.0f, size);
}

std::vector<std::string> wrappedLines(const std::string& text, float fontSize, float width) {
    std::vector<std::string> lines;
    std::string line;
    auto add = [&](const std::string& piece, const char* between) {
        std::string longer = line;
        if (!longer.empty()) longer.append(between);
        longer.append(piece);
        // An empty line takes its piece even when that is too wide, so a character wider than the
        // line gets a line to itself and no empty line is pushed for it.
        if (line.empty() || textWidth(longer, fontSize) <= width) {
            line = std::move(longer);
            return;
        }
        lines.push_back(std::move(line));
        line = piece;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // Spaces in a row give empty words, which are dropped, so they collapse into one break.
        if (word.empty()) continue;
        if (textWidth(word, fontSize) <= width) {
            add(word, " ");
            continue;
        }
        // Too wide for a line: its characters go on as far as each line has room.
        add("", " ");
        for (std::size_t c = 0; c < word.size();) {
            // Steps over a whole UTF-8 sequence, so a line never ends in the middle of a
            // character. With room for five, "ab cdefghi" becomes "ab cd" and "efghi": the long
            // word starts on the line already begun.
            std::size_t next = c + 1;
            while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80)
                ++next;
            add(word.substr(c, next - c), "");
            c = next;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The stored size starts at -1 by -1, so a new layout is stale for any real screen.
bool Layout::stale(const Screen& screen, std::uint64_t content) const {
    return screen.width != width_ || screen.height != height_ || content != content_ ||
           Language::current() != language_;
}

// Records what the elements are for before they are added. Clearing them ends the life of pointers
// and references got from find and add.
void Layout::begin(const Screen& screen, std::uint64_t content) {
    elements_.clear();
    width_ = screen.width;
    height_ = screen.height;
    content_ = content;
    language_ = Language::current();
}

// The reference holds until the next element is added, since the vector may move its contents; set
// further fields at once.
LayoutElement& Layout::add(LayoutElement element) {
    elements_.push_back(std::move(element));
    return elements_.back();
}

LayoutElement& Layout::plate(const std::string& name, const std::string& text, const Rect& rect,
                             float fontSize, const std::optional<Rect>& touch) {
    LayoutElement e;
    e.kind = "plate";
    e.name = name;
    e.text = text;
    e.rect = rect;
    // A plate can be tapped where it is drawn unless a touch area is given; a label gets none.
    e.touch = touch ? touch : rect;
    // Words keep 15% of the height clear on each side: a plate 200 by 60 leaves them 182 by 42.
    e.fontSize = fittedFontSize(text, fontSize, insetBy(rect, rect.height * 0.15f));
    return add(std::move(e));
}

void Layout::topBar(Rect& body, float bar, float gap, const std::string& backName,
                    const Texture* backImage, const std::string& title, float fontSize) {
    Rect top = takeTop(body, bar, gap);
    LayoutElement back;
    back.kind = "button";
    back.name = backName;
    back.rect = takeLeft(top, bar, gap);
    back.touch = back.rect;
    back.image = backImage;
    add(back);
    // The strip is thrown away: taking as much from the right as the button took from the left
    // keeps the title centred on the bar. A bar 960 wide with 96 for the button and a gap of 10
    // leaves the title 748.
    takeRight(top, bar, gap);
    label("title", title, top, fontSize);
}

LayoutElement& Layout::label(const std::string& name, const std::string& text, const Rect& rect,
                             float fontSize) {
    LayoutElement e;
    e.kind = "label";
    e.name = name;
    e.text = text;
    e.rect = rect;
    e.fontSize = fittedFontSize(text, fontSize, rect);
    return add(std::move(e));
}

// With duplicate names the first one added wins.
const LayoutElement* Layout::find(const std::string& name) const {
    for (const LayoutElement& e : elements_)
        if (e.name == name) return &e;
    return nullptr;
}

std::optional<Rect> Layout::rect(const std::string& name) const {
    const LayoutElement* e = find(name);
    if (!e) return std::nullopt;
    return e->rect;
}
