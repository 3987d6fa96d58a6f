// An image drawn on a square centred on its object, as wide and high as the object's scale
// (the background plane).
#pragma once

#include "platform/Gui.h"
#include "platform/Scene.h"

class ImageQuad : public Component {
public:
    const Texture* texture = nullptr;
};
