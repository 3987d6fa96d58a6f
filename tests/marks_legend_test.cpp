// The paint marks' legend: a card the first time the marks are turned on, by the menu's toggle or
// the key, and never again once shown, not even in a later run; marks already on at start show
// none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/ui/MarksLegend.h"

namespace {

std::unique_ptr<HeadlessGame> inTheMenu(std::unique_ptr<Prefs> store) {
    auto g = std::make_unique<HeadlessGame>(std::move(store));
    g->screen = {1080, 1920};
    g->create();
    for (int i = 0; i < 600 && g->game().flow.gameState != States::MENU; ++i) g->frame();
    return g;
}

void tapButton(HeadlessGame& g, const std::string& name) {
    const Vec3 p = *buttonScreenPoint(g, name);
    g.session().pointerDown(p.x, p.y);
    g.frame();
    g.session().pointerUp();
    g.frame();
}

void pressC(HeadlessGame& g) {
    g.session().key(KeyChord{"c"}, kWindowKeys);
    g.frame();
}

TEST(MarksLegend, ShowsOnceTheFirstTimeTheMarksAreTurnedOn) {
    auto g = inTheMenu(std::make_unique<MemoryPrefs>());
    EXPECT_EQ(g->session().notices().text(), "");
    tapButton(*g, "marks");
    g->frame();
    EXPECT_EQ(g->session().notices().text(), MarksLegend::text());
    EXPECT_EQ(g->prefs->get(MarksLegend::kShownKey), 1);
    g->session().notices().dismiss();
    // Off and on again, by the key this time: no card.
    pressC(*g);
    pressC(*g);
    g->frame();
    EXPECT_TRUE(g->game().aid.marksOn());
    EXPECT_EQ(g->session().notices().text(), "");
}

TEST(MarksLegend, AStoreThatHasShownItOrStartsWithTheMarksOnShowsNone) {
    struct Case {
        const char* what;
        std::map<std::string, int> stored;
        int presses;  // of C, from the menu at rest
    };
    const Case cases[] = {
        {"shown in an earlier run", {{"marks_legend_shown", 1}}, 1},
        {"marks on from an earlier run, turned off", {{"paint-marks", 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_unique<MemoryPrefs>();
        for (const auto& [key, value] : c.stored) store->set(key, value);
        auto g = inTheMenu(std::move(store));
        for (int i = 0; i < c.presses; ++i) pressC(*g);
        g->frame();
        EXPECT_EQ(g->session().notices().text(), "");
    }
}

}  // namespace
