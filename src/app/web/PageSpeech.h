// What the game says reaches the page: each announcement into the page's live region for screen
// readers, and a short vibration on a refused stripe and on a solved level where the phone
// offers one and the sound is on.
#pragma once

#include "engine/Prefs.h"
#include "game/ui/Announcer.h"

class PageSpeech {
public:
    PageSpeech(Announcer& announcer, Prefs& prefs) : announcer_(announcer), prefs_(prefs) {}

    // After each frame: what the frame brought.
    void update();

private:
    Announcer& announcer_;
    Prefs& prefs_;
};
