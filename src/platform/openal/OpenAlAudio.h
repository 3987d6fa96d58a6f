// Audio through OpenAL: each source is one AL source, each clip becomes an AL buffer the first
// time it plays. Without a sound device the game runs silent after one log warning.
#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"

class OpenAlAudio : public AudioDevice {
public:
    // Opens the default device; silent when there is none.
    static std::unique_ptr<OpenAlAudio> openDefault(Log& log);
    // A device that plays into nothing (for --mute style runs and tests of the silent path).
    static std::unique_ptr<OpenAlAudio> silent(Log& log);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    std::unique_ptr<AudioSource> createSource() override;
    bool sounding() const override;
    // Pauses the device's mixing where OpenAL offers it (ALC_SOFT_pause_device).
    void rest(bool resting) override;

    bool hasDevice() const { return context_ != nullptr; }
    // How many plays reached the device, and how many AL calls failed.
    int playsStarted() const { return playsStarted_; }
    int errors() const { return errors_; }

    // Used by the sources.
    unsigned bufferFor(const SoundClip& clip);
    bool check(const char* what);  // false (and one warning) on an AL error
    void countPlay() { ++playsStarted_; }
    void addSource(unsigned source) { sources_.push_back(source); }
    void removeSource(unsigned source);

protected:
    OpenAlAudio(ALCdevice* device, ALCcontext* context, Log& log);
    static ALCcontext* makeCurrentContext(ALCdevice* device, const int* attributes, Log& log);

    ALCdevice* device_;
    ALCcontext* context_;
    Log& log_;

private:
    std::map<const SoundClip*, unsigned> buffers_;
    std::vector<unsigned> sources_;
    bool resting_ = false;
    int playsStarted_ = 0;
    int errors_ = 0;
    bool warned_ = false;
};
