// An image drawn on a square centred on its object, as wide and high as the object's scale
// (the background plane).
#pragma once

#include "engine/Gui.h"
#include "engine/Scene.h"

class ImageQuad : public Component {
public:
    const Texture* texture = nullptr;
};
