// Parsing replay scripts; a malformed line rejects the whole script.
#include "app/replay/ReplayScript.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/Translate.h"
#include "game/ui/Controls.h"
#include "rules/Utf8.h"

namespace {

// The limits keep every number a script gives inside what the game and the player can take.
constexpr double kMaxScreenSide = 16384;
// Half of what a script may run in all: two such commands fit exactly, and any further frame is
// refused.
constexpr double kMaxFramesCommand = 5000000;
// The script's frame limit can bite first: at the starting 1/60 s it is reached after about
// 166,667 seconds of waiting, so longer waits need a longer dt.
constexpr double kMaxWait = 1000000;  // seconds, a little over eleven days
// The shortest frame time: a million frames a second. Anything shorter is no frame a player
// meets, and a float frame time far below it rounds to 0, where a wait could never end.
constexpr double kMinFrameTime = 1e-6;
constexpr double kMinPref = -2147483648.0, kMaxPref = 2147483647.0;  // the whole int range
constexpr double kMaxCell = 1000;  // cells off the board are fine, as far as this
constexpr double kMaxDragSteps = 10000;
constexpr double kMaxLevel = 999;
constexpr double kMaxWheelSteps = 1000;
// However the frames are spent, a script runs at most this many of them.
constexpr double kMaxScriptFrames = 10000000;

// "a, b or c".
std::string listed(const std::vector<std::string>& names) {
    // One name stands alone, two give "a or b", and an empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text;
}

// Both bounds are inclusive and count numbers only, not the word. The optional word of `dump` is
// not described here; the parser takes it separately.
struct Shape {
    int minNumbers, maxNumbers;
    bool word;  // a word comes first
};

// A new command needs a row here and a branch in ReplayPlayer::begin, plus its limits in check and
// its cost in framesTaken where it has them. The table is built on first use.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table{
        {"screen", {2, 2, false}},     {"prefs", {1, 1, true}},      {"dt", {1, 1, false}},
        {"frames", {1, 1, false}},     {"wait", {1, 1, false}},      {"press", {2, 2, false}},
        {"move", {2, 2, false}},       {"release", {0, 0, false}},   {"tap", {2, 2, false}},
        {"press-cell", {2, 2, false}}, {"move-cell", {2, 2, false}}, {"drag-cells", {4, 5, false}},
        {"tap-level", {1, 1, false}},  {"tap-button", {0, 0, true}}, {"pause", {0, 0, false}},
        {"resume", {0, 0, false}},     {"quit", {0, 0, false}},      {"dump", {0, 0, false}},
        {"key", {0, 0, true}},         {"scroll", {1, 1, false}},    {"today", {3, 3, false}},
        {"tap-cell", {2, 2, false}},   {"relaunch", {0, 0, false}},  {"type", {0, 0, true}},
        {"language", {0, 0, true}},
    };
    return table;
}

bool parseNumber(const std::string& token, double& out) {
    std::istringstream in(token);
    in >> out;
    // eof() demands that the whole token was used: "1.5" passes, while "12z" leaves a letter
    // behind and is refused. Infinities are refused here because isWhole would take one for a
    // whole number.
    return in && in.eof() && std::isfinite(out);
}

bool isWhole(double v) { return v == std::floor(v); }

// A date on the calendar from 1970 to 9999, leap days and all.
bool realDate(double y, double m, double d) {
    // The month must be known to be whole and from 1 to 12 before it is used as an index into
    // kDays below.
    if (!isWhole(y) || !isWhole(m) || !isWhole(d) || y < 1970 || y > 9999 || m < 1 || m > 12)
        return false;
    const auto year = static_cast<int>(y);
    // 2000 and 2024 are leap years, 2100 is not, so 29 February 2100 is refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int days = kDays[static_cast<int>(m) - 1] + (m == 2 && leap ? 1 : 0);
    return d >= 1 && d <= days;
}

bool wholeIn(double v, double lo, double hi) { return isWhole(v) && v >= lo && v <= hi; }

std::string str(double v) {
    // Writes a limit as "5000000" where the stream below would give "5e+06". The bound keeps the
    // cast within long long; a fraction such as 1/60 goes to the stream and reads "0.0166667".
    if (isWhole(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream o;
    o << v;
    return o.str();
}

// Returns the reason a command is refused, or an empty text. It indexes the numbers freely, so it
// must run after the parser has compared their count with the shape. The whole-number ranges here
// are also what lets the player cast to int.
std::string check(const ReplayCommand& c) {
    const auto& n = c.numbers;
    if (c.name == "screen" &&
        !(wholeIn(n[0], 1, kMaxScreenSide) && wholeIn(n[1], 1, kMaxScreenSide)))
        return "screen needs a width and height from 1 to " + str(kMaxScreenSide) + " pixels";
    if (c.name == "prefs" && !wholeIn(n[0], kMinPref, kMaxPref))
        return "prefs needs a whole number from -2147483648 to 2147483647";
    if (c.name == "dt" && !(n[0] >= kMinFrameTime && n[0] <= 1))
        return "dt needs a frame time from 0.000001 s (a millionth) to 1 s";
    if (c.name == "frames" && !wholeIn(n[0], 0, kMaxFramesCommand))
        return "frames needs a whole number from 0 to " + str(kMaxFramesCommand);
    if (c.name == "wait" && !(n[0] >= 0 && n[0] <= kMaxWait))
        return "wait needs 0 to " + str(kMaxWait) + " seconds";
    if (c.name == "press-cell" || c.name == "move-cell" || c.name == "drag-cells" ||
        c.name == "tap-cell") {
        // Stops after four numbers because the fifth of drag-cells is a step count, with a range
        // of its own below.
        for (std::size_t i = 0; i < n.size() && i < 4; ++i)
            if (!wholeIn(n[i], -kMaxCell, kMaxCell))
                return c.name + " needs whole cell numbers from " + str(-kMaxCell) + " to " +
                       str(kMaxCell);
    }
    if (c.name == "drag-cells" && n.size() == 5 && !wholeIn(n[4], 1, kMaxDragSteps))
        return "drag-cells needs a whole number of steps from 1 to " + str(kMaxDragSteps);
    if (c.name == "tap-level" && !wholeIn(n[0], 0, kMaxLevel))
        return "tap-level needs a whole level number from 0 to " + str(kMaxLevel);
    if (c.name == "tap-button") {
        const std::vector<std::string> names = buttonNames();
        // My levels' renaming keys are the language's letters: my-level-key-X for one letter.
        const std::string key = "my-level-key-";
        // What follows the prefix must be exactly one UTF-8 character, which may be several bytes
        // long. "my-level-key-A" leaves one byte and passes, "my-level-key-AB" leaves two and does
        // not. The size test comes before the character is read, so there is a byte to look at.
        const bool letterKey = c.word.compare(0, key.size(), key) == 0 &&
                               c.word.size() > key.size() &&
                               utf8CharLength(c.word, key.size()) == c.word.size() - key.size();
        // Only the name is checked here; whether the button is on the screen is found out when the
        // command runs.
        if (!letterKey && std::find(names.begin(), names.end(), c.word) == names.end())
            return "tap-button takes " + listed(names);
    }
    if (c.name == "today" && !realDate(n[0], n[1], n[2]))
        return "today needs a real date: year (1970 to 9999), month, day";
    if (c.name == "key" && !replayKey(c.word)) return "key takes " + listed(replayKeyNames());
    if (c.name == "language") {
        std::vector<std::string> codes;
        for (const Language::Choice& choice : Language::choices()) codes.push_back(choice.code);
        if (std::find(codes.begin(), codes.end(), c.word) == codes.end())
            return "language takes " + listed(codes);
    }
    // Fractions of a step are allowed, in either direction.
    if (c.name == "scroll" && !(std::fabs(n[0]) <= kMaxWheelSteps))
        return "scroll needs wheel steps from " + str(-kMaxWheelSteps) + " to " +
               str(kMaxWheelSteps);
    return {};
}

// The frames a command takes at frame time dt; a wait counts whole frames, rounded up.
double framesTaken(const ReplayCommand& c, double dt) {
    const auto& n = c.numbers;
    if (c.name == "frames") return n[0];
    // A wait of 1 s at 0.3 s a frame costs 4. The player's spare frames are not counted.
    if (c.name == "wait") return std::ceil(n[0] / dt);
    if (c.name == "press" || c.name == "move" || c.name == "press-cell" || c.name == "move-cell" ||
        c.name == "release")
        return 1;
    // The press and the release each take a frame.
    if (c.name == "tap" || c.name == "tap-level" || c.name == "tap-button" || c.name == "tap-cell")
        return 2;
    if (c.name == "key" || c.name == "scroll" || c.name == "type" || c.name == "language") return 1;
    // The moves plus a press and a release: 14 frames for the default 12 steps. This has to agree
    // with what ReplayPlayer::begin queues, or the script's frame limit no longer holds.
    if (c.name == "drag-cells") return (n.size() == 5 ? n[4] : kReplayDragSteps) + 2;
    // The remaining commands act at once, without a frame of their own.
    return 0;
}

}  // namespace

std::optional<KeyChord> replayKey(const std::string& name) {
    KeyChord chord;
    // The name must read as a chord and also belong to a control open to replays. The script check
    // and the player both ask here, so a key that passed the check is found again at run time.
    if (!parseChord(name, chord) || !controlForChord(chord, kReplayKeys)) return std::nullopt;
    return chord;
}

// Each line is cut at its comment, split into tokens, matched with its shape, range-checked and
// added to the frame total, in that order, because the later steps rely on the earlier ones. The
// first bad line ends the parse with its error and no commands.
ReplayParse parseReplayScript(const std::string& text) {
    ReplayParse result;
    int lineNo = 0;
    // Follows the dt commands as they are read, so each wait is costed at the frame time in force
    // at that point.
    double frameTime = kReplayFrameTime;
    double totalFrames = 0;
    // A line ends at LF, CRLF or a lone CR, whichever the editor wrote.
    for (std::size_t at = 0; at < text.size();) {
        // A last line without a line end finds nothing, and the minimum then makes it end with the
        // text.
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        std::string raw = text.substr(at, end - at);
        // CRLF is skipped as one line end; taken as two, it would add an empty line each time and
        // put the line numbers in errors out.
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++lineNo;
        // Cuts anywhere, even inside a word: `type a#b` types just "a".
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;) tokens.push_back(t);
        // Blank and comment lines are skipped only after they were counted, so errors name the
        // line as an editor shows it.
        if (tokens.empty()) continue;

        auto fail = [&](const std::string& why) {
            result.commands.clear();
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            return result;
        };
        ReplayCommand c;
        c.line = lineNo;
        c.name = tokens[0];
        auto shape = shapes().find(c.name);
        if (shape == shapes().end()) return fail("unknown command '" + c.name + "'");
        // Index of the first token to be read as a number; a word moves it on by one.
        std::size_t next = 1;
        // `dump` alone prints the state; `dump layout` what the frame shows, element by element.
        if (c.name == "dump" && tokens.size() > 1) {
            if (tokens[1] != "layout") return fail("dump takes nothing or layout");
            c.word = tokens[1];
            next = 2;
        }
        // A word is a single token: `type two words` is refused, because "words" is then read as a
        // number.
        if (shape->second.word) {
            if (tokens.size() < 2) return fail(c.name + " needs a name");
            c.word = tokens[1];
            next = 2;
        }
        for (; next < tokens.size(); ++next) {
            double v;
            if (!parseNumber(tokens[next], v))
                return fail(c.name + ": '" + tokens[next] + "' is not a number");
            c.numbers.push_back(v);
        }
        int count = static_cast<int>(c.numbers.size());
        if (count < shape->second.minNumbers || count > shape->second.maxNumbers)
            return fail(c.name + " takes " + std::to_string(shape->second.minNumbers) +
                        (shape->second.maxNumbers != shape->second.minNumbers
                             ? "-" + std::to_string(shape->second.maxNumbers)
                             : "") +
                        " number(s), got " + std::to_string(count));
        if (std::string why = check(c); !why.empty()) return fail(why);
        // Set only after check has accepted it, so framesTaken never divides by zero.
        if (c.name == "dt") frameTime = c.numbers[0];
        totalFrames += framesTaken(c, frameTime);
        if (totalFrames > kMaxScriptFrames)
            return fail("the script runs more than " + str(kMaxScriptFrames) + " frames by here (" +
                        c.name + " at a frame time of " + str(frameTime) + " s)");
        result.commands.push_back(std::move(c));
    }
    return result;
}

std::vector<std::string> replayCommandNames() {
    std::vector<std::string> names;
    names.reserve(shapes().size());
    // std::map walks its keys in sorted order, which gives prefs, press, press-cell without a
    // sort.
    for (const auto& entry : shapes()) names.push_back(entry.first);
    return names;
}
