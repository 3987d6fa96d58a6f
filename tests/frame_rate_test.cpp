// The glides and the menu's fling take the same time at any frame rate, and a press on a
// board that already looks still is not lost in the last frames of its glide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay/ReplayScript.h"
#include "app/replay/ScreenPoints.h"
#include "app/sim/HeadlessGame.h"
#include "app/sim/Replay.h"
#include "game/Game.h"

namespace {

constexpr float kSixtieth = 1.0f / 60;

std::string runScript(const std::string& script) {
    ReplayParse parsed = parseReplayScript(script);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    ReplayOptions options;
    options.json = true;
    std::ostringstream out, err;
    EXPECT_EQ(runReplay(parsed.commands, options, out, err), 0) << err.str();
    return out.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

double stampOf(const std::string& line) {
    const auto at = line.find("\"time\":");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + 7));
}

// The time stamp of the first line at or after `from` that holds `text`; -1 if none.
double firstStamp(const std::vector<std::string>& out, const std::string& text, double from = 0) {
    for (const std::string& l : out)
        if (l.find(text) != std::string::npos && stampOf(l) >= from) return stampOf(l);
    return -1;
}

std::string dtLine(float dt) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "dt %.9g\n", static_cast<double>(dt));
    return buf;
}

// Level 1 solved from an empty store, then the hop and the glides onto level 2.
double levelChangeSeconds(float dt) {
    const std::string out = runScript(dtLine(dt) +
                                      "wait 1.4\ntap-level 0\nwait 1\ntap 540 960\nframes 2\n"
                                      "drag-cells 0 1 3 1\nwait 6\n");
    const std::vector<std::string> l = lines(out);
    const double completed = firstStamp(l, "LEVEL COMPLETED!");
    const double waiting = firstStamp(l, R"("kind":"state","name":"WAITING_INPUT")", completed);
    EXPECT_GT(completed, 0) << out;
    EXPECT_GT(waiting, completed) << out;
    return waiting - completed;
}

TEST(FrameRate, ALevelChangeTakesAboutTheSameTimeAtAnyFrameRate) {
    const double atSixty = levelChangeSeconds(kSixtieth);
    EXPECT_GT(atSixty, 3.0);  // the two-second hop and the two glides
    EXPECT_LT(atSixty, 4.0);
    for (float dt : {1.0f / 27, 0.1f}) {
        const double seconds = levelChangeSeconds(dt);
        EXPECT_LT(std::fabs(seconds - atSixty), 0.1 * atSixty)
            << "dt " << dt << ": " << seconds << " s against " << atSixty
            << " s at 60 frames a second";
    }
}

// A flick up the menu, 360 pixels in a tenth of a second; then the menu coasts and stops.
float menuAfterFling(float dt, int moveFrames) {
    std::string script = dtLine(dt) +
                         "prefs level_completed_0 1\nprefs level_completed_1 1\nframes 1\n"
                         "tap-button menu\nwait 1.4\npress 540 600\n";
    for (int i = 1; i <= moveFrames; ++i)
        script += "move 540 " + std::to_string(600 + 360 * i / moveFrames) + "\n";
    script += "release\nwait 3\ndump\n";
    const std::string out = runScript(script);
    const auto at = out.rfind("\"menuRootY\":");
    EXPECT_NE(at, std::string::npos) << out;
    return at == std::string::npos ? 0 : std::stof(out.substr(at + 12));
}

TEST(FrameRate, AFlingCoastsAboutAsFarAtAnyFrameRate) {
    const float atSixty = menuAfterFling(kSixtieth, 6);
    const float followed = 360.0f / 1920 * 2 * 7;  // the finger's own way, in world units
    EXPECT_GT(atSixty, followed * 1.5f) << "the menu coasts on after the release";
    struct Case {
        float dt;
        int moveFrames;  // the same flick: 360 pixels in a tenth of a second
    };
    for (const Case& c : {Case{1.0f / 20, 2}, Case{0.1f, 1}})
        EXPECT_NEAR(menuAfterFling(c.dt, c.moveFrames), atSixty, 0.03f * atSixty) << "dt " << c.dt;
}

// Level index 1 (no help screen on arrival) gliding in; press a start cell `framesBeforeRest`
// frames before the camera comes to rest and keep holding it, or let go again.
struct NearRest {
    HeadlessGame g;
    Vec3 cell;
    int glideFrames = 0;

    NearRest() {
        g.prefs->set("level_completed_0", 1);
        g.create();
        // Count the glide's frames on a dry run of the same level.
        HeadlessGame dry;
        dry.prefs->set("level_completed_0", 1);
        dry.create();
        while (dry.game().flow.gameState == States::LEVEL_STARTING && glideFrames < 600) {
            dry.frame();
            ++glideFrames;
        }
        const Level& level = *g.game().flow.currentLevel;
        bool found = false;
        for (int row = 0; row < level.levelData.rows() && !found; ++row)
            for (int col = 0; col < level.levelData.cols() && !found; ++col)
                if (level.levelData(row, col).isStartColor) {
                    cell = *cellScreenPoint(g, col, row);
                    found = true;
                }
    }

    float pixelsFromRest() {
        Camera& cam = *g.game().rig.cam();
        const Vec3 gap = g.game().rig.boardCameraPosition() - cam.position();
        return std::hypot(gap.x, gap.y) * static_cast<float>(g.screen.height) /
               (2 * cam.orthographicSize);
    }
};

TEST(PressNearRest, APressHeldFromTheLastFramesOfTheGlideStartsTheDragOnArrival) {
    struct Case {
        const char* name;
        int pressFramesBeforeRest;
        bool letGo;
        bool drags;
    };
    const Case cases[] = {
        {"pressed two frames before rest, held", 2, false, true},
        {"pressed on the arrival frame itself", 1, false, true},
        {"pressed near rest but let go before it", 3, true, false},
        {"pressed at the start of the glide, held", -1, false, false},
    };
    for (const Case& c : cases) {
        NearRest t;
        ASSERT_GT(t.glideFrames, 10);
        const int pressAt =
            c.pressFramesBeforeRest < 0 ? 1 : t.glideFrames - c.pressFramesBeforeRest + 1;
        for (int frame = 1; frame < pressAt; ++frame) t.g.frame();
        ASSERT_EQ(t.g.game().flow.gameState, States::LEVEL_STARTING) << c.name;
        if (c.pressFramesBeforeRest > 0) {
            EXPECT_LT(t.pixelsFromRest(), 4) << c.name << ": the board looks still";
        } else {
            EXPECT_GT(t.pixelsFromRest(), 100) << c.name;
        }
        t.g.input.pointerDown(t.cell.x, t.cell.y);
        t.g.frame();
        if (c.letGo) {
            t.g.input.pointerUp();
            t.g.frame();
        }
        for (int i = 0; i < 600 && t.g.game().flow.gameState == States::LEVEL_STARTING; ++i)
            t.g.frame();
        t.g.frame();
        EXPECT_EQ(t.g.game().flow.gameState, c.drags ? States::DRAGGING : States::WAITING_INPUT)
            << c.name;
    }
}

}  // namespace
