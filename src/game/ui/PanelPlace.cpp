// Where a panel's buttons are on screen, and its drawing over the GUI pass.
#include "game/ui/PanelPlace.h"

#include "engine/Services.h"
#include "game/art/PanelArt.h"
#include "game/ui/Hud.h"
#include "game/ui/Layout.h"
#include "game/ui/TouchTargets.h"

std::optional<Rect> panelButtonRect(const std::optional<Rect>& card, int index, int count) {
    if (!card) return std::nullopt;
    // Button boxes are in the panel image's own pixels, and the width alone sets the scale for
    // both axes, so a card must keep the image's proportions. On a card half of kPanelWidth wide,
    // a box 40 pixels in lands 20 units from the card's left.
    const float s = card->width / static_cast<float>(kPanelWidth);
    const Rect box = panelButtonBox(index, count);
    return Rect{card->x + box.x * s, card->y + box.y * s, box.width * s, box.height * s};
}

void drawPanel(Services& services, const Rect& card, const Texture& image) {
    // Pixels per GUI unit, from the screen's width alone; the matrix stays set after the call.
    const float scale = static_cast<float>(services.screen.width) / Hud::kGuiWidth;
    services.gui.setMatrix(scale, scale);
    services.gui.drawTexture(card, &image);
}

void layOutPanel(Layout& layout, const LayoutUnits& units, const char* name, const Rect& card,
                 const Texture& image, const std::vector<const char*>& buttons) {
    LayoutElement e;
    e.kind = "image";
    e.name = name;
    e.rect = card;
    // Only the address is kept, so the image must outlive the element.
    e.image = &image;
    e.container = true;
    layout.add(e);
    // The buttons are painted at the card's scale; a tap reaches each on a fingertip's size.
    const int count = static_cast<int>(buttons.size());
    TouchLayout touch;
    // The card is a plain Rect here, so the optional always holds a value.
    for (int i = 0; i < count; ++i) touch.buttons.push_back(*panelButtonRect(card, i, count));
    // The whole screen, rebuilt from the safe area by taking opposite margins as equal: a safe y
    // of 40 and height of 1900 give 1980.
    touch.screen =
        Rect{0, 0, units.safe.x * 2 + units.safe.width, units.safe.y * 2 + units.safe.height};
    touch.side = units.touch;
    const std::vector<Rect> areas = touchAreas(touch);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        LayoutElement b;
        b.kind = "button";
        b.name = buttons[i];
        b.rect = touch.buttons[i];
        b.touch = areas[i];
        b.painted = true;
        layout.add(b);
    }
}
