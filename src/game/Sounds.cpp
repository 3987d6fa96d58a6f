// The sound effects and the "audio" setting.
#include "game/Sounds.h"

#include "engine/Services.h"

namespace {

constexpr const char* kAudioKey = "audio";
constexpr int kSoundOn = 1;

}  // namespace

void Sounds::awake() {
    audio = services().audio.createSource();
    audio->playOnAwake = false;
}

namespace {

// Sound is on while the key is missing or holds 1; read on every call so the toggle acts at once.
bool soundOn(const Prefs& prefs) {
    return !prefs.has(kAudioKey) || prefs.get(kAudioKey) == kSoundOn;
}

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
