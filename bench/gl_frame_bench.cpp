// The real renderer's cost per frame while a stripe is dragged across the largest level at
// 1080 x 1920: the game step plus the draw into a framebuffer, finished (with software
// rendering the draw is CPU work too, so process CPU time counts every rendering thread).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <string>

#include "EglContext.h"
#include "app/common/GlGame.h"
#include "game/Game.h"
#include "platform/gl/Offscreen.h"
#include "rules/Levels.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kStep = 1.0f / 60.0f;

class QuietLog : public Log {
public:
    void info(const std::string&) override {}
    void warning(const std::string&) override {}
    void error(const std::string& text) override { last = text; }
    std::string last;
};

int largestLevel() {
    auto& levels = Levels::levelSet1();
    int best = 0, bestCells = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const PixelGrid& grid = levels[i].levelData;
        if (grid.rows() * grid.cols() > bestCells) {
            best = static_cast<int>(i);
            bestCells = grid.rows() * grid.cols();
        }
    }
    return best;
}

void BM_GlFrameWhileDragging(benchmark::State& state) {
    EglContext egl;
    std::string why;
    if (!egl.open(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    QuietLog log;
    GlGameOptions options;
    options.memoryPrefs = true;
    options.sound = GlGameOptions::Sound::Silent;
    options.log = &log;
    GlGame game(options);
    OffscreenTarget target;
    if (!game.init(kWidth, kHeight) || !target.create(kWidth, kHeight, log)) {
        state.SkipWithError(log.last.c_str());
        return;
    }
    target.bind();
    const int level = largestLevel();
    game.session().start();
    game.session().openLevelAtStart(level);
    Game& g = game.game();
    for (int i = 0; i < 600 && g.flow.gameState != States::WAITING_INPUT; ++i) {
        if (g.flow.gameState == States::SHOW_HELP) game.session().pointerDown(1, 1);
        game.session().step(kStep);
        game.session().pointerUp();
    }
    // The first dot with an open way, dragged to and fro along it.
    const PixelGrid& grid = g.flow.currentLevel->levelData;
    Vec3 from, to;
    bool found = false;
    for (int r = 0; r < grid.rows() && !found; ++r)
        for (int c = 0; c < grid.cols() && !found; ++c) {
            if (!grid(r, c).isStartColor) continue;
            for (Int2 d : {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)}) {
                if (!g.gesture.isValidDirection(Int2(c, r), d)) continue;
                auto screen = [&](float col, float row) {
                    return g.rig.cam()->worldToScreenPoint(
                        {g.rig.gridSpacing * col, -g.rig.gridSpacing * row, 0});
                };
                from = screen(static_cast<float>(c), static_cast<float>(r));
                to = screen(static_cast<float>(c) + 1.8f * static_cast<float>(d.x),
                            static_cast<float>(r) + 1.8f * static_cast<float>(d.y));
                found = true;
                break;
            }
        }
    if (!found) {
        state.SkipWithError("no dot to drag from");
        return;
    }
    game.session().pointerDown(from.x, from.y);
    game.session().step(kStep);
    long frame = 0;
    for (auto _ : state) {
        float share = static_cast<float>(frame % 60) / 60.0f;
        share = share < 0.5f ? share * 2 : 2 - share * 2;
        Vec3 p = from + (to - from) * share;
        game.session().pointerMove(p.x, p.y);
        game.session().step(kStep);
        game.draw(kWidth, kHeight);
        glFinish();
        ++frame;
    }
    state.SetLabel("level " + std::to_string(level + 1) + ", " +
                   std::to_string(game.verticesDrawn()) + " vertices, state " +
                   stateName(g.flow.gameState));
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_GlFrameWhileDragging)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3);

BENCHMARK_MAIN();
