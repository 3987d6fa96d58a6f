// The replay runner and its output.
#include "app/sim/Replay.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "app/sim/Json.h"
#include "app/sim/ScreenPoints.h"
#include "game/Game.h"
#include "levels/Levels.h"
#include "platform/headless/HeadlessGame.h"
#include "render/Mesh.h"

namespace {

std::string cellJson(Int2 c) { return "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "]"; }

const char* discState(const Prefs& prefs, int i) {
    auto key = [](int level) { return "level_completed_" + std::to_string(level); };
    bool unlocked = i == 0 || prefs.has(key(i - 1));
    if (!unlocked) return "locked";
    return prefs.has(key(i)) ? "completed" : "unlocked";
}

}  // namespace

std::string dumpFields(HeadlessGame& headless) {
    Game& game = headless.game();
    std::ostringstream o;
    o << "\"gameState\":" << jsonString(stateName(game.gameState))
      << ",\"currentLevelI\":" << game.currentLevelI << ",\"stripes\":[";
    for (std::size_t i = 0; i < game.stripes.size(); ++i) {
        const Stripe& s = game.stripes[i];
        o << (i ? "," : "") << "{\"from\":" << cellJson(s.from) << ",\"to\":" << cellJson(s.to)
          << ",\"deleted\":" << (s.deleted ? "true" : "false") << "}";
    }
    int present = 0;
    for (const Stripe& s : game.stripes) present += s.deleted ? 0 : 1;
    o << "],\"presentStripes\":" << present << ",\"stripesNeeded\":"
      << (game.currentLevel ? game.currentLevel->stripesNeeded : 0) << ",\"fails\":" << game.fails
      << ",\"levelPlayTime\":" << jsonNumber(game.levelPlayTime) << ",\"prefs\":{";
    bool first = true;
    for (const auto& [k, v] : headless.prefs->entries()) {
        o << (first ? "" : ",") << jsonString(k) << ":" << v;
        first = false;
    }
    o << "}";
    if (Camera* cam = game.cameraRef ? game.cameraRef : game.object().getComponent<Camera>()) {
        Vec3 p = cam->position();
        o << ",\"camera\":{\"x\":" << jsonNumber(p.x) << ",\"y\":" << jsonNumber(p.y)
          << ",\"z\":" << jsonNumber(p.z) << ",\"size\":" << jsonNumber(cam->orthographicSize) << "}";
    }
    o << ",\"boardVertices\":" << (game.mesh ? game.mesh->verticesCount() : 0)
      << ",\"dragVertices\":" << (game.mesh_animated ? game.mesh_animated->verticesCount() : 0);
    o << ",\"menuRootY\":" << jsonNumber(game.menu ? game.menu->position().y : 0) << ",\"discs\":[";
    const int n = static_cast<int>(Levels::levelSet1().size());
    for (int i = 0; i < n; ++i) o << (i ? "," : "") << jsonString(discState(*headless.prefs, i));
    o << "]";
    return o.str();
}

std::string formatEvent(const Event& e, bool json) {
    std::ostringstream o;
    if (json) {
        o << "{\"frame\":" << e.frame << ",\"time\":" << jsonNumber(e.time) << ",\"kind\":" << jsonString(e.kind);
        if (e.kind == "log")
            o << ",\"level\":" << jsonString(e.level) << ",\"text\":" << jsonString(e.text);
        else if (e.kind == "report" && e.type == "screen")
            o << ",\"type\":\"screen\",\"title\":" << jsonString(e.title);
        else if (e.kind == "report")
            o << ",\"type\":\"event\",\"category\":" << jsonString(e.category)
              << ",\"action\":" << jsonString(e.action) << ",\"label\":" << jsonString(e.label)
              << ",\"value\":" << e.value;
        else if (e.kind == "sound" || e.kind == "state")
            o << ",\"name\":" << jsonString(e.name);
        else if (e.kind == "ad")
            o << ",\"placement\":" << jsonString(e.placement);
        else if (e.kind == "dump")
            o << "," << e.text;
        o << "}";
        return o.str();
    }
    o << e.frame << " " << e.kind;
    if (e.kind == "log")
        o << " " << e.level << " " << e.text;
    else if (e.kind == "report" && e.type == "screen")
        o << " screen " << e.title;
    else if (e.kind == "report")
        o << " event " << e.category << " " << e.action << " " << (e.label.empty() ? "\"\"" : e.label)
          << " " << e.value;
    else if (e.kind == "sound" || e.kind == "state")
        o << " " << e.name;
    else if (e.kind == "ad")
        o << " " << e.placement;
    else if (e.kind == "dump")
        o << " {" << e.text << "}";
    return o.str();
}

int runReplay(const std::vector<ReplayCommand>& commands, const ReplayOptions& options,
              std::ostream& out, std::ostream& err) {
    HeadlessGame headless(options.prefsPath);
    headless.ads.ready = options.adsReady;
    bool created = false;
    std::size_t printed = 0;
    auto flush = [&] {
        for (; printed < headless.recorder.events.size(); ++printed)
            out << formatEvent(headless.recorder.events[printed], options.json) << "\n";
    };
    auto ensureCreated = [&] {
        if (!created) {
            headless.create();
            created = true;
        }
    };
    Input& input = headless.input;
    auto at = [&](Vec3 p, bool press) {
        if (press)
            input.pointerDown(p.x, p.y);
        else
            input.pointerMove(p.x, p.y);
        headless.frame();
    };
    auto release = [&] {
        input.pointerUp();
        headless.frame();
    };

    for (const ReplayCommand& c : commands) {
        auto fail = [&](const std::string& why) {
            flush();
            err << "line " << c.line << ": " << c.name << ": " << why << "\n";
            return 2;
        };
        const auto& n = c.numbers;
        if (c.name == "prefs") {
            headless.prefs->set(c.word, static_cast<int>(n[0]));
            continue;
        }
        if (c.name == "screen") {
            headless.screen = {static_cast<int>(n[0]), static_cast<int>(n[1])};
            continue;
        }
        if (c.name == "dt") {
            headless.dt = static_cast<float>(n[0]);
            continue;
        }
        ensureCreated();
        if (c.name == "frames") {
            headless.frames(static_cast<int>(n[0]));
        } else if (c.name == "wait") {
            const float until = headless.time.time + static_cast<float>(n[0]);
            while (headless.time.time < until - 1e-6f) headless.frame();
        } else if (c.name == "press" || c.name == "move") {
            at({static_cast<float>(n[0]), static_cast<float>(n[1]), 0}, c.name == "press");
        } else if (c.name == "release") {
            release();
        } else if (c.name == "tap") {
            at({static_cast<float>(n[0]), static_cast<float>(n[1]), 0}, true);
            release();
        } else if (c.name == "press-cell" || c.name == "move-cell") {
            auto p = cellScreenPoint(headless, static_cast<int>(n[0]), static_cast<int>(n[1]));
            if (!p) return fail("no level is on the board");
            at(*p, c.name == "press-cell");
        } else if (c.name == "drag-cells") {
            auto a = cellScreenPoint(headless, static_cast<int>(n[0]), static_cast<int>(n[1]));
            auto b = cellScreenPoint(headless, static_cast<int>(n[2]), static_cast<int>(n[3]));
            if (!a || !b) return fail("no level is on the board");
            const int steps = n.size() == 5 ? static_cast<int>(n[4]) : 12;
            at(*a, true);
            for (int i = 1; i <= steps; ++i) at(*a + (*b - *a) * (static_cast<float>(i) / steps), false);
            release();
        } else if (c.name == "tap-level") {
            auto p = levelDiscScreenPoint(headless, static_cast<int>(n[0]));
            if (!p) return fail("the menu is not open");
            at(*p, true);
            release();
        } else if (c.name == "tap-button") {
            auto p = buttonScreenPoint(headless, c.word);
            if (!p) return fail("no button named " + c.word);
            at(*p, true);
            release();
        } else if (c.name == "pause" || c.name == "resume") {
            headless.scene().pause(c.name == "pause");
        } else if (c.name == "quit") {
            headless.scene().quit();
        } else if (c.name == "dump") {
            Event e;
            e.kind = "dump";
            e.text = dumpFields(headless);
            headless.recorder.add(std::move(e));
        }
        flush();
    }
    ensureCreated();
    flush();
    return 0;
}
