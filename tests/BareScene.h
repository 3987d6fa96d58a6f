// A started scene on recording services with a clock the test drives: a home for single
// components (meshes, sounds) without the rest of the game.
#pragma once

#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Time.h"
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
