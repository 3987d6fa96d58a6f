// The catalogue source text.
#include "CatalogueWriter.h"

#include <charconv>
#include <string>

namespace {

std::string number(float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string text(buf, res.ptr);
    if (text.find_first_of(".e") != std::string::npos) text += "f";
    return text;
}

std::string cell(const Pixel& p) {
    if (p.isDisabled) return "disabled()";
    if (p.isCalculatedColor)
        return "calc(" + std::to_string(p.calculateId) + ", " +
               std::to_string(p.calculateTarget->x) + ", " + std::to_string(p.calculateTarget->y) +
               ")";
    if (p.isStartColor) return "c(" + number(p.R) + ", " + number(p.Y) + ", " + number(p.B) + ")";
    return "pixel()";
}

}  // namespace

void writeCatalogue(std::ostream& out, const std::vector<Level>& levels, unsigned long long seed) {
    out << "// The built-in levels: one row-major matrix of cell builders per level, with its "
           "background\n"
           "// colour and its explicit stripe count (-1: the number of solution stripes). Levels 1 "
           "to 5\n"
           "// and 9 are the given ones; the others come from tools/levelgen (seed "
        << seed
        << ").\n"
           "#include \"rules/Levels.h\"\n"
           "\n"
           "namespace {\n"
           "\n"
           "Pixel c(float R, float Y, float B) { return Levels::c(R, Y, B); }\n"
           "Pixel pixel() { return Levels::pixel(); }\n"
           "Pixel disabled() { return Levels::disabled(); }\n"
           "Pixel calc(int orderID, int targetX, int targetY) { return Levels::calc(orderID, "
           "targetX, targetY); }\n"
           "\n"
           "constexpr Rgba grey{0.1176471f, 0.1176471f, 0.1176471f, 1};\n"
           "\n"
           "}  // namespace\n"
           "\n"
           "// clang-format off\n"
           "std::vector<Level> buildCatalogue() {\n"
           "    std::vector<Level> levels;\n"
           "    levels.reserve("
        << levels.size() << ");\n";
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const Level& level = levels[k];
        const PixelGrid& g = level.levelData;
        out << "\n    // Level " << k + 1 << ": " << g.rows() << " x " << g.cols() << "\n"
            << "    levels.emplace_back(PixelGrid{\n";
        for (int i = 0; i < g.rows(); ++i) {
            out << "        {";
            for (int j = 0; j < g.cols(); ++j) out << (j ? ", " : "") << cell(g(i, j));
            out << "},\n";
        }
        out << "    }, grey, " << (level.customStripesNeededCount ? level.stripesNeeded : -1)
            << ");\n";
    }
    out << "\n    return levels;\n}\n// clang-format on\n";
}
