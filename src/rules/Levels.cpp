// The cell builders and the catalogue, built once.
#include "rules/Levels.h"

// Makes the cells that level data is written in, and keeps one catalogue for the whole program,
// handed out by reference, so a caller's change to a level stays.
Pixel Levels::c(float R, float Y, float B) {
    Pixel p;
    p.R = R;
    p.Y = Y;
    p.B = B;
    p.isStartColor = true;
    return p;
}

Pixel Levels::pixel() { return Pixel(); }

Pixel Levels::disabled() {
    Pixel p;
    p.isDisabled = true;
    return p;
}

// The paint stays (0, 0, 0) until Levels::solve writes the mixed colour into it.
Pixel Levels::calc(int orderID, int targetX, int targetY) {
    Pixel p;
    p.calculateId = orderID;
    p.calculateColor = true;
    p.calculateTarget = Int2(targetX, targetY);
    p.isCalculatedColor = true;
    return p;
}

std::vector<Level>& Levels::levelSet1() {
    static std::vector<Level> catalogue = buildCatalogue();
    return catalogue;
}
