// Parsing replay scripts; a malformed line rejects the whole script.
#include "app/replay/ReplayScript.h"

#include <cmath>
#include <map>
#include <sstream>

namespace {

struct Shape {
    int minNumbers, maxNumbers;
    bool word;  // a word comes first
};

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> table{
        {"screen", {2, 2, false}},    {"prefs", {1, 1, true}},      {"dt", {1, 1, false}},
        {"frames", {1, 1, false}},    {"wait", {1, 1, false}},      {"press", {2, 2, false}},
        {"move", {2, 2, false}},      {"release", {0, 0, false}},   {"tap", {2, 2, false}},
        {"press-cell", {2, 2, false}}, {"move-cell", {2, 2, false}}, {"drag-cells", {4, 5, false}},
        {"tap-level", {1, 1, false}}, {"tap-button", {0, 0, true}}, {"pause", {0, 0, false}},
        {"resume", {0, 0, false}},    {"quit", {0, 0, false}},      {"dump", {0, 0, false}},
    };
    return table;
}

bool parseNumber(const std::string& token, double& out) {
    std::istringstream in(token);
    in >> out;
    return in && in.eof() && std::isfinite(out);
}

bool isWhole(double v) { return v == std::floor(v); }

std::string check(const ReplayCommand& c) {
    const auto& n = c.numbers;
    if (c.name == "screen" && (n[0] < 1 || n[1] < 1 || !isWhole(n[0]) || !isWhole(n[1])))
        return "screen needs a width and height of at least 1 pixel";
    if (c.name == "prefs" && (!isWhole(n[0]) || std::fabs(n[0]) > 2147483647.0))
        return "prefs needs an integer value";
    if (c.name == "dt" && !(n[0] > 0 && n[0] <= 1)) return "dt needs a frame time above 0 and at most 1 s";
    if (c.name == "frames" && (n[0] < 0 || !isWhole(n[0]))) return "frames needs a whole number";
    if (c.name == "wait" && n[0] < 0) return "wait needs a non-negative number of seconds";
    if ((c.name == "press-cell" || c.name == "move-cell" || c.name == "drag-cells" ||
         c.name == "tap-level")) {
        for (double v : n)
            if (!isWhole(v)) return c.name + " needs whole numbers";
    }
    if (c.name == "drag-cells" && n.size() == 5 && n[4] < 1) return "drag-cells needs at least 1 step";
    if (c.name == "tap-button" && c.word != "menu" && c.word != "next" && c.word != "prev" &&
        c.word != "sound")
        return "tap-button takes menu, next, prev or sound";
    return {};
}

}  // namespace

ReplayParse parseReplayScript(const std::string& text) {
    ReplayParse result;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;) tokens.push_back(t);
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
        std::size_t next = 1;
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
        result.commands.push_back(std::move(c));
    }
    return result;
}
