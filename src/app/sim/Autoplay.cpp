// stripemix-sim autoplay: plays levels through the real gesture path.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/replay/ScreenPoints.h"
#include "app/sim/Commands.h"
#include "app/sim/GeneratedSpread.h"
#include "app/sim/HeadlessGame.h"
#include "game/Game.h"
#include "rules/Board.h"
#include "rules/CellText.h"
#include "rules/Finish.h"
#include "rules/Levels.h"
#include "rules/generator/LevelCode.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// Pointer moves per cell of a stripe, so the drag crosses every cell on its way.
constexpr int kMovesPerCell = 3;
// Counts loop passes in openLevel and in arrive separately. At the headless game's default step of
// 1/60 s, 1200 plain frames are 20 seconds of game time. A pass that taps runs two frames, one for
// the press and one for the release.
constexpr int kArrivalFrameLimit = 1200;
// Frames a stripe may take to settle after the pointer is let go: 600 of 1/60 s are 10 seconds of
// game time. Running out is not a failure in itself; the stripe count checked afterwards decides.
constexpr int kSettleFrameLimit = 600;

// What one play of a level came to. The failure text doubles as the verdict: runLine calls a run
// passed exactly when it is empty, so a step that gives up has to leave a reason here.
struct LevelRun {
    // Counted at the release of the drag, before the board's answer is known, so a refused stripe
    // is in the number too. Stripes laid to spoil the board count as well.
    int stripesDrawn = 0;
    int hints = 0;
    // Frames since the board first waited for a move. Those spent opening the level and waiting
    // for the camera are left out.
    long frames = 0;
    std::string failure;  // empty when the level was completed
};

// The whole text has to be the number: "7" passes, while "7x", " 7", "+7" and an empty text fail,
// as does a value too large for an int. A minus sign is read, so callers check the range
// themselves. The result in `out` counts only when this returns true.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "--levels A-B" or "--levels N" in player numbering; the result is 0-based and inclusive.
std::optional<std::pair<int, int>> parseRange(const std::vector<std::string>& args, int levelCount,
                                              std::string& error) {
    // Without --levels the whole catalogue is played. When the option is given twice, the later
    // range replaces the earlier one.
    std::pair<int, int> range{0, levelCount - 1};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--levels") {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "--levels needs a range A-B";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // The first dash splits the text, so "-3" has an empty first half and is refused as not
        // being a range.
        const auto dash = value.find('-');
        int first = 0, last = 0;
        // A lone number is both ends of its range. The comma expression copies it into `last` and
        // then yields true, so that the assigned value itself does not decide whether the text was
        // good.
        const bool ok = dash == std::string::npos ? parseInt(value, first) && (last = first, true)
                                                  : parseInt(value.substr(0, dash), first) &&
                                                        parseInt(value.substr(dash + 1), last);
        if (!ok) {
            error = "--levels needs a range A-B of level numbers, got '" + value + "'";
            return std::nullopt;
        }
        // These are still player numbers, from 1. A backward range such as 7-3 is refused here
        // with the same message as one past the end.
        if (first < 1 || last > levelCount || first > last) {
            error = "--levels " + value + " is outside 1-" + std::to_string(levelCount);
            return std::nullopt;
        }
        // To 0-based indices, both ends included: "3-7" becomes {2, 6} and "5" becomes {4, 4}.
        range = {first - 1, last - 1};
    }
    return range;
}

// The stored solution's stripes in the order of their ids.
std::vector<StripeMove> solutionStripes(const Level& level) {
    // The cells are met in row order, but the stripes have to be laid in id order. The map sorts
    // by id as it fills, so the copy below needs no sort of its own.
    std::map<int, StripeMove> byId;
    const PixelGrid& grid = level.levelData;
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            // The grid is indexed (row, column) while Int2 takes (x, y), which is (column, row). A
            // solution cell marks the far end of its stripe, and its calculateTarget is the end
            // the stripe starts from.
            const Pixel& cell = grid(row, col);
            if (cell.calculateColor && cell.calculateTarget)
                byId[cell.calculateId] = {*cell.calculateTarget, Int2(col, row)};
        }
    std::vector<StripeMove> out;
    out.reserve(byId.size());
    for (const auto& entry : byId) out.push_back(entry.second);
    return out;
}

// A stripe the player could add now: two aligned colour dots with only empty cells between,
// no stripe on that segment yet, and a carried colour that matches the far dot.
std::optional<StripeMove> furtherMatchingStripe(const Game& game) {
    // Needs a loaded level, since the board is dereferenced without a check. play() calls this
    // after start() has succeeded.
    const Board& board = *game.play().board();
    const PixelGrid& grid = board.cells();
    // The search goes row by row and tries right, +y, left and -y from each dot, returning the
    // first stripe accepted. The same board therefore gives the same answer, which keeps runs
    // repeatable.
    const Int2 directions[] = {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)};
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const Int2 from(col, row);
            if (!grid.at(from).isStartColor) continue;
            for (Int2 dir : directions) {
                // A preview that would take a stripe back is passed over, since play() wants the
                // count to grow. The finish is dereferenced only after the board has accepted the
                // preview.
                const StripePreview p = board.preview(from, dir);
                if (!p.takeBack && board.accepts(p)) return StripeMove{from, *p.finish};
            }
        }
    return std::nullopt;
}

// Random stripes laid before the hints take over: a few, never enough to solve the level.
constexpr int kSpoilingStripes = 3;

// Plays one level once, in a game of its own. start() gets the board to the point of waiting for a
// move, then play() or playByHints() drives it with pointer events through draw() and takeBack().
// The counts in run_ add up and a failure is not cleared, so a second run needs a new player,
// which is why runLine makes one for each run.
class LevelPlayer {
public:
    // The index is 0-based. With the other constructor it stays 0, so start() stores no earlier
    // progress for a generated level.
    explicit LevelPlayer(int levelIndex) : index_(levelIndex) {}
    // A generated level, opened by its code as the desktop's --code does.
    explicit LevelPlayer(const GeneratorParams& params) : generated_(params) {}

    // Presses H and lays what the hint shows (or takes back the stripe it marks) until the
    // level is solved; first `spoil` random stripes the board accepts are laid.
    LevelRun playByHints(int spoil) {
        // start() has already noted in run_ why it failed.
        if (!start()) return run_;
        const long arrival = g_.time.frameCount;
        // The generator is seeded from the level, so a spoiled board is the same on each run and a
        // failure can be repeated. Generated levels use their seed plus one, catalogue levels
        // their 1-based number.
        std::mt19937 random(generated_ ? generated_->seed + 1 : static_cast<unsigned>(index_ + 1));
        const int needed = game().play().level()->stripesNeeded;
        // At most one stripe fewer than the level needs is laid: with 2 needed and a spoil of 3,
        // one stripe goes down; with 1 needed, none does. That leaves the hints something to do.
        for (int i = 0; i < std::min(spoil, needed - 1); ++i) {
            // Asked for again on each pass, because the stripe just laid changes the board. With
            // nothing left to accept, the hints start from the board as it stands.
            const std::vector<StripeMove> moves = acceptedStripes(*game().play().board());
            if (moves.empty()) break;
            const StripeMove& m = moves[random() % moves.size()];
            if (!draw(m)) return failAt(arrival);
        }
        // A hint may take a stripe back as well as lay one, so solving can take more tries than
        // stripes. The limit stops a run whose hints go round in circles: a level needing 5
        // stripes gets 28 tries.
        const int limit = 4 * needed + 8;
        for (int tries = 0; !completed() && tries < limit; ++tries) {
            g_.session().pressKey(GameKey::Hint);
            // A frame runs between the key press and reading the hint, so the game has had a step
            // in which to answer.
            g_.frame();
            const std::optional<Hint>& hint = game().controls.lastHint;
            // A hint may be present and still hold neither a stripe to lay nor one to take back.
            // Either way there is no move to make, so the run ends here instead of using up its
            // tries.
            if (!hint || (!hint->next && !hint->takeBack)) {
                run_.failure = "the hint showed nothing with " +
                               std::to_string(game().play().stripesLaid()) + " of " +
                               std::to_string(needed);
                return failAt(arrival);
            }
            ++run_.hints;
            if (hint->next) {
                // Copied out, because `hint` refers to the game's own value and the frames that
                // draw() runs may change it.
                const StripeMove next = *hint->next;
                if (!draw(next)) return failAt(arrival);
            } else if (!takeBack(*hint->takeBack)) {
                return failAt(arrival);
            }
        }
        run_.frames = g_.time.frameCount - arrival;
        // Reached without completion when the tries ran out, although each single move went
        // through.
        if (!completed()) run_.failure = "not completed";
        return run_;
    }

    // Lays the stored solution in id order and then whatever further stripe the board accepts,
    // until the level is complete. The second loop covers a level that is still open after its
    // stored stripes; the break covers one that completes before they are used up.
    LevelRun play() {
        if (!start()) return run_;
        const long arrival = g_.time.frameCount;

        for (const StripeMove& s : solutionStripes(*game().play().level())) {
            if (completed()) break;
            if (!draw(s)) return failAt(arrival);
        }
        const int limit = 4 * game().play().level()->stripesNeeded + 8;
        for (int tries = 0; !completed() && tries < limit; ++tries) {
            // Searched afresh after each stripe, since a stripe on the board can close some moves
            // and open others.
            std::optional<StripeMove> next = furtherMatchingStripe(game());
            if (!next) {
                run_.failure = "no further matching stripe with " +
                               std::to_string(game().play().stripesLaid()) + " of " +
                               std::to_string(game().play().level()->stripesNeeded);
                return failAt(arrival);
            }
            if (!draw(*next)) return failAt(arrival);
        }
        run_.frames = g_.time.frameCount - arrival;
        // The checks go in order of weight: completion first, then what it left in the
        // preferences. A generated level must have stored no catalogue progress, and a catalogue
        // level must have stored its own key, which uses the 0-based index: player level 5 is
        // "level_completed_4".
        if (!completed())
            run_.failure = "not completed";
        else if (generated_)
            checkNoCatalogueProgress();
        else if (!g_.prefs->has("level_completed_" + std::to_string(index_)))
            run_.failure = "completion was not stored";
        return run_;
    }

private:
    Game& game() { return g_.game(); }

    // The game made and the level opened (a generated one by its code), the board waiting for
    // a move; false with the failure noted otherwise.
    bool start() {
        // Must come before create(), so that the session starts with this progress in its store.
        // For index 3 the keys 0, 1 and 2 are set. The level's own key is left unset, so finding
        // it after play() shows that the game wrote it.
        for (int i = 0; i < index_; ++i) g_.prefs->set("level_completed_" + std::to_string(i), 1);
        g_.create();
        // A step runs only when those before it succeeded, so the failure names the first thing
        // that went wrong. openCodeAtStart needs the session that create() has just started.
        if (generated_ && !g_.session().openCodeAtStart(levelCode(*generated_)))
            run_.failure = "the code " + levelCode(*generated_) + " did not open";
        else if (!openLevel())
            run_.failure = "the level did not open";
        else if (!arrive())
            run_.failure = "the level never waited for input";
        return run_.failure.empty();
    }
    bool completed() { return game().play().state() == States::LEVEL_COMPLETED; }

    LevelRun fail(const std::string& why) {
        run_.failure = why;
        return run_;
    }
    // Adds the frame count to a failure whose reason the caller or the failed step has already
    // written.
    LevelRun failAt(long arrival) {
        run_.frames = g_.time.frameCount - arrival;
        return run_;
    }

    // A pointer event is followed by a frame of its own here, as in moveTo and release. Without it
    // several events would reach the game within a single step.
    void pressAt(Vec3 p) {
        g_.input.pointerDown(p.x, p.y);
        g_.frame();
    }
    void moveTo(Vec3 p) {
        g_.input.pointerMove(p.x, p.y);
        g_.frame();
    }
    void release() {
        g_.input.pointerUp();
        g_.frame();
    }

    // A generated level leaves the catalogue's progress as it was.
    void checkNoCatalogueProgress() {
        // rfind with position 0 tests only the start of the key, so this is a prefix check.
        // start() stores no such key for a generated level, so one found here came from the play
        // itself.
        for (const auto& entry : g_.prefs->entries())
            if (entry.first.rfind("level_completed_", 0) == 0)
                run_.failure = "a generated level stored " + entry.first;
    }

    // Levels after the first open from the stored progress; the first one by tapping its
    // menu disc.
    bool openLevel() {
        // start() has already opened the code, so nothing is tapped here; the state is only
        // confirmed.
        if (generated_)
            return game().generated.active() && game().play().state() == States::LEVEL_STARTING;
        if (index_ > 0)
            return game().play().levelIndex() == index_ &&
                   game().play().state() == States::LEVEL_STARTING;
        for (int i = 0; i < kArrivalFrameLimit && game().play().state() != States::LEVEL_STARTING;
             ++i) {
            if (game().play().state() == States::MENU) {
                // There is no point to tap while the menu is hidden. The pass then falls through
                // to a plain frame, so time goes on until the disc shows.
                if (auto disc = levelDiscScreenPoint(g_, 0)) {
                    pressAt(*disc);
                    release();
                    continue;
                }
            }
            g_.frame();
        }
        // The loop also ends when its passes run out, so both the state and the level are checked
        // again.
        return game().play().state() == States::LEVEL_STARTING &&
               game().play().levelIndex() == index_;
    }

    // Waits for the camera to settle on the board, dismissing an arrival help screen.
    bool arrive() {
        for (int i = 0; i < kArrivalFrameLimit; ++i) {
            if (game().play().state() == States::WAITING_INPUT) return true;
            if (game().play().state() == States::SHOW_HELP) {
                // A tap in the middle of the screen, press and release, closes the help. The loop
                // then goes on waiting within the same limit.
                pressAt({static_cast<float>(g_.screen.width) / 2,
                         static_cast<float>(g_.screen.height) / 2, 0});
                release();
            } else {
                g_.frame();
            }
        }
        return false;
    }

    // The take-back drag: a press on the stripe's first end and a drag back over it.
    bool takeBack(std::int32_t id) {
        // The id serves as the index into the board's stripes. The stripe is copied, since the
        // drag below changes the board it was read from.
        const LaidStripe s = game().play().board()->stripes()[static_cast<std::size_t>(id)];
        // The drag goes one step along the stripe from its first end, not its full length.
        const Int2 step = StripeMove{s.from, s.to}.step();
        auto a = cellScreenPoint(g_, s.from.x, s.from.y);
        auto b = cellScreenPoint(g_, s.from.x + step.x, s.from.y + step.y);
        if (!a || !b) return false;
        const int before = game().play().stripesLaid();
        pressAt(*a);
        // The moves land at one third, two thirds and the whole of the way.
        for (int i = 1; i <= kMovesPerCell; ++i)
            moveTo(*a + (*b - *a) * (static_cast<float>(i) / kMovesPerCell));
        release();
        for (int i = 0; i < kSettleFrameLimit && game().play().state() != States::WAITING_INPUT;
             ++i)
            g_.frame();
        // The count must have dropped by exactly one. A drag that did nothing, or that laid a
        // stripe instead, is a failure.
        if (game().play().stripesLaid() != before - 1) {
            run_.failure = "stripe " + std::to_string(id) + " was not taken back";
            return false;
        }
        return true;
    }

    // Lays one stripe with a press, a drag and a release, then lets the board settle. Success is
    // judged by the count of laid stripes, not by the gesture having been made.
    bool draw(const StripeMove& s) {
        const std::string name = cellText(s.from, ",") + "->" + cellText(s.to, ",");
        auto a = cellScreenPoint(g_, s.from.x, s.from.y);
        auto b = cellScreenPoint(g_, s.to.x, s.to.y);
        if (!a || !b) {
            run_.failure = "no board on screen for stripe " + name;
            return false;
        }
        const int before = game().play().stripesLaid();
        pressAt(*a);
        // The release matters on this way out too: it keeps the pointer from being left down in
        // the game.
        if (game().play().state() != States::DRAGGING) {
            run_.failure = "the press on " + cellText(s.from, ",") + " did not start a stripe";
            release();
            return false;
        }
        // For a stripe along a row or column one of the two differences is 0, so the larger is its
        // length in cells. From (2,1) to (5,1) that is 3 cells and 9 moves, each a third of a
        // cell.
        const int cells = std::max(std::abs(s.to.x - s.from.x), std::abs(s.to.y - s.from.y));
        const int moves = cells * kMovesPerCell;
        for (int i = 1; i <= moves; ++i)
            moveTo(*a + (*b - *a) * (static_cast<float>(i) / static_cast<float>(moves)));
        release();
        ++run_.stripesDrawn;
        // The stripe that finishes the level leads to LEVEL_COMPLETED, not back to waiting for
        // input, so the wait ends on either state.
        for (int i = 0; i < kSettleFrameLimit && game().play().state() != States::WAITING_INPUT &&
                        !completed();
             ++i)
            g_.frame();
        if (game().play().stripesLaid() != before + 1) {
            run_.failure = "stripe " + name + " was not accepted";
            return false;
        }
        return true;
    }

    // 0-based catalogue index; it has no say once generated_ is set.
    int index_ = 0;
    std::optional<GeneratorParams> generated_;
    HeadlessGame g_;
    LevelRun run_;
};

// One line for a level played from the empty board and, with hints, from a spoiled one: the
// hint presses or the stripes drawn, the frames, and whether it passed.
// `player` makes a fresh player of the level each time it is called.
template <typename MakePlayer>
std::string runLine(const MakePlayer& player, bool hints, bool& passed) {
    if (!hints) {
        const LevelRun run = player().play();
        passed = run.failure.empty();
        return std::to_string(run.stripesDrawn) + " stripes drawn, " + std::to_string(run.frames) +
               " frames, " + (passed ? "passed" : "failed: " + run.failure);
    }
    const LevelRun first = player().playByHints(0);
    // The spoiled board is played only when the empty one passed. Otherwise `second` is a copy of
    // the first run, and the failure below is reported as coming from the empty board.
    const LevelRun second = first.failure.empty() ? player().playByHints(kSpoilingStripes) : first;
    const std::string failure = !first.failure.empty() ? "from the empty board: " + first.failure
                                : !second.failure.empty()
                                    ? "from a spoiled board: " + second.failure
                                    : "";
    passed = failure.empty();
    return std::to_string(first.hints) + " + " + std::to_string(second.hints) + " hints, " +
           std::to_string(first.frames + second.frames) + " frames, " +
           (passed ? "passed" : "failed: " + failure);
}

// Level k takes its size, difficulty and seed from spreadParams(k), so a given count plays the
// same levels each time. The code printed with a result is enough to open that level again.
// Returns 0 when no level failed and 1 otherwise.
int autoplayGenerated(int count, bool hints) {
    int passed = 0, failed = 0;
    for (int k = 0; k < count; ++k) {
        const GeneratorParams p = spreadParams(k);
        bool ok = false;
        const std::string line = runLine([&] { return LevelPlayer(p); }, hints, ok);
        std::cout << "level " << levelCode(p) << " (" << p.size << "x" << p.size << ", difficulty "
                  << p.difficulty << ", seed " << p.seed << "): " << line << "\n";
        (ok ? passed : failed) += 1;
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace

// Exits with 0 when the levels passed, 1 when at least one failed and 2 when the arguments were
// wrong, in which case nothing is played.
int autoplayCommand(const std::vector<std::string>& args) {
    const int levelCount = Levels::levelCount();
    std::string error;
    std::vector<std::string> rest;
    bool hints = false;
    std::optional<int> generated;
    // Takes out --hints and --generated wherever they stand and hands the rest to parseRange,
    // which is also where an unknown option is refused.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--hints") {
            hints = true;
        } else if (args[i] == "--generated") {
            int count = 0;
            if (i + 1 >= args.size() || !parseInt(args[i + 1], count) || count < 1) {
                std::cerr << "autoplay: --generated needs a number of levels of at least 1\n";
                return 2;
            }
            generated = count;
            // Steps over the number just read, so it does not end up among the remaining
            // arguments.
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    if (generated && !rest.empty()) {
        std::cerr << "autoplay: --generated plays generated levels, not catalogue levels ('"
                  << rest.front() << "')\n";
        return 2;
    }
    if (generated) return autoplayGenerated(*generated, hints);
    auto range = parseRange(rest, levelCount, error);
    if (!range) {
        std::cerr << "autoplay: " << error << "\n";
        return 2;
    }
    int passed = 0, failed = 0;
    // The range is 0-based with both ends included; the number printed is the player's, one
    // higher.
    for (int i = range->first; i <= range->second; ++i) {
        bool ok = false;
        const std::string line = runLine([&] { return LevelPlayer(i); }, hints, ok);
        std::cout << "level " << i + 1 << ": " << line << "\n";
        (ok ? passed : failed) += 1;
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
