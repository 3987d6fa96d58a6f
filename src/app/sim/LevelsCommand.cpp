// stripemix-sim levels: show, stats and validate the catalogue; make and show generated levels;
// full-level codes made, shown and checked.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/sim/Commands.h"
#include "app/sim/Confusable.h"
#include "app/sim/GeneratedSpread.h"
#include "app/sim/Json.h"
#include "app/sim/SimManual.h"
#include "rules/CatalogueFigures.h"
#include "rules/CellText.h"
#include "rules/LevelFacts.h"
#include "rules/Levels.h"
#include "rules/design/Difficulty.h"
#include "rules/design/LevelDesign.h"
#include "rules/design/LevelDesignCode.h"
#include "rules/generator/LevelCode.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// The name of a solution cell, in the picture and in the lists alike: id 12 reads "[12]".
std::string bracketed(int id) {
    std::string text = "[";
    text += std::to_string(id);
    text += ']';
    return text;
}

// Display colours to four places: enough to tell them apart.
std::string colourText(const Rgba& c) {
    // Without std::fixed the precision counts significant digits and drops trailing zeros: a third
    // prints as 0.3333 and a half as 0.5.
    std::ostringstream out;
    out << std::setprecision(4) << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return out.str();
}

// The three paint parts as a JSON array, each in the shortest form that reads back as the same
// float.
std::string jsonTriple(const RYB& c) {
    std::string text = "[";
    text += jsonNumber(c[0]);
    text += ',';
    text += jsonNumber(c[1]);
    text += ',';
    text += jsonNumber(c[2]);
    text += ']';
    return text;
}

// The display colour as a JSON array of red, green and blue, in that order and nothing more.
std::string jsonRgb(const Rgba& c) {
    std::string text = "[";
    text += jsonNumber(c.r);
    text += ',';
    text += jsonNumber(c.g);
    text += ',';
    text += jsonNumber(c.b);
    text += ']';
    return text;
}

// Start cells are lettered a, b, c ... in row order.
std::string startLabel(std::size_t k) {
    // Counts as spreadsheet columns do: 0 is a, 25 is z, 26 is aa. For 26 the first pass puts in
    // 'a' and leaves k at 1; the test sees 1 and lowers it to 0, and the second pass puts another
    // 'a' in front. Without that extra decrement 26 would read "ba".
    std::string label;
    do {
        label.insert(label.begin(), static_cast<char>('a' + k % 26));
        k /= 26;
    } while (k-- > 0);
    return label;
}

// The picture: holes '#', start cells by letter, solution cells by id in brackets, cells a
// solution stripe passes '-' or '|' ('+' where two cross), other empty cells '.'.
std::vector<std::string> picture(const LevelFacts& f,
                                 const std::map<std::pair<int, int>, std::string>& labels) {
    // Keyed by (row, column). The bits are or-ed, so a cell passed by a horizontal and a vertical
    // stripe holds 3 and is drawn as '+', while one passed twice the same way keeps its single
    // sign.
    std::map<std::pair<int, int>, int> passing;  // bit 0 horizontal, bit 1 vertical
    for (const SolutionStripe& s : f.stripes)
        for (Int2 q : s.inner) passing[{q.y, q.x}] |= s.from.y == s.to.y ? 1 : 2;
    std::vector<std::string> rows;
    std::ostringstream head;
    // Four blanks stand above the row numbers, which are four wide, and the columns are five wide
    // in both, so the heads line up with the cells.
    head << "    ";
    for (int j = 0; j < f.cols; ++j) head << std::setw(5) << j;
    rows.push_back(head.str());
    for (int i = 0; i < f.rows; ++i) {
        std::ostringstream line;
        line << std::setw(4) << i;
        for (int j = 0; j < f.cols; ++j) {
            const Pixel& p = f.solved(i, j);
            std::string token;
            // The order of the tests settles what a cell shows when more than one fits: a hole
            // first, then a solution cell's id, then a start letter, and the passing stripes last.
            if (p.isDisabled)
                token = "#";
            else if (p.isCalculatedColor)
                token = bracketed(p.calculateId);
            else if (labels.count({i, j}))
                token = labels.at({i, j});
            else {
                // Looked up with count first, so that drawing an empty cell adds no entry to the
                // map.
                const int bits = passing.count({i, j}) ? passing[{i, j}] : 0;
                // One character, assigned as one: a literal here sets the false warning off too.
                token.assign(1, bits == 3 ? '+' : bits == 1 ? '-' : bits == 2 ? '|' : '.');
            }
            // The width holds for one output only, so it is set again for each cell.
            line << std::setw(5) << token;
        }
        rows.push_back(line.str());
    }
    return rows;
}

// A catalogue level by its number, or a generated level by its code and parameters.
struct Shown {
    // Counted from 1 as players see it. It is used only when neither of the other two fields is
    // set.
    int number = 0;
    std::optional<GeneratorParams> generated;
    std::string designCode;  // a full-level code's level
};

// The score goes through shownScore and is then printed with exactly one decimal. Text and JSON
// both use this, so they show the same figure.
std::string scoreText(double score) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << shownScore(score);
    return out.str();
}

// Prints one level as text or as a single JSON object and returns 0. The facts, labels and picture
// are worked out once, before the two forms part, so both describe the level in the same terms. A
// design code in `what` wins over generator parameters, and those win over the number.
int show(const Level& level, const Shown& what, bool json) {
    const LevelFacts f = describeLevel(level);
    std::map<std::pair<int, int>, std::string> labels;
    std::map<std::pair<int, int>, int> sourceOf;
    for (std::size_t k = 0; k < f.starts.size(); ++k)
        labels[{f.starts[k].y, f.starts[k].x}] = startLabel(k);
    // How many solution stripes leave from each cell. A start cell that feeds none has no entry,
    // and reading it below through operator[] gives 0.
    for (const SolutionStripe& s : f.stripes) ++sourceOf[{s.from.y, s.from.x}];
    // A solution cell goes by its bracketed id and a start cell by its letter, the same names the
    // picture uses, so the lists can be read against it.
    auto nameOf = [&](Int2 c) {
        const Pixel& p = f.solved.at(c);
        return p.isCalculatedColor ? bracketed(p.calculateId) : labels[{c.y, c.x}];
    };
    // Filed under the second stripe of a crossing, by its index in f.stripes, not by its id. The
    // text form thus mentions a crossing once, at the second stripe, and names the end of the
    // first one and the cell where they meet.
    std::map<int, std::vector<std::string>> crossedBy;
    for (const Crossing& c : f.crossings)
        crossedBy[c.second].push_back(nameOf(f.stripes[static_cast<std::size_t>(c.first)].to) +
                                      " at " + cellText(c.cell));
    const std::vector<std::string> rows = picture(f, labels);
    // Empty when the level cannot be finished from the empty board. The JSON then has no
    // "difficulty" key, and the text says so in words.
    const std::optional<LevelDifficulty> difficulty = difficultyOf(level);

    // The object is written piece by piece on one line. Inside the arrays a comma goes before each
    // item but the first, hence the tests of k.
    if (json) {
        std::cout << "{";
        if (!what.designCode.empty())
            std::cout << "\"levelCode\":" << jsonString(what.designCode)
                      << ",\"fingerprint\":" << jsonString(levelFingerprint(level));
        else if (what.generated)
            std::cout << "\"code\":" << jsonString(levelCode(*what.generated))
                      << ",\"size\":" << what.generated->size
                      << ",\"difficulty\":" << what.generated->difficulty
                      << ",\"seed\":" << what.generated->seed
                      << ",\"fingerprint\":" << jsonString(levelFingerprint(level));
        else
            std::cout << "\"level\":" << what.number;
        std::cout << ",\"rows\":" << f.rows << ",\"cols\":" << f.cols
                  << ",\"stripesNeeded\":" << f.stripesNeeded
                  << ",\"explicitCount\":" << (f.explicitCount ? "true" : "false");
        // The score is written without quotes, as a JSON number with one decimal.
        if (difficulty)
            std::cout << ",\"difficulty\":{\"score\":" << scoreText(difficulty->score)
                      << ",\"word\":" << jsonString(difficulty->word)
                      << ",\"positions\":" << difficulty->positions
                      << ",\"firstStripes\":" << difficulty->firstStripes
                      << ",\"winnableFirst\":" << difficulty->winnableFirst << "}";
        std::cout << ",\"picture\":[";
        for (std::size_t k = 0; k < rows.size(); ++k)
            std::cout << (k ? "," : "") << jsonString(rows[k]);
        std::cout << "],\"starts\":[";
        for (std::size_t k = 0; k < f.starts.size(); ++k) {
            const Int2 s = f.starts[k];
            std::cout << (k ? "," : "") << "{\"label\":" << jsonString(startLabel(k))
                      << ",\"cell\":" << jsonCell(s)
                      << ",\"paint\":" << jsonTriple(f.solved.at(s).getRYB())
                      << ",\"shows\":" << jsonRgb(f.solved.at(s).getColor()) << "}";
        }
        std::cout << "],\"stripes\":[";
        for (std::size_t k = 0; k < f.stripes.size(); ++k) {
            const SolutionStripe& s = f.stripes[k];
            std::cout << (k ? "," : "") << "{\"id\":" << s.id << ",\"from\":" << jsonCell(s.from)
                      << ",\"to\":" << jsonCell(s.to)
                      << ",\"target\":" << jsonTriple(f.solved.at(s.to).getRYB())
                      << ",\"depth\":" << s.depth << "}";
        }
        std::cout << "]}\n";
        return 0;
    }

    if (!what.designCode.empty())
        std::cout << "level " << what.designCode;
    else if (what.generated)
        std::cout << "level " << levelCode(*what.generated) << " (size " << what.generated->size
                  << ", difficulty " << what.generated->difficulty << ", seed "
                  << what.generated->seed << ")";
    else
        std::cout << "level " << what.number;
    std::cout << ": " << f.rows << " x " << f.cols << ", " << f.stripes.size()
              << " solution stripes, needs " << f.stripesNeeded
              << (f.explicitCount ? " (explicit)" : "") << "\n";
    if (difficulty)
        std::cout << "difficulty " << scoreText(difficulty->score) << " (" << difficulty->word
                  << "): " << difficulty->positions << " positions searched, "
                  << difficulty->winnableFirst << " of " << difficulty->firstStripes
                  << " first stripes keep it winnable\n";
    else
        std::cout << "difficulty: none, the empty board cannot be finished\n";
    for (const std::string& row : rows) std::cout << row << "\n";
    std::cout << "start cells:\n";
    for (std::size_t k = 0; k < f.starts.size(); ++k) {
        const Int2 s = f.starts[k];
        const Pixel& p = f.solved.at(s);
        // std::left stays in force until it is changed, so it is set back to right straight after
        // the label; otherwise later padded output would line up on the wrong side.
        std::cout << "  " << std::left << std::setw(3) << startLabel(k) << std::right << cellText(s)
                  << "  paint " << rybText(p.getRYB()) << "  shows " << colourText(p.getColor())
                  << "  source of " << sourceOf[{s.y, s.x}] << "\n";
    }
    std::cout << "solution stripes, in playing order:\n";
    for (std::size_t k = 0; k < f.stripes.size(); ++k) {
        const SolutionStripe& s = f.stripes[k];
        const Pixel& end = f.solved.at(s.to);
        std::cout << "  " << nameOf(s.to) << " " << cellText(s.to) << " from " << nameOf(s.from)
                  << "  target " << rybText(end.getRYB()) << "  shows "
                  << colourText(end.getColor());
        // Mentioned only from depth 2 up. The JSON form gives the depth for each stripe.
        if (s.depth > 1) std::cout << "  chain depth " << s.depth;
        // Found by the same index k that crossedBy was filled with. Using find leaves the map as
        // it is for stripes that cross nothing.
        const auto it = crossedBy.find(static_cast<int>(k));
        if (it != crossedBy.end()) {
            std::cout << "  crosses";
            for (std::size_t c = 0; c < it->second.size(); ++c)
                std::cout << (c ? "," : "") << " " << it->second[c];
        }
        std::cout << "\n";
    }
    return 0;
}

// Catalogue levels are numbered from 1, so level N is element N - 1. A number outside the
// catalogue prints the range allowed and returns 2, the exit code for wrong arguments.
int showNumber(int number, bool json) {
    auto& levels = Levels::levelSet1();
    if (number < 1 || number > static_cast<int>(levels.size())) {
        std::cerr << "levels show: N must be 1 to " << levels.size() << "\n";
        return 2;
    }
    Shown what;
    what.number = number;
    return show(levels[static_cast<std::size_t>(number - 1)], what, json);
}

// The design a full-level code carries, or a message on stderr (prefixed by `command`).
std::optional<LevelDesign> readDesignArgument(const std::string& command, const std::string& code) {
    // The result is handed back even when it is empty, with the reason already printed. Callers
    // need only stop with 2 and add no message of their own.
    const DesignCodeRead read = readDesignCode(code);
    if (!read.design)
        std::cerr << "levels " << command << ": '" << code
                  << "' is not a level code: " << read.error << "\n";
    return read.design;
}

// Shows a level from either kind of code. The text is first tested for being a full-level code; if
// it looks like one, it is read as that and nothing else, so its error message speaks of the right
// kind. Anything else is read as a generator code.
int showCode(const std::string& code, bool json) {
    if (looksLikeDesignCode(code)) {
        const std::optional<LevelDesign> design = readDesignArgument("show", code);
        if (!design) return 2;
        Shown what;
        // The code shown is encoded again from the design that was read, not copied from the
        // argument.
        what.designCode = encodeDesign(*design);
        return show(levelFromDesign(*design), what, json);
    }
    const CodeReading reading = readLevelCode(code);
    if (!reading.params) {
        std::cerr << "levels show: '" << code << "' is not a level code: " << reading.problem
                  << "\n";
        return 2;
    }
    Shown what;
    what.generated = reading.params;
    // A generator code holds only the parameters, so the level is generated here before it is
    // shown.
    return show(generateLevel(*reading.params).level, what, json);
}

// True only when the whole text is one number that fits. When no number can be read, or it is too
// large, `out` keeps its old value. The callers that ignore the result start from 0, which their
// check for at least 1 then refuses.
bool parseNumber(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The options of `levels generate`, each a whole number within its range.
struct GenerateOption {
    // The option as typed, dashes included; it is compared with the argument as it stands.
    const char* name;
    // Both ends are allowed values.
    long long low, high;
    // Empty until the option is given, which is how a missing option is told from one given as 0.
    // That matters for the seed, where 0 is allowed.
    std::optional<long long> value;
};

// One level shown; or, with a count, that many seeds from the one given made and checked, with
// the slowest time.
int generate(const std::vector<std::string>& args, bool json) {
    GenerateOption size{"--size", kMinGeneratedSize, kMaxGeneratedSize, {}};
    GenerateOption difficulty{"--difficulty", kMinDifficulty, kMaxDifficulty, {}};
    GenerateOption seed{"--seed", 0, kMaxGeneratedSeed, {}};
    // As many levels as there are seeds; the seeds' own end is checked below.
    GenerateOption count{"--count", 1, kMaxGeneratedSeed + 1ll, {}};
    // Options come in pairs: a name and its number.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        // The first argument is the word "generate" itself, so the pairs start at 1. The pointer
        // picks the option this pair fills; if it stays null, the name is unknown.
        GenerateOption* into = nullptr;
        for (GenerateOption* o : {&size, &difficulty, &seed, &count})
            if (args[i] == o->name) into = o;
        if (!into) {
            std::cerr << "levels generate: unknown option '" << args[i] << "'\n"
                      << simCommandUsage("levels");
            return 2;
        }
        long long n = 0;
        // The order of the tests counts: that there is an argument, then that it is a number, then
        // its range. The value `n` is compared only once it has been read.
        if (i + 1 >= args.size() || !parseNumber(args[i + 1], n) || n < into->low ||
            n > into->high) {
            std::cerr << "levels generate: " << into->name << " needs a whole number from "
                      << into->low << " to " << into->high;
            if (i + 1 < args.size()) std::cerr << ", not '" << args[i + 1] << "'";
            std::cerr << "\n";
            return 2;
        }
        // An option given twice keeps its last value.
        into->value = n;
    }
    // The count may be left out, the other three may not. Zero counts as given, since the test is
    // for a value being there.
    if (!size.value || !difficulty.value || !seed.value) {
        std::cerr << "levels generate: --size, --difficulty and --seed are all needed\n";
        return 2;
    }
    GeneratorParams p;
    p.size = static_cast<int>(*size.value);
    p.difficulty = static_cast<int>(*difficulty.value);
    p.seed = static_cast<std::uint32_t>(*seed.value);
    // Without a count the level is shown. With one, even a count of 1, levels are made, timed and
    // checked but not drawn.
    if (!count.value) {
        Shown what;
        what.generated = p;
        return show(generateLevel(p).level, what, json);
    }
    const long long levels = *count.value;
    // The seeds left, counting the first, are the last seed minus the first plus one. Starting
    // four below the last seed leaves 5, so a count of 5 is accepted and 6 is refused. The sum is
    // done in long long, so adding one to the last seed cannot wrap.
    if (levels > kMaxGeneratedSeed + 1ll - *seed.value) {
        std::cerr << "levels generate: " << levels << " seeds from " << *seed.value
                  << " run past the last seed, " << kMaxGeneratedSeed << "\n";
        return 2;
    }
    int failing = 0;
    double slowest = 0;
    long mostLayouts = 0;
    std::uint32_t slowestSeed = p.seed;
    for (long long k = 0; k < levels; ++k) {
        GeneratorParams q = p;
        q.seed = static_cast<std::uint32_t>(*seed.value + k);
        // Only the making of the level is timed. The clock is read again before checkLevel runs,
        // so the checks do not count towards the slowest time.
        const auto began = std::chrono::steady_clock::now();
        const GeneratedLevel made = generateLevel(q);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                .count();
        // The largest number of layouts any one level took, reported beside the slowest time. The
        // two may come from different seeds.
        mostLayouts = std::max(mostLayouts, made.layouts);
        // A strict comparison, so of two equally slow levels the earlier seed is kept.
        if (ms > slowest) {
            slowest = ms;
            slowestSeed = q.seed;
        }
        const std::vector<std::string> fails = checkLevel(made.level, kGeneratedLevelNumber);
        // A level counts once however many checks it fails; the lines below give each of them,
        // with the code and seed needed to make that level again.
        if (!fails.empty()) ++failing;
        for (const std::string& line : fails)
            std::cout << levelCode(q) << " (seed " << q.seed << "): " << line << "\n";
    }
    if (json)
        std::cout << "{\"size\":" << p.size << ",\"difficulty\":" << p.difficulty
                  << ",\"count\":" << levels << ",\"failing\":" << failing
                  << ",\"slowestMs\":" << jsonNumber(static_cast<float>(slowest))
                  << ",\"slowestSeed\":" << slowestSeed << ",\"mostLayouts\":" << mostLayouts
                  << "}\n";
    else
        std::cout << "generate: " << levels << " levels of size " << p.size << ", difficulty "
                  << p.difficulty << ", " << failing << " failing, slowest " << std::fixed
                  << std::setprecision(2) << slowest << " ms (seed " << slowestSeed << "), at most "
                  << mostLayouts << " layouts\n";
    // A failed check gives 1, as against 2 for wrong arguments, so a script can tell the two
    // apart.
    return failing == 0 ? 0 : 1;
}

// Compares the figures expected of the catalogue with those found in it. In the text form a figure
// that differs is marked with "!". Returns 0 when the figures hold and 1 when at least one does
// not.
int stats(bool json) {
    const std::vector<Figure> figures = catalogueFigures(Levels::levelSet1());
    bool all = true;
    if (json) std::cout << "{\"figures\":[";
    for (std::size_t k = 0; k < figures.size(); ++k) {
        const Figure& fig = figures[k];
        // Once a figure has failed this stays false, yet the loop goes on, so the list is printed
        // in full.
        all = all && fig.holds();
        if (json)
            std::cout << (k ? "," : "") << "{\"name\":" << jsonString(fig.name)
                      << ",\"expected\":" << jsonString(fig.expected)
                      << ",\"found\":" << jsonString(fig.found)
                      << ",\"holds\":" << (fig.holds() ? "true" : "false") << "}";
        else
            std::cout << (fig.holds() ? "  " : "! ") << fig.name << ": expected " << fig.expected
                      << ", found " << fig.found << "\n";
    }
    // Closes the array and object opened before the loop. The verdict comes last because it is
    // known only once the figures have been gone through.
    if (json)
        std::cout << "],\"ok\":" << (all ? "true" : "false") << "}\n";
    else
        std::cout << (all ? "stats: every figure holds\n" : "stats: some figures differ\n");
    return all ? 0 : 1;
}

// Checks the catalogue in two ways: level by level with checkLevel, and as a whole through its
// figures. Either kind of failure gives exit code 1. The checks go on after a failure, so one run
// reports everything.
int validate(bool json) {
    auto& levels = Levels::levelSet1();
    int failing = 0;
    if (json) std::cout << "{\"levels\":[";
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // checkLevel is given the level's number counted from 1, the same number the output uses.
        const std::vector<std::string> fails = checkLevel(levels[k], static_cast<int>(k) + 1);
        if (!fails.empty()) ++failing;
        if (json) {
            std::cout << (k ? "," : "") << "{\"level\":" << k + 1
                      << ",\"ok\":" << (fails.empty() ? "true" : "false") << ",\"failures\":[";
            for (std::size_t f = 0; f < fails.size(); ++f)
                std::cout << (f ? "," : "") << jsonString(fails[f]);
            std::cout << "]}";
        } else if (fails.empty()) {
            std::cout << "level " << k + 1 << ": ok\n";
        } else {
            // The failure lines are printed as checkLevel worded them, with no level name put in
            // front.
            for (const std::string& line : fails) std::cout << line << "\n";
        }
    }
    // Gathered before printing, since both forms need the result as a whole: the JSON for its
    // "ok", the text for the number of figures in its last line.
    std::vector<std::string> figureFails;
    for (const Figure& fig : catalogueFigures(levels))
        if (!fig.holds())
            figureFails.push_back(fig.name + ": expected " + fig.expected + ", found " + fig.found);
    const bool ok = failing == 0 && figureFails.empty();
    if (json) {
        std::cout << "],\"figures\":[";
        for (std::size_t f = 0; f < figureFails.size(); ++f)
            std::cout << (f ? "," : "") << jsonString(figureFails[f]);
        std::cout << "],\"failingLevels\":" << failing << ",\"ok\":" << (ok ? "true" : "false")
                  << "}\n";
    } else {
        for (const std::string& line : figureFails) std::cout << "catalogue: " << line << "\n";
        std::cout << "validate: " << levels.size() << " levels, " << failing << " failing, "
                  << figureFails.size() << " catalogue figures differ\n";
    }
    return ok ? 0 : 1;
}

// A level confusable looks at: a catalogue level by its number, or a generated one.
struct Subject {
    // From 1 for a catalogue level. It stays 0 for a generated one, so it may be used as an index
    // only when `generated` is empty.
    int number = 0;
    std::optional<GeneratorParams> generated;
};

// The levels named: none means the whole catalogue; "--generated N" adds N generated levels
// spread over every size and difficulty; a number a catalogue level, anything else a code.
std::optional<std::vector<Subject>> confusableSubjects(const std::vector<std::string>& args) {
    // The arguments may mix numbers, codes and --generated, and the levels come out in the order
    // named; one named twice is looked at twice. A single bad argument gives an empty result after
    // its message, so nothing is reported for the good ones.
    const int catalogue = static_cast<int>(Levels::levelSet1().size());
    std::vector<Subject> subjects;
    if (args.empty())
        for (int n = 1; n <= catalogue; ++n) subjects.push_back({n, std::nullopt});
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        long long n = 0;
        if (a == "--generated") {
            // One level for each seed from 0 to the last, which is why the limit is one more than
            // the last seed.
            constexpr long long kMostGenerated = kMaxGeneratedSeed + 1ll;
            if (i + 1 == args.size() || !parseNumber(args[i + 1], n) || n < 1 ||
                n > kMostGenerated) {
                std::cerr << "levels confusable: --generated needs a number of levels from 1 to "
                          << kMostGenerated;
                if (i + 1 < args.size()) std::cerr << ", not '" << args[i + 1] << "'";
                std::cerr << "\n";
                return std::nullopt;
            }
            // Level k has seed k, so a longer run begins with the same levels as a shorter one.
            for (long long k = 0; k < n; ++k)
                subjects.push_back({0, spreadParams(static_cast<int>(k))});
            ++i;
        } else if (isLevelNumberText(a)) {
            // The result can be ignored: if the number is too large to read, n is still 0 and the
            // range check below refuses it.
            parseNumber(a, n);
            if (n < 1 || n > catalogue) {
                std::cerr << "levels confusable: a level number is 1 to " << catalogue << ", not "
                          << a << "\n";
                return std::nullopt;
            }
            subjects.push_back({static_cast<int>(n), std::nullopt});
        } else {
            // What is not written as a level number is taken for a code, so a mistyped option ends
            // up here too and is named in the message.
            const CodeReading reading = readLevelCode(a);
            if (!reading.params) {
                std::cerr << "levels confusable: '" << a
                          << "' is not a level number or code: " << reading.problem << "\n";
                return std::nullopt;
            }
            subjects.push_back({0, reading.params});
        }
    }
    return subjects;
}

// Level by level, the pairs of dots whose colours are hard to tell apart with `vision`, and
// whether the paint marks tell each pair apart.
int confusable(colour::Vision vision, const std::vector<std::string>& args, bool json) {
    // The arguments are read before anything is written, so a wrong one leaves no half-written
    // JSON on stdout.
    const std::optional<std::vector<Subject>> subjects = confusableSubjects(args);
    if (!subjects) return 2;
    auto& levels = Levels::levelSet1();
    int total = 0, notToldApart = 0;
    // Levels without a pair are skipped, so the loop's position cannot tell whether a comma is
    // due. This flag turns false at the first level that is actually written.
    bool firstLevel = true;
    if (json)
        std::cout << "{\"vision\":" << jsonString(colour::visionName(vision)) << ",\"levels\":[";
    for (const Subject& subject : *subjects) {
        // A generated level is made on the spot and needed only during this call, since the pairs
        // hold cells and paints of their own.
        const std::vector<ConfusablePair> pairs =
            subject.generated
                ? confusablePairs(generateLevel(*subject.generated).level, vision)
                : confusablePairs(levels[static_cast<std::size_t>(subject.number - 1)], vision);
        // Levels with nothing to report leave no trace in the output, so a level missing from it
        // had no pairs.
        if (pairs.empty()) continue;
        const std::string name =
            subject.generated ? levelCode(*subject.generated) : std::to_string(subject.number);
        if (json) {
            std::cout << (firstLevel ? "" : ",") << "{"
                      << (subject.generated ? "\"code\":" + jsonString(name) : "\"level\":" + name)
                      << ",\"pairs\":[";
        } else {
            std::cout << "level " << name << ":\n";
        }
        firstLevel = false;
        for (std::size_t n = 0; n < pairs.size(); ++n) {
            const ConfusablePair& p = pairs[n];
            ++total;
            // The totals run over the levels together: the number of pairs hard to tell apart, and
            // how many of those the marks do not separate either.
            if (!p.toldApartByMarks) ++notToldApart;
            // Formatted in a stream of its own, so that the fixed two decimals do not stick to
            // std::cout and change the numbers printed after it.
            std::ostringstream difference;
            difference << std::fixed << std::setprecision(2) << p.difference;
            if (json)
                std::cout << (n ? "," : "") << "{\"a\":" << jsonCell(p.a)
                          << ",\"paintA\":" << jsonTriple(p.paintA) << ",\"b\":" << jsonCell(p.b)
                          << ",\"paintB\":" << jsonTriple(p.paintB)
                          << ",\"difference\":" << difference.str()
                          << ",\"toldApartByMarks\":" << (p.toldApartByMarks ? "true" : "false")
                          << "}";
            else
                std::cout << "  " << cellText(p.a) << " " << rybText(p.paintA) << " and "
                          << cellText(p.b) << " " << rybText(p.paintB) << ": difference "
                          << difference.str()
                          << (p.toldApartByMarks ? ", told apart by the marks"
                                                 : ", NOT told apart by the marks")
                          << "\n";
        }
        if (json) std::cout << "]}";
    }
    if (json)
        std::cout << "],\"pairs\":" << total << ",\"notToldApart\":" << notToldApart << "}\n";
    else
        std::cout << total << " pairs hard to tell apart, " << notToldApart
                  << " not told apart by the marks\n";
    // Finding pairs is not a failure: the report informs and gives 0 whatever it finds. Only wrong
    // arguments give 2.
    return 0;
}

// Passes the design through unchanged and prints a message when there is none. The catalogue and
// generator branches of designArgument share it, since both start from a level for which a design
// may not exist.
std::optional<LevelDesign> designOrSay(const std::string& command, const std::string& text,
                                       std::optional<LevelDesign> design) {
    if (!design)
        std::cerr << "levels " << command << ": level " << text
                  << " has no design: its solution cannot be laid out or its paint is finer "
                     "than the catalogue's\n";
    return design;
}

// The design of a catalogue level by number, a generated level by its code or a full-level
// code's own; a message on stderr when there is none.
std::optional<LevelDesign> designArgument(const std::string& command, const std::string& text) {
    // The order decides how a text is read: as a catalogue number first, then as a full-level
    // code, and as a generator code when it is neither.
    if (isLevelNumberText(text)) {
        long long n = 0;
        parseNumber(text, n);
        const int catalogue = Levels::levelCount();
        // Also catches a number too large to read, because n then keeps its starting 0.
        if (n < 1 || n > catalogue) {
            std::cerr << "levels " << command << ": a level number is 1 to " << catalogue
                      << ", not " << text << "\n";
            return std::nullopt;
        }
        return designOrSay(command, text,
                           designOfLevel(Levels::levelSet1()[static_cast<std::size_t>(n - 1)]));
    }
    // Such a code carries its design, so no level has to be built and taken apart again. Its
    // errors are printed by readDesignArgument.
    if (looksLikeDesignCode(text)) return readDesignArgument(command, text);
    const CodeReading reading = readLevelCode(text);
    if (!reading.params) {
        std::cerr << "levels " << command << ": '" << text
                  << "' is not a level number or code: " << reading.problem << "\n";
        return std::nullopt;
    }
    // The level is generated first and the design then worked out from it, so a valid code can
    // still end without a design.
    return designOrSay(command, text, designOfLevel(generateLevel(*reading.params).level));
}

// Prints the full-level code of whatever the text names: a catalogue level, a generated one or a
// full-level code. The code is written from the design, so a full-level code given here goes
// through being read and encoded again.
int encode(const std::string& text, bool json) {
    const std::optional<LevelDesign> design = designArgument("encode", text);
    if (!design) return 2;
    if (json)
        std::cout << "{\"levelCode\":" << jsonString(encodeDesign(*design)) << "}\n";
    else
        std::cout << encodeDesign(*design) << "\n";
    return 0;
}

// The checks one a line: "ok", "FAIL" where a required one fails, "note" where one that only
// informs does not hold. Exits 1 when a required check fails.
int check(const std::string& text, bool json) {
    // The argument is settled before any check runs. With no design the message is already on
    // stderr and 2 is returned, which keeps it apart from the 1 of a failed check.
    const std::optional<LevelDesign> design = designArgument("check", text);
    if (!design) return 2;
    const std::vector<DesignCheck> checks = checkDesign(*design);
    // Taken from the whole list before printing, so the exit code and the "ok" of the JSON rest on
    // the same answer.
    const bool ok = !firstFailure(checks);
    if (json)
        std::cout << "{\"levelCode\":" << jsonString(encodeDesign(*design)) << ",\"checks\":[";
    for (std::size_t k = 0; k < checks.size(); ++k) {
        const DesignCheck& c = checks[k];
        // The JSON gives "passed" and "required" apart, while the text folds them into one word: a
        // check that does not hold reads FAIL when required and note otherwise.
        if (json)
            std::cout << (k ? "," : "") << "{\"name\":" << jsonString(c.name)
                      << ",\"passed\":" << (c.passed ? "true" : "false")
                      << ",\"required\":" << (c.required ? "true" : "false")
                      << ",\"reason\":" << jsonString(c.reason) << "}";
        else
            std::cout << (c.passed     ? "ok   "
                          : c.required ? "FAIL "
                                       : "note ")
                      << c.name << ": " << c.reason << "\n";
    }
    if (json) std::cout << "],\"ok\":" << (ok ? "true" : "false") << "}\n";
    return ok ? 0 : 1;
}

}  // namespace

// Takes --json and --vision out wherever they stand, then chooses the subcommand by the first word
// left. Exit codes are 2 for wrong arguments, 1 when generate, stats, validate or check finds a
// failure, and 0 otherwise.
int levelsCommand(const std::vector<std::string>& args) {
    bool json = false;
    std::optional<colour::Vision> vision;
    std::vector<std::string> rest;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--json") {
            json = true;
        } else if (a == "--vision") {
            // The first test keeps the read of the next argument in range. The second assigns and
            // tests at once: visionNamed gives nothing for an unknown word, and that is refused
            // here.
            if (k + 1 == args.size() || !(vision = colour::visionNamed(args[k + 1]))) {
                std::cerr << "levels: --vision takes normal, protan, deutan or tritan\n";
                return 2;
            }
            // Steps over the vision's name, which would otherwise be taken for an argument of the
            // subcommand.
            ++k;
        } else {
            rest.push_back(a);
        }
    }
    // Only confusable looks at colours through a vision, so with any other subcommand the option
    // is refused instead of being quietly dropped. The test for an empty list comes first because
    // rest[0] is read after it.
    if (vision && (rest.empty() || rest[0] != "confusable")) {
        std::cerr << simCommandUsage("levels");
        return 2;
    }
    if (rest.empty()) {
        std::cerr << simCommandUsage("levels");
        return 2;
    }
    // These subcommands match only with the exact number of words. One too many or too few falls
    // through to the usage text at the end.
    if (rest[0] == "show" && rest.size() == 2) {
        const std::string& text = rest[1];
        // A catalogue number and a code share the one argument; whatever is not written as a level
        // number goes to showCode.
        if (!isLevelNumberText(text)) return showCode(text, json);
        long long number = 0;
        parseNumber(text, number);
        return showNumber(static_cast<int>(number), json);
    }
    if (rest[0] == "encode" && rest.size() == 2) return encode(rest[1], json);
    if (rest[0] == "check" && rest.size() == 2) return check(rest[1], json);
    // Receives the list with its own name still in front, and generate starts reading after it. It
    // checks its options itself, so no number of words is asked for here.
    if (rest[0] == "generate") return generate(rest, json);
    if (rest[0] == "stats" && rest.size() == 1) return stats(json);
    if (rest[0] == "validate" && rest.size() == 1) return validate(json);
    // Without --vision the colours are compared as normal vision sees them. The subcommand's name
    // is dropped, so an empty list means that no level was named and the whole catalogue is looked
    // at.
    if (rest[0] == "confusable")
        return confusable(vision.value_or(colour::Vision::normal),
                          std::vector<std::string>(rest.begin() + 1, rest.end()), json);
    // Reached for an unknown subcommand and for a known one with the wrong number of words.
    std::cerr << simCommandUsage("levels");
    return 2;
}
