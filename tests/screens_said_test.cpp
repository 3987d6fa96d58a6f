// What a screen reader hears on the editor, My levels and the code entry: everything shown when
// the screen opens, then what each action changed and nothing more, and a refusal every time it
// is made; and the code entry's card keeping the presses on it and closing on one outside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/maker/MyLevels.h"
#include "game/play/SharingOverlay.h"
#include "game/ui/Announcer.h"

namespace {

std::vector<std::string> heard(Announcer& said) {
    std::vector<std::string> out;
    for (const Announcement& a : said.take()) out.push_back(a.text);
    return out;
}

class MakerScreens : public ::testing::Test {
protected:
    void SetUp() override {
        g.screen = {540, 960};
        g.create();
        said = &addAnnouncer(g.session());
        for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
        g.frames(60);
        said->take();
    }
    std::vector<std::string> afterKey(GameKey key) {
        g.session().pressKey(key);
        g.frames(4);
        return heard(*said);
    }

    HeadlessGame g;
    Announcer* said = nullptr;
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(MakerScreens, TheEditorSaysItsGridToolAndChecksThenEachChange) {
    g.game().maker.openEditor();
    g.frames(4);
    std::vector<std::string> opened = heard(*said);
    ASSERT_EQ(opened.size(), 1u);
    for (const char* part : {"Make a level.", "The grid has 5 rows and 5 columns.", "Tool: Dot.",
                             "Brush: red.", "Drag from a dot to draw the solution's first stripe."})
        EXPECT_TRUE(has(opened[0], part)) << part << " in: " << opened[0];

    const struct {
        GameKey key;
        std::vector<std::string> said;
    } steps[] = {
        // The cursor shows on the top left cell with the first key that moves it.
        {GameKey::Left, {"Cursor at row 1, column 1: empty."}},
        {GameKey::Right, {"Cursor at row 1, column 2: empty."}},
        {GameKey::Select, {"Cursor at row 1, column 2: a start dot, red."}},
        {GameKey::EditorTool, {"Tool: Hole."}},
        {GameKey::Down, {"Cursor at row 2, column 2: empty."}},
        {GameKey::Select, {"Cursor at row 2, column 2: a hole."}},
    };
    for (const auto& step : steps) {
        const std::vector<std::string> got = afterKey(step.key);
        ASSERT_EQ(got.size(), 1u) << step.said[0];
        EXPECT_EQ(got[0].rfind(step.said[0], 0), 0u) << got[0];
        EXPECT_FALSE(has(got[0], "Make a level")) << "said whole again: " << got[0];
    }
    // A refusal is told each time, though the words are the same.
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::string> got = afterKey(GameKey::EditorTest);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(has(got[0], "Draw the solution's stripes first")) << got[0];
    }
}

TEST_F(MakerScreens, MyLevelsSaysEachLevelAndTheChoiceThenWhatMoved) {
    for (const char* name : {"first", "second"}) {
        SavedLevel level;
        level.name = name;
        level.code.assign(1, 'x');
        ASSERT_EQ(MyLevels(*g.prefs).save(level), MyLevels::Outcome::Done);
    }
    g.game().myLevels.open();
    g.frames(4);
    EXPECT_EQ(heard(*said), (std::vector<std::string>{"My levels. 2 levels saved. Level 1: first. "
                                                      "Level 2: second. Chosen: first."}));
    EXPECT_EQ(afterKey(GameKey::Down), (std::vector<std::string>{"Chosen: second."}));
    // A level that cannot be read says why, and says it again when asked again.
    for (int i = 0; i < 2; ++i) {
        const std::vector<std::string> got = afterKey(GameKey::Select);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(has(got[0], "\"second\" cannot be read")) << got[0];
    }
}

}  // namespace

// The code entry on the stack: a press on the card keeps it, one outside closes it; it says
// what it asks for when it opens, then what is typed.
TEST_F(MakerScreens, TheCodeEntryClosesOnAPressOutsideItAndSaysWhatIsTyped) {
    auto tapAt = [&](float guiX, float guiY) {
        const float scale = g.game().hud.guiScale();
        g.session().pointerDown(guiX * scale, static_cast<float>(g.screen.height) - guiY * scale);
        g.frames(1);
        g.session().pointerUp();
        g.frames(3);
    };
    const CodeEntry& entry = g.session().sharing().codeEntry();
    ASSERT_TRUE(g.session().sharing().pressButton("enter-code"));
    g.frames(4);
    std::vector<std::string> got = heard(*said);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].rfind("Enter a level code.", 0), 0u) << got[0];
    g.session().sharing().typeText("1nb4");
    g.frames(4);
    EXPECT_EQ(heard(*said), (std::vector<std::string>{"Typed: 1nb4"}));

    const std::optional<Rect> card = entry.rect();
    ASSERT_TRUE(card);
    tapAt(card->x + card->width / 2, card->y + card->height * 0.2f);  // its title
    EXPECT_TRUE(entry.isOpen());
    tapAt(card->x + card->width / 2, card->y + card->height + 40);  // under it
    EXPECT_FALSE(entry.isOpen());
    EXPECT_FALSE(g.game().screens.showing(entry));
}
