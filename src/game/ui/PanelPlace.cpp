// Where a panel's buttons are on screen, and its drawing over the GUI pass.
#include "game/ui/PanelPlace.h"

#include "engine/Services.h"
#include "game/art/PanelArt.h"
#include "game/ui/Hud.h"

std::optional<Rect> panelButtonRect(const std::optional<Rect>& card, int index, int count) {
    if (!card) return std::nullopt;
    const float s = card->width / static_cast<float>(kPanelWidth);
    const Rect box = panelButtonBox(index, count);
    return Rect{card->x + box.x * s, card->y + box.y * s, box.width * s, box.height * s};
}

void drawPanel(Services& services, const Rect& card, const Texture& image) {
    const float scale = static_cast<float>(services.screen.width) / Hud::kGuiWidth;
    services.gui.setMatrix(scale, scale);
    services.gui.drawTexture(card, &image);
}
