// Everything a backend provides to the game, handed to the scene and reached by components.
#pragma once

#include "engine/Ads.h"
#include "engine/Audio.h"
#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Reporter.h"
#include "engine/Screen.h"
#include "engine/Time.h"

struct Services {
    Time& time;
    Input& input;
    Screen& screen;
    Gui& gui;
    Prefs& prefs;
    Log& log;
    Reporter& reporter;
    Ads& ads;
    AudioDevice& audio;
};
