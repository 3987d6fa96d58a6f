// Audio through the browser's Web Audio: one audio context, each clip an audio buffer the first
// time it plays, each source a gain node that plays one buffer at a time. Without Web Audio the
// game runs silent after one log warning.
#pragma once

#include <map>
#include <memory>

#include "engine/Audio.h"
#include "engine/Log.h"

class WebAudio : public AudioDevice {
public:
    // Makes the page's audio context; silent when the browser has none.
    static std::unique_ptr<WebAudio> openDefault(Log& log);
    static std::unique_ptr<WebAudio> silent(Log& log);
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    std::unique_ptr<AudioSource> createSource() override;
    bool sounding() const override;

    bool hasDevice() const { return open_; }
    // The clip's buffer, made the first time; 0 when it has no samples or the browser refused.
    int bufferFor(const SoundClip& clip);

private:
    WebAudio(bool open, Log& log) : open_(open), log_(log) {}

    bool open_;
    Log& log_;
    std::map<const SoundClip*, int> buffers_;
    bool warned_ = false;
};
