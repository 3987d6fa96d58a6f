// The sound effects, each played only while the sound setting is on.
#include "game/play/Sounds.h"

#include "engine/Services.h"
#include "game/store/Progress.h"

void Sounds::awake() {
    audio = services().audio.createSource();
    audio->playOnAwake = false;
}

namespace {

// Sound is on while the setting is missing or on; read on every call so the toggle acts at once.
bool soundOn(Prefs& prefs) { return !Progress(prefs).soundOff(); }

// One source: a new effect cuts off the one still playing.
void playOn(AudioSource& source, const SoundClip* clip) {
    source.clip = clip;
    source.play();
}

}  // namespace

void Sounds::playMenu() {
    if (!soundOn(services().prefs)) return;
    services().log.info(object().name() + " (AudioSource)");
    playOn(*audio, menu);
}

void Sounds::playClick() {
    if (soundOn(services().prefs)) playOn(*audio, click);
}

void Sounds::playCorrect() {
    if (soundOn(services().prefs)) playOn(*audio, correct);
}

void Sounds::playFail() {
    if (soundOn(services().prefs)) playOn(*audio, fail);
}

void Sounds::playLevelCompleted() {
    if (soundOn(services().prefs)) playOn(*audio, levelCompleted);
}
