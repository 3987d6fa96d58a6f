// A GUI pass that scales the GUI to an 800 x 600 design area; it draws nothing.
#pragma once

#include "engine/Scene.h"

class GUIScale : public Component {
public:
    void update() override {}
    void onGui() override;
};
