// Above the menu's first row: the title, the progress, the puzzle of the day and endless play;
// and the level's name in a corner of the play screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "rules/Levels.h"
#include "rules/generator/LevelCode.h"

namespace {

// Drives the menu and the play screen of a headless game to check the entries above the first row
// of levels and the label in the corner. Stored preferences go in first, openMenu then runs frames
// until the menu is at rest, and tapEntry presses buttons by name. The layout tests repeat their
// checks over one list of screen shapes, comparing rectangles in GUI units, where the screen is
// always 1000 wide.
int levelCount() { return static_cast<int>(Levels::levelSet1().size()); }

// Strict comparisons: rectangles that merely share an edge don't overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

void openMenu(HeadlessGame& g) {
    g.create();
    g.frame();
    // With a completed level stored, the game starts in play and the menu has to be asked for;
    // otherwise it is already loading. The limit of 600 frames keeps a menu that never settles
    // from hanging the test.
    if (g.game().flow.gameState != States::LOAD_MENU) g.game().levelMenu.enableMenu();
    for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
    ASSERT_EQ(g.game().flow.gameState, States::MENU);
}

void tapEntry(HeadlessGame& g, const std::string& name) {
    const Vec3 p = *buttonScreenPoint(g.game(), g.screen, name);
    g.input.pointerDown(p.x, p.y);
    // The press and the release need a frame each, so that the game sees the button go down before
    // it comes up.
    g.frame();
    g.input.pointerUp();
    g.frame();
}

// Width over height runs from about 0.43, narrower than 1:2, through square to about 2.37.
const std::vector<std::pair<int, int>> kScreens = {
    {450, 1050}, {540, 960},  {720, 1280},  {1080, 1350}, {1000, 1000},
    {1024, 768}, {1280, 960}, {1920, 1080}, {2560, 1080}, {2100, 900}};

const char* const kEntries[] = {"daily", "endless", "endless-size", "endless-difficulty"};

TEST(MenuEntries, TheProgressCountsSolvedCatalogueLevelsOnly) {
    HeadlessGame g;
    // Index 40 counts as well, so the total is not limited to an unbroken run from the first
    // level.
    for (int i : {0, 1, 2, 40}) g.prefs->set(Progress::completionKey(i), 1);
    g.prefs->set("daily_streak", 5);  // generated play is not the catalogue's progress
    openMenu(g);
    EXPECT_EQ(g.game().entries.title(), "Stripemix");
    EXPECT_EQ(g.game().entries.progressLine(), "4 / " + std::to_string(levelCount()) + " solved");
}

TEST(MenuEntries, SitAboveTheFirstRowClearOfTheTogglesFromTallToWideScreens) {
    for (auto [w, h] : kScreens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        HeadlessGame g;
        g.screen = {w, h};
        openMenu(g);
        Game& game = g.game();
        // The GUI is 1000 wide and its height follows the shape: 750 on 1024 x 768, about 2333 on
        // 450 x 1050.
        const float guiHeight = static_cast<float>(h) * 1000 / static_cast<float>(w);
        const Vec3 firstDisc = *levelDiscScreenPoint(game, 0);
        // The first row's discs reach half a unit above their middles.
        const float unit = static_cast<float>(h) / (2 * game.rig.cam()->orthographicSize);
        // Screen y grows upwards and GUI y downwards, so the middle is subtracted from the height,
        // then half a unit for the disc's upper edge, and the pixels are divided into GUI units.
        const float discTop =
            (static_cast<float>(h) - firstDisc.y - 0.5f * unit) / game.hud.guiScale();
        for (const char* name : kEntries) {
            const Rect r = *game.hud.buttonRect(name);
            EXPECT_LT(r.y + r.height, discTop) << name;
            EXPECT_GE(r.y, 0) << name;
            EXPECT_LE(r.y + r.height, guiHeight) << name;
            for (const char* toggle : {"sound", "marks"})
                EXPECT_FALSE(overlaps(r, *game.hud.buttonRect(toggle))) << name << " " << toggle;
        }
    }
}

TEST(MenuEntries, TheDailyAndEndlessEntriesOpenGeneratedLevelsAndTheSettingsCycle) {
    HeadlessGame g;
    g.prefs->set("endless_size", 9);
    g.prefs->set("endless_difficulty", 4);
    openMenu(g);
    Game& game = g.game();
    // A fixed date makes the daily puzzle the same on any day the test runs.
    game.generated.today = [] { return CalendarDate{2024, 5, 17}; };
    // Size wraps from 9 to 4; difficulty steps on to 5, then wraps to 1.
    tapEntry(g, "endless-size");
    EXPECT_EQ(g.prefs->get("endless_size"), 4);
    EXPECT_EQ(game.entries.sizeLine(), "4 x 4");
    tapEntry(g, "endless-difficulty");
    tapEntry(g, "endless-difficulty");
    EXPECT_EQ(g.prefs->get("endless_difficulty"), 1);
    EXPECT_EQ(game.entries.difficultyLine(), "easy");
    EXPECT_EQ(game.flow.gameState, States::MENU);

    tapEntry(g, "endless");
    ASSERT_EQ(game.generated.source, LevelSource::Endless);
    EXPECT_EQ(game.generated.params->size, 4);
    EXPECT_EQ(game.generated.params->difficulty, 1);
    EXPECT_EQ(game.hud.corner.text(), levelCode(*game.generated.params));

    // Endless play has left the menu, so it is opened again and given time to settle before the
    // next tap.
    game.levelMenu.enableMenu();
    for (int i = 0; i < 200 && game.flow.gameState != States::MENU; ++i) g.frame();
    tapEntry(g, "daily");
    EXPECT_EQ(game.generated.source, LevelSource::Daily);
    EXPECT_EQ(*game.generated.params, dailyParams(CalendarDate{2024, 5, 17}));
    // None of it marks a catalogue level.
    for (int i = 0; i < levelCount(); ++i) EXPECT_FALSE(game.progress().isSolved(i)) << i;
}

TEST(CornerLabel, CoversNothingOfTheBoardOrTheButtonsFromTallToWideScreens) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    const char* const named[] = {"undo", "redo", "restart", "hint", "menu", "prev", "next"};
    auto check = [&](const std::string& what) {
        for (auto [w, h] : kScreens) {
            SCOPED_TRACE(what + " at " + std::to_string(w) + "x" + std::to_string(h));
            g.screen = {w, h};
            // The screen changes without a load, so the camera has to be resized by force before
            // the board's rectangle is measured.
            game.rig.setCameraSize(true, -1);
            const std::optional<Rect> r = game.hud.corner.rect();
            // Has to stop here, as `r` is dereferenced below.
            ASSERT_TRUE(r.has_value());
            const float guiHeight = static_cast<float>(h) * 1000 / static_cast<float>(w);
            EXPECT_GE(r->x, 0);
            EXPECT_LE(r->x + r->width, 1000);
            EXPECT_LE(r->y + r->height, guiHeight);
            EXPECT_FALSE(overlaps(*r, *game.controls.boardRect()));
            for (const char* name : named)
                EXPECT_FALSE(overlaps(*r, *game.hud.buttonRect(name))) << name;
        }
    };
    for (int index = 0; index < levelCount(); ++index) {
        game.flow.loadLevel(index, false);
        // Labels count from one and indexes from zero: index 0 shows "level 1".
        ASSERT_EQ(game.hud.corner.text(), "level " + std::to_string(index + 1));
        check(game.hud.corner.text());
    }
    // Generated levels, the smallest and the largest, show their code there.
    for (int size : {4, 9}) {
        game.generated.play(GeneratorParams{size, 5, 77}, LevelSource::Endless);
        check(game.hud.corner.text());
    }
}

}  // namespace
