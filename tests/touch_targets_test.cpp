// Touch areas: how a button's area grows into the room around it, and on every screen of the
// table that the game's own buttons reach a fingertip's size while no two areas overlap and none
// reaches the board's cells or the menu as it shows at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "RectChecks.h"
#include "ScreenTable.h"
#include "app/sim/HeadlessGame.h"
#include "engine/TouchSize.h"
#include "game/Game.h"
#include "game/ui/TouchTargets.h"
#include "rules/Levels.h"

namespace {

// Growth results are compared through this text: %g keeps six significant digits, so rounding
// noise in the floats does not fail a case, and a failure prints both rectangles.
std::string describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height));
    return text;
}

// The part of `r` inside `screen`. A rectangle wholly outside gives a negative width or height,
// not zero, so a size check on the result still fails.
Rect onScreen(const Rect& r, const Rect& screen) {
    const float x = std::max(r.x, screen.x), y = std::max(r.y, screen.y);
    return Rect{x, y, std::min(r.x + r.width, screen.x + screen.width) - x,
                std::min(r.y + r.height, screen.y + screen.height) - y};
}

// `layout` is filled as the buttons, the obstacles, the screen and the wanted side; `expected`
// holds one area for each button, in the same order.
struct GrowthCase {
    const char* what;
    TouchLayout layout;
    std::vector<Rect> expected;
};

TEST(TouchAreas, GrowIntoTheRoomAroundEachButtonAndNoFurther) {
    const Rect screen{0, 0, 1000, 800};
    const GrowthCase cases[] = {
        {"alone in the middle: centred on its drawing",
         {{{400, 400, 60, 60}}, {}, screen, 100},
         {{380, 380, 100, 100}}},
        {"against the top left corner: moved inwards, still the full side",
         {{{10, 5, 60, 60}}, {}, screen, 100},
         {{0, 0, 100, 100}}},
        {"two close together: the gap between them split in half",
         {{{100, 100, 60, 60}, {170, 100, 60, 60}}, {}, screen, 100},
         {{65, 80, 100, 100}, {165, 80, 100, 100}}},
        {"beside the board: stops at its edge and grows the other way",
         {{{100, 100, 60, 60}}, {{170, 0, 500, 800}}, screen, 100},
         {{70, 80, 100, 100}}},
        {"squeezed between two: keeps what room there is, its drawing whole",
         {{{100, 100, 60, 60}}, {{80, 0, 10, 800}, {170, 0, 10, 800}}, screen, 100},
         {{90, 80, 80, 100}}},
        {"larger than the side: its drawing",
         {{{100, 100, 200, 120}}, {}, screen, 100},
         {{100, 100, 200, 120}}},
        {"a neighbour far off to the side sets no limit",
         {{{100, 100, 60, 60}, {100, 600, 60, 60}}, {{170, 400, 500, 400}}, screen, 100},
         {{80, 80, 100, 100}, {70, 580, 100, 100}}},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Rect> areas = touchAreas(c.layout);
        // The loop below indexes `expected` and `buttons` with the same i, so a wrong count has to
        // end the test here.
        ASSERT_EQ(areas.size(), c.expected.size());
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_EQ(describe(areas[i]), describe(c.expected[i])) << "button " << i;
            EXPECT_TRUE(holds(areas[i], c.layout.buttons[i])) << "button " << i;
        }
    }
}

// A screen of the table seen at `density` pixels per CSS pixel.
struct DenseScreen {
    TableScreen table;
    float density;

    Screen screen() const {
        Screen s = table.screen();
        // The fingertip is 44 CSS pixels, so in device pixels it grows with the density: 132 at
        // 3x.
        s.touchPixels = 44 * density;
        return s;
    }
    std::string name() const {
        return table.name() + " at " + std::to_string(static_cast<int>(density)) + "x";
    }
};

// A table screen counts once for each density that leaves it a plausible size. One 720 pixels wide
// stays at 2x, as 360 CSS pixels, and drops out at 3x, as 240, provided its height passes too.
std::vector<DenseScreen> denseScreens() {
    std::vector<DenseScreen> out;
    for (const TableScreen& t : kScreenTable)
        for (float density : {1.0f, 2.0f, 3.0f})
            // Nothing is narrower than 320 CSS pixels or lower than 300.
            if (static_cast<float>(t.width) / density >= 320 &&
                static_cast<float>(t.height) / density >= 300)
                out.push_back({t, density});
    return out;
}

// The play screen's areas in playScreenButtonRects' order: menu, previous, next, then ours.
constexpr std::size_t kRulesButtons = 3;

// One game serves all the screens and levels. The screen is swapped first, then the scale is read
// and each level loaded, so that the rectangles belong to the screen being checked.
TEST(TouchAreas, OnEveryScreenOurButtonsReachAFingertipAndNoAreaMeetsAnotherOrTheBoard) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    // Both start above any real size, so the first side measured replaces them.
    float smallestOfOurs = 1e9f, smallestOfTheRules = 1e9f;
    std::string smallestWhere;
    for (const DenseScreen& d : denseScreens()) {
        g.screen = d.screen();
        const float scale = game.hud.guiScale();
        // Rectangles are in gui units, 1000 across the screen. The height follows from the pixels:
        // 2532 of them at a scale of 1.17 make about 2164 units.
        const Rect screen{0, 0, 1000, static_cast<float>(g.screen.height) / scale};
        for (int index = 0; index < Levels::levelCount(); ++index) {
            SCOPED_TRACE("level " + std::to_string(index + 1) + " at " + d.name());
            game.flow.loadLevel(index, false);
            const std::vector<Rect> drawn = game.hud.playScreenButtonRects();
            const std::vector<Rect> areas = game.hud.playTouchRects();
            // Drawings and areas are paired by index from here on, so both lists must have the
            // same length and order.
            ASSERT_EQ(areas.size(), drawn.size());
            const Rect board = *game.controls.boardRect();
            for (std::size_t i = 0; i < areas.size(); ++i) {
                EXPECT_TRUE(holds(areas[i], drawn[i])) << describe(areas[i]);
                EXPECT_FALSE(overlaps(areas[i], board))
                    << describe(areas[i]) << " reaches the board at " << describe(board);
                // Starting at i + 1 meets each pair once and never compares an area with itself.
                for (std::size_t j = i + 1; j < areas.size(); ++j)
                    EXPECT_FALSE(overlaps(areas[i], areas[j]))
                        << describe(areas[i]) << " meets " << describe(areas[j]);
                // Only the visible part counts: an area that got its size by running off the
                // screen would not help a finger.
                const Rect shown = onScreen(areas[i], screen);
                // The shorter side decides, turned from gui units back into the pixels that
                // touchPixels is given in.
                const float side = std::min(shown.width, shown.height) * scale;
                // The first three buttons only have their smallest side recorded for the printout;
                // the fingertip size is demanded of the others. The 0.01 allows for float rounding
                // in the scaling.
                if (i >= kRulesButtons) {
                    EXPECT_GE(side, g.screen.touchPixels - 0.01f)
                        << "button " << i << " at " << describe(shown);
                    // Dividing by the density makes screens comparable: 132 pixels at 3x and 44 at
                    // 1x are the same size to a finger.
                    if (side / d.density < smallestOfOurs) {
                        smallestOfOurs = side / d.density;
                        smallestWhere = d.name();
                    }
                } else {
                    smallestOfTheRules = std::min(smallestOfTheRules, side / d.density);
                }
            }
        }
    }
    std::printf("smallest touch side of ours: %.1f CSS px (%s); of the top buttons: %.1f\n",
                static_cast<double>(smallestOfOurs), smallestWhere.c_str(),
                static_cast<double>(smallestOfTheRules));
}

// Each screen gets a fresh game, with the screen set before create(). The areas come as sound
// first, then marks, and the checks below rely on that order.
TEST(TouchAreas, InTheMenuTheTogglesReachAFingertipAndStayInTheBandClearOfTheMenu) {
    for (const DenseScreen& d : denseScreens()) {
        SCOPED_TRACE(d.name());
        HeadlessGame g;
        g.screen = d.screen();
        g.create();
        Game& game = g.game();
        // The menu is reached by running frames. The limit of 600 keeps a game that never gets
        // there from hanging the test, and the assertion after it reports that case.
        for (int i = 0; i < 600 && game.flow.gameState != States::MENU; ++i) g.frame();
        ASSERT_EQ(game.flow.gameState, States::MENU);
        const float scale = game.hud.guiScale();
        const std::vector<Rect> areas = game.hud.menuTouchRects();
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_FALSE(overlaps(areas[0], areas[1]));
        EXPECT_TRUE(holds(areas[0], *game.hud.buttonRect("sound")));
        EXPECT_TRUE(holds(areas[1], *game.hud.buttonRect("marks")));
        // The marks toggle is ours; the sound toggle grows as far as there is room.
        EXPECT_GE(std::min(areas[1].width, areas[1].height) * scale, g.screen.touchPixels - 0.01f)
            << describe(areas[1]);
        for (const char* entry : {"daily", "endless", "endless-size", "endless-difficulty"})
            for (const Rect& a : areas)
                EXPECT_FALSE(overlaps(a, *game.hud.buttonRect(entry))) << entry;
        const std::vector<Rect> band = game.band.areas();
        // An area must lie whole inside a single rectangle of the band; being covered by two of
        // them together does not count.
        for (const Rect& a : areas)
            EXPECT_TRUE(
                std::any_of(band.begin(), band.end(), [&](const Rect& b) { return holds(b, a); }))
                << describe(a) << " is not in the band";
    }
}

// A press at a point of screen pixels from the top left.
void tapAt(HeadlessGame& g, Vec2 gui) {
    // `gui` is in gui units with y downwards, while pointerDown takes pixels with y upwards from
    // the bottom. At a scale of 1.17 on a screen 2532 high, y = 100 becomes 2532 - 117 = 2415.
    const float scale = g.game().hud.guiScale();
    g.session().pointerDown(gui.x * scale, static_cast<float>(g.screen.height) - gui.y * scale);
    // A frame after the press and another after the release keep the two from falling into the
    // same frame.
    g.frame();
    g.session().pointerUp();
    g.frame();
}

TEST(TouchAreas, APressInAButtonsAreaOutsideItsDrawingWorksIt) {
    struct Press {
        const char* button;
        const char* logged;
    };
    for (const Press& p : {Press{"hint", "Hint: "}, Press{"menu", "Menu"}}) {
        SCOPED_TRACE(p.button);
        HeadlessGame g;
        g.screen = Screen{1170, 2532, 132};  // a phone at 3x
        g.prefs->set("level_completed_0", 1);
        g.create();
        Game& game = g.game();
        game.flow.loadLevel(1, false);
        for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT; ++i) g.frame();
        const Rect drawn = *game.hud.buttonRect(p.button);
        const Rect area = *game.hud.touchRect(p.button);
        // The press goes halfway between the top of the area and the top of the drawing, which
        // lies outside the drawing only if the area really starts higher. With tops at 80 and 100
        // it lands at 90.
        ASSERT_LT(area.y, drawn.y) << "the area reaches above the drawing";
        tapAt(g, {drawn.x + drawn.width / 2, (area.y + drawn.y) / 2});
        bool seen = false;
        // rfind from position 0 can match only at the front, so the logged text has to begin with
        // the expected words.
        for (const Event& e : g.recorder.events)
            if (e.kind == "log" && e.text.rfind(p.logged, 0) == 0) seen = true;
        EXPECT_TRUE(seen) << "nothing logged \"" << p.logged << "\"";
    }
}

}  // namespace

namespace {

// The width in pixels over the width in millimetres gives the 7 mm: 7 * 3840 / 344 = 78.14, which
// beats 44 at scale 1 but not 88 at scale 2. On the retina screen 7 * 1440 / 286 = 35.2 doubles to
// 70.5, still under 88. A width of 0 mm leaves only the points: 44 * 1.5 = 66.
TEST(TouchAreas, OnTheDesktopAFingertipIs44PointsOr7MmWhicheverIsLarger) {
    struct Case {
        const char* what;
        DesktopDisplay display;
        float pixels;
    };
    const Case cases[] = {
        {"a 96 dpi monitor: 7 mm is 26 pixels, 44 points more", {1, 1, 1920, 508}, 44},
        {"a dense monitor at scale 1: 7 mm is 78 pixels", {1, 1, 3840, 344}, 78.14f},
        {"the same at scale 2: 88 pixels", {2, 1, 3840, 344}, 88},
        {"a window in points on a retina screen: both count twice", {2, 2, 1440, 286}, 88},
        {"a monitor of unknown size", {1.5f, 1, 1920, 0}, 66},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(desktopTouchPixels(c.display), c.pixels, 0.01f) << c.what;
}

}  // namespace
