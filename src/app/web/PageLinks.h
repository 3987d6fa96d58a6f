// The page's side of sharing: the address carries "?code=" while a generated level is on the
// play screen (replaced, never pushed, so endless steps add nothing to the history), Share
// hands the level's link to the browser's share sheet or copies it, and "Enter a code" opens a
// text field of the page over the canvas.
#pragma once

#include <string>

class SharingOverlay;

class PageLinks {
public:
    // Sets the overlay's links to the page's.
    explicit PageLinks(SharingOverlay& sharing);
    // Once a frame: the address follows the code in play.
    void update();

private:
    SharingOverlay& sharing_;
    std::string shown_;  // the code the address carries now
    bool first_ = true;  // the first frame sets the address whatever it was
};
