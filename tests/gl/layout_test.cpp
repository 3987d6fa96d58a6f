// Every screen laid out at every screen of the table in every language, as the layout dump lists
// it: nothing sticks out of the screen (but the menu's scrolled content), no two elements of a
// screen overlap unless one is a container holding the other, and every touch area is at least
// a fingertip's size.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../ScreenTable.h"
#include "FailingLog.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/maker/MyLevels.h"
#include "game/play/FrameLayout.h"
#include "game/ui/Notices.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/FontAtlas.h"
#include "rules/Phrase.h"
#include "rules/generator/LevelCode.h"

namespace {

// The words measured with the font the game draws them in.
float drawnWidth(const std::string& text, float lineHeight) {
    // Built on the first call and kept for the rest of the run, since packing an atlas for each
    // measured text would be slow. An error while building fails the test that happened to measure
    // first.
    static const FontAtlas& font = []() -> const FontAtlas& {
        static FontAtlas f;
        FailingLog log;
        f.build(kEmbeddedFont, kEmbeddedFontSize, log);
        return f;
    }();
    return font.textWidth(text, lineHeight);
}

constexpr float kSlack = 0.5f;  // pixels: rounding

// Gives one line for a failure message, such as: plate card [50.0, 50.0, 300.0, 300.0], with the
// text in quotes before the rectangle when there is one.
std::string describe(const DrawnElement& e) {
    char rect[96];
    std::snprintf(rect, sizeof rect, " [%.1f, %.1f, %.1f, %.1f]", static_cast<double>(e.rect.x),
                  static_cast<double>(e.rect.y), static_cast<double>(e.rect.width),
                  static_cast<double>(e.rect.height));
    return e.kind + " " + e.name + (e.text.empty() ? "" : " \"" + e.text + "\"") + rect;
}

// Each edge may stick out by up to kSlack, so a rectangle ending at 400.4 still counts as inside a
// width of 400.
bool holds(const Rect& outer, const Rect& r) {
    return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack &&
           r.x + r.width <= outer.x + outer.width + kSlack &&
           r.y + r.height <= outer.y + outer.height + kSlack;
}

// The shared part must be wider and higher than kSlack. Spans 0 to 50 and 40 to 90 share 50 - 40 =
// 10 and overlap; spans 0 to 50 and 50 to 100 share 0 and only touch.
bool overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kSlack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kSlack;
}

// Whole: the element lies inside the screen. Touch: its touch area is large enough both ways.
// Clear: it overlaps no other element of its screen, containers aside.
enum class Rule { Whole, Touch, Clear };

struct Fault {
    Rule rule;
    std::string element;  // the name of the element at fault (the first of two overlapping)
    std::string other;    // the second of two overlapping
    std::string text;
};

// What is wrong with a frame's layout on `screen`.
std::vector<Fault> faults(const std::vector<DrawnElement>& elements, const Screen& screen) {
    std::vector<Fault> out;
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const DrawnElement& a = elements[i];
        // Scrolled content may pass the edge, but it is still held to the other two rules.
        if (!a.scrolls && !holds(whole, a.rect))
            out.push_back({Rule::Whole, a.name, "",
                           a.screen + ": " + describe(a) + " is not whole on the screen"});
        // The touch area is measured, not the drawn rectangle, so a small picture with a large
        // touch area passes. Elements without a touch area are not checked.
        if (a.touch && (a.touch->width < screen.touchPixels - kSlack ||
                        a.touch->height < screen.touchPixels - kSlack))
            out.push_back({Rule::Touch, a.name, "",
                           a.screen + ": " + describe(a) + " takes taps on less than a fingertip"});
        // Starting at i + 1 reports each overlapping pair once and never compares an element with
        // itself.
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const DrawnElement& b = elements[j];
            if (a.screen != b.screen || !overlap(a.rect, b.rect)) continue;
            // A container is excused only when it holds the other element entirely. One that hangs
            // over the container's edge is a fault like any other overlap.
            if ((a.container && holds(a.rect, b.rect)) || (b.container && holds(b.rect, a.rect)))
                continue;
            out.push_back({Rule::Clear, a.name, b.name,
                           a.screen + ": " + describe(a) + " and " + describe(b) + " overlap"});
        }
    }
    return out;
}

// The setting counts from 1, so the first choice gives 1; 0 comes back for a code that is not in
// the list.
int settingOf(const std::string& code) {
    const std::vector<Language::Choice>& choices = Language::choices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (code == choices[i].code) return static_cast<int>(i) + 1;
    return 0;
}

// Sixty frames make a second, as 1.5 seconds make 90 frames; a part of a frame is dropped.
void runFor(HeadlessGame& g, float seconds) { g.frames(static_cast<int>(seconds * 60)); }

void toMenu(HeadlessGame& g) {
    // At most 600 frames, ten seconds of play, so a game that never reaches the menu cannot hang
    // the test.
    for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
    runFor(g, 1.5f);
}

// A screen brought up on a game standing in the menu, and taken away again.
struct Scene {
    const char* name;
    std::function<void(HeadlessGame&)> show;
};

// The names appear in the failure messages and are what Known::scene is matched against, so
// renaming a scene affects both.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all = {
        {"menu", [](HeadlessGame&) {}},
        {"menu, scrolled", [](HeadlessGame& g) { g.session().scroll(-3); }},
        {"statistics", [](HeadlessGame& g) { g.game().statistics.open(); }},
        {"editor", [](HeadlessGame& g) { g.game().maker.openEditor(); }},
        {"my levels",
         [](HeadlessGame& g) {
             // Saved to the game's preferences before the screen opens, so that the list has a row
             // to lay out.
             SavedLevel level;
             level.name = "A level of mine";
             level.code = "x";
             MyLevels(*g.prefs).save(level);
             g.game().myLevels.open();
         }},
        {"code entry", [](HeadlessGame& g) { g.session().sharing().pressButton("enter-code"); }},
        {"notice",
         [](HeadlessGame& g) {
             g.session().notices().post(verbatim("Progress could not be kept."));
         }},
        {"help", [](HeadlessGame& g) { g.game().flow.loadLevel(0, false); }},
        {"play, catalogue", [](HeadlessGame& g) { g.game().flow.loadLevel(4, false); }},
        {"play, 9x9 generated",
         [](HeadlessGame& g) {
             // A fixed seed, so each run asks for the same level. The parameters travel as a level
             // code, the way playCode takes them.
             GeneratorParams p;
             p.size = 9;
             p.difficulty = 3;
             p.seed = 7;
             g.game().generated.playCode(levelCode(p));
         }},
        {"solved card",
         [](HeadlessGame& g) {
             // The result is made up and handed straight to onSolved, so the card comes up without
             // a level being played.
             SolvedResult r;
             r.code = "10Z7-9E7Q";
             r.tally = {125.7, 2, 1};
             r.size = 4;
             r.difficulty = 1;
             r.solvedCount = 12;
             g.game().generated.onSolved(r);
         }},
    };
    return all;
}

// Faults this test finds that are not mended yet, each by its scene, rule and element (a name
// ending in '*' stands for every name it begins): reported, not failed. A mended fault's line
// goes; a new fault fails.
struct Known {
    // The scene, element and other may each end in '*'. For Whole and Touch, other must be "",
    // because those faults name one element. For Clear the two names go in the order in which the
    // layout lists them.
    const char* scene;
    Rule rule;
    const char* element;
    const char* other;
};
// While this is empty, every fault found fails the test.
const std::vector<Known> kNotMendedYet = {};

bool nameMatches(const std::string& pattern, const std::string& name) {
    // The check for empty comes first because back() may not be called on an empty string. For
    // "level-*" the first 6 characters are compared, so "level-12" matches and "levels" does not;
    // a lone "*" matches every name.
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == name;
}

bool notMendedYet(const std::string& scene, const Fault& f) {
    for (const Known& k : kNotMendedYet)
        if (k.rule == f.rule && nameMatches(k.scene, scene) && nameMatches(k.element, f.element) &&
            nameMatches(k.other, f.other))
            return true;
    return false;
}

// The parameter is a language code, so each language is a test of its own and can be run alone.
class LayoutEverywhere : public ::testing::TestWithParam<std::string> {};

TEST_P(LayoutEverywhere, EveryScreenWholeClearAndTouchable) {
    int known = 0;
    for (const Scene& scene : scenes())
        for (const TableScreen& table : kScreenTable) {
            // A new game for each scene and screen, so nothing a scene opens or saves is left for
            // the next. The screen and the language are set before create(), so the game is made
            // with them.
            HeadlessGame g;
            g.screen = table.screen();
            g.prefs->set("language", settingOf(GetParam()));
            g.create();
            toMenu(g);
            scene.show(g);
            // 210 frames for the scene to come up and its movement to end, as the layout is read
            // only once, at the end.
            runFor(g, 3.5f);
            for (const Fault& fault : faults(drawnLayout(g.session(), drawnWidth), g.screen)) {
                if (notMendedYet(scene.name, fault))
                    ++known;
                else
                    ADD_FAILURE() << scene.name << " at " << table.name() << ": " << fault.text;
            }
        }
    // Printed even when the test passes, so the listed faults are not forgotten.
    if (known > 0) std::printf("layout: %d faults not mended yet (kNotMendedYet)\n", known);
}

std::vector<std::string> languages() {
    std::vector<std::string> codes;
    for (const Language::Choice& c : Language::choices()) codes.emplace_back(c.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutEverywhere, ::testing::ValuesIn(languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so a code like "pt-BR" becomes "pt_BR". The cast is needed
                             // because isalnum is undefined for negative values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The checks themselves, on layouts made up to show each fault.
TEST(LayoutFaults, EachRuleFindsItsFaultAndLetsTheRestBe) {
    const Screen screen{400, 800};
    // Every element is a plate on the same screen, "test", since elements of different screens are
    // never compared. The container and scrolls marks are set afterwards where a case needs them.
    auto element = [](const char* name, Rect rect, std::optional<Rect> touch = std::nullopt) {
        DrawnElement e;
        e.screen = "test";
        e.kind = "plate";
        e.name = name;
        e.rect = rect;
        e.touch = touch;
        return e;
    };
    DrawnElement card = element("card", {50, 50, 300, 300});
    card.container = true;
    // Reaches from 380 to 420 on a screen 400 wide, so only its scrolls mark keeps it from being a
    // fault.
    DrawnElement disc = element("disc", {380, 10, 40, 40});
    disc.scrolls = true;
    const struct {
        const char* what;
        std::vector<DrawnElement> elements;
        // How many faults are expected. Only the number is compared, so each case is laid out to
        // break one rule at most: the plate half off its card ends at 400, still whole on the
        // screen, and counts once, for the overlap.
        std::size_t faults;
    } cases[] = {
        {"clear of each other", {element("a", {0, 0, 50, 50}), element("b", {50, 0, 50, 50})}, 0},
        {"overlapping", {element("a", {0, 0, 50, 50}), element("b", {40, 0, 50, 50})}, 1},
        {"a plate on its card", {card, element("a", {60, 60, 100, 50})}, 0},
        {"a plate half off its card", {card, element("a", {300, 60, 100, 50})}, 1},
        {"off the screen's right", {element("a", {380, 0, 50, 50})}, 1},
        {"scrolled past the edge", {disc}, 0},
        {"a fingertip's touch", {element("a", {0, 0, 20, 20}, Rect{0, 0, 44, 44})}, 0},
        {"a small touch", {element("a", {0, 0, 20, 20}, Rect{0, 0, 20, 44})}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(faults(c.elements, screen).size(), c.faults) << c.what;
    EXPECT_TRUE(nameMatches("level-*", "level-12"));
    EXPECT_FALSE(nameMatches("level-*", "levels"));
    // Without a '*' the whole name must match; a common beginning is not enough.
    EXPECT_FALSE(nameMatches("share", "shared"));
}

}  // namespace
