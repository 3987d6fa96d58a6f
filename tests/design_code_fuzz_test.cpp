// The full-level code reader against a seeded random corpus: valid codes changed by one or two
// characters, cut, lengthened, shuffled, and plain random bytes. It never crashes (the test
// build runs under the address and undefined-behaviour sanitizers), never takes a code with one
// character changed or two swapped, and whatever it does take is a level's one code.
#include <gtest/gtest.h>

#include <random>

#include "rules/Levels.h"
#include "rules/design/LevelDesign.h"
#include "rules/design/LevelDesignCode.h"
#include "rules/generator/LevelGenerator.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::vector<std::string> validCodes() {
    std::vector<std::string> codes;
    for (int n : {1, 9, 30, 60, 89, 90})
        codes.push_back(
            encodeDesign(*designOfLevel(Levels::levelSet1()[static_cast<std::size_t>(n - 1)])));
    for (std::uint32_t seed : {3u, 99u})
        for (int size : {4, 7, 9})
            codes.push_back(encodeDesign(*designOfLevel(generateLevel({size, 4, seed}).level)));
    return codes;
}

// A taken code must be what its design encodes to, and a design that the game can build and
// check without harm.
void expectSoundIfTaken(const std::string& text) {
    const DesignCodeRead read = readDesignCode(text);
    if (!read.design) {
        EXPECT_FALSE(read.error.empty()) << text;
        return;
    }
    EXPECT_EQ(designShapeProblem(*read.design), "") << text;
    std::string symbols;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols += c;
    // A link is read by its query; anything else taken is the design's one code.
    const std::string code = encodeDesign(*read.design);
    if (text.find("level=") == std::string::npos) {
        EXPECT_EQ(code, symbols) << text;
    }
    EXPECT_EQ(readDesignCode(code).design, read.design) << text;
    checkDesign(*read.design);
}

TEST(DesignCodeFuzz, OneChangeOrSwapIsNeverTaken) {
    std::mt19937 rng(20261225);
    const std::vector<std::string> codes = validCodes();
    for (int round = 0; round < 4000; ++round) {
        const std::string& code = codes[rng() % codes.size()];
        std::string changed = code;
        const std::size_t a = rng() % code.size(), b = rng() % code.size();
        if (round % 2 == 0)
            changed[a] = kAlphabet[rng() % 64];
        else
            std::swap(changed[a], changed[b]);
        if (changed == code) continue;
        EXPECT_FALSE(readDesignCode(changed).design) << code << " -> " << changed;
    }
}

TEST(DesignCodeFuzz, DamagedCodesAndRandomBytesDoNoHarm) {
    std::mt19937 rng(7);
    const std::vector<std::string> codes = validCodes();
    for (int round = 0; round < 6000; ++round) {
        std::string text = codes[rng() % codes.size()];
        switch (round % 6) {
            case 0:  // several symbols changed
                for (int k = 0, n = 2 + static_cast<int>(rng() % 6); k < n; ++k)
                    text[rng() % text.size()] = kAlphabet[rng() % 64];
                break;
            case 1:  // cut short
                text.resize(rng() % text.size());
                break;
            case 2:  // symbols inserted
                for (int k = 0, n = 1 + static_cast<int>(rng() % 4); k < n; ++k)
                    text.insert(text.begin() + static_cast<long>(rng() % (text.size() + 1)),
                                kAlphabet[rng() % 64]);
                break;
            case 3:  // a stretch deleted
                text.erase(rng() % text.size(), 1 + rng() % 6);
                break;
            case 4:  // random symbols of a code's length
                for (char& c : text) c = kAlphabet[rng() % 64];
                break;
            default:  // random bytes, any length
                text.assign(rng() % 200, ' ');
                for (char& c : text) c = static_cast<char>(rng() % 256);
                break;
        }
        expectSoundIfTaken(text);
    }
}

}  // namespace
