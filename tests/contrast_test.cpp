// Texts against what lies under them: every menu number and entry word over the disc or plate
// beneath its middle, the refusal line over its plate whatever paint shows through, the cards'
// words on their card; each 4.5:1 or more. And the ratio itself against known pairs.
#include "game/art/Contrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "app/sim/HeadlessGame.h"
#include "engine/TextLabel.h"
#include "game/Game.h"
#include "game/art/GameArt.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

namespace {

// The least contrast WCAG asks of normal-size text at level AA.
constexpr float kReadable = 4.5f;

struct Pair {
    const char* what;
    Color a, b;
    float ratio;
};

TEST(Contrast, RatiosOfKnownPairs) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so black on white
    // gives 1.05 / 0.05 = 21 and equal colours give 1. Grey #777 falls just short of 4.5.
    const Pair pairs[] = {
        {"black on white", {0, 0, 0, 1}, {1, 1, 1, 1}, 21},
        {"a colour on itself", {0.3f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.2f, 1}, 1},
        {"white on an open disc's yellow", {1, 1, 1, 1}, {1, 184 / 255.0f, 20 / 255.0f, 1}, 1.73f},
        {"mid grey #777 on white",
         {0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1},
         {1, 1, 1, 1},
         4.48f},
    };
    // Tried in both orders, since the ratio must not depend on which colour is the text.
    for (const Pair& p : pairs) {
        EXPECT_NEAR(contrastRatio(p.a, p.b), p.ratio, 0.01f) << p.what;
        EXPECT_NEAR(contrastRatio(p.b, p.a), p.ratio, 0.01f) << p.what << ", the other way";
    }
    EXPECT_EQ(textColourOn({1, 184 / 255.0f, 20 / 255.0f, 1}), kDarkText);
    EXPECT_EQ(textColourOn({0.31f, 0.31f, 0.31f, 1}), kLightText);
}

// The colour of the last triangle of `mesh` under point (x, y) of its own frame.
std::optional<Color> colourUnder(const Mesh& mesh, float x, float y) {
    // The search goes on after a hit because later triangles are drawn over earlier ones: the last
    // one found is what shows. It stays empty when the point lies over no triangle.
    std::optional<Color> found;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vec3& a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t])];
        const Vec3& b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + 1])];
        const Vec3& c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t + 2])];
        // The sign tells on which side of the line from p to q the point lies. Three equal signs
        // mean inside, whichever way the triangle winds, and zero puts an edge point inside. For
        // (0,0), (1,0), (0,1) and the point (0.25, 0.25) the values are 0.25, 0.5 and 0.25.
        auto side = [&](const Vec3& p, const Vec3& q) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        // Takes the first corner's colour for the whole triangle, which holds as long as its three
        // corners share one colour.
        if (inside) found = mesh.colors[static_cast<std::size_t>(mesh.triangles[t])];
    }
    return found;
}

std::string ratioText(float r) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(r));
    return text;
}

TEST(Contrast, EveryMenuNumberAndEntryReadsOnWhatLiesUnderIt) {
    HeadlessGame g;
    // Level 1 solved, level 2 open, the rest locked: every disc colour shows.
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    game.levelMenu.enableMenu();
    // Stops after 600 frames, so a menu that fails to open ends in failed checks and not in an
    // endless loop.
    for (int i = 0; i < 600 && game.flow.gameState != States::MENU; ++i) g.frame();
    const Mesh& discs = *game.levelMenu.menu_mesh;
    for (std::size_t i = 0; i < game.levelMenu.menuNumbers.size(); ++i) {
        const TextLabel& number = *game.levelMenu.menuNumbers[i];
        // The label's position plus its anchor offset gives the point to look up, in the same
        // frame as the mesh's vertices.
        const Vec3 at = number.object().localPosition + number.anchorOffset;
        const std::optional<Color> under = colourUnder(discs, at.x, at.y);
        // Must be an ASSERT: the next line reads the colour, which an empty result does not have.
        ASSERT_TRUE(under) << "disc " << i + 1 << " has its number over no disc";
        const float r = contrastRatio(number.color, *under);
        EXPECT_GE(r, kReadable) << "disc " << i + 1 << " \"" << number.text << "\": " << r;
        if (i < 3) std::printf("disc %zu: %s\n", i + 1, ratioText(r).c_str());
    }
    const Mesh& plates = *g.scene().find("menu_entries_mesh")->getComponent<Mesh>();
    for (const char* name :
         {"menu_daily", "menu_endless", "menu_endless-size", "menu_endless-difficulty"}) {
        const TextLabel& label = *g.scene().find(name)->getComponent<TextLabel>();
        const Vec3 at = label.object().localPosition + label.anchorOffset;
        const std::optional<Color> under = colourUnder(plates, at.x, at.y);
        ASSERT_TRUE(under) << name << " lies on no plate";
        const float r = contrastRatio(label.color, *under);
        EXPECT_GE(r, kReadable) << name << " \"" << label.text << "\": " << r;
        std::printf("%s \"%s\": %s\n", name, label.text.c_str(), ratioText(r).c_str());
    }
}

TEST(Contrast, TheRefusalLineReadsOnItsPlateOverAnyPaint) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    game.flow.loadLevel(1, false);
    for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT; ++i) g.frame();
    game.aid.refused(Int2(0, 0), RYB{0, 0.5f, 0}, RYB{0.5f, 0.5f, 0});
    // The refusal and the state are set by hand, without a stroke; the frame after them fills the
    // command list read below.
    game.flow.setState(States::FAIL_ANIMATION);
    g.frame();
    const std::vector<GuiCommand>& commands = g.gui.commands();
    std::optional<Rect> plate;
    bool seen = false;
    // Commands come in drawing order, so the plate must be met before the words; a plate drawn
    // after them would cover them, and the ASSERT below would fail.
    for (const GuiCommand& c : commands) {
        if (c.kind == GuiCommand::Kind::Image && c.texture && c.texture->name == "text-plate")
            plate = c.rect;
        if (c.kind != GuiCommand::Kind::Label || c.text != game.aid.refusal->text) continue;
        seen = true;
        ASSERT_TRUE(plate) << "no plate drawn before the line";
        // The words' line, as the skin places and sizes it, lies on the plate.
        const float middle = c.rect.y + c.rect.height * c.skin->labelAlignment.y;
        const float half = c.skin->labelFontSize / 2;
        EXPECT_LE(plate->y, middle - half);
        EXPECT_GE(plate->y + plate->height, middle + half);
        EXPECT_LE(plate->x, c.rect.x);
        EXPECT_GE(plate->x + plate->width, c.rect.x + c.rect.width);
        for (const Color paint : {Color{1, 1, 1, 1}, Color{1, 0.9f, 0.1f, 1}, Color{0, 0, 0, 1}}) {
            // The plate lets paint show through, so its colour is first blended over the paint.
            // White and black are the two extremes.
            const float r = contrastRatio(c.skin->labelColor, over(kTextPlate, paint));
            EXPECT_GE(r, kReadable)
                << "over paint (" << paint.r << ", " << paint.g << ", " << paint.b << "): " << r;
        }
        std::printf(
            "refusal line over white paint: %s\n",
            ratioText(contrastRatio(c.skin->labelColor, over(kTextPlate, {1, 1, 1, 1}))).c_str());
    }
    // Without this the test would pass with no line drawn, as the checks sit inside the loop.
    EXPECT_TRUE(seen) << "the refusal line was not drawn";
}

TEST(Contrast, TheCardsWordsReadOnTheCard) {
    for (const auto& [what, ink] : {std::pair{"text", kCardText}, std::pair{"hint", kCardHint}}) {
        const float r = contrastRatio(ink, kCardPaper);
        EXPECT_GE(r, kReadable) << what << ": " << r;
        std::printf("card %s: %s\n", what, ratioText(r).c_str());
    }
}

}  // namespace

namespace {

// The background's light centre, its brightest part (BackgroundArt), over a level's colour.
Color brightestGround(const Level& level) {
    const Rgba c = level.backgroundColor;
    // White at 0.06 strength lightens the level's colour a little, and the alpha of 1 makes the
    // ground opaque whatever the level's own alpha is.
    return over({1, 1, 1, 0.06f}, {c.r, c.g, c.b, 1});
}

TEST(Contrast, TheLabelsInPlayReadOnEveryLevelsBackground) {
    HeadlessGame g;
    g.prefs->set("level_completed_0", 1);
    g.create();
    Game& game = g.game();
    float lowest = 1e9f;
    for (int index = 0; index < Levels::levelCount(); ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        game.flow.loadLevel(index, false);
        for (int i = 0; i < 600 && game.flow.gameState != States::WAITING_INPUT; ++i) g.frame();
        // The help card stands in place of the labels here, so the count below would fail for no
        // reason.
        if (game.flow.gameState == States::SHOW_HELP) continue;  // levels 1 and 4: a card
        g.frame();
        int labels = 0;
        for (const GuiCommand& c : g.gui.commands()) {
            if (c.kind != GuiCommand::Kind::Label || !c.skin) continue;
            ++labels;
            const Color ground = brightestGround(*game.flow.currentLevel);
            // A label may be partly transparent, so its colour is blended over the ground before
            // the two are compared; the raw colour would give too high a ratio.
            const float r = contrastRatio(over(c.skin->labelColor, ground), ground);
            lowest = std::min(lowest, r);
            EXPECT_GE(r, kReadable) << "\"" << c.text << "\": " << r;
        }
        // Guards against a level that passes because it drew no label to check.
        EXPECT_GT(labels, 0) << "the corner label shows in play";
    }
    std::printf("labels in play, lowest: %s\n", ratioText(lowest).c_str());
}

}  // namespace
