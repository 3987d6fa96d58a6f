// The sound effects and the "audio" setting.
#include "ui/Sounds.h"

#include "platform/Services.h"

void Sounds::awake() {
    audio = services().audio.createSource();
    audio->playOnAwake = false;
}

void Sounds::playMenu() {}
void Sounds::playClick() {}
void Sounds::playCorrect() {}
void Sounds::playFail() {}
void Sounds::playLevelCompleted() {}
