// The page's sounds held to the frame's end: nothing opens or plays before the draw, then the
// frame's plays start in order with the clips they asked for, and a source or the holder
// going away loses nothing but its own sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FrameEndAudio.h"

namespace {

// The holder owns the device through a unique_ptr, so the tests keep no handle on it and read this
// record instead. The device and its sources hold references to it, so each test declares it
// before the FrameEndAudio.
struct Played {
    std::vector<std::string> names;
    int sourcesMade = 0;
    // Counts calls to the opener, including those that return no device.
    int opened = 0;
};

class ListeningDevice : public AudioDevice {
public:
    explicit ListeningDevice(Played& played) : played_(played) {}
    std::unique_ptr<AudioSource> createSource() override {
        ++played_.sourcesMade;
        // Refers to the record rather than to the device that made it, so playing does not depend
        // on the device object.
        struct Source : AudioSource {
            explicit Source(Played& p) : played(p) {}
            // The name is read when the device's source plays, so a clip swapped too early would
            // show up here as the wrong name; "?" marks a play with no clip set.
            void play() override { played.names.push_back(clip ? clip->name : "?"); }
            Played& played;
        };
        return std::make_unique<Source>(played_);
    }

private:
    Played& played_;
};

// The count goes up before the null return, so a failed opening is counted as well.
FrameEndAudio::Opener opener(Played& played, bool deviceThere = true) {
    return [&played, deviceThere]() -> std::unique_ptr<AudioDevice> {
        ++played.opened;
        if (!deviceThere) return nullptr;
        return std::make_unique<ListeningDevice>(played);
    };
}

// Sources take the address of a clip, so the tests keep the returned value in a local that
// outlives its use.
SoundClip clip(const char* name) {
    SoundClip c;
    c.name = name;
    return c;
}

TEST(FrameEndAudio, AFramesPlaysStartAfterItsDrawInOrderWithTheClipsTheyAskedFor) {
    Played played;
    FrameEndAudio audio(opener(played));
    const SoundClip menu = clip("menu"), click = clip("click"), fail = clip("fail");
    auto chimes = audio.createSource();
    auto effects = audio.createSource();
    chimes->clip = &menu;
    chimes->play();
    effects->clip = &click;
    effects->play();
    effects->clip = &fail;  // after its play: the click is what was asked for
    EXPECT_EQ(played.opened, 0) << "the device opens after the first draw, not before";
    EXPECT_TRUE(played.names.empty());

    audio.startHeldSounds();
    EXPECT_EQ(played.opened, 1);
    EXPECT_EQ(played.names, (std::vector<std::string>{"menu", "click"}));
    EXPECT_EQ(played.sourcesMade, 2);

    audio.startHeldSounds();  // a frame that asked for nothing
    // The clip is still the one set after the first play, so this play adds "fail".
    effects->play();
    audio.startHeldSounds();
    EXPECT_EQ(played.names, (std::vector<std::string>{"menu", "click", "fail"}));
    EXPECT_EQ(played.opened, 1);
    EXPECT_EQ(played.sourcesMade, 2) << "each source is made on the device once";
}

TEST(FrameEndAudio, OpenedForTheFirstSoundTheDeviceWaitsThroughSilentFrames) {
    Played played;
    FrameEndAudio audio(opener(played), FrameEndAudio::Open::ForFirstSound);
    const SoundClip click = clip("click");
    auto effects = audio.createSource();
    for (int frame = 0; frame < 3; ++frame) audio.startHeldSounds();
    EXPECT_EQ(played.opened, 0) << "no sound asked for: no device";
    EXPECT_FALSE(audio.sounding());
    effects->clip = &click;
    effects->play();
    EXPECT_TRUE(audio.sounding()) << "a held play counts as sounding (the game stays awake)";
    EXPECT_EQ(played.opened, 0) << "not before the draw";
    audio.startHeldSounds();
    EXPECT_EQ(played.opened, 1);
    EXPECT_EQ(played.names, (std::vector<std::string>{"click"})) << "the first sound is heard";
    effects->play();
    audio.startHeldSounds();
    EXPECT_EQ(played.opened, 1);
    EXPECT_EQ(played.names, (std::vector<std::string>{"click", "click"}));
}

TEST(FrameEndAudio, ASourceGoneOrAHolderGoneTakesOnlyItsOwnSounds) {
    Played played;
    const SoundClip menu = clip("menu"), click = clip("click");
    // Declared outside the inner block so that the source can outlast its holder.
    std::unique_ptr<AudioSource> outlives;
    {
        FrameEndAudio audio(opener(played));
        auto gone = audio.createSource();
        auto kept = audio.createSource();
        gone->clip = &menu;
        gone->play();
        kept->clip = &click;
        kept->play();
        // The source goes while its play is still held, so "menu" is dropped and only "click"
        // starts.
        gone.reset();
        audio.startHeldSounds();
        EXPECT_EQ(played.names, (std::vector<std::string>{"click"}));
        outlives = std::move(kept);
    }
    // The clip it points to is declared in the outer scope and is still alive here.
    outlives->play();  // its holder is gone: quiet, and no harm
    outlives.reset();
    EXPECT_EQ(played.names, (std::vector<std::string>{"click"}));
}

TEST(FrameEndAudio, WithoutADeviceEveryPlayIsQuietAndTheDeviceIsAskedForOnce) {
    Played played;
    FrameEndAudio audio(opener(played, false));
    const SoundClip menu = clip("menu");
    auto source = audio.createSource();
    source->clip = &menu;
    // Three rounds, each with a play, so asking again for the missing device would push the count
    // past 1.
    for (int frame = 0; frame < 3; ++frame) {
        source->play();
        audio.startHeldSounds();
    }
    EXPECT_EQ(played.opened, 1);
    EXPECT_TRUE(played.names.empty());
}

}  // namespace
