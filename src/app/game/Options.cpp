// Parsing and checking the game's options.
#include "app/game/Options.h"

#include <charconv>

#include "app/about/HelpText.h"
#include "app/game/GameManual.h"
#include "rules/Levels.h"

namespace {

// Largest width or height taken, in pixels. It also keeps the narrowing from long to int in
// parseWindow() lossless.
constexpr int kMaxWindowSide = 16384;

// True only when the whole text is one decimal number that fits a long. Empty text, a leading
// space or plus sign and a value too large all fail; a minus sign is read, so callers check the
// range themselves. For "12x" the reading stops before the end and the result is false, though out
// already holds 12, so out means nothing after a failure.
bool parseInt(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first lower-case x: "540x960" gives "540" and "960". "540x" fails on its empty
// second half, and "1x2x3" because "2x3" is not a number. Width and height are written only once
// both halves have passed, so a refused text leaves them as they were.
bool parseWindow(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// Feeds the help and the manual only. parseGameOptions() compares names by itself and does not
// read this table, so a new option needs a row here, a branch there and a place in the synopsis
// lines. The level range is computed from the same level set the parser checks against.
const OptionGroup& gameOptionTable() {
    static const OptionGroup table{
        "",
        {"[--window WxH] [--prefs FILE] [--level N] [--code CODE] [--level-code CODE] [--ads] "
         "[--reduced-motion] [--speak] "
         "[--verbose]",
         "[options] --replay SCRIPT|--frames N [--screenshot FILE.png]",
         "[--prefs FILE] --export-progress|--import-progress CODE|-", "--help|--version"},
        "",
        {
            {"--window", "WxH", "window size in pixels (default 540x960)"},
            {"--prefs", "FILE",
             "keep progress in FILE instead of the data folder's `prefs.txt`; the log and the "
             "statistics go beside it"},
            {"--level", "N",
             "open level N (1-" + std::to_string(Levels::levelSet1().size()) +
                 ") at start; stored progress is untouched"},
            {"--code", "CODE",
             "open the generated level a code names (such as `1K3P-9QX2`, the code in the "
             "corner while one is played); a code that cannot be played shows the menu and a card "
             "saying why"},
            {"--level-code", "CODE",
             "open the level a full-level code carries (its size, holes, dots and solution, as "
             "`stripemix-sim levels encode` writes it, or a page's `?level=`); a code that "
             "cannot be read, or whose level fails a check, shows the menu and a card naming "
             "the check"},
            {"--replay", "SCRIPT",
             "drive the window with a replay script of `stripemix-sim`, frame by frame"},
            {"--screenshot", "FILE.png",
             "write the last frame when the replay or `--frames` ends, then exit"},
            {"--frames", "N", "stop after N frames"},
            {"--ads", "",
             "show a local full-screen card where a video ad would go (closes on a click or "
             "after 5 s)"},
            {"--speak", "",
             "say aloud what a screen reader is told, through speech-dispatcher (the speech key, "
             "A, turns it on or off and keeps the choice)"},
            {"--reduced-motion", "",
             "less motion for this run: cuts in place of the slides, glides and the shake (V "
             "turns the stored setting on and off)"},
            {"--verbose", "", "print the whole log on the terminal, not only warnings and errors"},
            {"--export-progress", "",
             "print the progress code (the levels solved and the settings) and end"},
            {"--import-progress", "CODE|-",
             "take a progress code (`-` reads it from stdin), adding its solved levels to "
             "those solved here and lowering nothing, and end; a damaged code changes nothing, "
             "and when nothing could be saved it says so and exits 1"},
            {"--version", "", "print the version, and the commit it was built from, and end"},
            {"--help", "", "print this help and end", "-h"},
        },
    };
    return table;
}

// The string is static because the returned pointer points into it; a local one would be gone on
// return.
const char* gameUsage() {
    static const std::string usage = usageText(gameManual());
    return usage.c_str();
}

std::string gameHelp() { return helpText(gameManual()); }

// Reads the arguments from left to right and stops at the first mistake, returning the options
// read so far with a message. args must not hold the program's name, which would be refused as an
// unknown option. A repeated option overwrites its earlier value. --help and --version only set a
// flag, so a mistake after them is still reported.
OptionsParse parseGameOptions(const std::vector<std::string>& args) {
    OptionsParse result;
    GameOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. The word is taken as it stands, which lets a lone "-" reach
        // --import-progress. At the end of the list it returns false and changes nothing.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--ads") {
            o.ads = true;
        } else if (a == "--speak") {
            o.speak = true;
        } else if (a == "--reduced-motion") {
            o.reducedMotion = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--export-progress") {
            o.exportProgress = true;
        } else if (a == "--import-progress") {
            // An empty code is the player's mistake to be told about, as an empty stdin is.
            if (!value(v))
                return {o, "--import-progress needs a progress code, or - to read it from stdin"};
            // Stored even when empty, and an empty code still counts as given in the checks after
            // the loop.
            o.importProgress = v;
        } else if (a == "--window") {
            if (!value(v) || !parseWindow(v, o.width, o.height))
                return {o, "--window needs WIDTHxHEIGHT in pixels, for example 540x960"};
        } else if (a == "--prefs") {
            if (!value(v) || v.empty()) return {o, "--prefs needs a file name"};
            o.prefsPath = v;
        } else if (a == "--level") {
            long n = 0;
            const long count = static_cast<long>(Levels::levelSet1().size());
            if (!value(v) || !parseInt(v, n) || n < 1 || n > count)
                return {o, "--level needs a level number from 1 to " + std::to_string(count)};
            // Kept counting from 1, as typed; GameApp::startGame() subtracts 1, so --level 1 opens
            // index 0.
            o.level = static_cast<int>(n);
        } else if (a == "--code") {
            if (!value(v) || v.empty()) return {o, "--code needs a level code, like 1K3P-9QX2"};
            o.code = v;
        } else if (a == "--level-code") {
            if (!value(v) || v.empty())
                return {o,
                        "--level-code needs a full-level code, as stripemix-sim levels encode "
                        "writes it"};
            // Shares its field with --code, so of the two the later one on the command line wins,
            // and GameApp::startGame() hands either to openCodeAtStart().
            o.code = v;
        } else if (a == "--replay") {
            if (!value(v) || v.empty()) return {o, "--replay needs a script file"};
            o.replayPath = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return {o, "--screenshot needs a .png file name"};
            o.screenshotPath = v;
        } else if (a == "--frames") {
            long n = 0;
            // At least 1, because GameApp::frame() compares the count after a step: with --frames
            // 1 the first frame is stepped and drawn, then the run finishes.
            if (!value(v) || !parseInt(v, n) || n < 1)
                return {o, "--frames needs a number of frames of at least 1"};
            o.frames = n;
        } else {
            // Words without dashes end here too, since no option takes a free-standing argument.
            return {o, "unknown option '" + a + "'"};
        }
    }
    // Options that exclude or need each other are checked after the loop, so their order on the
    // command line does not matter.
    if (o.exportProgress && o.importProgress)
        return {o, "--export-progress and --import-progress go one at a time"};
    if ((o.exportProgress || o.importProgress) && (o.replayPath || o.frames || o.screenshotPath))
        return {o, "the progress options go without --replay, --frames and --screenshot"};
    // The picture is written in GameApp::finish(), which is reached when the replay ends or the
    // frame count is met. Closing the window ends the run without going there, so --screenshot
    // alone would have no frame to write.
    if (o.screenshotPath && !o.replayPath && !o.frames)
        return {o, "--screenshot needs --replay or --frames to say which frame to write"};
    return result;
}
