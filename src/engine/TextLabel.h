// A text label placed in the world, drawn facing the camera; copies are made from a template.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Scene.h"

class TextLabel : public Component {
public:
    std::string text;
    float characterSize = 0.5f;  // world units per line
    Color color{1, 1, 1, 1};
    // Where the text's middle lies relative to the object's position, in world units.
    Vec3 anchorOffset;
    // The menu's locked discs say "h", drawn as a padlock; words with an h turn this off.
    bool hAsPadlock = true;
    // Wider text than this (world units) is drawn smaller until it fits; 0 sets no bound.
    float maxWidth = 0;

    // Copies the look of `from` (not its text) into this label.
    void copyStyle(const TextLabel& from) {
        characterSize = from.characterSize;
        color = from.color;
        anchorOffset = from.anchorOffset;
        hAsPadlock = from.hAsPadlock;
        maxWidth = from.maxWidth;
    }
};
