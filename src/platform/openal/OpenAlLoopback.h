// An OpenAL device that renders on demand into memory (ALC_SOFT_loopback): the game's sound
// can be heard by a test without a sound card and without waiting in real time.
#pragma once

#include <memory>
#include <vector>

#include "platform/openal/OpenAlAudio.h"

class OpenAlLoopback : public OpenAlAudio {
public:
    static constexpr int kSampleRate = 44100;

    // Empty (with a warning) when the OpenAL library has no loopback extension.
    static std::unique_ptr<OpenAlLoopback> open(Log& log);

    // Renders the next `frames` sample frames of the mix, stereo interleaved.
    std::vector<float> render(int frames);

private:
    using OpenAlAudio::OpenAlAudio;
};
