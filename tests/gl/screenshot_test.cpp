// Screenshots of the real renderer: the colours of dots and empty cells on a level, the
// buttons where the GUI puts them, a solved stripe, and the menu's discs and labels.
#include <gtest/gtest.h>

#include <cmath>

#include "GlTestGame.h"
#include "app/replay/ScreenPoints.h"
#include "game/Game.h"
#include "game/art/Colours.h"
#include "platform/gl/PngFile.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kTolerance = 6;  // of 255, for colours drawn flat
constexpr Color kMidGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kUnlocked{1, 184 / 255.0f, 20 / 255.0f, 1};
constexpr Color kLocked{0.31f, 0.31f, 0.31f, 1};

// The centre of a point of a 128-pixel button image drawn in GUI rectangle (x, 20, 96, 96).
Vec2 buttonImagePoint(float rectX, float u, float v) {
    const float s = kWidth / 1000.0f, side = 96;
    return {(rectX + u / 128 * side) * s, (20 + v / 128 * side) * s};
}

void keep(const Capture& image, const std::string& name) {
    writePng(std::string(STRIPEMIX_GL_TEST_OUT) + "/" + name, image.width, image.height,
             image.rgba);
}

// The white pixels (the label) around a point, as rows of the box around it.
struct WhiteBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
};

// The box of the white pixels (or, with `dark`, the nearly black ones) around `centre`.
WhiteBox whiteAround(const Capture& image, Vec2 centre, float half, bool dark = false) {
    WhiteBox box;
    for (int y = static_cast<int>(centre.y - half); y <= static_cast<int>(centre.y + half); ++y)
        for (int x = static_cast<int>(centre.x - half); x <= static_cast<int>(centre.x + half); ++x)
            if (const Rgb c = pixelAtTopLeft(image, static_cast<float>(x), static_cast<float>(y));
                dark ? std::max({c.r, c.g, c.b}) < 80 : brightness(c) > 200) {
                box.x0 = std::min(box.x0, x);
                box.x1 = std::max(box.x1, x);
                box.y0 = std::min(box.y0, y);
                box.y1 = std::max(box.y1, y);
            }
    return box;
}

// Runs of white pixels along one row of the box.
std::vector<int> whiteRuns(const Capture& image, const WhiteBox& box, int y) {
    std::vector<int> runs;
    int run = 0;
    for (int x = box.x0; x <= box.x1 + 1; ++x) {
        bool white = x <= box.x1 && brightness(pixelAtTopLeft(image, static_cast<float>(x),
                                                              static_cast<float>(y))) > 200;
        if (white) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

}  // namespace

TEST(Screenshot, LevelFourShowsEveryDotInItsColourAndTheButtons) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    // Level 4 opens with a help screen: let the camera arrive, then tap it away.
    t.replay("wait 2\ntap 540 960\nframes 3\n", 3);
    Game& game = t.game().game();
    ASSERT_EQ(game.flow.gameState, States::WAITING_INPUT);
    Capture image = t.capture();
    keep(image, "level4.png");
    ASSERT_EQ(image.width, kWidth);

    const Level& level = *game.flow.currentLevel;
    const Rgb emptyDisc = rgbOf(Color::lerp(toColor(level.backgroundColor), kMidGrey, 0.5f));
    int dots = 0, empties = 0;
    for (int row = 0; row < level.levelData.rows(); ++row)
        for (int col = 0; col < level.levelData.cols(); ++col) {
            const Pixel& cell = level.levelData(row, col);
            if (cell.isDisabled) continue;
            Rgb want = cell.isStartColor ? rgbOf(toColor(cell.color())) : emptyDisc;
            Rgb got = pixelAt(image, *cellScreenPoint(game, t.game().screen(), col, row));
            EXPECT_LE(difference(got, want), kTolerance)
                << "cell (" << col << ", " << row << "): " << got << " instead of " << want;
            (cell.isStartColor ? dots : empties) += 1;
        }
    EXPECT_EQ(dots, 4);
    EXPECT_EQ(empties, 5);

    // Menu: the middle dot of its grid. Previous (level 4 has one): the chevron's tip. Next:
    // disabled on an unsolved level, so its tip is faded.
    Rgb menu =
        pixelAtTopLeft(image, buttonImagePoint(30, 64, 64).x, buttonImagePoint(30, 64, 64).y);
    Rgb prev =
        pixelAtTopLeft(image, buttonImagePoint(784, 41, 64).x, buttonImagePoint(784, 41, 64).y);
    Rgb next =
        pixelAtTopLeft(image, buttonImagePoint(880, 87, 64).x, buttonImagePoint(880, 87, 64).y);
    EXPECT_GT(brightness(menu), 235) << menu;
    EXPECT_GT(brightness(prev), 235) << prev;
    EXPECT_LT(brightness(next), 150) << next;
    EXPECT_GT(brightness(next), brightness(pixelAtTopLeft(image, 700, 73)))
        << "the disabled arrow still shows";
}

// The help after a first wrong stripe names the play controls: three dark badges in a row
// under its text, each with its button's white symbol; the card around them stays light.
TEST(Screenshot, TheHelpAfterAFirstWrongStripeShowsUndoRestartAndHint) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    // Level 4: red first arrives red at the orange dot, a wrong stripe.
    t.replay("wait 2\ntap 540 960\nframes 3\ndrag-cells 0 2 4 2\nframes 3\n", 3);
    ASSERT_EQ(t.game().game().flow.gameState, States::SHOW_HELP);
    Capture image = t.capture();
    keep(image, "help-controls.png");
    // The 1024-pixel help picture fills the screen's width, centred down it.
    const float s = kWidth / 1024.0f, top = (kHeight - kWidth) * 0.5f;
    const auto at = [&](float x, float y) { return pixelAtTopLeft(image, x * s, top + y * s); };
    constexpr float kRowY = 852;
    int badges = 0;
    for (float x = 60; x < 964; x += 2) {
        const Rgb here = at(x, kRowY + 22), before = at(x - 2, kRowY + 22);
        if (brightness(here) < 130 && brightness(before) >= 130) ++badges;
    }
    EXPECT_GE(badges, 3) << "dark badges (and label letters) along the row";
    // The middle badge (restart) is the board's dark blue where its symbol leaves it.
    bool blue = false;
    for (float x = 280; x < 560 && !blue; x += 1)
        blue = difference(at(x, kRowY), rgbOf(Color{0.19f, 0.30f, 0.47f, 1})) <= 12;
    EXPECT_TRUE(blue) << "no restart badge in the row's middle";
    EXPECT_GT(brightness(at(512, 980)), 200) << "the card below the row";
}

TEST(Screenshot, SolvingLevelOneLeavesTheStripeInItsColourBetweenTheDots) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    t.replay(
        "wait 1.5\ntap-level 0\nwait 2\ntap 540 960\nframes 2\n"
        "drag-cells 0 1 3 1\nframes 2\n");
    ASSERT_TRUE(t.log.has("LEVEL COMPLETED!"));
    Capture image = t.capture();
    keep(image, "level1-solved.png");
    Game& game = t.game().game();
    const Rgb yellow = rgbOf(toColor(game.flow.currentLevel->levelData(1, 0).color()));
    // Along the stripe's middle, from dot to dot; the board has only begun its hop.
    Vec3 a = *cellScreenPoint(game, t.game().screen(), 0, 1),
         b = *cellScreenPoint(game, t.game().screen(), 3, 1);
    for (float share : {0.25f, 0.5f, 0.75f}) {
        Rgb got = pixelAt(image, a + (b - a) * share);
        EXPECT_LE(difference(got, yellow), 24)
            << "at " << share << " of the way: " << got << " not " << yellow;
    }
}

TEST(Screenshot, MenuFromAnEmptyStoreShowsLevelOneOpenAndLevelTwoLocked) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    t.start();
    t.steps(120);
    Game& game = t.game().game();
    ASSERT_EQ(game.flow.gameState, States::MENU);
    Capture image = t.capture();
    keep(image, "menu.png");
    const float unit = kHeight / (2 * game.rig.cam()->orthographicSize);  // pixels per world unit

    auto discCentre = [&](int level) {
        Vec3 p = *levelDiscScreenPoint(game, level);
        return Vec2{p.x, static_cast<float>(kHeight) - p.y};
    };
    // The disc colour beside the label, the label in the middle dark on the open disc's yellow.
    Vec2 one = discCentre(0), two = discCentre(1);
    EXPECT_LE(difference(pixelAtTopLeft(image, one.x - 0.36f * unit, one.y), rgbOf(kUnlocked)),
              kTolerance);
    EXPECT_LE(difference(pixelAtTopLeft(image, two.x - 0.36f * unit, two.y), rgbOf(kLocked)),
              kTolerance);
    WhiteBox label = whiteAround(image, one, 0.3f * unit, true);
    ASSERT_FALSE(label.empty()) << "no label on disc 1";
    EXPECT_GT(label.y1 - label.y0, 0.15f * unit) << "the label is too small to be a digit";

    // The locked disc's "h" draws as a padlock: its body is one solid bar near the bottom,
    // where a letter h has two stems.
    WhiteBox lock = whiteAround(image, two, 0.3f * unit);
    ASSERT_FALSE(lock.empty()) << "no padlock on disc 2";
    const int height = lock.y1 - lock.y0, width = lock.x1 - lock.x0;
    EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), 0.58f / 0.70f, 0.15f);
    std::vector<int> runs = whiteRuns(image, lock, lock.y1 - height / 10);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GT(runs[0], width * 7 / 10);
}

TEST(Screenshot, GraphicsMadeAgainDrawTheSameFrameAndPlayGoesOn) {
    // What the page does when the browser gives back a lost context: every GL object anew.
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    t.replay("wait 1.5\ntap-level 0\nwait 2\ntap 540 960\nframes 2\n");
    Game& game = t.game().game();
    ASSERT_EQ(game.flow.gameState, States::WAITING_INPUT);
    const Capture before = t.capture(1);
    ASSERT_TRUE(t.game().restoreGraphics());
    const Capture after = t.capture(1);
    EXPECT_TRUE(before.rgba == after.rgba) << "the frame drawn again differs";
    EXPECT_EQ(game.flow.currentLevelI, 0);
    t.replay("drag-cells 0 1 3 1\nframes 2\n");
    EXPECT_TRUE(t.log.has("LEVEL COMPLETED!"));
}

// A rotation under a finger while the match ring and the tip's marks show (level 3, marks on):
// the level after it is drawn exactly as in a run where no stripe was begun, frame for frame the
// same otherwise.
TEST(Screenshot, TheLevelAfterARotationMidDragDrawsClean) {
    const std::string opening = "prefs paint-marks 1\nwait 2\n";
    const std::string drag = "press-cell 0 0\nmove-cell 1 0\nmove-cell 2 0\nmove-cell 3 0\n";
    const std::string rest =
        "frames 5\nscreen 1920 1080\nframes 30\nrelease\nframes 2\ntap-button prev\nwait 2\n";

    GlTestGame dragged(kWidth, kHeight), untouched(kWidth, kHeight);
    SKIP_WITHOUT_GL(dragged);
    dragged.replay(opening + drag, 2);
    Game& game = dragged.game().game();
    ASSERT_EQ(game.flow.gameState, States::DRAGGING);
    {
        // Before the rotation the ring is there to be left behind: white around the far dot.
        const Capture ring = dragged.capture(1);
        keep(ring, "before-rotation-mid-drag.png");
        const Vec3 far = *cellScreenPoint(game, dragged.game().screen(), 3, 0);
        const float unit = kHeight / (2 * game.rig.cam()->orthographicSize);
        EXPECT_GT(brightness(pixelAt(ring, far + Vec3{0.68f * unit, 0, 0})), 235)
            << "no white ring at the far dot";
    }
    dragged.replay(rest);
    // The same frames with no finger on the board (a release with no press does nothing).
    untouched.replay(opening + "frames 4\n" + rest, 2);
    ASSERT_EQ(game.flow.currentLevelI, 1);
    ASSERT_EQ(game.flow.gameState, States::WAITING_INPUT);
    ASSERT_EQ(game.flow.fails, 0);
    ASSERT_EQ(untouched.game().game().flow.currentLevelI, 1);

    const Capture after = dragged.capture(), clean = untouched.capture();
    keep(after, "after-rotation-mid-drag.png");
    keep(clean, "after-rotation-untouched.png");
    ASSERT_EQ(after.width, 1920);
    ASSERT_EQ(after.rgba.size(), clean.rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < after.rgba.size(); i += 4)
        for (std::size_t k = 0; k < 3; ++k)
            if (std::abs(after.rgba[i + k] - clean.rgba[i + k]) > 2) {
                ++differing;
                break;
            }
    EXPECT_EQ(differing, 0) << "pixels of the next level differ from a level never dragged on";
}

// A bad level code's card over the menu: the light card centred on the quietened menu, its amber
// badge, dark lines of text; a tap takes it away and the menu shows as it does without one.
TEST(Screenshot, ABadCodesCardShowsOverTheMenuAndATapTakesItAway) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    t.start();
    t.steps(120);
    const Capture plain = t.capture();
    ASSERT_FALSE(t.game().session().openCodeAtStart("1F8Q-T923"));
    t.steps(120);
    ASSERT_EQ(t.game().game().flow.gameState, States::MENU);
    ASSERT_TRUE(t.game().session().notices().showing());
    const Capture card = t.capture();
    keep(card, "notice-card.png");
    // The 1024 x 576 card picture is 0.9 of the screen's width, centred.
    const float s = 0.9f * kWidth / 1024.0f, left = 0.05f * kWidth, top = (kHeight - 576 * s) / 2;
    const auto at = [&](float x, float y) {
        return pixelAtTopLeft(card, left + x * s, top + y * s);
    };
    EXPECT_GT(brightness(at(120, 120)), 230) << "the card's light face";
    EXPECT_LE(difference(at(480, 122), rgbOf(kUnlocked)), kTolerance) << "the badge";
    int dark = 0;
    for (float y = 196; y < 420; y += 3)
        for (float x = 130; x < 894; x += 3) dark += brightness(at(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 300) << "no text on the card";
    // Around the card the menu shows, darker than without the card.
    const Rgb corner = pixelAtTopLeft(card, 20, 20), plainCorner = pixelAtTopLeft(plain, 20, 20);
    EXPECT_LT(corner.r + corner.g + corner.b, plainCorner.r + plainCorner.g + plainCorner.b - 30);

    t.game().session().pointerDown(540, 960);
    t.steps(1);
    t.game().session().pointerUp();
    t.steps(60);
    EXPECT_FALSE(t.game().session().notices().showing());
    const Capture after = t.capture();
    EXPECT_LE(difference(pixelAtTopLeft(after, left + 120 * s, top + 120 * s),
                         pixelAtTopLeft(plain, left + 120 * s, top + 120 * s)),
              kTolerance)
        << "the menu where the card was";
}

TEST(Screenshot, TheMenuScrolledUpShowsOnlyTheBackgroundInTheBandUnderTheToggles) {
    GlTestGame t(kWidth, kHeight);
    SKIP_WITHOUT_GL(t);
    t.start();
    t.steps(120);
    Game& game = t.game().game();
    ASSERT_EQ(game.flow.gameState, States::MENU);
    const float band = game.band.depth() * kWidth / 1000.0f;  // pixels from the top
    ASSERT_GT(band, 100);
    const Capture atRest = t.capture();

    // The first row scrolled up to the top edge, half a disc below it, under the toggles.
    const float unit = kHeight / (2 * game.rig.cam()->orthographicSize);
    game.levelMenu.menu->setPosition({0, 2 + game.rig.cam()->orthographicSize - 0.5f, 0});
    t.steps(1);
    const Capture scrolled = t.capture();
    keep(scrolled, "menu-scrolled.png");
    int differing = 0;
    for (int y = 0; y + 1 < static_cast<int>(band); ++y)
        for (int x = 0; x < kWidth; ++x)
            if (difference(pixelAtTopLeft(scrolled, static_cast<float>(x), static_cast<float>(y)),
                           pixelAtTopLeft(atRest, static_cast<float>(x), static_cast<float>(y))) >
                0)
                ++differing;
    EXPECT_EQ(differing, 0) << "pixels of the band that are not the background's";
    // Below the band the second row shows, in its colour.
    const Vec3 second = *levelDiscScreenPoint(game, 5);
    ASSERT_GT(static_cast<float>(kHeight) - second.y, band + 0.5f * unit);
    EXPECT_LE(difference(pixelAtTopLeft(scrolled, second.x - 0.36f * unit,
                                        static_cast<float>(kHeight) - second.y),
                         rgbOf(kLocked)),
              kTolerance);

    // Without the band the first row would show there.
    game.rig.cam()->backgroundOnly.clear();
    const Capture unbanded = t.capture();
    const Vec3 first = *levelDiscScreenPoint(game, 1);
    EXPECT_LE(difference(pixelAtTopLeft(unbanded, first.x - 0.36f * unit,
                                        static_cast<float>(kHeight) - first.y),
                         rgbOf(kLocked)),
              kTolerance);
}
