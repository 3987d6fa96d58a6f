// A small hand-made board in the headless game, played with pointer frames like a player.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"

inline Pixel dot(float r, float y, float b) { return Levels::c(r, y, b); }
inline Pixel blank() { return Levels::pixel(); }
inline Pixel hole() { return Levels::disabled(); }

inline ::testing::AssertionResult nearRyb(const RYB& a, const RYB& b, float eps = 1e-6f) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > eps)
            return ::testing::AssertionFailure()
                   << "(" << a[0] << ", " << a[1] << ", " << a[2] << ") vs (" << b[0] << ", "
                   << b[1] << ", " << b[2] << ")";
    return ::testing::AssertionSuccess();
}

class PlayBoard {
public:
    // A square screen keeps screen-to-world conversion exact for whole pixels; the stripe count
    // defaults to more than any test draws, so nothing completes unless a test asks for it.
    explicit PlayBoard(PixelGrid grid, int stripesNeeded = 99)
        : level_(std::move(grid), std::nullopt, stripesNeeded) {
        g.screen = {1024, 1024};
        g.prefs->set("level_completed_0", 1);  // start on a level without an arrival help screen
        g.create();
        load();
    }

    // Lays the board out afresh, as a new level (stripes, paint and fails start over).
    void load() {
        game().flow.loadLevelWithData(level_, false);
        settle();
    }

    // Frames until the game waits for input again (after a glide, a shake, a clearing).
    void settle(int limit = 600) {
        for (int i = 0; i < limit && game().flow.gameState != States::WAITING_INPUT; ++i) g.frame();
    }
    void wait(float seconds) {
        const double until = g.time.time + seconds;
        while (g.time.time < until) g.frame();
    }

    Game& game() { return g.game(); }
    Pixel& cell(int col, int row) { return level_.levelData(row, col); }
    PixelGrid& grid() { return level_.levelData; }
    Mesh& board() { return *game().view.mesh; }
    // The board value: the stripes laid and each cell's paint.
    const Board& laid() { return *game().flow.board; }
    const std::vector<LaidStripe>& stripes() { return laid().stripes(); }
    const std::vector<RYB>& paintAt(Int2 c) { return laid().previousColors(c); }
    const std::vector<RYB>& paintAt(int col, int row) { return paintAt(Int2(col, row)); }
    const std::vector<std::int32_t>& idsAt(Int2 c) { return laid().stripeIDs(c); }
    const std::vector<std::int32_t>& idsAt(int col, int row) { return idsAt(Int2(col, row)); }
    Mesh& dragMesh() { return *game().view.mesh_animated; }

    Vec3 screenAt(float col, float row) {
        return game().rig.cam()->worldToScreenPoint(
            {game().rig.gridSpacing * col, -game().rig.gridSpacing * row, 0});
    }
    void pressAt(Vec3 p) {
        g.input.pointerDown(p.x, p.y);
        g.frame();
    }
    void moveAt(Vec3 p) {
        g.input.pointerMove(p.x, p.y);
        g.frame();
    }
    void press(float col, float row) { pressAt(screenAt(col, row)); }
    void move(float col, float row) { moveAt(screenAt(col, row)); }
    void release() {
        g.input.pointerUp();
        g.frame();
    }

    // Press on `from`, move cell by cell to `to` (a few moves per cell), optionally let go.
    void stroke(Int2 from, Int2 to, bool letGo = true) {
        press(static_cast<float>(from.x), static_cast<float>(from.y));
        const int cells = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        const int moves = 3 * std::max(cells, 1);
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            move(static_cast<float>(from.x) + static_cast<float>(to.x - from.x) * t,
                 static_cast<float>(from.y) + static_cast<float>(to.y - from.y) * t);
        }
        if (letGo) release();
    }
    // A whole stroke, then frames until input is taken again.
    void drawStripe(Int2 from, Int2 to) {
        stroke(from, to);
        settle();
    }

    // Gives `to` the colour the stripe from `from` will carry there, then draws it: the board's
    // paint decides the colour, the test only the order.
    void drawMatching(Int2 from, Int2 to) {
        const Int2 step(to.x > from.x ? 1 : (to.x < from.x ? -1 : 0),
                        to.y > from.y ? 1 : (to.y < from.y ? -1 : 0));
        RYB carried = grid().at(from).getRYB();
        for (Int2 c = from + step; c != to; c = c + step)
            if (!paintAt(c).empty()) carried = Pixel::mixTwoColors(carried, paintAt(c).back());
        grid().at(to).setRYB(carried);
        drawStripe(from, to);
    }

    // Names of the sounds played since event index `since`.
    std::vector<std::string> soundsSince(std::size_t since) const {
        std::vector<std::string> names;
        for (std::size_t i = since; i < g.recorder.events.size(); ++i)
            if (g.recorder.events[i].kind == "sound") names.push_back(g.recorder.events[i].name);
        return names;
    }
    bool loggedSince(std::size_t since, const std::string& text) const {
        for (std::size_t i = since; i < g.recorder.events.size(); ++i)
            if (g.recorder.events[i].kind == "log" && g.recorder.events[i].text == text)
                return true;
        return false;
    }
    bool loggedStartingSince(std::size_t since, const std::string& start) const {
        for (std::size_t i = since; i < g.recorder.events.size(); ++i)
            if (g.recorder.events[i].kind == "log" &&
                g.recorder.events[i].text.compare(0, start.size(), start) == 0)
                return true;
        return false;
    }
    std::size_t mark() const { return g.recorder.events.size(); }

    std::vector<std::vector<RYB>> paintOfAllCells() {
        std::vector<std::vector<RYB>> out;
        for (int r = 0; r < grid().rows(); ++r)
            for (int c = 0; c < grid().cols(); ++c) out.push_back(paintAt(c, r));
        return out;
    }

private:
    Level level_;  // declared first: the game points at it

public:
    HeadlessGame g;
};
