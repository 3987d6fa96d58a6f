// Walking the screens over the game: layout when stale, drawing, taps, keys, stillness.
#include "game/ui/ScreenStack.h"

#include <algorithm>

#include "engine/Services.h"

namespace {

constexpr Rgba kPlate{0.2f, 0.4f, 0.63f, 1}, kActionPlate{1, 0.72f, 0.1f, 1};
constexpr Rgba kChosenPlate{1, 1, 1, 1};
constexpr Color kLightWords{1, 1, 1, 1}, kDarkWords{0.1f, 0.1f, 0.1f, 1};

}  // namespace

std::string GameScreen::announcement(const Layout& layout) const {
    std::string said;
    for (const LayoutElement& e : layout.elements()) {
        if (e.kind != "label" || e.text.empty()) continue;
        said += (said.empty() ? "" : ". ") + e.text;
    }
    return said;
}

void ScreenStack::push(GameScreen& screen) {
    if (showing(screen)) remove(screen);
    Entry e;
    e.screen = &screen;
    entries_.push_back(std::move(e));
    screen.opened();
}

void ScreenStack::remove(GameScreen& screen) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.screen == &screen; });
    if (it == entries_.end()) return;
    leaving_.push_back(std::move(*it));
    entries_.erase(it);
    screen.closed();
}

GameScreen* ScreenStack::top() const { return entries_.empty() ? nullptr : entries_.back().screen; }

bool ScreenStack::showing(const GameScreen& screen) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.screen == &screen; });
}

void ScreenStack::step(float dt) {
    if (GameScreen* s = top()) s->step(dt);
}

void ScreenStack::layOut(Entry& entry, Services& services, float pixelsPerGui,
                         const GuiSkin* skin) {
    const Screen& screen = services.screen;
    entry.layout.begin(screen, entry.screen->content());
    entry.screen->layOut(entry.layout, LayoutUnits::of(screen, pixelsPerGui));
    // Each element's words in their own size, made once a layout.
    entry.skins.clear();
    for (const LayoutElement& e : entry.layout.elements()) {
        GuiSkin s = skin ? *skin : GuiSkin{};
        s.labelFontSize = e.fontSize;
        const bool lightPlate = e.kind == "plate" && (e.action || e.chosen);
        s.labelColor = lightPlate || e.darkWords ? kDarkWords : kLightWords;
        s.labelAlignment = {0.5f, 0.5f};
        entry.skins.push_back(s);
    }
}

bool ScreenStack::guiPass(Services& services, float pixelsPerGui, const GuiSkin* skin) {
    leaving_.clear();
    if (entries_.empty()) return false;
    Entry& entry = entries_.back();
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
            const Rgba& colour = e.chosen ? kChosenPlate : e.action ? kActionPlate : kPlate;
            const Texture* image = e.image ? e.image
                                           : plates_.of(colour, e.rect.width * pixelsPerGui,
                                                        e.rect.height * pixelsPerGui);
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
    entry.drawn = screen.content();
    // The tap's screen may close, and the entry with it: it is handled last.
    if (!tapped.empty()) screen.tap(tapped);
    return true;
}

bool ScreenStack::key(GameKey key) {
    GameScreen* s = top();
    return s && s->key(key);
}

bool ScreenStack::still() const {
    if (!leaving_.empty()) return false;
    for (const Entry& e : entries_)
        if (!e.screen->still()) return false;
    return entries_.empty() || entries_.back().drawn == entries_.back().screen->content();
}

const Layout* ScreenStack::layout() const {
    return entries_.empty() ? nullptr : &entries_.back().layout;
}
