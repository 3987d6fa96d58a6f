// The catalogue source text.
#include "CatalogueWriter.h"

#include <charconv>
#include <string>

namespace {

// The shortest text that reads back as exactly `v` (readFloat rounds it back to the same float).
std::string number(float v) {
    // Thirty-two characters hold any float in its shortest form, which needs about fifteen at the
    // longest, such as -1.1754944e-38, so the conversion's error code is not looked at.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating NUL, so the end of the text comes from res.ptr. Its output
    // also ignores the locale: the decimal sign is a point on every machine.
    return std::string(buf, res.ptr);
}

// Turns one pixel into the mark and numbers that the emitted readCell takes apart again. The
// fields carry no names, so their count and order must match on both sides. The first flag that
// holds decides: a disabled pixel becomes "#" even if it also has a colour.
std::string cell(const Pixel& p) {
    if (p.isDisabled) return "#";
    // calculateTarget is dereferenced here, so a pixel with this flag must have its target set.
    // Order 2 with target x 3, y 1 gives "k 2 3 1".
    if (p.isCalculatedColor)
        return "k " + std::to_string(p.calculateId) + " " + std::to_string(p.calculateTarget->x) +
               " " + std::to_string(p.calculateTarget->y);
    // Paint amounts 0.5, 0 and 1 give "c 0.5 0 1".
    if (p.isStartColor) return "c " + number(p.R) + " " + number(p.Y) + " " + number(p.B);
    return ".";
}

}  // namespace

// Streams a fixed head, one string literal per level and a fixed tail holding the reader. The
// format is described in the head, produced by cell and the loop, and parsed in the tail, so a
// change to one needs the others. Of the head's text only the seed varies.
void writeCatalogue(std::ostream& out, const std::vector<Level>& levels, unsigned long long seed) {
    out << "// The built-in levels, held as data: one line of text per level, read when the "
           "catalogue\n"
           "// is first asked for. Levels 1 to 5 and 9 are the given ones; the others come from\n"
           "// tools/levelgen (seed "
        << seed
        << ").\n"
           "#include <charconv>\n"
           "#include <cstring>\n"
           "\n"
           "#include \"rules/Levels.h\"\n"
           "#include \"rules/NumberText.h\"\n"
           "\n"
           "namespace {\n"
           "\n"
           "constexpr Rgba grey{0.1176471f, 0.1176471f, 0.1176471f, 1};\n"
           "\n"
           "// Rows, columns and the explicit stripe count (-1: the number of solution stripes), "
           "then\n"
           "// the cells row by row: '#' no cell, '.' an empty cell, \"c R Y B\" a colour dot of "
           "that\n"
           "// paint, \"k ORDER X Y\" a dot whose colour is worked out (Levels::calc).\n"
           "// clang-format off\n"
           "constexpr const char* kLevels[] = {\n";
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Level& level = levels[k];
        const PixelGrid& g = level.levelData;
        // The parentheses are needed because << binds tighter than ?:. A 1 by 2 level without a
        // custom count, holding an empty and a disabled cell, becomes "1 2 -1 . #".
        out << "    // Level " << k + 1 << "\n    \"" << g.rows() << " " << g.cols() << " "
            << (level.customStripesNeededCount ? level.stripesNeeded : -1);
        // Rows are not marked off in the text; the reader splits them by the column count, so both
        // sides must walk row by row.
        for (int i = 0; i < g.rows(); ++i)
            for (int j = 0; j < g.cols(); ++j) out << " " << cell(g(i, j));
        // Without the comma the compiler would join neighbouring literals into one level.
        out << "\",\n";
    }
    // The emitted reader takes its numbers in separate declarators, which run left to right; as
    // arguments of one call their order would not be fixed.
    out << "};\n"
           "// clang-format on\n"
           "\n"
           "class Text {\n"
           "public:\n"
           "    explicit Text(const char* at) : at_(at) {}\n"
           "    int whole() {\n"
           "        skipSpaces();\n"
           "        int value = 0;\n"
           "        at_ = std::from_chars(at_, at_ + std::strlen(at_), value).ptr;\n"
           "        return value;\n"
           "    }\n"
           "    float real() {\n"
           "        skipSpaces();\n"
           "        std::size_t used = 0;\n"
           "        const float value = readFloat(at_, &used).value_or(0.0f);\n"
           "        at_ += used;\n"
           "        return value;\n"
           "    }\n"
           "    char mark() {\n"
           "        while (*at_ == ' ') ++at_;\n"
           "        return *at_++;\n"
           "    }\n"
           "\n"
           "private:\n"
           "    void skipSpaces() {\n"
           "        while (*at_ == ' ') ++at_;\n"
           "    }\n"
           "    const char* at_;\n"
           "};\n"
           "\n"
           "Pixel readCell(Text& text) {\n"
           "    switch (text.mark()) {\n"
           "        case '#': return Levels::disabled();\n"
           "        case 'c': {\n"
           "            const float r = text.real(), y = text.real(), b = text.real();\n"
           "            return Levels::c(r, y, b);\n"
           "        }\n"
           "        case 'k': {\n"
           "            const int order = text.whole(), x = text.whole(), y = text.whole();\n"
           "            return Levels::calc(order, x, y);\n"
           "        }\n"
           "        default: return Levels::pixel();\n"
           "    }\n"
           "}\n"
           "\n"
           "}  // namespace\n"
           "\n"
           "std::vector<Level> buildCatalogue() {\n"
           "    std::vector<Level> levels;\n"
           "    levels.reserve(std::size(kLevels));\n"
           "    for (const char* line : kLevels) {\n"
           "        Text text(line);\n"
           "        const int rows = text.whole(), cols = text.whole(), stripes = text.whole();\n"
           "        PixelGrid grid(rows, cols);\n"
           "        for (int r = 0; r < rows; ++r)\n"
           "            for (int c = 0; c < cols; ++c) grid(r, c) = readCell(text);\n"
           "        levels.emplace_back(std::move(grid), grey, stripes);\n"
           "    }\n"
           "    return levels;\n"
           "}\n";
}
