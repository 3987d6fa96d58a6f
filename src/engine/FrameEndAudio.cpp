// Held plays and the sources they start once the frame is drawn.
#include "engine/FrameEndAudio.h"

#include <algorithm>

// Playing a source only queues it with its clip of that moment. After the draw, startHeldSounds
// opens the device if due and plays the queue through real sources made on first use. Sources
// register with their owner, and whichever dies first clears the other's pointer to it.
class FrameEndAudio::HeldSource : public AudioSource {
public:
    explicit HeldSource(FrameEndAudio& owner) : owner_(&owner) { owner.sources_.push_back(this); }
    ~HeldSource() override {
        if (!owner_) return;
        auto& held = owner_->held_;
        // Plays still waiting go too, or startHeldSounds would call a destroyed source.
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [this](const auto& play) { return play.first == this; }),
                   held.end());
        auto& sources = owner_->sources_;
        sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
    }
    HeldSource(const HeldSource&) = delete;
    HeldSource& operator=(const HeldSource&) = delete;

    void play() override {
        if (owner_) owner_->held_.emplace_back(this, clip);
    }
    void start(AudioDevice& device, const SoundClip* clip) {
        if (!real_) real_ = device.createSource();
        real_->playOnAwake = playOnAwake;
        real_->clip = clip;
        real_->play();
    }
    void forgetOwner() {
        owner_ = nullptr;
        // Runs from the owner's destructor body, so the real source goes before device_ does.
        real_.reset();
    }

private:
    FrameEndAudio* owner_;
    std::unique_ptr<AudioSource> real_;
};

FrameEndAudio::~FrameEndAudio() {
    // Sources that outlive the device go quiet.
    for (HeldSource* source : sources_) source->forgetOwner();
}

std::unique_ptr<AudioSource> FrameEndAudio::createSource() {
    return std::make_unique<HeldSource>(*this);
}

void FrameEndAudio::startHeldSounds() {
    if (!device_ && open_ && (when_ == Open::AfterFirstFrame || !held_.empty())) {
        device_ = open_();
        // One attempt only: if it gave no device, later plays are dropped unheard.
        open_ = nullptr;
    }
    if (held_.empty()) return;
    // A play() made during the loop lands in held_, leaving the iteration intact.
    starting_.swap(held_);
    if (device_)
        for (const auto& [source, clip] : starting_) source->start(*device_, clip);
    starting_.clear();
}
