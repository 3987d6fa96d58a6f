// Audio: sound clips as samples, and sources that play one clip at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A clip may come without samples but with a maker that fills a clip with them; the device
// makes it when the clip is first played and keeps only what it uploaded.
struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
    std::function<void(SoundClip&)> make;
};

// The clip's samples: its own, or those its maker puts into `made`.
inline const SoundClip& withSamples(const SoundClip& clip, SoundClip& made) {
    if (!clip.samples.empty() || !clip.make) return clip;
    made.sampleRate = clip.sampleRate;
    clip.make(made);
    return made;
}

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
    // Whether a sound still plays.
    virtual bool sounding() const { return false; }
    // While the game sleeps with no sound playing, the device may stop mixing silence; it is
    // woken (false) before anything plays again.
    virtual void rest(bool /*resting*/) {}
};
