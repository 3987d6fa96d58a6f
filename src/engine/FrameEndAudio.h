// Sounds started after the frame is drawn: a frame's plays are held, in order, until the page
// has drawn it, and the device is opened then too (after the first draw, or after the draw of
// the first frame that asks for a sound), so no sound's making or starting ever delays a
// picture. A sound starts in the frame that asked for it, after its draw.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Audio.h"

class FrameEndAudio : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    // The page opens its device after the first frame, ready for the first gesture; the
    // desktop waits for the first sound: a game played silent never holds the sound library's
    // mixing state (some 8 MB).
    enum class Open { AfterFirstFrame, ForFirstSound };
    explicit FrameEndAudio(Opener open, Open when = Open::AfterFirstFrame)
        : open_(std::move(open)), when_(when) {}
    ~FrameEndAudio() override;
    FrameEndAudio(const FrameEndAudio&) = delete;
    FrameEndAudio& operator=(const FrameEndAudio&) = delete;

    std::unique_ptr<AudioSource> createSource() override;
    bool sounding() const override { return !held_.empty() || (device_ && device_->sounding()); }
    void rest(bool resting) override {
        if (device_) device_->rest(resting);
    }
    // After each frame's draw: opens the device when it is time, then plays what the frame
    // asked for, in the order asked.
    void startHeldSounds();

private:
    class HeldSource;
    friend class HeldSource;

    Opener open_;
    Open when_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<std::pair<HeldSource*, const SoundClip*>> held_, starting_;
    std::vector<HeldSource*> sources_;
};
