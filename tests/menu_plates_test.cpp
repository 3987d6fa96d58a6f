// The menu's plates as a finger meets them: each takes a tap anywhere in its touch area, however
// small the screen; a drag that starts on one scrolls the menu; the code entry is a plate of the
// menu's row, so a tap on a disc always opens its level.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/play/FrameLayout.h"
#include "rules/Levels.h"

namespace {

const Screen kScreens[] = {{320, 1000}, {390, 844}, {844, 390}};

std::string named(const Screen& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

void openMenu(HeadlessGame& g, const Screen& s, bool allSolved = false) {
    g.screen = s;
    if (allSolved)
        for (int i = 0; i < Levels::levelCount(); ++i)
            g.prefs->set("level_completed_" + std::to_string(i), 1);
    g.create();
    for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
    ASSERT_EQ(g.game().flow.gameState, States::MENU);
    g.frames(30);
}

// The element the last frame drew by that name (screen pixels, from the bottom left).
std::optional<DrawnElement> drawn(HeadlessGame& g, const std::string& name) {
    for (const DrawnElement& e : drawnLayout(g.session()))
        if (e.name == name) return e;
    return std::nullopt;
}

// A press and release at a pixel, as a finger on the window or the page gives them.
void tapAt(HeadlessGame& g, float x, float y) {
    Session& s = g.session();
    s.pointerDown(x, y);
    g.frame();
    s.pointerUp();
    g.frames(2);
}

struct PlateCase {
    const char* name;
    std::function<bool(HeadlessGame&)> opened;
};

const std::vector<PlateCase>& plateCases() {
    static const std::vector<PlateCase> all = {
        {"make-level", [](HeadlessGame& g) { return g.game().maker.open(); }},
        {"statistics",
         [](HeadlessGame& g) { return g.game().screens.showing(g.game().statistics); }},
        {"enter-code", [](HeadlessGame& g) { return g.session().sharing().codeEntry().isOpen(); }},
        {"endless-size", [](HeadlessGame& g) { return g.game().generated.endlessSize() != 6; }},
        {"language", [](HeadlessGame& g) { return g.prefs->get("language") != 0; }},
    };
    return all;
}

TEST(MenuPlates, EachTakesATapNearTheEdgeOfItsTouchAreaOutsideItsDrawing) {
    for (const Screen& s : kScreens)
        for (const PlateCase& c : plateCases()) {
            SCOPED_TRACE(named(s) + " " + c.name);
            HeadlessGame g;
            openMenu(g, s);
            const std::optional<DrawnElement> plate = drawn(g, c.name);
            ASSERT_TRUE(plate && plate->touch);
            const Rect& t = *plate->touch;
            EXPECT_GE(t.height, s.touchPixels - 0.5f);
            EXPECT_GE(t.width, s.touchPixels - 0.5f);
            // Just inside the touch area's lower edge, below the plate as drawn where there is
            // room for that.
            const float y = t.y + 1;
            ASSERT_FALSE(c.opened(g));
            tapAt(g, plate->rect.x + plate->rect.width / 2, y);
            EXPECT_TRUE(c.opened(g));
        }
}

TEST(MenuPlates, ADragFromARowPlateScrollsTheMenuAndOpensNothing) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(named(s));
        HeadlessGame g;
        openMenu(g, s);
        const std::optional<DrawnElement> plate = drawn(g, "make-level");
        ASSERT_TRUE(plate);
        const float x = plate->rect.x + plate->rect.width / 2;
        const float y = plate->rect.y + plate->rect.height / 2;
        Session& session = g.session();
        session.pointerDown(x, y);
        g.frame();
        for (int i = 1; i <= 10; ++i) {
            session.pointerMove(x, y + static_cast<float>(i) * 10);
            g.frame();
        }
        session.pointerUp();
        g.frames(2);
        EXPECT_FALSE(g.game().maker.open());
        EXPECT_GT(g.game().levelMenu.menu->position().y, 0.5f);
    }
}

TEST(MenuPlates, EveryDiscShownWholeOpensItsLevelWhereverItLies) {
    for (const Screen& s : kScreens) {
        HeadlessGame probe;
        openMenu(probe, s, true);
        std::vector<DrawnElement> discs;
        for (const DrawnElement& e : drawnLayout(probe.session()))
            if (e.kind == "disc" && e.rect.y >= 0 && e.rect.y + e.rect.height <= s.height)
                discs.push_back(e);
        ASSERT_FALSE(discs.empty());
        for (const DrawnElement& disc : discs) {
            SCOPED_TRACE(named(s) + " " + disc.name);
            HeadlessGame g;
            openMenu(g, s, true);
            tapAt(g, disc.rect.x + disc.rect.width / 2, disc.rect.y + disc.rect.height / 2);
            g.frames(5);
            EXPECT_FALSE(g.session().sharing().codeEntry().isOpen());
            EXPECT_NE(g.game().flow.gameState, States::MENU);
            EXPECT_EQ("level-" + std::to_string(g.game().flow.currentLevelI + 1), disc.name);
        }
    }
}

}  // namespace
