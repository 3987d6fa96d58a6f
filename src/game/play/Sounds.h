// The five sound effects, played through one audio source, honouring the "audio" setting.
#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Scene.h"

class Sounds : public Component {
public:
    std::unique_ptr<AudioSource> audio;
    const SoundClip* menu = nullptr;
    const SoundClip* click = nullptr;
    const SoundClip* correct = nullptr;
    const SoundClip* fail = nullptr;
    const SoundClip* levelCompleted = nullptr;

    void awake() override;

    void playMenu();
    void playClick();
    void playCorrect();
    void playFail();
    void playLevelCompleted();
};
