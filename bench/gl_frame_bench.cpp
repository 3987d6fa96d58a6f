// The real renderer's cost per frame while a stripe is dragged across the largest level at
// 1080 x 1920: the game step plus the draw into a framebuffer, finished (with software
// rendering the draw is CPU work too, so process CPU time counts every rendering thread).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "CountedFrames.h"
#include "EglContext.h"
#include "app/common/GlGame.h"
#include "engine/Camera.h"
#include "engine/EngineMesh.h"
#include "engine/ImageQuad.h"
#include "engine/TextLabel.h"
#include "game/Game.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Offscreen.h"
#include "rules/Levels.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// Game time moves by this fixed amount a step however long the frame takes to render, so slow and
// fast machines play the same drag.
constexpr float kStep = 1.0f / 60.0f;

// Prints nothing, so no log output enters the timings, and keeps only the latest error, which
// DraggingGame::open() returns as its reason.
class QuietLog : public Log {
public:
    void info(const std::string&) override {}
    void warning(const std::string&) override {}
    void error(const std::string& text) override { last = text; }
    std::string last;
};

// The level with the most cells, rows times columns. The comparison is strict, so of two 9 x 9
// levels, 81 cells each, the earlier one stays.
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

// The game at 1080 x 1920 on the largest level, a stripe being dragged from its first dot with
// an open way; the drag goes to and fro between `from` and `to`.
struct DraggingGame {
    // Members are destroyed in reverse order, so the context, declared first, outlives the game
    // and the framebuffer, and the log outlives the game that was given its address.
    EglContext egl;
    QuietLog log;
    std::unique_ptr<GlGame> game;
    OffscreenTarget target;
    int level = 0;
    Vec3 from, to;
    long frame = 0;

    // Empty when ready, otherwise why not.
    std::string open() {
        std::string why;
        if (!egl.open(why)) return why;
        GlGameOptions options;
        options.memoryPrefs = true;
        options.sound = GlGameOptions::Sound::Silent;
        options.log = &log;
        game = std::make_unique<GlGame>(options);
        // The framebuffer is made only once init has succeeded, as the second call is skipped when
        // the first fails.
        if (!game->init(kWidth, kHeight) || !target.create(kWidth, kHeight, log)) return log.last;
        target.bind();
        level = largestLevel();
        game->session().start();
        game->session().openLevelAtStart(level);
        Game& g = game->game();
        // Steps through the opening until the board takes input, for at most 600 steps, which is
        // 10 seconds of game time. The bound keeps a level that never gets there from hanging the
        // benchmark.
        for (int i = 0; i < 600 && g.flow.gameState != States::WAITING_INPUT; ++i) {
            // A help screen waits for a press. It goes down before the step and up after it, so
            // the step runs with the pointer held.
            if (g.flow.gameState == States::SHOW_HELP) game->session().pointerDown(1, 1);
            game->session().step(kStep);
            game->session().pointerUp();
        }
        const PixelGrid& grid = g.flow.currentLevel->levelData;
        for (int r = 0; r < grid.rows(); ++r)
            for (int c = 0; c < grid.cols(); ++c) {
                if (!grid(r, c).isStartColor) continue;
                // Right, down, left, then up, because rows grow downwards. The first direction the
                // gesture accepts from the first such dot is taken.
                for (Int2 d : {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)}) {
                    if (!g.gesture.isValidDirection(Int2(c, r), d)) continue;
                    // Grid cell to screen point. The row is negated because world y grows upwards
                    // while rows count down.
                    auto screen = [&](float col, float row) {
                        return g.rig.cam()->worldToScreenPoint(
                            {g.rig.gridSpacing * col, -g.rig.gridSpacing * row, 0});
                    };
                    from = screen(static_cast<float>(c), static_cast<float>(r));
                    // The far end lies 1.8 cells from the dot: from column 2 going right, that is
                    // column 3.8.
                    to = screen(static_cast<float>(c) + 1.8f * static_cast<float>(d.x),
                                static_cast<float>(r) + 1.8f * static_cast<float>(d.y));
                    // This press is not released again, so every later step() continues the same
                    // drag. The game step after it takes in the press before the pointer first
                    // moves.
                    game->session().pointerDown(from.x, from.y);
                    game->session().step(kStep);
                    return "";
                }
            }
        return "no dot to drag from";
    }

    // One frame of the drag: the pointer moves, the game steps.
    void step() {
        // A triangle wave with a period of 60 frames: frame 0 gives 0, frame 15 gives 0.5, frame
        // 30 gives 1, frame 45 gives 0.5 again. The pointer so goes out and back without a jump.
        float share = static_cast<float>(frame % 60) / 60.0f;
        share = share < 0.5f ? share * 2 : 2 - share * 2;
        Vec3 p = from + (to - from) * share;
        game->session().pointerMove(p.x, p.y);
        game->session().step(kStep);
        ++frame;
    }
};

void BM_GlFrameWhileDragging(benchmark::State& state) {
    DraggingGame d;
    if (std::string why = d.open(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // Made after open(), so loading the game and the level stays out of the count.
    const CountedFrames counted(state);
    for (auto _ : state) {
        d.step();
        d.game->draw(kWidth, kHeight);
        // Waits until the drawing is done. Without it GL may only queue the commands, and their
        // cost would fall outside the frame that issued them.
        glFinish();
    }
    state.SetLabel("level " + std::to_string(d.level + 1) + ", " +
                   std::to_string(d.game->verticesDrawn()) + " vertices, state " +
                   stateName(d.game->game().flow.gameState));
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The floor of that frame: a minimal GLES2 program making the same draw calls with the same
// triangles where the game puts them (each mesh, the backdrop grid, each label and GUI image),
// from static buffers, with a one-colour shader, no blending and no depth.
void BM_GlFrameFloor(benchmark::State& state) {
    DraggingGame d;
    if (std::string why = d.open(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The last of these steps uses frame 19, a share of about 0.63, so the pointer is some 1.14
    // cells from the dot and the copied frame shows a drag under way.
    for (int i = 0; i < 20; ++i) d.step();
    d.game->draw(kWidth, kHeight);  // the frame whose calls are copied
    const Scene& scene = d.game->scene();
    const Camera& camera = *d.game->built().camera;
    // The orthographic size is half the visible height. At size 8 the half width is 8 * 1080 /
    // 1920 = 4.5.
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(kWidth) / static_cast<float>(kHeight);
    const Vec3 eye = camera.position();
    // World to clip coordinates: the camera's centre becomes 0 and the edges of its view -1 and 1,
    // so the shader needs no matrix.
    auto toView = [&](Vec3 p) {
        return Vec3{(p.x - eye.x) / halfWidth, (p.y - eye.y) / halfHeight, 0};
    };
    // One entry for each draw call, holding plain triangles, three vertices each and no indices.
    // An object may add up to three entries, as the checks below don't exclude each other.
    std::vector<std::vector<Vec3>> calls;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const Vec3 at = object->position(), scale = object->localScale;
        auto world = [&](Vec3 v) {
            return toView({at.x + v.x * scale.x, at.y + v.y * scale.y, 0});
        };
        if (const auto* quad = object->getComponent<ImageQuad>();
            quad && quad->enabled && quad->texture) {
            std::vector<Vec3> grid;
            // The unit quad is cut into 16 x 16 cells of two triangles, 1536 vertices in all. Cell
            // (0, 0) starts at the top left, (-0.5, 0.5).
            constexpr int n = 16;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    auto corner = [&](int di, int dj) {
                        return world({static_cast<float>(i + di) / n - 0.5f,
                                      0.5f - static_cast<float>(j + dj) / n, 0});
                    };
                    for (Vec3 v : {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0),
                                   corner(1, 1), corner(0, 1)})
                        grid.push_back(v);
                }
            calls.push_back(grid);
        }
        const auto* filter = object->getComponent<MeshFilter>();
        const auto* renderer = object->getComponent<MeshRenderer>();
        if (filter && renderer && renderer->enabled && !filter->mesh.triangles.empty()) {
            std::vector<Vec3> triangles;
            // Indices are resolved here because the floor draws with glDrawArrays, so a vertex
            // shared by triangles is repeated.
            for (int index : filter->mesh.triangles)
                triangles.push_back(world(filter->mesh.vertices[static_cast<std::size_t>(index)]));
            calls.push_back(triangles);
        }
        if (const auto* label = object->getComponent<TextLabel>();
            label && label->enabled && !label->text.empty()) {
            std::vector<QuadVertex> quads;
            const Vec3 p = at + label->anchorOffset;
            d.game->font().layout(quads, label->text, {p.x, p.y}, 0, label->characterSize, true,
                                  true);
            std::vector<Vec3> glyphs;
            // The layout started from the label's world position, so its vertices go straight to
            // toView; world() would add the position twice.
            for (const QuadVertex& q : quads) glyphs.push_back(toView({q.x, q.y, 0}));
            calls.push_back(glyphs);
        }
    }
    for (const GuiCommand& c : d.game->session().scene().services().gui.commands()) {
        // GUI pixels count from the top left with y downwards: (540, 960) becomes (0, 0) and
        // (1080, 1920) becomes (1, -1).
        auto pixel = [](float x, float y) {
            return Vec3{x * 2 / kWidth - 1, 1 - y * 2 / kHeight, 0};
        };
        const float x0 = c.rect.x * c.scale.x, y0 = c.rect.y * c.scale.y;
        const float x1 = x0 + c.rect.width * c.scale.x, y1 = y0 + c.rect.height * c.scale.y;
        calls.push_back({pixel(x0, y0), pixel(x1, y0), pixel(x1, y1), pixel(x0, y0), pixel(x1, y1),
                         pixel(x0, y1)});
    }
    const char* vertexShader =
        "attribute vec3 aPosition; void main() { gl_Position = vec4(aPosition, 1.0); }";
    const char* fragmentShader =
        "precision mediump float; void main() { gl_FragColor = vec4(0.8, 0.5, 0.2, 1.0); }";
    // Location 0 is the one enabled and pointed at the buffers below, so the three must agree.
    const GLuint program = buildProgram(vertexShader, fragmentShader, {{0, "aPosition"}}, d.log);
    std::vector<GLuint> buffers(calls.size());
    glGenBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    std::size_t triangles = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(calls[i].size() * sizeof(Vec3)),
                     calls[i].data(), GL_STATIC_DRAW);
        triangles += calls[i].size() / 3;
    }
    // The game's draw ran in this same context, so the state that matters here is set afresh
    // instead of inherited.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, kWidth, kHeight);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    const CountedFrames counted(state);  // the driver's own, if any
    for (auto _ : state) {
        glClearColor(0.19f, 0.30f, 0.47f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            glBindBuffer(GL_ARRAY_BUFFER, buffers[i]);
            // The pointer takes the buffer bound at the time of the call, so it must be set again
            // after each bind; the null is offset 0 in that buffer.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(calls[i].size()));
        }
        glFinish();
    }
    glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    glDeleteProgram(program);
    state.SetLabel(std::to_string(calls.size()) + " draw calls, " + std::to_string(triangles) +
                   " triangles");
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

// Process CPU time includes the renderer's own threads, while wall time decides how many
// iterations fill the 3 seconds and sets the fps rate.
BENCHMARK(BM_GlFrameWhileDragging)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(BM_GlFrameFloor)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(3);

BENCHMARK_MAIN();
