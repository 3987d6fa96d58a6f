// Walking the screens over the game: layout when stale, drawing, taps, keys, stillness.
#include "game/ui/ScreenStack.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"

namespace {

// Keeps one ordered list of screens, whole screens first and cards after them, and runs layout,
// drawing and input over it. guiPass draws the last whole screen and cardPass the cards, both
// through draw, which lays an entry out again only when its layout is stale. A whole screen's tap
// comes out of drawing its buttons, while a card's touch is split between pressCard and
// releaseCard. Each draw stores the content number it showed, and still compares that with the
// present one, so a changed screen is not still until a pass has drawn it.
constexpr Rgba kPlate{0.2f, 0.4f, 0.63f, 1}, kActionPlate{1, 0.72f, 0.1f, 1};
constexpr Rgba kChosenPlate{1, 1, 1, 1};
constexpr Color kLightWords{1, 1, 1, 1}, kDarkWords{0.1f, 0.1f, 0.1f, 1};

}  // namespace

// Joins with spaces the sentences of `now` that `before` lacks. The last one is known by its
// address, not its text, so sayLastAgain repeats that element alone: before {A, B} and now {A, C,
// B} give "C B" with it and "C" without.
std::string GameScreen::newSentences(const std::vector<std::string>& before,
                                     const std::vector<std::string>& now, bool sayLastAgain) {
    std::string out;
    for (const std::string& s : now)
        if (std::find(before.begin(), before.end(), s) == before.end() ||
            (sayLastAgain && &s == &now.back()))
            out.append(out.empty() ? "" : " ").append(s);
    return out;
}

// Reads out labels only, in layout order; words on plates and buttons are left out, and no stop
// follows the last label.
std::string GameScreen::announcement(const Layout& layout) const {
    std::string said;
    for (const LayoutElement& e : layout.elements()) {
        if (e.kind != "label" || e.text.empty()) continue;
        said += (said.empty() ? "" : ". ") + e.text;
    }
    return said;
}

void ScreenStack::push(GameScreen& screen) {
    // Pushing a screen that is already here moves it: closed() runs before opened(), and the new
    // entry starts with an empty layout.
    if (showing(screen)) remove(screen);
    Entry e;
    e.screen = &screen;
    // A whole screen goes under the cards; a card under those of a higher layer.
    auto at = entries_.begin() + static_cast<std::ptrdiff_t>(firstCard());
    // Passing equal layers too puts the newest card of a layer on top: pushing layer 1 onto cards
    // of layers 0, 1, 2 places it just before the 2.
    if (screen.overGame())
        while (at != entries_.end() && at->screen->layer() <= screen.layer()) ++at;
    entries_.insert(at, std::move(e));
    // Called once the entry is in place, so showing() already holds for the screen inside
    // opened().
    screen.opened();
}

void ScreenStack::remove(GameScreen& screen) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.screen == &screen; });
    if (it == entries_.end()) return;
    // Moving the entry hands its skins' buffer over whole, so the pointers draw gave to the Gui
    // stay good; erasing it alone would free them.
    leaving_.push_back(std::move(*it));
    entries_.erase(it);
    // A card taken off mid-touch must not get the tap when the finger lifts.
    if (pressedCard_ == &screen) pressedCard_ = nullptr;
    screen.closed();
}

GameScreen* ScreenStack::top() const { return entries_.empty() ? nullptr : entries_.back().screen; }

// Also the count of whole screens, which holds because push keeps them ahead of the cards: {whole,
// whole, card} gives 2, and covering() is then entry 1. Without cards it is the size of the list.
std::size_t ScreenStack::firstCard() const {
    std::size_t i = 0;
    while (i < entries_.size() && !entries_[i].screen->overGame()) ++i;
    return i;
}

GameScreen* ScreenStack::covering() const {
    const std::size_t cards = firstCard();
    return cards == 0 ? nullptr : entries_[cards - 1].screen;
}

bool ScreenStack::showing(const GameScreen& screen) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.screen == &screen; });
}

void ScreenStack::step(float dt) {
    if (GameScreen* s = covering()) s->step(dt);
}

void ScreenStack::layOut(Entry& entry, Services& services, float pixelsPerGui,
                         const GuiSkin* skin) {
    const Screen& screen = services.screen;
    entry.layout.begin(screen, entry.screen->content());
    entry.screen->layOut(entry.layout, LayoutUnits::of(screen, pixelsPerGui));
    // Each element's words in their own size, made once a layout.
    entry.skins.clear();
    // One skin per element, in the same order: draw looks skins up by the element's index without
    // a check.
    for (const LayoutElement& e : entry.layout.elements()) {
        GuiSkin s = skin ? *skin : GuiSkin{};
        s.labelFontSize = e.fontSize;
        // White and amber plates need dark words to be readable; the blue plate keeps light ones.
        const bool lightPlate = e.kind == "plate" && (e.action || e.chosen);
        s.labelColor = lightPlate || e.darkWords ? kDarkWords : kLightWords;
        s.labelAlignment = {0.5f, 0.5f};
        entry.skins.push_back(s);
    }
}

std::string ScreenStack::draw(Entry& entry, Services& services, float pixelsPerGui,
                              const GuiSkin* skin) {
    GameScreen& screen = *entry.screen;
    if (entry.layout.stale(services.screen, screen.content()))
        layOut(entry, services, pixelsPerGui, skin);
    Gui& gui = services.gui;
    gui.setMatrix(pixelsPerGui, pixelsPerGui);
    gui.setScreen(screen.name());
    std::string tapped;
    const std::vector<LayoutElement>& elements = entry.layout.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const LayoutElement& e = elements[i];
        gui.setSkin(&entry.skins[i]);
        if (e.kind == "plate" || e.kind == "button") {
            // A card's buttons painted into its image take taps and draw nothing of their own.
            const Rgba& colour = e.chosen ? kChosenPlate : e.action ? kActionPlate : kPlate;
            // Plates are asked for in pixels, not GUI units: 100 units wide at 2 pixels a unit is
            // 200.
            const Texture* image =
                e.image || e.painted
                    ? e.image
                    : plates_.of(colour, e.rect.width * pixelsPerGui, e.rect.height * pixelsPerGui);
            gui.nameNext(e.name);
            if (gui.imageButton(e.rect, image, e.touch.value_or(e.rect))) tapped = e.name;
            if (!e.text.empty()) gui.label(e.rect, e.text);
        } else if (e.kind == "label") {
            gui.nameNext(e.name);
            gui.label(e.rect, e.text);
        } else if (e.image) {
            gui.nameNext(e.name);
            gui.drawTexture(e.rect, e.image);
        }
    }
    gui.setScreen("");
    // Stored before guiPass hands the tap on, so a tap that changes the content leaves the two
    // numbers apart and keeps still() false until the next draw.
    entry.drawn = screen.content();
    return tapped;
}

bool ScreenStack::guiPass(Services& services, float pixelsPerGui, const GuiSkin* skin) {
    // Done even when no whole screen is on the stack, since cards leave entries here too, and
    // still() stays false while any remain.
    leaving_.clear();
    const std::size_t cards = firstCard();
    if (cards == 0) return false;
    Entry& entry = entries_[cards - 1];
    GameScreen& screen = *entry.screen;
    const std::string tapped = draw(entry, services, pixelsPerGui, skin);
    // The tap's screen may close, and the entry with it: it is handled last.
    if (!tapped.empty()) screen.tap(tapped);
    return true;
}

void ScreenStack::cardPass(Services& services, float pixelsPerGui, const GuiSkin* skin, int lowest,
                           int highest) {
    // The passes drawn after it go on with the matrix and skin they had.
    Gui& gui = services.gui;
    const Vec2 matrix = gui.matrix();
    const GuiSkin* skinBefore = gui.skin();
    for (std::size_t i = firstCard(); i < entries_.size(); ++i) {
        const int layer = entries_[i].screen->layer();
        // A card's presses come through pressCard, never through the GUI pass.
        if (layer >= lowest && layer <= highest) draw(entries_[i], services, pixelsPerGui, skin);
    }
    gui.setMatrix(matrix.x, matrix.y);
    gui.setSkin(skinBefore);
}

// Finds the topmost touch area under the point, or failing that a container, and asks the card
// about its name. The name is empty when the point is on neither.
bool ScreenStack::pressCard(Services& services, float pixelsPerGui, const GuiSkin* skin, Vec2 gui) {
    pressedCard_ = nullptr;
    if (entries_.empty() || !entries_.back().screen->overGame()) return false;
    Entry& entry = entries_.back();
    GameScreen& card = *entry.screen;
    // A press can come before the card's next draw, so the layout is brought up to date here as
    // well.
    if (entry.layout.stale(services.screen, card.content()))
        layOut(entry, services, pixelsPerGui, skin);
    const std::vector<LayoutElement>& elements = entry.layout.elements();
    std::string on;
    bool button = false;
    // Walked backwards because later elements are drawn over earlier ones.
    for (auto e = elements.rbegin(); e != elements.rend() && !button; ++e)
        if (e->touch && e->touch->contains(gui)) {
            on = e->name;
            button = true;
        }
    for (auto e = elements.rbegin(); e != elements.rend() && on.empty(); ++e)
        if (e->container && e->rect.contains(gui)) on = e->name;
    // pressed() may take the card off the stack, as SolvedCard's does, so `entry` and `elements`
    // must not be used after it; `on` is a copy.
    if (!card.pressed(on)) return false;
    // Only a touch area is remembered for release; a press on a bare container is taken but taps
    // nothing.
    if (button && showing(card)) {
        pressedCard_ = &card;
        pressedElement_ = on;
    }
    return true;
}

void ScreenStack::releaseCard() {
    // Cleared before the tap, so whatever the tap does to the stack, a second release finds
    // nothing.
    GameScreen* card = std::exchange(pressedCard_, nullptr);
    if (card && showing(*card)) card->tap(pressedElement_);
}

bool ScreenStack::key(GameKey key) {
    GameScreen* s = top();
    // A key the top screen refuses is not offered to those below it.
    return s && s->key(key);
}

bool ScreenStack::still() const {
    if (!leaving_.empty()) return false;
    for (const Entry& e : entries_)
        if (!e.screen->still()) return false;
    // The topmost whole screen and the cards over it are the ones drawn.
    const std::size_t cards = firstCard();
    // Whole screens further down are skipped: they are not drawn, so their stored number could lag
    // for good and keep the game awake. With {whole, whole, card} the check starts at entry 1.
    for (std::size_t i = cards == 0 ? 0 : cards - 1; i < entries_.size(); ++i)
        if (entries_[i].drawn != entries_[i].screen->content()) return false;
    return true;
}

// The pointer leads into the entry list, so it holds only until a screen is pushed or removed.
const Layout* ScreenStack::layout() const {
    const std::size_t cards = firstCard();
    return cards == 0 ? nullptr : &entries_[cards - 1].layout;
}

const Layout* ScreenStack::layoutOf(const GameScreen& screen) const {
    for (const Entry& e : entries_)
        if (e.screen == &screen) return &e.layout;
    return nullptr;
}
