// The five sound effects under every kind of stored "audio" value.
#include "game/play/Sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "BareScene.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"

namespace {

// Calls the sound component on a bare scene and reads the "sound" and "log" events that its
// recorder collects. The SoundsTest fixture hands five named clips to the component, so an event's
// name tells which clip was played. Tests switch effects through the stored "audio" number, which
// takes effect at the next call. The last test leaves the fixture and looks at the component that
// a whole game builds for itself.
SoundClip clip(const std::string& name) {
    SoundClip c;
    c.name = name;
    return c;
}

struct SoundsTest : ::testing::Test {
    BareScene bare;
    SoundClip menu = clip("menu"), click = clip("click"), correct = clip("correct"),
              fail = clip("fail"), levelCompleted = clip("levelCompleted");
    // Members are set up in the order they are declared, so the scene and the clips have to stay
    // above this line: it adds to the one and takes the addresses of the others.
    Sounds& sounds = withClips(bare.add<Sounds>("Main Camera"));

    // Stores pointers, not copies, so the clips must live as long as they may be played. It
    // returns its argument to fit into the initialiser above.
    Sounds& withClips(Sounds& s) {
        s.menu = &menu;
        s.click = &click;
        s.correct = &correct;
        s.fail = &fail;
        s.levelCompleted = &levelCompleted;
        return s;
    }

    // The order matches the list of expected names in the test below, which is compared in order.
    void playAll() {
        sounds.playMenu();
        sounds.playClick();
        sounds.playCorrect();
        sounds.playFail();
        sounds.playLevelCompleted();
    }

    std::vector<std::string> played() const {
        std::vector<std::string> names;
        for (const Event& e : bare.recorder.ofKind("sound")) names.push_back(e.name);
        return names;
    }
};

TEST_F(SoundsTest, EveryStoredAudioValueSwitchesAllFiveEffects) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // The missing key comes first: nothing is stored yet.
    const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    const std::vector<std::string> all{"menu", "click", "correct", "fail", "levelCompleted"};
    for (const Case& c : cases) {
        const std::string name = c.stored ? "audio " + std::to_string(*c.stored) : "no audio key";
        // The scene is shared by the cases, so events of the case before have to go first.
        bare.recorder.events.clear();
        if (c.stored) bare.prefs.set("audio", *c.stored);
        playAll();
        // Only 1 or a missing key means on; other numbers such as 2 and -1 are as silent as 0.
        EXPECT_EQ(played(), c.on ? all : std::vector<std::string>{}) << name;
        // Of the five effects only the menu sound writes a log line, and it writes none when
        // switched off.
        EXPECT_EQ(bare.recorder.ofKind("log").size(), c.on ? 1u : 0u)
            << name << ": the menu sound's line";
    }
}

TEST_F(SoundsTest, TheSettingIsReadOnEveryCall) {
    sounds.playClick();
    bare.prefs.set("audio", 0);
    sounds.playClick();
    bare.prefs.set("audio", 1);
    sounds.playFail();
    // The second click fell while the value was 0 and is missing; it is not made up for once sound
    // is back on.
    EXPECT_EQ(played(), (std::vector<std::string>{"click", "fail"}));
}

TEST_F(SoundsTest, OneQuietSourcePlaysEveryEffect) {
    ASSERT_NE(sounds.audio, nullptr);
    // A source that played on awake would sound without any of the calls.
    EXPECT_FALSE(sounds.audio->playOnAwake);
    // Kept to show that later effects reuse this source and do not make another.
    const AudioSource* source = sounds.audio.get();
    sounds.playCorrect();
    sounds.playLevelCompleted();  // cuts the first off: the one source now holds this clip
    EXPECT_EQ(sounds.audio.get(), source);
    EXPECT_EQ(sounds.audio->clip, &levelCompleted);
}

TEST_F(SoundsTest, TheMenuSoundNamesItsAudioSourceInTheLog) {
    sounds.playMenu();
    auto logs = bare.recorder.ofKind("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].level, "info");
    // The name of the scene object, then the component's type in brackets.
    EXPECT_EQ(logs[0].text, "Main Camera (AudioSource)");
}

TEST(SoundsInTheGame, GameFindsTheSoundsBesideIt) {
    HeadlessGame g;
    g.create();
    // Compares pointers: the game must hold the very component that was built, not a second one.
    EXPECT_EQ(g.game().sounds, g.built().sounds);
    ASSERT_NE(g.game().sounds, nullptr);
    EXPECT_EQ(g.game().sounds->levelCompleted->name, "levelCompleted");
}

}  // namespace
