// Where a panel's (the solved card's, the code entry's) buttons are on screen, and its drawing
// over the GUI pass, for any panel painted by PanelArt.
#pragma once

#include <optional>
#include <vector>

#include "engine/Gui.h"

class Layout;
struct LayoutUnits;
struct Services;

// Button `index` of `count` on the panel shown at `card` (GUI units); none without a panel.
std::optional<Rect> panelButtonRect(const std::optional<Rect>& card, int index, int count);
// Draws the panel's image at `card`, after the GUI pass, in GUI units.
void drawPanel(Services& services, const Rect& card, const Texture& image);
// Lays out a panel shown at `card` with `image` (a container named `name`) and its painted
// buttons `buttons` (their names), each taking taps on a fingertip's size.
void layOutPanel(Layout& layout, const LayoutUnits& units, const char* name, const Rect& card,
                 const Texture& image, const std::vector<const char*>& buttons);
