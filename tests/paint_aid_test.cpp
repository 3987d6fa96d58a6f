// The paint aid in play: the marks follow the setting and the board's paint, the match ring
// on level 4 for the right and the wrong order, and the refused stripe's line.
#include <gtest/gtest.h>

#include "game/play/PaintAid.h"
#include "game/play/Session.h"
#include "play_fixture.h"
#include "rules/PaintMarks.h"

namespace {

// Level 4 of the catalogue: the yellow at (2, 4) goes up to (2, 0), then the red at (0, 2)
// crosses its paint on the way to (4, 2).
PlayBoard levelFour() { return PlayBoard(Levels::levelSet1()[3].levelData); }

// The marks mesh's vertices around one dot, moved to the dot's centre.
std::vector<Vec3> marksAround(PlayBoard& b, Int2 cell) {
    const Vec3 c = b.game().rig.cellCentre(cell);
    std::vector<Vec3> out;
    for (Vec3 v : b.game().aid.marks->vertices)
        if (std::fabs(v.x - c.x) < 0.6f && std::fabs(v.y - c.y) < 0.6f)
            out.push_back({v.x - c.x, v.y - c.y, v.z});
    return out;
}

// The two shapes have the same vertices, to within `eps`.
bool sameShape(const std::vector<Vec3>& a, const std::vector<Vec3>& b, float eps = 1e-4f) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > eps || std::fabs(a[i].y - b[i].y) > eps) return false;
    return true;
}

TEST(PaintAid, MarksFollowTheSettingAndEqualPaintGivesEqualMarks) {
    PlayBoard b(PixelGrid{
        {dot(0.5f, 0.25f, 0), blank(), dot(0.5f, 0.25f, 0), blank(), dot(0.5f, 0.35f, 0)}});
    // Off by default: nothing drawn, the board as it always was.
    EXPECT_FALSE(b.game().aid.marksOn());
    EXPECT_TRUE(b.game().aid.marks->vertices.empty());

    b.g.session().pressKey(GameKey::PaintMarksToggle);
    EXPECT_EQ(b.g.prefs->get("paint-marks"), 1);
    ASSERT_FALSE(b.game().aid.marks->vertices.empty());
    const std::vector<Vec3> first = marksAround(b, Int2(0, 0));
    EXPECT_TRUE(sameShape(first, marksAround(b, Int2(2, 0))));
    // A tenth more yellow is a bar 0.08 of a dot taller.
    EXPECT_FALSE(sameShape(first, marksAround(b, Int2(4, 0)), 0.05f));
    // The marks stand in front of every stripe the board mesh holds.
    for (Vec3 v : b.game().aid.marks->vertices)
        for (Vec3 w : b.board().vertices) EXPECT_LT(v.z, w.z);

    b.g.session().pressKey(GameKey::PaintMarksToggle);
    EXPECT_EQ(b.g.prefs->get("paint-marks"), 0);
    EXPECT_TRUE(b.game().aid.marks->vertices.empty());
}

TEST(PaintAid, TheRingShowsOnLevelFourOnlyWhenTheOrderIsRight) {
    struct Case {
        const char* name;
        bool marks;
    };
    for (const Case& c : {Case{"marks off", false}, Case{"marks on", true}}) {
        // The right order: both stripes arrive with the paint their finish wants.
        {
            PlayBoard b = levelFour();
            if (c.marks) b.game().aid.toggleMarks();
            b.stroke(Int2(2, 4), Int2(2, 0), false);
            EXPECT_TRUE(b.game().aid.matching) << c.name;
            EXPECT_FALSE(b.game().aid.signal->vertices.empty()) << c.name;
            b.release();
            b.settle();
            EXPECT_TRUE(b.game().aid.signal->vertices.empty()) << c.name;
            b.stroke(Int2(0, 2), Int2(4, 2), false);
            EXPECT_TRUE(b.game().aid.matching) << c.name;
            b.release();
            EXPECT_FALSE(b.game().aid.matching) << c.name;
        }
        // The wrong order: the red reaches (4, 2) without the yellow's paint in it.
        {
            PlayBoard b = levelFour();
            if (c.marks) b.game().aid.toggleMarks();
            b.stroke(Int2(0, 2), Int2(4, 2), false);
            EXPECT_FALSE(b.game().aid.matching) << c.name;
            // Without the marks nothing at all is drawn; with them only the tip.
            EXPECT_EQ(b.game().aid.signal->vertices.empty(), !c.marks) << c.name;
            b.release();
        }
    }
}

TEST(PaintAid, ARefusedStripeShowsItsPaintAndWhatWasOffUntilTheShakeEnds) {
    PlayBoard b = levelFour();
    b.game().flow.hintShownOnThisSession = true;  // the shake, not the help screen
    b.stroke(Int2(0, 2), Int2(4, 2));
    ASSERT_EQ(b.game().flow.gameState, States::FAIL_ANIMATION);
    const auto& refusal = b.game().aid.refusal;
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->finish, Int2(4, 2));
    const RYB wanted = b.grid().at(Int2(4, 2)).getRYB();
    EXPECT_TRUE(nearRyb(refusal->wanted, wanted));
    EXPECT_EQ(refusal->text, refusalText(refusal->arriving, wanted));
    EXPECT_FALSE(refusal->text.empty());
    EXPECT_FALSE(b.game().aid.signal->vertices.empty());
    b.g.frame();
    bool shown = false;
    for (const GuiCommand& cmd : b.g.gui.commands())
        shown = shown || (cmd.kind == GuiCommand::Kind::Label && cmd.text == refusal->text);
    EXPECT_TRUE(shown);

    b.settle();
    EXPECT_FALSE(b.game().aid.refusal);
    EXPECT_TRUE(b.game().aid.signal->vertices.empty());
}

// A level left while the ring or a refusal shows (the menu button works mid-drag and
// mid-shake): the next board shows nothing of either.
TEST(PaintAid, ANewLevelShowsNothingTheLastOneSignalled) {
    struct Case {
        const char* name;
        bool refused;
    };
    for (const Case& c : {Case{"the ring mid-drag", false}, Case{"a refusal mid-shake", true}}) {
        PlayBoard b = levelFour();
        b.game().aid.toggleMarks();
        b.game().flow.hintShownOnThisSession = true;
        if (c.refused)
            b.stroke(Int2(0, 2), Int2(4, 2));
        else
            b.stroke(Int2(2, 4), Int2(2, 0), false);
        ASSERT_FALSE(b.game().aid.signal->vertices.empty()) << c.name;
        b.game().levelMenu.enableMenu();
        b.load();
        EXPECT_TRUE(b.game().aid.signal->vertices.empty()) << c.name;
        EXPECT_FALSE(b.game().aid.refusal) << c.name;
        EXPECT_FALSE(b.game().aid.matching) << c.name;
        // The finger moving on (or a key) draws nothing into the new board's signal.
        b.game().aid.moveTip({0, 0, 0});
        EXPECT_TRUE(b.game().aid.signal->vertices.empty()) << c.name;
    }
}

}  // namespace
