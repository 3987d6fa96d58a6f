// Level designs: every catalogue level and a thousand generated ones through a full-level code
// and back to the same level, the code's refusals, the shapes a design cannot have and the
// checks a designed level must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "rules/Levels.h"
#include "rules/design/LevelDesign.h"
#include "rules/design/LevelDesignCode.h"
#include "rules/generator/LevelCode.h"
#include "rules/generator/LevelGenerator.h"

namespace {

std::uint32_t bitsOf(float v) {
    std::uint32_t word = 0;
    std::memcpy(&word, &v, sizeof word);
    return word;
}

// What a player sees and plays of a solved level: each cell's kind and paint by its bits, each
// target's source, and the count; ids may be numbered differently but must play in one order.
std::string playedForm(const Level& level) {
    // Solving writes into the level it is given, so it runs on a copy and the caller's level stays
    // as it was.
    Level solved = level;
    Levels::solve(solved);
    const PixelGrid& g = solved.levelData;
    std::string out = std::to_string(g.rows()) + "x" + std::to_string(g.cols()) + " needs " +
                      std::to_string(solved.stripesNeeded) + ":";
    // Keyed by calculateId, so walking the map gives the targets in ascending id. Only that order
    // reaches the text, never the ids themselves: targets numbered 3 and 7 read the same as
    // targets numbered 0 and 1.
    std::map<int, std::string> order;
    for (int i = 0; i < g.rows(); ++i)
        for (int j = 0; j < g.cols(); ++j) {
            const Pixel& p = g(i, j);
            // The longest cell is a space, a letter, three words of eight hex digits and two dots,
            // 28 characters and the terminator, so 96 leaves ample room.
            char cell[96];
            if (p.isDisabled)
                std::snprintf(cell, sizeof cell, " #");
            else if (p.isStartColor)
                std::snprintf(cell, sizeof cell, " %c%08x.%08x.%08x",
                              p.isCalculatedColor ? 't' : 's', bitsOf(p.R), bitsOf(p.Y),
                              bitsOf(p.B));
            else
                std::snprintf(cell, sizeof cell, " .");
            out += cell;
            // Both places are written column first, then row, as Int2 has them: "3,2<3,0" is the
            // target in column 3, row 2, painted from the dot in column 3, row 0.
            if (p.isCalculatedColor && p.calculateTarget)
                order[p.calculateId] = std::to_string(j) + "," + std::to_string(i) + "<" +
                                       std::to_string(p.calculateTarget->x) + "," +
                                       std::to_string(p.calculateTarget->y);
        }
    out += " order";
    for (const auto& entry : order) out += " " + entry.second;
    return out;
}

// The level through its design and code: the design read back is the design, and the level it
// makes plays as the original.
void expectRoundTrip(const Level& level, const std::string& name,
                     std::vector<std::size_t>& lengths) {
    // The ASSERT lines return from this helper alone, which is why it is void and hands its result
    // back through lengths. A caller that must stop after a fatal failure has to ask
    // HasFatalFailure itself.
    const std::optional<LevelDesign> design = designOfLevel(level);
    ASSERT_TRUE(design) << name;
    const std::string code = encodeDesign(*design);
    ASSERT_FALSE(code.empty()) << name;
    // Recorded before the code is read back, so a code that then fails to read still counts in the
    // lengths.
    lengths.push_back(code.size());
    const DesignCodeRead read = readDesignCode(code);
    ASSERT_TRUE(read.design) << name << " " << code << ": " << read.error;
    EXPECT_EQ(*read.design, *design) << name << " " << code;
    // The level is built from the design that was read, not from the one that was encoded, so a
    // loss anywhere between encoder, reader and levelFromDesign shows here.
    EXPECT_EQ(playedForm(levelFromDesign(*read.design)), playedForm(level)) << name << " " << code;
}

// Takes its own copy because it sorts, and needs at least one length. The middle entry is at
// size/2, the upper of the two middle ones for an even count: 10, 12, 14, 20 gives "10/14/20".
std::string spread(std::vector<std::size_t> v) {
    std::sort(v.begin(), v.end());
    return std::to_string(v.front()) + "/" + std::to_string(v[v.size() / 2]) + "/" +
           std::to_string(v.back());
}

TEST(LevelDesignCode, EveryCatalogueLevelComesBackTheSame) {
    std::map<int, std::vector<std::size_t>> bySide;
    int number = 0;
    for (const Level& level : Levels::levelSet1()) {
        // The first level with a given longer side creates its empty list here; later ones add to
        // it.
        std::vector<std::size_t>& lengths =
            bySide[std::max(level.levelData.rows(), level.levelData.cols())];
        // Counts from 1, the same numbering codeOfCatalogue takes, so a failing name can be passed
        // straight to it.
        expectRoundTrip(level, "level " + std::to_string(++number), lengths);
    }
    for (const auto& [side, lengths] : bySide)
        std::printf("catalogue, longer side %d: %zu levels, code length min/median/max %s\n", side,
                    lengths.size(), spread(lengths).c_str());
}

TEST(LevelDesignCode, AThousandGeneratedLevelsComeBackTheSame) {
    std::map<int, std::vector<std::size_t>> bySize;
    for (int k = 0; k < 1000; ++k) {
        // The size moves on with each k and the difficulty with every sixth, so 30 values of k in
        // a row meet each pair of the two once. For k = 13 that is the smallest size plus 1 and
        // the lowest difficulty plus 2. The product is unsigned and at most 999 * 33391 =
        // 33357609, so it does not wrap before the remainder keeps the seed below
        // kMaxGeneratedSeed.
        const GeneratorParams p{kMinGeneratedSize + k % 6, kMinDifficulty + (k / 6) % 5,
                                static_cast<std::uint32_t>(k) * 33391u % kMaxGeneratedSeed};
        expectRoundTrip(generateLevel(p).level, levelCode(p), bySize[p.size]);
        // A failed ASSERT has only left expectRoundTrip; without this line the loop would go on
        // and could repeat one fault for hundreds of levels.
        if (HasFatalFailure()) return;
    }
    for (auto& [size, lengths] : bySize) {
        std::printf("generated %dx%d: %zu levels, code length min/median/max %s\n", size, size,
                    lengths.size(), spread(lengths).c_str());
        // spread sorted a copy, so this list is still in the order the levels were made, and its
        // middle entry is the median only once it is sorted.
        std::sort(lengths.begin(), lengths.end());
        // Only the largest size has a bound, at most 120 characters for the median; the other
        // sizes are just printed.
        if (size == kMaxGeneratedSize) {
            EXPECT_LE(lengths[lengths.size() / 2], 120u);
        }
    }
}

// The 64 symbols tried in each place of a code: letters, digits, and the "-" and "_" that need no
// escaping in a link. The loop over them stops at the terminating null.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Numbers start at 1 and the list at 0, so number 4 is entry 3. The design is taken without a look
// at whether there is one, so the number must be that of a catalogue level that has a design.
std::string codeOfCatalogue(int number) {
    return encodeDesign(*designOfLevel(Levels::levelSet1()[static_cast<std::size_t>(number - 1)]));
}

// Refused by the check itself (or, where the first symbol changed, by the version), not by
// the luck of a damaged code that no longer reads as a level.
void expectCheckRefuses(const std::string& code, bool versionChanged) {
    const DesignCodeRead read = readDesignCode(code);
    EXPECT_FALSE(read.design) << code;
    const char* why = versionChanged ? "from another version" : "does not check out";
    EXPECT_NE(read.error.find(why), std::string::npos) << code << ": " << read.error;
}

TEST(LevelDesignCode, RefusesEveryChangedOrSwappedCharacter) {
    // The first catalogue level, the ninetieth and a generated one of size 9, difficulty 5 and
    // seed 7, so the refusals are tried on designs from both sources.
    const std::string codes[] = {codeOfCatalogue(1), codeOfCatalogue(90),
                                 encodeDesign(*designOfLevel(generateLevel({9, 5, 7}).level))};
    for (const std::string& code : codes) {
        // The untouched code must read, or the refusals below would prove nothing about the
        // changes.
        ASSERT_TRUE(readDesignCode(code).design) << code;
        for (std::size_t at = 0; at < code.size(); ++at)
            for (const char* c = kAlphabet; *c; ++c) {
                // Putting the same symbol back leaves a good code, which would rightly be read.
                // That leaves 63 changes for each place, 6300 for a code of 100 symbols.
                if (*c == code[at]) continue;
                std::string changed = code;
                changed[at] = *c;
                // The first symbol carries the version, so a change there is refused for that
                // reason and one anywhere else by the check.
                expectCheckRefuses(changed, at == 0);
            }
        // Takes any two places, not just neighbours. As b is always past a, the version symbol
        // moves only when a is 0.
        for (std::size_t a = 0; a < code.size(); ++a)
            for (std::size_t b = a + 1; b < code.size(); ++b) {
                // Swapping two equal symbols gives the same code again, which is no damage to
                // refuse.
                if (code[a] == code[b]) continue;
                std::string swapped = code;
                std::swap(swapped[a], swapped[b]);
                expectCheckRefuses(swapped, a == 0);
            }
    }
}

TEST(LevelDesignCode, ReadsAsPastedAndRefusesWithItsReason) {
    const std::string code = codeOfCatalogue(4);
    // Leading blanks, a Windows line break after ten characters and a final newline, as a mail or
    // a terminal may add them, must all be passed over.
    const std::string wrapped = "  " + code.substr(0, 10) + "\r\n" + code.substr(10) + "\n";
    EXPECT_TRUE(readDesignCode(wrapped).design);
    EXPECT_TRUE(readDesignCode("https://example.org/stripemix.html?level=" + code).design);
    // The level need not be the first parameter, and its value ends at the "#".
    EXPECT_TRUE(readDesignCode("stripemix.html?lang=de&level=" + code + "#top").design);
    // "mylevel=" ends in "level=", so a plain search for that text would take it; the parameter's
    // whole name has to match.
    EXPECT_FALSE(readDesignCode("stripemix.html?mylevel=" + code).design);

    std::string otherVersion = code;
    // Works only while the current version's symbol is not C; if it became C, this would be the
    // good code again and the case below would need another letter.
    otherVersion[0] = 'C';
    // Each error is a fragment looked for in the reason, not the whole message. The two bytes C3
    // A9 are one UTF-8 character, and the reason has to quote both, since half of it would be
    // broken text.
    const struct {
        std::string text, error;
    } cases[] = {
        {"", "at least 16 characters, and this one has 0"},
        {code.substr(0, 12), "at least 16 characters"},
        {code.substr(0, 5) + "!" + code.substr(5), "'!' is not one of them"},
        {code.substr(0, 5) + "\xC3\xA9" + code.substr(5), "'\xC3\xA9' is not one of them"},
        {otherVersion, "from another version of the game: it begins with C"},
        {code.substr(0, code.size() - 1), "does not check out"},
        {code + "A", "does not check out"},
    };
    for (const auto& c : cases) {
        const DesignCodeRead read = readDesignCode(c.text);
        EXPECT_FALSE(read.design) << c.text;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << ": " << read.error;
    }
}

TEST(LevelDesignCode, AGeneratorCodeIsNotTakenForOne) {
    // These symbols, blanks aside, all belong to the design alphabet too, so the alphabet alone
    // cannot tell the two kinds of code apart. Lower case, a blank for the dash and a doubled dash
    // must still not pass for a design.
    EXPECT_FALSE(looksLikeDesignCode("1K3P-9QX2"));
    EXPECT_FALSE(looksLikeDesignCode(" 1k3p 9qx2 "));
    EXPECT_FALSE(looksLikeDesignCode("1K3P--9QX2"));
    EXPECT_TRUE(looksLikeDesignCode(codeOfCatalogue(1)));
}

// A red and a blue dot in the top row, a stripe down from each: the smallest level that plays.
LevelDesign twoStripes() {
    LevelDesign d;
    d.rows = 3;
    d.cols = 4;
    d.starts = {{Int2(0, 0), {1, 0, 0}}, {Int2(3, 0), {0, 0, 1}}};
    // Int2 is column then row, so in a grid of 3 rows and 4 columns (3, 2) is the bottom right
    // cell. The stripes are listed in the order they are drawn.
    d.stripes = {{Int2(0, 0), Int2(0, 2)}, {Int2(3, 0), Int2(3, 2)}};
    return d;
}

TEST(LevelDesign, ShapesThatAreNoLevel) {
    // spoil is a plain function pointer, so its lambdas can capture nothing and work only on the
    // design handed in. The problems number stripes from 1: spoiling stripes[1] is reported as
    // stripe 2.
    const struct {
        const char* name;
        void (*spoil)(LevelDesign&);
        const char* problem;
    } cases[] = {
        {"too small", [](LevelDesign& d) { d.rows = 2; }, "the grid is 2 x 4, outside 3 to 9"},
        {"hole off the grid", [](LevelDesign& d) { d.holes.push_back(Int2(4, 0)); },
         "a hole is off the grid at (4, 0)"},
        {"dot on a hole", [](LevelDesign& d) { d.holes.push_back(Int2(0, 0)); },
         "the dot at (0, 0) is on a taken cell"},
        {"paint past full", [](LevelDesign& d) { d.starts[0].paint[1] = 1.5f; },
         "has paint outside 0 to 1"},
        {"stripe out of an empty cell", [](LevelDesign& d) { d.stripes[1].from = Int2(3, 1); },
         "stripe 2 is drawn out of (3, 1), which is no dot yet"},
        {"stripe out of a later target",
         [](LevelDesign& d) {
             // Put in front, this stripe is drawn first, while (0, 2) becomes a dot only through
             // the stripe that now follows it.
             d.stripes.insert(d.stripes.begin(), {Int2(0, 2), Int2(2, 2)});
         },
         "stripe 1 is drawn out of (0, 2), which is no dot yet"},
        {"diagonal stripe", [](LevelDesign& d) { d.stripes[1].to = Int2(2, 2); },
         "is in neither a row nor a column"},
        {"stripe onto a dot", [](LevelDesign& d) { d.stripes[1].to = Int2(0, 0); },
         "stripe 2 ends on (0, 0), which is not an empty cell"},
        {"count too large", [](LevelDesign& d) { d.stripesNeeded = 64; },
         "the level asks for 64 stripes"},
    };
    // The unspoilt design has no problem, so whatever a case reports comes from its one change.
    ASSERT_EQ(designShapeProblem(twoStripes()), "");
    for (const auto& c : cases) {
        LevelDesign d = twoStripes();
        c.spoil(d);
        const std::string problem = designShapeProblem(d);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        // A misshapen design must be refused alike in three places: the problem is named, the
        // encoder gives an empty code, and the first check in the list fails.
        EXPECT_EQ(encodeDesign(d), "") << c.name;
        EXPECT_FALSE(checkDesign(d).front().passed) << c.name;
    }
}

TEST(LevelDesign, TargetsAreWorkedOutByLayingTheStripes) {
    // Blue laid down column 1, then red along row 1 over it: red picks up half the blue.
    LevelDesign d;
    d.rows = d.cols = 4;
    d.starts = {{Int2(1, 0), {0, 0, 1}}, {Int2(0, 1), {1, 0, 0}}};
    d.stripes = {{Int2(1, 0), Int2(1, 3)}, {Int2(0, 1), Int2(3, 1)}};
    const Level level = levelFromDesign(d);
    const PixelGrid& g = level.levelData;
    // Blue was laid before red reached (1, 1), so its end in column 1 stays pure. Only the later
    // stripe mixes at the crossing: {1, 0, 0} and {0, 0, 1} meet half and half.
    EXPECT_EQ(g.at(Int2(1, 3)).getRYB(), (RYB{0, 0, 1}));
    EXPECT_EQ(g.at(Int2(3, 1)).getRYB(), (RYB{0.5f, 0, 0.5f}));
    // The design sets no count, so it comes from its two stripes and is not marked as custom;
    // asking for 3 below sets the mark.
    EXPECT_EQ(level.stripesNeeded, 2);
    EXPECT_FALSE(level.customStripesNeededCount);
    d.stripesNeeded = 3;
    EXPECT_TRUE(levelFromDesign(d).customStripesNeededCount);
}

// The result points into the list passed in, so callers keep that list in a variable for as long
// as they use it. An unknown name gives a static entry, which outlives the call.
const DesignCheck& checkNamed(const std::vector<DesignCheck>& checks, const std::string& name) {
    for (const DesignCheck& c : checks)
        if (c.name == name) return c;
    static const DesignCheck none{"missing", false, "", true, {}};
    return none;
}

TEST(LevelDesign, ChecksNameWhatFails) {
    const struct {
        const char* name;
        void (*spoil)(LevelDesign&);
        const char* check;
        const char* reason;
    } cases[] = {
        {"a dot in the way",
         [](LevelDesign& d) {
             // The dot sits halfway along stripe 1, from (0, 0) to (0, 2). The shape is still
             // allowed, and only drawing the stripe shows that it is blocked.
             d.starts.push_back({Int2(0, 1), {0, 1, 0}});
         },
         "solvable", "stripe 1 (0, 0) to (0, 2) cannot be drawn"},
        {"a hole in the way", [](LevelDesign& d) { d.holes.push_back(Int2(3, 1)); }, "solvable",
         "stripe 2 (3, 0) to (3, 2) cannot be drawn"},
        {"nothing to draw", [](LevelDesign& d) { d.stripes.clear(); }, "solvable",
         "no stripes to draw"},
        {"matching dots left unjoined",
         [](LevelDesign& d) {
             // Both dots are now pure red and share the top row with nothing between them, yet no
             // stripe of the design joins them.
             d.starts[1].paint = {1, 0, 0};
         },
         "no shortcuts", "dots (0, 0) and (3, 0) match"},
    };
    const std::vector<DesignCheck> good = checkDesign(twoStripes());
    // The streamed text is evaluated only when the expectation fails, so firstFailure is
    // dereferenced only when it holds a check.
    EXPECT_FALSE(firstFailure(good))
        << firstFailure(good)->name << ": " << firstFailure(good)->reason;
    EXPECT_FALSE(checkNamed(good, "order forced").passed);  // nothing crosses: only told
    // This check fails without being required, and firstFailure above still found nothing: it
    // passes over checks that only inform.
    EXPECT_FALSE(checkNamed(good, "order forced").required);
    // Dots that look alike are told, with the pair, but do not keep the level from opening:
    // the paint marks tell them apart, as on half the catalogue's levels.
    LevelDesign alike = twoStripes();
    // Close to the other dot's {1, 0, 0} but not equal, so the pair looks alike without matching.
    alike.starts[1].paint = {0.95f, 0, 0.05f};
    const std::vector<DesignCheck> alikeChecks = checkDesign(alike);
    EXPECT_FALSE(checkNamed(alikeChecks, "dots apart").passed);
    EXPECT_NE(
        checkNamed(alikeChecks, "dots apart").reason.find("dots (0, 0) and (3, 0) look alike"),
        std::string::npos);
    EXPECT_FALSE(firstFailure(alikeChecks));
    for (const auto& c : cases) {
        LevelDesign d = twoStripes();
        c.spoil(d);
        const std::vector<DesignCheck> checks = checkDesign(d);
        const DesignCheck& check = checkNamed(checks, c.check);
        EXPECT_FALSE(check.passed) << c.name;
        EXPECT_NE(check.reason.find(c.reason), std::string::npos) << c.name << ": " << check.reason;
        const std::optional<DesignCheck> first = firstFailure(checks);
        ASSERT_TRUE(first) << c.name;
        // The named check must also be the first to fail, which shows that the change did not trip
        // a required check ahead of it.
        EXPECT_EQ(first->name, c.check) << c.name;
    }
}

TEST(LevelDesign, ACrossingThatShowsForcesTheOrder) {
    // Level 4 of the catalogue crosses two stripes whose wrong order shows.
    const std::vector<DesignCheck> checks = checkDesign(*designOfLevel(Levels::levelSet1()[3]));
    EXPECT_FALSE(firstFailure(checks));
    // The counterpart of twoStripes, where nothing crosses and the same check does not pass. A
    // passing check carries a reason too.
    const DesignCheck& order = checkNamed(checks, "order forced");
    EXPECT_TRUE(order.passed);
    EXPECT_NE(order.reason.find("in the wrong order"), std::string::npos) << order.reason;
}

TEST(LevelDesign, PaintComesAtTheCataloguesPrecision) {
    const struct {
        float in, out;
    } cases[] = {
        {0.15f, 0.15f}, {0.6223989f, 0.6223989f},  {0.05f * 3, 0.15f}, {1.2f, 1},
        {-0.1f, 0},     {0.12345678f, 0.1234568f},
    };
    // Compared by bits, so -0.1 has to become plain 0 and not -0, which == would let through.
    // Paint outside the range goes to its nearer end: 1.2 becomes 1.
    for (const auto& c : cases) EXPECT_EQ(bitsOf(paintAtPrecision(c.in)), bitsOf(c.out)) << c.in;
    LevelDesign d = twoStripes();
    // The encoder is given finer paint than a code keeps: 0.3333333333f comes back as 0.3333333f,
    // a different float. A design therefore reads back equal to itself only if its paint is
    // already at that precision, as expectRoundTrip needs.
    d.starts[0].paint = {0.05f * 3, 0.3333333333f, 1};
    const DesignCodeRead read = readDesignCode(encodeDesign(d));
    ASSERT_TRUE(read.design);
    EXPECT_EQ(read.design->starts[0].paint, (RYB{0.15f, 0.3333333f, 1}));
}

}  // namespace
