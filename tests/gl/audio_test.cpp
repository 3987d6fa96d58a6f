// The five effects through OpenAL, heard through the loopback device; the sound setting; and a
// machine without a sound device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "GlTestGame.h"
#include "game/play/Sounds.h"
#include "platform/openal/OpenAlLoopback.h"

namespace {

// Plays effects through the game's own sound object and measures what the loopback device renders,
// so silence, cut-offs and the sound setting are judged from samples, not from a speaker. Time
// passes for the audio only when a test renders frames, so each test decides how much of an effect
// has played before it listens. The last test opens the default device instead, with no backend to
// be found.
constexpr int kListenFrames = OpenAlLoopback::kSampleRate / 10;  // 0.1 s after each effect

// Root mean square, so samples swinging between 0.5 and -0.5 give 0.5 instead of cancelling out;
// an empty buffer counts as silent.
float loudness(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty()
               ? 0
               : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

struct Effect {
    const char* name;
    std::function<void(Sounds&)> play;
};

const std::vector<Effect>& effects() {
    static const std::vector<Effect> all{
        {"menu", [](Sounds& s) { s.playMenu(); }},
        {"click", [](Sounds& s) { s.playClick(); }},
        {"correct", [](Sounds& s) { s.playCorrect(); }},
        {"fail", [](Sounds& s) { s.playFail(); }},
        {"levelCompleted", [](Sounds& s) { s.playLevelCompleted(); }},
    };
    return all;
}

class LoopbackAudio : public ::testing::Test {
protected:
    // A skip here also skips the test body, but TearDown still runs, possibly with null pointers,
    // which reset() accepts.
    void SetUp() override {
        loopback = OpenAlLoopback::open(alLog);
        if (!loopback) GTEST_SKIP() << "this OpenAL has no loopback device";
        GlGameOptions options;
        // With a device given, GlTestGame does not force the sound to Silent.
        options.audio = loopback.get();
        t = std::make_unique<GlTestGame>(540, 960, options);
        if (!t->ready()) GTEST_SKIP() << t->why();
    }
    void TearDown() override {
        // The game holds a plain pointer to the loopback device, so it must be gone before the
        // device is.
        t.reset();
        loopback.reset();
    }
    LinesLog alLog;
    std::unique_ptr<OpenAlLoopback> loopback;
    std::unique_ptr<GlTestGame> t;
};

}  // namespace

TEST_F(LoopbackAudio, EveryEffectIsHeardWithSoundOn) {
    t->start();
    Sounds& sounds = *t->game().built().sounds;
    loopback->render(OpenAlLoopback::kSampleRate * 2);  // the menu chime of the start dies away
    // Starting the scene may already have counted plays, so the five effects are counted from
    // here.
    const int before = loopback->playsStarted();
    for (const Effect& e : effects()) {
        e.play(sounds);
        EXPECT_GT(loudness(loopback->render(kListenFrames)), 0.01f) << e.name << " is silent";
        // Lets this effect ring out for a second, so its tail cannot make a silent next effect
        // pass.
        loopback->render(OpenAlLoopback::kSampleRate);
    }
    EXPECT_EQ(loopback->playsStarted() - before, 5);
    EXPECT_EQ(loopback->errors(), 0);
    EXPECT_EQ(alLog.count("warning") + t->log.count("warning"), 0);
}

TEST_F(LoopbackAudio, NothingPlaysWithSoundOff) {
    // Set before the start, so the final count of zero plays covers the start of the scene too.
    t->game().prefs().set("audio", 0);
    t->start();
    Sounds& sounds = *t->game().built().sounds;
    for (const Effect& e : effects()) {
        e.play(sounds);
        EXPECT_EQ(loudness(loopback->render(kListenFrames)), 0.0f)
            << e.name << " played with sound off";
    }
    EXPECT_EQ(loopback->playsStarted(), 0);
}

TEST_F(LoopbackAudio, AnEffectCutsOffTheOneStillPlaying) {
    t->start();
    Sounds& sounds = *t->game().built().sounds;
    sounds.playLevelCompleted();
    loopback->render(kListenFrames);
    sounds.playClick();  // 50 ms long
    // These 0.1 s use up the whole click, so the next stretch could only hold what is left of the
    // fanfare.
    loopback->render(kListenFrames);
    // The fanfare would still ring here had it not been stopped.
    EXPECT_LT(loudness(loopback->render(kListenFrames)), 0.001f);
}

TEST(NoSoundDevice, TheGameRunsSilentAfterOneWarning) {
    // No OpenAL backend at all: the same as a machine without a sound card.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    LinesLog log;
    auto audio = OpenAlAudio::openDefault(log);
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_EQ(log.count("warning"), 1);
    SoundClip clip;
    clip.samples.assign(100, 0.5f);
    auto source = audio->createSource();
    source->clip = &clip;
    // Without a device, playing must neither crash nor log again, however often it is called.
    source->play();
    source->play();
    EXPECT_EQ(log.count("warning"), 1);
}
