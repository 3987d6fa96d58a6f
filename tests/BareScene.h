// A started scene on recording services with a clock the test drives: a home for single
// components (meshes, sounds) without the rest of the game.
#pragma once

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/Time.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/Recorder.h"

struct BareScene {
    Time time;
    Input input;
    Screen screen;
    Gui gui;
    MemoryPrefs prefs;
    Recorder recorder{time};
    RecordingLog log{recorder};
    RecordingReporter reporter{recorder};
    RecordingAds ads{recorder};
    RecordingAudio audio{recorder};
    Services services{time, input, screen, gui, prefs, log, reporter, ads, audio};
    Scene scene{services};

    BareScene() { scene.start(); }

    template <class T>
    T& add(const std::string& objectName) {
        return scene.createObject(objectName).addComponent<T>();
    }

    // One frame lasting dt seconds.
    void frame(float dt) {
        time.advance(dt);
        scene.frame();
    }
};
