// Every level and the menu on every screen of the table: the board's dots whole on the screen
// and clear of the buttons, the camera no larger than that needs, the glides starting off-screen;
// the menu's columns and title whole, and the band over its top covering the toggles and the
// page's buttons while hiding nothing of the menu at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "RectChecks.h"
#include "ScreenTable.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Camera.h"
#include "game/Game.h"
#include "rules/Levels.h"
#include "rules/generator/LevelCode.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// GUI units a check may be off by from rounding.
constexpr float kSlack = kRectSlack;

int levelCount() { return static_cast<int>(Levels::levelSet1().size()); }

// The camera size the board rule gives before any growth.
float ruleSize(const PixelGrid& grid, const Screen& s) {
    float size = 1.5f * static_cast<float>(std::max(grid.rows(), grid.cols()));
    const float r = static_cast<float>(s.width) / static_cast<float>(s.height);
    if (r < 0.5f) size += 2;
    if (r > 1) size = size * static_cast<float>(s.height) / static_cast<float>(s.width);
    return size;
}

float guiHeight(const Screen& s) {
    return static_cast<float>(s.height) * 1000 / static_cast<float>(s.width);
}

// A world box around `centre`, seen by a camera at `cameraAt` of size `size`, in GUI units.
Rect guiBox(const Screen& s, Vec3 cameraAt, float size, Vec3 centre, float half) {
    const Vec3 a = Camera::worldToScreen(cameraAt, size, s, {centre.x - half, centre.y + half, 0});
    const Vec3 b = Camera::worldToScreen(cameraAt, size, s, {centre.x + half, centre.y - half, 0});
    const float scale = static_cast<float>(s.width) / 1000;
    const auto h = static_cast<float>(s.height);
    return Rect{a.x / scale, (h - a.y) / scale, (b.x - a.x) / scale, (a.y - b.y) / scale};
}

Rect guiRect(const Screen& s, Vec3 cameraAt, float size, const WorldBox& b) {
    const Vec3 a = Camera::worldToScreen(cameraAt, size, s, {b.left, b.top, 0});
    const Vec3 c = Camera::worldToScreen(cameraAt, size, s, {b.right, b.bottom, 0});
    const float scale = static_cast<float>(s.width) / 1000;
    const auto h = static_cast<float>(s.height);
    return Rect{a.x / scale, (h - a.y) / scale, (c.x - a.x) / scale, (a.y - c.y) / scale};
}

bool inside(const Rect& r, const Screen& s) {
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= 1000 + kSlack &&
           r.y + r.height <= guiHeight(s) + kSlack;
}

std::string describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height));
    return text;
}

// What of the board, with the camera at rest at size `size`, is cut or covered: every cell's
// square (its dot whole, and the stripes through it) against the screen and the buttons as they
// are placed at that size. Empty when nothing is.
std::string boardFault(Game& game, const Screen& s, float size) {
    Camera& camera = *game.rig.cam();
    const float kept = camera.orthographicSize;
    camera.orthographicSize = size;
    const auto buttons = game.hud.playScreenButtonRects();
    camera.orthographicSize = kept;
    const PixelGrid& grid = game.flow.currentLevel->levelData;
    const Vec3 rest = game.rig.boardCameraPosition();
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.cols(); ++column) {
            const Rect box = guiBox(s, rest, size, game.rig.cellCentre(Int2(column, row)), 0.5f);
            char cell[160];
            std::snprintf(cell, sizeof cell, "cell (%d, %d) at %s", column, row,
                          describe(box).c_str());
            if (!inside(box, s)) return std::string(cell) + " runs off the screen";
            for (const Rect& b : buttons)
                if (overlaps(box, b))
                    return std::string(cell) + " lies under the button at " + describe(b);
        }
    return {};
}

TEST(ScreenFit, EveryLevelShowsEveryDotWholeAndClearOfTheButtonsOnEveryScreen) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    int grown = 0;
    for (const TableScreen& t : kScreenTable) {
        const Screen s = t.screen();
        g.screen = s;
        for (int index = 0; index < levelCount(); ++index) {
            SCOPED_TRACE("level " + std::to_string(index + 1) + " at " + t.name());
            game.flow.loadLevel(index, false);
            const PixelGrid& grid = game.flow.currentLevel->levelData;
            const Camera& camera = *game.rig.cam();
            const float size = camera.orthographicSize;

            EXPECT_EQ(boardFault(game, s, size), "");
            // The rule's own size wherever the board fits there, and only as much more as it
            // needs where it does not.
            const float rule = ruleSize(grid, s);
            if (boardFault(game, s, rule).empty()) {
                EXPECT_EQ(size, rule);
            } else {
                ++grown;
                EXPECT_GT(size, rule);
                EXPECT_NE(boardFault(game, s, size * (1 - 1e-3f)), "") << "larger than needed";
            }
            const float r = static_cast<float>(s.width) / static_cast<float>(s.height);
            const Vec3 scale = game.rig.backgroundTexture->localScale;
            EXPECT_NEAR(scale.x, 2 * size * std::max(r, 1.0f), 1e-3f) << "the background";

            // The glide starts with every cell beside the view.
            const Vec3 parked = camera.position();
            const float halfWidth = size * r;
            const float left = -0.5f, right = 1.5f * static_cast<float>(grid.cols() - 1) + 0.5f;
            EXPECT_TRUE(right <= parked.x - halfWidth || left >= parked.x + halfWidth)
                << "parked at " << parked.x << ", half the view " << halfWidth << " wide";
        }
    }
    EXPECT_GT(grown, 0) << "the table holds screens the rule alone cuts";
}

// The corner's level name: whole on the screen, clear of the board's cells and the buttons.
std::string cornerFault(Game& game, const Screen& s) {
    const std::optional<Rect> corner = game.hud.corner.rect();
    if (!corner) return "the corner name \"" + game.hud.corner.text() + "\" shows nowhere";
    if (!inside(*corner, s)) return "the corner name runs off the screen at " + describe(*corner);
    for (const Rect& b : game.hud.playScreenButtonRects())
        if (overlaps(*corner, b)) return "the corner name lies under the button at " + describe(b);
    const Camera& camera = *game.rig.cam();
    const PixelGrid& grid = game.flow.currentLevel->levelData;
    const Vec3 rest = game.rig.boardCameraPosition();
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.cols(); ++column) {
            const Rect box = guiBox(s, rest, camera.orthographicSize,
                                    game.rig.cellCentre(Int2(column, row)), 0.5f);
            if (overlaps(*corner, box)) return "the corner name covers a cell at " + describe(box);
        }
    return {};
}

TEST(ScreenFit, EveryGeneratedSizeShowsEveryDotAndItsCodeWholeOnEveryScreen) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    for (const TableScreen& t : kScreenTable) {
        const Screen s = t.screen();
        g.screen = s;
        for (int size = kMinGeneratedSize; size <= kMaxGeneratedSize; ++size)
            for (int difficulty : {kMinDifficulty, kMaxDifficulty}) {
                GeneratorParams p;
                p.size = size;
                p.difficulty = difficulty;
                p.seed = static_cast<std::uint32_t>(size * 7 + difficulty);
                SCOPED_TRACE(levelCode(p) + " (" + std::to_string(size) + "x" +
                             std::to_string(size) + ") at " + t.name());
                game.generated.play(p, LevelSource::Code);
                for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT; ++i)
                    g.frame();
                ASSERT_EQ(game.flow.gameState, States::WAITING_INPUT);
                EXPECT_EQ(boardFault(game, s, game.rig.cam()->orthographicSize), "");
                EXPECT_EQ(cornerFault(game, s), "");
            }
    }
}

TEST(ScreenFit, TheMenuShowsItsColumnsAndTitleWholeAndKeepsClearOfWhatSitsOverItsTop) {
    for (const TableScreen& t : kScreenTable) {
        SCOPED_TRACE(t.name());
        const Screen s = t.screen();
        HeadlessGame g;
        g.screen = s;
        g.create();  // an empty store opens the menu
        Game& game = g.game();
        ASSERT_EQ(game.flow.gameState, States::LOAD_MENU);
        const Camera& camera = *game.rig.cam();
        const float size = camera.orthographicSize;
        // The slide starts with all of the menu, its title too, below the view.
        EXPECT_LE(LevelMenu::topAtRest() + game.levelMenu.menu->position().y, -size + 1e-4f);
        for (int i = 0; i < 600 && game.flow.gameState != States::MENU; ++i) g.frame();
        ASSERT_EQ(game.flow.gameState, States::MENU);
        ASSERT_EQ(game.levelMenu.menu->position().y, 0);

        // The opening's size wherever the menu shows whole at it.
        const float r = static_cast<float>(s.width) / static_cast<float>(s.height);
        float rule = s.width > s.height ? 6.0f : 7.0f;
        if (r < 0.5f) rule += 2;
        if (r > 1) rule = rule * static_cast<float>(s.height) / static_cast<float>(s.width);
        // Half the menu's height at rest: its title's top above the camera, or its first row's
        // bottom below it.
        const float halfHeight = std::max(LevelMenu::topAtRest(), 2.5f);
        const bool ruleFits = 3.5f <= rule * r + 1e-5f && halfHeight <= rule;
        if (ruleFits) {
            EXPECT_EQ(size, rule);
        } else {
            EXPECT_NEAR(size, std::max(3.5f / r, halfHeight), 1e-5f);
        }

        // At rest: the first row whole, the rows below whole across, the title on the screen,
        // and the discs below the entries.
        const Vec3 eye = camera.position();
        float entriesBottom = 0;
        for (const char* name :
             {"daily", "endless", "endless-size", "endless-difficulty", "language"}) {
            const Rect e = *game.hud.buttonRect(name);
            EXPECT_TRUE(inside(e, s)) << name << " at " << describe(e);
            entriesBottom = std::max(entriesBottom, e.y + e.height);
        }
        // The title's line, as wide as its letters can be.
        const Rect titleBox = guiRect(s, eye, size, game.entries.boxesAtRest().front());
        EXPECT_GE(titleBox.y, -kSlack) << "the title's top";
        for (int level = 0; level < levelCount(); ++level) {
            const Rect disc = guiBox(s, eye, size, game.levelMenu.discPosition(level), 0.5f);
            EXPECT_GE(disc.x, -kSlack) << "disc " << level + 1 << " at " << describe(disc);
            EXPECT_LE(disc.x + disc.width, 1000 + kSlack) << "disc " << level + 1;
            EXPECT_GT(disc.y, entriesBottom) << "disc " << level + 1;
            if (level < LevelMenu::kMenuColumns) {
                EXPECT_TRUE(inside(disc, s)) << "disc " << level + 1 << " at " << describe(disc);
            }
        }

        // The band covers the toggles and hides nothing the menu shows at rest, its title
        // included, with or without the page's buttons over the top left (as the browser lays
        // them out, in its pixels: on a desktop, and on a phone whose buttons are larger).
        const std::optional<Rect> pages[] = {
            std::nullopt, Rect{0, 0, 277, 59},
            Rect{0, 0, 0.42f * static_cast<float>(s.width), 0.2f * static_cast<float>(s.height)}};
        for (const std::optional<Rect>& pageButtons : pages) {
            const bool page = pageButtons.has_value();
            SCOPED_TRACE(page ? "with the page's buttons " + describe(*pageButtons)
                              : std::string("the toggles alone"));
            game.band.pageControls = pageButtons;
            g.frame();
            // The menu drawn smaller where the page's buttons would hide some of it.
            const float sized = camera.orthographicSize;
            if (page) {
                EXPECT_GE(sized, size);
            } else {
                EXPECT_EQ(sized, size);
            }
            std::vector<Rect> shownAtRest;
            for (const char* name :
                 {"daily", "endless", "endless-size", "endless-difficulty", "language"})
                shownAtRest.push_back(*game.hud.buttonRect(name));
            for (int level = 0; level < LevelMenu::kMenuColumns; ++level)
                shownAtRest.push_back(
                    guiBox(s, eye, sized, game.levelMenu.discPosition(level), 0.5f));
            shownAtRest.push_back(guiRect(s, eye, sized, game.entries.boxesAtRest().front()));
            const std::vector<Rect> areas = game.band.areas();
            EXPECT_EQ(camera.backgroundOnly.size(), areas.size());
            // Upright screens keep their title far below the toggles: one band across.
            if (s.height > s.width) {
                ASSERT_EQ(areas.size(), 1u);
                EXPECT_EQ(areas[0].width, 1000);
            }
            std::vector<Rect> covered{*game.hud.buttonRect("sound"), *game.hud.buttonRect("marks")};
            const float scale = game.hud.guiScale();
            if (page)
                covered.push_back(
                    Rect{0, 0, pageButtons->width / scale, pageButtons->height / scale});
            for (const Rect& c : covered)
                EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                        [&](const Rect& a) { return holds(a, c); }))
                    << describe(c) << " is not in the band";
            for (const Rect& a : areas)
                for (const Rect& shown : shownAtRest)
                    EXPECT_FALSE(overlaps(a, shown))
                        << "the band at " << describe(a) << " hides " << describe(shown);
        }
    }
}

}  // namespace
