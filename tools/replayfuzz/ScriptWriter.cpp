// Writes random replay scripts. The writer keeps a cautious picture of where the game is: it
// gives a cell command only once a level has surely been on the board, and a menu disc or plate
// only right after it has surely opened the menu (two Escapes and the menu's opening time).
// What it believes about the level on the board (which one, how many of its stripes lie) only
// decides how often a script solves a level, never whether a line is taken.
#include "ScriptWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "FuzzLevels.h"
#include "FuzzRandom.h"
#include "rules/generator/DailySeed.h"
#include "rules/generator/LevelCode.h"

namespace {

constexpr double kDefaultFrameTime = 1.0 / 60.0;
// Longer than a hint shows its ghost.
constexpr double kHintGhostGone = 2.2;
constexpr int kMaxCommands = 450;
// A drag-cells without a step count: its press, twelve moves and its release.
constexpr int kDefaultDragFrames = 14;
// The menu opens in 1.3 s, and then, or after the wheel, springs back into its bounds for about
// a second more: keys reach it once it is open, taps land where they aim once it is still.
constexpr double kMenuOpening = 2.6;

struct ScreenSize {
    int width, height;
};

// Phones upright and on their side, desktops, a square, small and extreme windows.
const std::vector<ScreenSize> kScreens{
    {1080, 1920}, {720, 1280},  {1920, 1080}, {1280, 720}, {800, 800},  {1366, 768},
    {768, 1024},  {2560, 1440}, {480, 320},   {320, 480},  {400, 1200}, {2400, 600},
    {160, 120},   {1170, 2532}, {1024, 768},  {600, 600},
};

const std::vector<double> kFrameTimes{1.0 / 30, 1.0 / 120, 1.0 / 144, 1.0 / 24, 0.05,
                                      0.1,      0.0123,    1.0 / 90,  1.0 / 50, 0.033};

// Every key name a replay takes.
const std::vector<const char*> kKeys{
    "z",     "ctrl+z", "y",    "ctrl+y", "ctrl+shift+z", "r",      "h",
    "n",     "p",      "m",    "space",  "enter",        "escape", "left",
    "right", "up",     "down", "pageup", "pagedown",     "home",   "end"};
// Keys that cannot take the game out of the menu.
const std::vector<const char*> kMenuKeys{
    "left",   "right", "up",     "down",         "pageup", "pagedown", "home", "end", "m",     "z",
    "ctrl+z", "y",     "ctrl+y", "ctrl+shift+z", "r",      "h",        "n",    "p",   "escape"};
// Keys that may take the game to another level or the menu.
const std::vector<const char*> kLeavingKeys{"n",      "p",     "pageup", "pagedown",
                                            "escape", "enter", "space"};
// Buttons a replay finds on every screen; the menu's plates and the notice card are not.
const std::vector<const char*> kEverywhereButtons{"menu", "next", "prev",    "sound", "marks",
                                                  "undo", "redo", "restart", "hint"};

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

std::string whole(long v) { return std::to_string(v); }

enum class Source { Catalogue, Daily, Endless, Code };

// What the writer believes is on the board.
struct BoardBelief {
    std::optional<FuzzLevel> level;  // none when not known
    Source source = Source::Catalogue;
    std::size_t laid = 0;            // of its solution
    std::vector<std::size_t> undos;  // `laid` before each step an undo takes back
    std::vector<std::size_t> redos;  // `laid` after each step a redo lays again
    bool arriving = false;           // just opened: gliding in, maybe behind its help screen
};

struct Pace {
    double frameTime = kDefaultFrameTime;
    double frames = 0;  // taken so far
    double budget = 0;  // frames the script aims for
    int commands = 0;
    int sinceDump = 0, dumpEvery = 12;
    bool started = false;  // the lines before the game starts are behind; dumps may come
};

class ScriptWriter {
public:
    ScriptWriter(std::uint64_t seed, int number, bool stableKeys);
    std::string write();

private:
    void emit(const std::string& line, double frames);
    void frames(int n) { emit("frames " + whole(n), n); }
    void wait(double seconds);
    void key(const std::string& name);
    void button(const std::string& name);
    std::string randomKey(const std::vector<const char*>& keys);
    void menuToTop();
    void tapAt(double x, double y) { emit("tap " + number(x) + " " + number(y), 2); }
    std::string randomPoint();
    void useScreen(const ScreenSize& s);

    void start();
    void startPrefs();
    void dismissNotice();
    void toMenu();
    void menuVisit();
    void menuAction();
    void leaveMenu();
    void focusDisc(int level);
    int openableLevel();
    void play();
    void playAction();
    void layNext();
    void wrongStripe();
    void history();
    void completion();
    void dismissHelp();
    void noise();
    void noiseAction();
    void randomCells();
    void pauseBlock(bool inputs);
    void pokePrefs();
    void ending();
    void believe(std::optional<FuzzLevel> level, Source source);

    FuzzRandom rng_;
    std::string text_;
    Pace pace_;
    ScreenSize screen_{1080, 1920};
    bool menuSure_ = false;     // the menu is open: its discs and plates have places
    bool menuSettled_ = false;  // and done opening: it takes keys and taps
    bool levelLoaded_ = false;  // a level has surely been on the board: cells have places
    bool noticeShowing_ = false;
    BoardBelief board_;
    std::vector<bool> solved_;                // solved for sure: stored by a prefs line
    std::optional<GeneratorParams> endless_;  // what the endless plate opens, when known
    CalendarDate today_;
    // Only inputs that mean the same before and after the table of controls: no Home, no
    // random Enter or Space (with no menu focus they now open a level), and a hint's ghost
    // gone before anything else (a dimmed undo or redo no longer clears it).
    bool stableKeys_ = false;
};

ScriptWriter::ScriptWriter(std::uint64_t seed, int number, bool stableKeys)
    : rng_(seed * 0x2545F4914F6CDD1Dull + static_cast<std::uint64_t>(number) + 1),
      solved_(static_cast<std::size_t>(catalogueLevelCount()), false),
      stableKeys_(stableKeys) {
    text_ = "# A random replay script: stripemix-replayfuzz --seed " + std::to_string(seed) +
            ", script " + std::to_string(number) + ".\n";
}

void ScriptWriter::emit(const std::string& line, double frames) {
    text_ += line;
    text_ += '\n';
    pace_.frames += frames;
    ++pace_.commands;
    if (pace_.started && ++pace_.sinceDump >= pace_.dumpEvery) {
        text_ += "dump\n";
        pace_.sinceDump = 0;
        pace_.dumpEvery = rng_.between(6, 24);
    }
}

void ScriptWriter::key(const std::string& name) {
    emit("key " + name, 1);
    if (stableKeys_ && name == "h") wait(kHintGhostGone);
}

void ScriptWriter::button(const std::string& name) {
    emit("tap-button " + name, 2);
    if (stableKeys_ && name == "hint") wait(kHintGhostGone);
}

std::string ScriptWriter::randomKey(const std::vector<const char*>& keys) {
    for (;;) {
        std::string name = rng_.pick(keys);
        if (!stableKeys_ || (name != "home" && name != "enter" && name != "space")) return name;
    }
}

// The menu's top row and its plates in view: Home, or the wheel where Home changed meaning.
void ScriptWriter::menuToTop() {
    if (stableKeys_)
        emit("scroll -40.000", 1);
    else
        key("home");
}

void ScriptWriter::wait(double seconds) {
    emit("wait " + number(seconds), std::ceil(seconds / pace_.frameTime));
}

std::string ScriptWriter::randomPoint() {
    // Mostly on the screen, now and then a little off it.
    const int margin = rng_.percent(10) ? 40 : 0;
    const int x = rng_.between(-margin, screen_.width + margin);
    const int y = rng_.between(-margin, screen_.height + margin);
    const std::string frac = rng_.percent(20) ? "." + whole(rng_.between(1, 99)) : "";
    return whole(x) + frac + " " + whole(y);
}

void ScriptWriter::useScreen(const ScreenSize& s) {
    screen_ = s;
    emit("screen " + whole(s.width) + " " + whole(s.height), 0);
}

std::string ScriptWriter::write() {
    start();
    while (pace_.frames < pace_.budget && pace_.commands < kMaxCommands) {
        if (noticeShowing_) {
            dismissNotice();
        } else if (menuSure_) {
            menuVisit();
        } else {
            // A level the writer knows is mostly played on until it is solved.
            const int roll = rng_.below(100);
            const int playing = !levelLoaded_ ? 0 : board_.level ? 88 : 45;
            if (roll < playing)
                play();
            else if (roll < playing + (100 - playing) / 2)
                toMenu();
            else
                noise();
        }
    }
    ending();
    return text_;
}

void ScriptWriter::start() {
    pace_.budget = rng_.between(1200, 4200);
    std::vector<std::string> args;
    std::optional<GeneratorParams> code;
    const int codeRoll = rng_.below(100);
    if (codeRoll < 12) {
        GeneratorParams p;
        p.size = rng_.between(kMinGeneratedSize, kMaxGeneratedSize);
        p.difficulty = rng_.between(kMinDifficulty, kMaxDifficulty);
        p.seed = static_cast<std::uint32_t>(rng_.next() & kMaxGeneratedSeed);
        std::string text = levelCode(p);
        if (codeRoll < 8) {
            code = p;
        } else {
            // A code with one character changed, as a player mistypes it: the card says so.
            const std::string letters = "0123456789ABCDEFGHJKMNPQRSTUVWXYZ";
            for (int tries = 0; tries < 50 && readLevelCode(text).params; ++tries) {
                std::string damaged = levelCode(p);
                const auto at = static_cast<std::size_t>(rng_.below(9));
                if (damaged[at] == '-') continue;
                damaged[at] = letters[static_cast<std::size_t>(rng_.below(33))];
                text = damaged;
            }
            noticeShowing_ = !readLevelCode(text).params;
            if (!noticeShowing_) code = readLevelCode(text).params;
        }
        args.push_back("--code " + text);
    }
    if (rng_.percent(10)) args.emplace_back("--json");
    if (rng_.percent(15)) args.emplace_back("--ads-ready");
    if (!args.empty()) {
        std::string line = "# args:";
        for (const std::string& a : args) line += " " + a;
        text_ += line + "\n";
    }

    useScreen(rng_.pick(kScreens));
    if (rng_.percent(60)) {
        pace_.frameTime = rng_.pick(kFrameTimes);
        char text[48];
        std::snprintf(text, sizeof text, "dt %.6f", pace_.frameTime);
        emit(text, 0);
    }
    today_ = dateOfDay(rng_.between(0, 47000));
    emit("today " + whole(today_.year) + " " + whole(today_.month) + " " + whole(today_.day), 0);
    startPrefs();

    pace_.started = true;
    // Where the game opens: a code's level, the first unsolved level, or the menu.
    const auto firstUnsolved = std::find(solved_.begin(), solved_.end(), false) - solved_.begin();
    if (code) {
        levelLoaded_ = true;
        believe(generatedFuzzLevel(*code), Source::Code);
    } else if (noticeShowing_) {
        // The card shows over the menu.
    } else if (firstUnsolved > 0 && firstUnsolved < catalogueLevelCount()) {
        levelLoaded_ = true;
        believe(catalogueLevel(static_cast<int>(firstUnsolved)), Source::Catalogue);
    } else {
        menuSure_ = true;
    }
    if (rng_.percent(80)) {
        const double seconds = rng_.between(2, 25) / 10.0;
        wait(seconds);
        menuSettled_ = seconds >= kMenuOpening;
    }
}

void ScriptWriter::startPrefs() {
    const int n = catalogueLevelCount();
    const int roll = rng_.below(100);
    int solvedRun = 0;
    if (roll < 40)
        solvedRun = 0;
    else if (roll < 75)
        solvedRun = rng_.between(1, 12);
    else if (roll < 95)
        solvedRun = rng_.between(13, n - 1);
    else
        solvedRun = n;
    for (int i = 0; i < solvedRun; ++i) solved_[static_cast<std::size_t>(i)] = true;
    // Now and then a few more, further on, as a player who came with a progress code has.
    if (solvedRun < n - 2 && rng_.percent(20))
        for (int k = rng_.between(1, 4); k > 0; --k)
            solved_[static_cast<std::size_t>(rng_.between(solvedRun + 1, n - 1))] = true;
    for (int i = 0; i < n; ++i)
        if (solved_[static_cast<std::size_t>(i)])
            emit("prefs level_completed_" + whole(i) + " 1", 0);

    if (rng_.percent(15)) emit("prefs audio " + whole(rng_.pick(std::vector<int>{0, 1, 7})), 0);
    if (rng_.percent(15)) emit("prefs paint-marks " + whole(rng_.below(2)), 0);
    // The marks' one-time legend card is not in the writer's picture of the screen: taken as
    // seen, it never comes.
    emit("prefs marks_legend_shown 1", 0);
    GeneratorParams endless;
    bool endlessKnown = true;
    if (rng_.percent(20)) {
        const int size = rng_.between(2, 11);  // 4 to 9 count; the others fall back to 6
        emit("prefs endless_size " + whole(size), 0);
        if (size >= kMinGeneratedSize && size <= kMaxGeneratedSize) endless.size = size;
    }
    if (rng_.percent(20)) {
        const int difficulty = rng_.between(0, 6);
        emit("prefs endless_difficulty " + whole(difficulty), 0);
        if (difficulty >= kMinDifficulty && difficulty <= kMaxDifficulty)
            endless.difficulty = difficulty;
    }
    if (rng_.percent(15)) {
        const auto seed = static_cast<std::uint32_t>(rng_.next() & kMaxGeneratedSeed);
        emit("prefs endless_seed " + whole(seed), 0);
        endless.seed = seed;
    }
    if (rng_.percent(5)) {
        emit("prefs endless_seed -2147483648", 0);
        endlessKnown = false;
    }
    if (endlessKnown) endless_ = endless;
    if (rng_.percent(12)) {
        // A streak that the day's puzzle carries on.
        const int streak = rng_.between(1, 30);
        emit("prefs daily_last_solved " + whole(static_cast<long>(dayNumber(today_) - 1)), 0);
        emit("prefs daily_streak " + whole(streak), 0);
        emit("prefs daily_best " + whole(streak + rng_.between(0, 5)), 0);
    }
    if (rng_.percent(10)) emit("prefs start-count " + whole(rng_.between(0, 100)), 0);
}

void ScriptWriter::believe(std::optional<FuzzLevel> level, Source source) {
    board_ = BoardBelief{};
    board_.level = std::move(level);
    board_.source = source;
    board_.arriving = true;
}

void ScriptWriter::dismissNotice() {
    if (rng_.percent(50)) frames(rng_.between(1, 90));
    const int roll = rng_.below(100);
    if (roll < 60)
        button("notice");
    else if (roll < 80)
        key(randomKey(kKeys));
    else
        tapAt(rng_.between(0, screen_.width), rng_.between(0, screen_.height));
    noticeShowing_ = false;
    // A tap's release reaches the menu under the card; a key's does nothing more.
    menuSure_ = roll >= 60 && roll < 80;
    if (menuSure_) wait(kMenuOpening);
    menuSettled_ = menuSure_;
}

void ScriptWriter::toMenu() {
    // The first Escape lets go of a stripe drawn by keys, if one is; the second opens the menu
    // from wherever play is.
    key("escape");
    key("escape");
    if (rng_.percent(20)) key("escape");
    wait(kMenuOpening + rng_.between(0, 8) / 10.0);
    menuSure_ = true;
    menuSettled_ = true;
    board_ = BoardBelief{};
}

void ScriptWriter::menuVisit() {
    for (int k = rng_.between(0, 5); k > 0; --k) menuAction();
    const int roll = rng_.below(100);
    if (roll < 85) {
        leaveMenu();
    } else if (roll < 95) {
        menuSettled_ = false;
        noise();
    }
    // Otherwise the menu stays, for more of its actions on the next round.
}

// Actions that leave the menu open.
void ScriptWriter::menuAction() {
    const int roll = rng_.below(100);
    if (roll < 22) {
        key(randomKey(kMenuKeys));
    } else if (roll < 34) {
        button(rng_.percent(50) ? "sound" : "marks");
    } else if (roll < 46) {
        // A tap on a plate still moving may come up on another one.
        if (!menuSettled_) wait(kMenuOpening);
        menuSettled_ = true;
        button(rng_.percent(50) ? "endless-size" : "endless-difficulty");
        endless_.reset();
    } else if (roll < 56) {
        // The wheel sets the menu moving, and it springs back for a second.
        const int steps = rng_.between(1, 40) * (rng_.percent(50) ? 1 : -1);
        emit("scroll " + number(steps / 4.0), 1);
        menuSettled_ = false;
    } else if (roll < 70) {
        if (rng_.percent(50)) {
            frames(rng_.between(1, 60));
        } else {
            const double seconds = rng_.between(1, 20) / 10.0;
            wait(seconds);
            menuSettled_ = menuSettled_ || seconds >= kMenuOpening;
        }
    } else if (roll < 80) {
        emit("dump", 0);
    } else if (roll < 86) {
        // The menu may lay itself out again for the new screen.
        useScreen(rng_.pick(kScreens));
        menuSettled_ = false;
    } else if (roll < 92) {
        pauseBlock(false);
    } else {
        pokePrefs();
    }
}

int ScriptWriter::openableLevel() {
    const int n = catalogueLevelCount();
    const auto first =
        static_cast<int>(std::find(solved_.begin(), solved_.end(), false) - solved_.begin());
    if (first < n && rng_.percent(60)) return first;
    std::vector<int> open{0};
    for (int i = 1; i < n; ++i)
        if (solved_[static_cast<std::size_t>(i - 1)]) open.push_back(i);
    return rng_.pick(open);
}

// Keyboard focus on a disc: the menu scrolls it into view. End reaches the last level from
// wherever the focus is, a page up goes back four rows of five.
void ScriptWriter::focusDisc(int level) {
    constexpr int kPage = 20;
    int at = catalogueLevelCount() - 1;
    key("end");
    for (; at - kPage >= level; at -= kPage) key("pageup");
    for (; at > level; --at) key("left");
}

// Only the keys open a level whatever the screen: a disc or a plate may lie out of view after
// the screen changed under the menu, so a tap on one proves nothing.
void ScriptWriter::leaveMenu() {
    if (!menuSettled_) wait(kMenuOpening);
    menuSure_ = false;
    menuSettled_ = false;
    const int roll = rng_.below(100);
    if (roll < 40) {
        const int level = openableLevel();
        focusDisc(level);
        if (rng_.percent(40)) frames(rng_.between(1, 30));
        key(rng_.percent(70) ? "enter" : "space");
        levelLoaded_ = true;
        believe(catalogueLevel(level), Source::Catalogue);
    } else if (roll < 60) {
        const int level = openableLevel();
        const bool focused = level > 2 || rng_.percent(50);
        if (focused) {
            focusDisc(level);
            frames(rng_.between(20, 40));
        }
        emit("tap-level " + whole(level), 2);
        believe(catalogueLevel(level), Source::Catalogue);
    } else if (roll < 78) {
        // The plates sit over the first row: Home brings them into view.
        menuToTop();
        frames(rng_.between(20, 40));
        button("daily");
        believe(generatedFuzzLevel(dailyParams(today_)), Source::Daily);
    } else if (roll < 90) {
        menuToTop();
        frames(rng_.between(20, 40));
        button("endless");
        believe(endless_ ? std::optional<FuzzLevel>(generatedFuzzLevel(*endless_)) : std::nullopt,
                Source::Endless);
    } else if (roll < 95) {
        // A locked disc, or one out of view: the tap may do nothing.
        emit("tap-level " + whole(rng_.below(catalogueLevelCount())), 2);
        board_ = BoardBelief{};
    } else {
        tapAt(rng_.between(0, screen_.width), rng_.between(0, screen_.height));
        board_ = BoardBelief{};
    }
}

void ScriptWriter::dismissHelp() {
    // A press anywhere takes the help screen away; the bottom left corner holds no button.
    if (rng_.percent(75))
        tapAt(1, 1);
    else
        key("enter");
}

void ScriptWriter::play() {
    if (board_.arriving) {
        wait(rng_.between(13, 25) / 10.0);
        if (board_.level && board_.level->opensOnHelp) dismissHelp();
        board_.arriving = false;
    }
    for (int k = rng_.between(2, 14); k > 0 && !menuSure_; --k) {
        const bool levelAhead = board_.level && !board_.arriving;
        playAction();
        // A solved level, or a key that may have left it, ends this round of play.
        if (levelAhead && (!board_.level || board_.arriving)) break;
    }
}

void ScriptWriter::playAction() {
    const bool known = board_.level.has_value();
    const int roll = rng_.below(100);
    if (known && board_.laid < board_.level->solution.size() && roll < 42) {
        layNext();
    } else if (roll < 52) {
        wrongStripe();
    } else if (roll < 66) {
        history();
    } else if (roll < 73) {
        // A gesture of its own: press, a few moves, release, anywhere.
        emit("press " + randomPoint(), 1);
        for (int m = rng_.between(0, 6); m > 0; --m) emit("move " + randomPoint(), 1);
        emit("release", 1);
    } else if (roll < 78) {
        const std::string name = randomKey(kKeys);
        key(name);
        if (std::find(kLeavingKeys.begin(), kLeavingKeys.end(), name) != kLeavingKeys.end())
            board_ = BoardBelief{};
    } else if (roll < 85) {
        if (rng_.percent(60))
            frames(rng_.between(1, 90));
        else
            wait(rng_.between(1, 30) / 10.0);
    } else if (roll < 90) {
        emit("dump", 0);
    } else if (roll < 94) {
        const int t = rng_.below(3);
        if (t == 0) button(rng_.percent(50) ? "sound" : "marks");
        if (t == 1) key("m");
        if (t == 2) emit("scroll " + number(rng_.between(-20, 20) / 4.0), 1);
    } else if (roll < 97) {
        pauseBlock(false);
    } else if (roll < 99) {
        useScreen(rng_.pick(kScreens));
    } else {
        pokePrefs();
    }
}

void ScriptWriter::layNext() {
    const Segment s = board_.level->solution[board_.laid];
    const int length = std::abs(s.to.x - s.from.x) + std::abs(s.to.y - s.from.y);
    const int how = rng_.below(100);
    if (how < 60) {
        std::string line = "drag-cells " + whole(s.from.x) + " " + whole(s.from.y) + " " +
                           whole(s.to.x) + " " + whole(s.to.y);
        int steps = kDefaultDragFrames - 2;
        if (rng_.percent(50)) {
            steps = rng_.between(std::max(2, length), 3 * length + 8);
            line += " " + whole(steps);
        }
        emit(line, steps + 2);
    } else if (how < 80) {
        // By keys: the arrows first bring the cell cursor to the top left corner, wherever it
        // was, then onto the stripe's first dot; Space, the arrow its way, Space.
        const FuzzLevel& level = *board_.level;
        for (int i = 0; i <= level.rows; ++i) key("up");
        for (int i = 0; i < level.cols; ++i) key("left");
        for (int i = 0; i < s.from.x; ++i) key("right");
        for (int i = 0; i < s.from.y; ++i) key("down");
        key(rng_.percent(70) ? "space" : "enter");
        key(s.to.x > s.from.x   ? "right"
            : s.to.x < s.from.x ? "left"
            : s.to.y > s.from.y ? "down"
                                : "up");
        if (rng_.percent(30)) frames(rng_.between(1, 20));
        key(rng_.percent(70) ? "space" : "enter");
    } else {
        emit("press-cell " + whole(s.from.x) + " " + whole(s.from.y), 1);
        for (const Int2 c : s.inner) {
            emit("move-cell " + whole(c.x) + " " + whole(c.y), 1);
            if (rng_.percent(15)) frames(rng_.between(1, 8));
        }
        emit("move-cell " + whole(s.to.x) + " " + whole(s.to.y), 1);
        emit("release", 1);
    }
    board_.undos.push_back(board_.laid);
    board_.redos.clear();
    ++board_.laid;
    if (board_.laid == board_.level->solution.size()) completion();
}

void ScriptWriter::randomCells() {
    const int cols = board_.level ? board_.level->cols : 9;
    const int rows = board_.level ? board_.level->rows : 9;
    const int a = rng_.between(-1, cols), b = rng_.between(-1, rows);
    // Mostly along a row or a column, as stripes run.
    int c = rng_.between(-1, cols), d = rng_.between(-1, rows);
    if (rng_.percent(70)) (rng_.percent(50) ? c : d) = rng_.percent(50) ? a : b;
    std::string line = "drag-cells " + whole(a) + " " + whole(b) + " " + whole(c) + " " + whole(d);
    int steps = kDefaultDragFrames - 2;
    if (rng_.percent(40)) {
        steps = rng_.between(1, 30);
        line += " " + whole(steps);
    }
    emit(line, steps + 2);
}

void ScriptWriter::wrongStripe() {
    if (!levelLoaded_) return;
    const bool known = board_.level.has_value();
    if (known && !board_.level->elsewhere.empty() && rng_.percent(60)) {
        const Segment& s = rng_.pick(board_.level->elsewhere);
        const bool back = rng_.percent(30);
        const Int2 from = back ? s.to : s.from, to = back ? s.from : s.to;
        emit("drag-cells " + whole(from.x) + " " + whole(from.y) + " " + whole(to.x) + " " +
                 whole(to.y),
             kDefaultDragFrames);
    } else if (known && board_.laid < board_.level->solution.size() && rng_.percent(30)) {
        // The next stripe drawn backwards, or let go halfway.
        const Segment& s = board_.level->solution[board_.laid];
        if (rng_.percent(50)) {
            emit("drag-cells " + whole(s.to.x) + " " + whole(s.to.y) + " " + whole(s.from.x) + " " +
                     whole(s.from.y),
                 kDefaultDragFrames);
        } else {
            emit("press-cell " + whole(s.from.x) + " " + whole(s.from.y), 1);
            if (!s.inner.empty())
                emit("move-cell " + whole(s.inner.front().x) + " " + whole(s.inner.front().y), 1);
            emit("release", 1);
        }
    } else {
        randomCells();
    }
    // A first wrong stripe brings the help screen up: a press takes it away, once the shake
    // is over.
    if (rng_.percent(90)) {
        wait(rng_.between(6, 12) / 10.0);
        tapAt(1, 1);
    }
}

void ScriptWriter::history() {
    // A redo mostly follows an undo; a restart now and then.
    const int what = board_.redos.empty() || rng_.percent(40) ? rng_.below(100) : 45;
    if (what < 35) {
        const int how = rng_.below(3);
        if (how == 0) button("undo");
        if (how == 1) key("z");
        if (how == 2) key("ctrl+z");
        if (!board_.undos.empty()) {
            board_.redos.push_back(board_.laid);
            board_.laid = board_.undos.back();
            board_.undos.pop_back();
        }
    } else if (what < 60) {
        const int how = rng_.below(4);
        if (how == 0) button("redo");
        if (how == 1) key("y");
        if (how == 2) key("ctrl+y");
        if (how == 3) key("ctrl+shift+z");
        if (!board_.redos.empty()) {
            board_.undos.push_back(board_.laid);
            board_.laid = board_.redos.back();
            board_.redos.pop_back();
            if (board_.level && board_.laid == board_.level->solution.size()) completion();
        }
    } else if (what < 72) {
        if (rng_.percent(50))
            button("restart");
        else
            key("r");
        if (board_.laid > 0) {
            board_.undos.push_back(board_.laid);
            board_.redos.clear();
            board_.laid = 0;
        }
    } else {
        if (rng_.percent(50))
            button("hint");
        else
            key("h");
    }
}

void ScriptWriter::completion() {
    // The level hops, the camera leaves, the next level glides in; Space or a tap skips the
    // pause.
    if (rng_.percent(40)) {
        frames(rng_.between(1, 30));
        key("space");
        wait(rng_.between(18, 30) / 10.0);
    } else {
        wait(rng_.between(40, 55) / 10.0);
    }
    const int next = board_.level->catalogueIndex + 1;
    if (board_.source == Source::Catalogue && next < catalogueLevelCount()) {
        believe(catalogueLevel(next), Source::Catalogue);
        if (board_.level->opensOnHelp) dismissHelp();
        board_.arriving = false;
    } else if (board_.source == Source::Endless && endless_) {
        endless_->seed = (endless_->seed + 1) & kMaxGeneratedSeed;
        believe(generatedFuzzLevel(*endless_), Source::Endless);
        board_.arriving = false;
    } else {
        // The last level, the day's puzzle and a code's level go back to the menu.
        board_ = BoardBelief{};
    }
}

void ScriptWriter::noise() {
    for (int k = rng_.between(1, 6); k > 0; --k) noiseAction();
    menuSure_ = false;
}

// Anything the replay takes on every screen.
void ScriptWriter::noiseAction() {
    const int roll = rng_.below(100);
    if (roll < 14) {
        tapAt(rng_.between(-10, screen_.width + 10), rng_.between(-10, screen_.height + 10));
        board_ = BoardBelief{};
    } else if (roll < 24) {
        emit("press " + randomPoint(), 1);
        for (int m = rng_.between(0, 8); m > 0; --m) {
            emit("move " + randomPoint(), 1);
            if (rng_.percent(20)) frames(rng_.between(1, 10));
        }
        emit("release", 1);
        board_ = BoardBelief{};
    } else if (roll < 40) {
        const std::string name = randomKey(kKeys);
        key(name);
        if (std::find(kLeavingKeys.begin(), kLeavingKeys.end(), name) != kLeavingKeys.end())
            board_ = BoardBelief{};
    } else if (roll < 52) {
        const std::string name = rng_.pick(kEverywhereButtons);
        button(name);
        if (name == "menu" || name == "next" || name == "prev") board_ = BoardBelief{};
    } else if (roll < 58) {
        emit("scroll " + number(rng_.between(-40, 40) / 4.0), 1);
    } else if (roll < 66) {
        frames(rng_.between(1, 120));
    } else if (roll < 72) {
        wait(rng_.between(1, 40) / 10.0);
    } else if (roll < 76) {
        emit("dump", 0);
    } else if (roll < 80) {
        pauseBlock(true);
    } else if (roll < 83) {
        useScreen(rng_.pick(kScreens));
    } else if (roll < 85) {
        pace_.frameTime = rng_.pick(kFrameTimes);
        char text[48];
        std::snprintf(text, sizeof text, "dt %.6f", pace_.frameTime);
        emit(text, 0);
    } else if (roll < 88) {
        pokePrefs();
    } else if (levelLoaded_) {
        if (rng_.percent(50)) {
            randomCells();
        } else {
            emit("press-cell " + whole(rng_.between(-2, 9)) + " " + whole(rng_.between(-2, 9)), 1);
            for (int m = rng_.between(0, 4); m > 0; --m)
                emit("move-cell " + whole(rng_.between(-2, 9)) + " " + whole(rng_.between(-2, 9)),
                     1);
            emit("release", 1);
        }
    } else {
        frames(rng_.between(1, 10));
    }
}

void ScriptWriter::pauseBlock(bool inputs) {
    emit("pause", 0);
    for (int k = rng_.between(1, 3); k > 0; --k) {
        const int roll = rng_.below(100);
        if (inputs && roll < 25)
            key(randomKey(kKeys));
        else if (inputs && roll < 50)
            tapAt(rng_.between(0, screen_.width), rng_.between(0, screen_.height));
        else if (roll < 75)
            frames(rng_.between(1, 60));
        else
            wait(rng_.between(1, 30) / 10.0);
    }
    emit("resume", 0);
}

void ScriptWriter::pokePrefs() {
    const int roll = rng_.below(100);
    if (roll < 25) {
        emit("prefs audio " + whole(rng_.pick(std::vector<int>{0, 1, 7, -2147483648})), 0);
    } else if (roll < 45) {
        emit("prefs paint-marks " + whole(rng_.below(3)), 0);
    } else if (roll < 65) {
        const int level = rng_.below(catalogueLevelCount());
        emit("prefs level_completed_" + whole(level) + " 1", 0);
        solved_[static_cast<std::size_t>(level)] = true;
    } else if (roll < 80) {
        emit("prefs endless_size " + whole(rng_.between(3, 10)), 0);
        endless_.reset();
    } else if (roll < 90) {
        emit("prefs endless_difficulty " + whole(rng_.between(0, 6)), 0);
        endless_.reset();
    } else {
        emit("prefs start-count " + whole(rng_.between(0, 2147483647)), 0);
    }
}

void ScriptWriter::ending() {
    if (rng_.percent(50)) wait(rng_.between(1, 30) / 10.0);
    emit("dump", 0);
    if (rng_.percent(10)) {
        emit("quit", 0);
        frames(rng_.between(1, 5));
        emit("dump", 0);
    }
}

}  // namespace

std::string writeFuzzScript(std::uint64_t seed, int number, bool stableKeys) {
    return ScriptWriter(seed, number, stableKeys).write();
}
