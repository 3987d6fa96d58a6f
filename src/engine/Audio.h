// Audio: sound clips as samples, and sources that play one clip at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
};

class AudioSource {
public:
    virtual ~AudioSource() = default;
    bool playOnAwake = true;
    const SoundClip* clip = nullptr;
    // Starts `clip` from the beginning, cutting off whatever this source was playing.
    virtual void play() = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioSource> createSource() = 0;
};
