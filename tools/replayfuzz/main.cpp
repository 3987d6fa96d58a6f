// stripemix-replayfuzz: writes seeded random replay scripts for stripemix-sim.
//   stripemix-replayfuzz --out DIR [--seed S] [--count N] [--first I] [--stable-keys]
//   stripemix-replayfuzz --print I [--seed S] [--stable-keys]
// Script I of seed S is the same whatever else is written with it: DIR/0000I.replay.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ScriptWriter.h"
#include "app/replay/ReplayScript.h"

namespace {

// Parses the command line into either one script for standard output or a numbered run of files.
// Both modes pass through the same generate-and-parse check, so a script the replay parser refuses
// is neither printed nor saved. A batch stops at its first failure and leaves the files already
// written in place. Exit status is 2 for bad arguments and 1 for a refused script or a file error.
constexpr int kMaxCount = 1000000;

// Succeeds only if the whole text is an unsigned decimal number that fits: "12x", "-1" and an
// empty argument all fail. After "12x" out already holds 12, so callers must go by the result.
bool readNumber(const char* text, unsigned long long& out) {
    const std::string s = text;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

int usage() {
    std::cerr << "usage: stripemix-replayfuzz --out DIR [--seed S] [--count N] [--first I]"
                 " [--stable-keys]\n"
                 "       stripemix-replayfuzz --print I [--seed S] [--stable-keys]\n";
    return 2;
}

// The script, checked the way the replay reads it: a refused line is this tool's fault.
bool writtenScript(unsigned long long seed, int number, bool stableKeys, std::string& text) {
    text = writeFuzzScript(seed, number, stableKeys);
    const ReplayParse parsed = parseReplayScript(text);
    if (parsed.error.empty()) return true;
    std::cerr << "stripemix-replayfuzz: script " << number << " of seed " << seed
              << " is refused: " << parsed.error << "\n";
    return false;
}

std::string fileName(int number) {
    char name[32];
    // Five digits is a minimum width, not a limit: 42 gives 00042.replay, while 1234567 keeps all
    // seven digits.
    std::snprintf(name, sizeof name, "%05d.replay", number);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long long seed = 1, count = 2000, first = 0, print = 0;
    bool printing = false, stableKeys = false;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value matches no branch that needs one and ends in
        // usage().
        const bool hasValue = i + 1 < argc;
        if (a == "--out" && hasValue) {
            out = argv[++i];
        } else if (a == "--seed" && hasValue) {
            if (!readNumber(argv[++i], seed)) return usage();
        } else if (a == "--count" && hasValue) {
            if (!readNumber(argv[++i], count)) return usage();
        } else if (a == "--first" && hasValue) {
            if (!readNumber(argv[++i], first)) return usage();
        } else if (a == "--print" && hasValue) {
            if (!readNumber(argv[++i], print)) return usage();
            printing = true;
        } else if (a == "--stable-keys") {
            stableKeys = true;
        } else {
            return usage();
        }
    }
    // Exactly one of --print and a non-empty --out must be given; both or neither make the two
    // sides equal. The limits also keep the later casts to int in range: the highest batch number
    // is 1000000 + 1000000 - 1 = 1999999.
    if (printing == !out.empty() || count > kMaxCount || first > kMaxCount || print > kMaxCount) {
        if (count > kMaxCount || first > kMaxCount || print > kMaxCount)
            std::cerr << "stripemix-replayfuzz: numbers go up to " << kMaxCount << "\n";
        return usage();
    }
    std::string text;
    if (printing) {
        if (!writtenScript(seed, static_cast<int>(print), stableKeys, text)) return 1;
        std::cout << text;
        return 0;
    }
    std::error_code ec;
    // A directory that already exists is no error.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "stripemix-replayfuzz: cannot make " << out << ": " << ec.message() << "\n";
        return 1;
    }
    for (auto n = first; n < first + count; ++n) {
        const int number = static_cast<int>(n);
        if (!writtenScript(seed, number, stableKeys, text)) return 1;
        const std::filesystem::path path = std::filesystem::path(out) / fileName(number);
        // Binary mode keeps line endings as generated on every platform.
        std::ofstream file(path, std::ios::binary);
        file << text;
        // Flushing first brings out buffered write errors; a failed open is caught here too.
        if (!file.flush()) {
            std::cerr << "stripemix-replayfuzz: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
