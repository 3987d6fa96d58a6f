// The 800 x 600 GUI scaling pass.
#include "game/ui/GUIScale.h"

#include "engine/Services.h"

namespace {

// Stretches each axis on its own on every GUI pass: a 1600 x 900 screen gets factors 2 and 1.5.
constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 600;

}  // namespace

void GUIScale::onGui() {
    const Screen& screen = services().screen;
    services().gui.setMatrix(static_cast<float>(screen.width) / kDesignWidth,
                             static_cast<float>(screen.height) / kDesignHeight);
}
