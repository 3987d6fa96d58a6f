// The table of controls: every key reaches its own control on each front end, the window's own
// keys stay the window's, and chords read back as written.
#include "game/ui/Controls.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/replay/ReplayScript.h"

namespace {

// A failed parse is recorded without ending the test, so the caller carries on with whatever
// `parseChord` left in `c`; the streamed text names the chord at fault.
KeyChord chord(const char* text) {
    KeyChord c;
    EXPECT_TRUE(parseChord(text, c)) << text;
    return c;
}

TEST(Controls, EveryKeyReachesItsOwnControlOnItsFrontEnds) {
    for (const Control& c : controls())
        for (const ControlKey& k : c.keys)
            for (unsigned from : {kWindowKeys, kPageKeys, kReplayKeys}) {
                // Each chord in the table goes through the parser first, so an entry that
                // `parseChord` refuses fails here too.
                const Control* got = controlForChord(chord(k.chord.c_str()), from);
                // Controls are compared by address, so `controlForChord` must point into the same
                // table that `controls()` returns. On a front end the key doesn't list, no control
                // or a different one both pass.
                if (k.frontEnds & from)
                    EXPECT_EQ(got, &c) << k.chord << " of " << c.name << " on " << from;
                else
                    EXPECT_NE(got, &c) << k.chord << " of " << c.name << " on " << from;
            }
}

TEST(Controls, TheKeysOfEachFrontEnd) {
    struct Case {
        const char* chord;
        unsigned from;
        std::optional<GameKey> key;  // nothing: no control
        KeyOutcome outcome = KeyOutcome::Taken;
    };
    const Case cases[] = {
        {"c", kReplayKeys, GameKey::PaintMarksToggle},
        {"c", kWindowKeys, GameKey::PaintMarksToggle},
        {"c", kPageKeys, GameKey::PaintMarksToggle},
        {"shift+z", kWindowKeys, GameKey::Undo},
        {"ctrl+shift+z", kReplayKeys, GameKey::Redo},
        {"tab", kWindowKeys, GameKey::FocusNext},
        {"shift+tab", kReplayKeys, GameKey::FocusPrevious},
        {"tab", kPageKeys, std::nullopt},
        {"f11", kWindowKeys, GameKey::Menu, KeyOutcome::FullScreen},
        {"f11", kPageKeys, std::nullopt},
        {"ctrl+q", kWindowKeys, GameKey::Menu, KeyOutcome::Quit},
        {"ctrl+q", kReplayKeys, std::nullopt},
        {"q", kWindowKeys, std::nullopt},
        {"ctrl+r", kWindowKeys, std::nullopt},
        {"alt+z", kWindowKeys, std::nullopt},
    };
    for (const Case& c : cases) {
        const Control* got = controlForChord(chord(c.chord), c.from);
        // Stops at the first row that disagrees. Past this point a found control implies that
        // `c.key` holds a value, which makes `*c.key` below valid.
        ASSERT_EQ(got != nullptr, c.key.has_value()) << c.chord << " on " << c.from;
        if (!got) continue;
        EXPECT_EQ(got->outcome, c.outcome) << c.chord;
        // The `Menu` in the f11 and ctrl+q rows only says that a control must be found; its action
        // is not compared.
        if (c.outcome == KeyOutcome::Taken) {
            EXPECT_EQ(got->action, *c.key) << c.chord;
        }
    }
}

TEST(Controls, AReplayTakesTheTablesKeysAndNoOthers) {
    EXPECT_TRUE(replayKey("c"));
    EXPECT_TRUE(replayKey("pagedown"));
    EXPECT_FALSE(replayKey("f11"));
    EXPECT_FALSE(replayKey("ctrl+q"));
    EXPECT_FALSE(replayKey("C"));
    // Matches just the start of the listed keys: reordering these seven breaks the test, adding
    // keys after them does not.
    const ReplayParse parsed = parseReplayScript("key f11\n");
    EXPECT_NE(parsed.error.find("key takes escape, n, p, m, c, v, ctrl+z"), std::string::npos)
        << parsed.error;
}

TEST(Controls, ChordsReadBackAsWritten) {
    for (const char* text : {"z", "ctrl+z", "ctrl+shift+z", "shift+tab", "f11", "pageup"})
        EXPECT_EQ(chordText(chord(text)), text);
    KeyChord c;
    // Only the refusal is checked, not what `c` holds afterwards.
    for (const char* bad : {"", "ctrl+", "shift", "+", "ctrl++", "Z", "hyper+z", "page up"})
        EXPECT_FALSE(parseChord(bad, c)) << bad;
}

}  // namespace
