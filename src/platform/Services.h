// Everything a backend provides to the game, handed to the scene and reached by components.
#pragma once

#include "platform/Ads.h"
#include "platform/Audio.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Reporter.h"
#include "platform/Screen.h"
#include "platform/Time.h"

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
