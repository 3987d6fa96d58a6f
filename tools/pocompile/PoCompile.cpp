// stripemix-pocompile: reads the translations (gettext .po files) and writes the table the game
// is built with, or checks that every message of every file is translated.
//   stripemix-pocompile OUT.cpp GLYPHS.txt A.po B.po ...  the table, and every character the
//                                                         translations use (UTF-8, for the font);
//                                                         GLYPHS-<code>.txt beside it holds one
//                                                         language's (a font of its own is cut
//                                                         to them)
//   stripemix-pocompile --apart DIR OUT.cpp GLYPHS.txt A.po ...  the same, but each language's
//                                                         messages go into DIR/<code>.cat, a
//                                                         file of its own read when the language
//                                                         is chosen, and the table keeps the rest
//   stripemix-pocompile --check A.po B.po ...             lists untranslated and fuzzy entries;
//                                                         exit 1 when there is any
//   stripemix-pocompile --pick OUT.js TEXT... -- A.po ...  the translations of a few texts as a
//                                                         JavaScript array, a row a language,
//                                                         English first: [["en", TEXT, …],
//                                                         ["de", "…", …], …], "" where one is
//                                                         untranslated (the page's words before
//                                                         the game runs)
// A file it cannot read as such a catalogue stops the build with a message naming the line.
// Runs at build time on the building machine, so it needs nothing but the standard library.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxForms = 4;

struct Message {
    std::string id, idPlural;
    std::vector<std::string> forms;  // msgstr, or msgstr[0..]
    bool fuzzy = false;
    int line = 0;
};

struct PoFile {
    std::string path, code, name, pluralExpression;
    std::string decimalSign = ".";
    std::size_t pluralCount = 1;
    std::vector<Message> messages;  // not the header
};

std::string unquote(const std::string& text, const std::string& where) {
    const std::size_t first = text.find('"');
    const std::size_t last = text.rfind('"');
    if (first == std::string::npos || last == first)
        throw std::runtime_error(where + ": a quoted string is expected");
    std::string out;
    for (std::size_t i = first + 1; i < last; ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= last) throw std::runtime_error(where + ": a lone backslash");
        switch (text[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                throw std::runtime_error(where + ": an escape this game does not use");
        }
    }
    return out;
}

std::string headerField(const std::string& header, const std::string& name) {
    std::istringstream lines(header);
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            std::string value = line.substr(name.size() + 1);
            value.erase(0, value.find_first_not_of(' '));
            return value;
        }
    return "";
}

// "nplurals=3; plural=(n%10==1 ? 0 : 1);" into its count and its expression, which is kept
// only when it is made of what a plural rule uses (it becomes code).
void readPluralForms(PoFile& po, const std::string& value) {
    const std::size_t count = value.find("nplurals=");
    const std::size_t rule = value.find("plural=", count == std::string::npos ? 0 : count + 9);
    if (count == std::string::npos || rule == std::string::npos)
        throw std::runtime_error(po.path + ": the header has no Plural-Forms");
    po.pluralCount = static_cast<std::size_t>(std::stoul(value.substr(count + 9)));
    if (po.pluralCount < 1 || po.pluralCount > kMaxForms)
        throw std::runtime_error(po.path + ": nplurals must be 1 to 4");
    std::string expression = value.substr(rule + 7);
    while (!expression.empty() && (expression.back() == ';' || expression.back() == ' '))
        expression.pop_back();
    for (char c : expression)
        if (std::string("n0123456789 ()?:%<>=!&|+-*/").find(c) == std::string::npos)
            throw std::runtime_error(po.path + ": the plural rule holds '" + std::string(1, c) +
                                     "'");
    po.pluralExpression = expression;
}

// The game reads every text as UTF-8; msginit may write another charset (ASCII) into a new
// file, which msgfmt then refuses for the first letter beyond it.
void checkCharset(const PoFile& po, const std::string& contentType) {
    std::string lower;
    for (char c : contentType)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = lower.find("charset=");
    const std::string charset = at == std::string::npos ? "" : lower.substr(at + 8);
    if (charset != "utf-8")
        throw std::runtime_error(po.path + ": the header's Content-Type says charset=" +
                                 (charset.empty() ? "nothing" : charset) +
                                 "; the game's catalogues are UTF-8 (charset=UTF-8)");
}

PoFile readPo(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    PoFile po;
    po.path = path;
    std::vector<Message> all;
    Message current;
    bool fuzzyNext = false;
    std::string* open = nullptr;  // the string continuation lines add to
    int lineNumber = 0;
    auto finish = [&] {
        if (current.line != 0) all.push_back(current);
        current = Message{};
        open = nullptr;
    };
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = path + ":" + std::to_string(lineNumber);
        if (line.empty()) {
            open = nullptr;
            continue;
        }
        if (line[0] == '#') {
            if (line.compare(0, 2, "#,") == 0 && line.find("fuzzy") != std::string::npos)
                fuzzyNext = true;
            if (line.compare(0, 2, "#~") == 0) open = nullptr;
            continue;
        }
        if (line[0] == '"') {
            if (!open) throw std::runtime_error(where + ": a string outside an entry");
            *open += unquote(line, where);
            continue;
        }
        if (line.compare(0, 8, "msgctxt ") == 0)
            throw std::runtime_error(where + ": this game's messages have no context");
        if (line.compare(0, 13, "msgid_plural ") == 0) {
            current.idPlural = unquote(line, where);
            open = &current.idPlural;
        } else if (line.compare(0, 6, "msgid ") == 0) {
            finish();
            current.line = lineNumber;
            current.fuzzy = fuzzyNext;
            fuzzyNext = false;
            current.id = unquote(line, where);
            open = &current.id;
        } else if (line.compare(0, 7, "msgstr ") == 0 || line.compare(0, 7, "msgstr[") == 0) {
            if (current.line == 0) throw std::runtime_error(where + ": msgstr without msgid");
            std::size_t index = 0;
            if (line[6] == '[') index = static_cast<std::size_t>(std::stoul(line.substr(7)));
            if (index >= kMaxForms) throw std::runtime_error(where + ": too many plural forms");
            if (current.forms.size() <= index) current.forms.resize(index + 1);
            current.forms[index] = unquote(line.substr(line.find(' ')), where);
            open = &current.forms[index];
        } else {
            throw std::runtime_error(where + ": not a line of a catalogue");
        }
    }
    finish();
    for (Message& m : all) {
        if (m.id.empty()) {
            const std::string header = m.forms.empty() ? "" : m.forms[0];
            po.code = headerField(header, "Language");
            po.name = headerField(header, "X-Language-Name");
            readPluralForms(po, headerField(header, "Plural-Forms"));
            checkCharset(po, headerField(header, "Content-Type"));
            if (const std::string sign = headerField(header, "X-Decimal-Sign"); !sign.empty())
                po.decimalSign = sign;
        } else {
            po.messages.push_back(m);
        }
    }
    if (po.code.empty() || po.name.empty())
        throw std::runtime_error(path + ": the header needs Language and X-Language-Name");
    return po;
}

bool translated(const Message& m, std::size_t pluralCount) {
    const std::size_t wanted = m.idPlural.empty() ? 1 : pluralCount;
    if (m.fuzzy || m.forms.size() != wanted) return false;
    return std::none_of(m.forms.begin(), m.forms.end(),
                        [](const std::string& f) { return f.empty(); });
}

// A C++ string literal of any bytes: anything but plain ASCII goes as a three-digit octal
// escape, which no following character can lengthen.
std::string literal(const std::string& text) {
    std::string out = "\"";
    char escape[8];
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F || c == '?') {
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string identifier(const std::string& code) {
    std::string out;
    for (char c : code) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// Every character of the translations above ASCII, as UTF-8.
void addGlyphs(std::set<std::string>& glyphs, const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length > 1) glyphs.insert(text.substr(i, length));
        i += length;
    }
}

// The code point of one UTF-8 character.
unsigned long codePoint(const std::string& utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    unsigned long c = utf8.size() == 2   ? lead & 0x1Fu
                      : utf8.size() == 3 ? lead & 0x0Fu
                                         : lead & 0x07u;
    for (std::size_t i = 1; i < utf8.size(); ++i)
        c = c << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
    return c;
}

void writeGlyphs(const std::string& path, const std::set<std::string>& glyphs) {
    std::ofstream file(path, std::ios::trunc);
    for (const std::string& g : glyphs) file << g;
    file << '\n';
    if (!file) throw std::runtime_error("cannot write " + path);
}

// GLYPHS.txt's sibling for one language: GLYPHS-ja.txt.
std::string languageGlyphPath(const std::string& glyphPath, const std::string& code) {
    const std::size_t dot = glyphPath.rfind('.');
    const std::size_t slash = glyphPath.find_last_of("/\\");
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? glyphPath.substr(0, dot) + "-" + code + glyphPath.substr(dot)
                        : glyphPath + "-" + code;
}

// A language's messages as a file of their own, as the game's loadFile() reads it: a first line
// naming the format, then the code, the count and each message (its number of forms, its
// English text, its forms), every field ending in a NUL.
void writeApart(const std::string& path, const PoFile& po,
                const std::vector<const Message*>& kept) {
    std::string out = "stripemix-catalogue 1\n";
    const auto field = [&out](const std::string& text) {
        if (text.find('\0') != std::string::npos)
            throw std::runtime_error("a message holds a NUL character");
        out.append(text).push_back('\0');
    };
    field(po.code);
    field(std::to_string(kept.size()));
    for (const Message* m : kept) {
        field(std::to_string(m->forms.size()));
        field(m->id);
        for (const std::string& form : m->forms) field(form);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out;
    if (!file) throw std::runtime_error("cannot write " + path);
}

void writeTable(const std::string& outPath, const std::string& glyphPath,
                const std::vector<PoFile>& files, const std::string& apartDir) {
    std::ostringstream out;
    std::set<std::string> glyphs;
    std::map<std::string, std::set<std::string>> languageGlyphs;
    const bool inTable = apartDir.empty();  // the messages in the table, else in files apart
    out << "// Made from po/*.po by stripemix-pocompile at build time; do not edit.\n"
        << "#include \"engine/CatalogueTable.h\"\n\n"
        << "// The plural rules are gettext's, written as C, which spells some without the\n"
        << "// parentheses a compiler asks for.\n"
        << "#pragma GCC diagnostic ignored \"-Wparentheses\"\n\n"
        << "namespace {\n\n";
    for (const PoFile& po : files) {
        const std::string id = identifier(po.code);
        out << "unsigned long plural_" << id << "([[maybe_unused]] unsigned long n) {\n"
            << "    return static_cast<unsigned long>(" << po.pluralExpression << ");\n}\n\n";
        std::vector<const Message*> kept;
        for (const Message& m : po.messages)
            if (translated(m, po.pluralCount)) kept.push_back(&m);
        std::sort(kept.begin(), kept.end(),
                  [](const Message* a, const Message* b) { return a->id < b->id; });
        if (!inTable) writeApart(apartDir + "/" + po.code + ".cat", po, kept);
        if (inTable) out << "const CatalogueMessage kMessages_" << id << "[] = {\n";
        for (const Message* m : kept) {
            if (inTable) out << "    {" << literal(m->id) << ", {";
            for (std::size_t i = 0; i < m->forms.size(); ++i) {
                if (inTable) out << (i ? ", " : "") << literal(m->forms[i]);
                addGlyphs(glyphs, m->forms[i]);
                addGlyphs(languageGlyphs[po.code], m->forms[i]);
            }
            if (inTable) out << "}, " << m->forms.size() << "},\n";
        }
        if (inTable) {
            if (kept.empty()) out << "    {\"\", {\"\"}, 1},\n";
            out << "};\n\n";
        }
        addGlyphs(glyphs, po.name);
        addGlyphs(languageGlyphs[po.code], po.name);
        out << "const char32_t kLetters_" << id << "[] = {";
        for (const std::string& g : languageGlyphs[po.code]) out << codePoint(g) << "u, ";
        out << "0u};\n\n";
    }
    out << "}  // namespace\n\nconst Catalogue kCatalogues[] = {\n";
    for (const PoFile& po : files) {
        const std::string id = identifier(po.code);
        out << "    {" << literal(po.code) << ", " << literal(po.name) << ", plural_" << id;
        if (inTable)
            out << ", kMessages_" << id << ", sizeof kMessages_" << id << " / sizeof kMessages_"
                << id << "[0], ";
        else
            out << ", nullptr, 0, ";
        out << literal(po.decimalSign) << ", kLetters_" << id << ", "
            << languageGlyphs[po.code].size() << "},\n";
    }
    out << "};\nconst std::size_t kCatalogueCount = " << files.size() << ";\n\n";
    out << "const char32_t kCatalogueLetters[] = {";
    for (const std::string& g : glyphs) out << codePoint(g) << "u, ";
    out << "0u};\nconst std::size_t kCatalogueLetterCount = " << glyphs.size() << ";\n";
    std::ofstream table(outPath, std::ios::trunc);
    table << out.str();
    if (!table) throw std::runtime_error("cannot write " + outPath);
    writeGlyphs(glyphPath, glyphs);
    for (const PoFile& po : files)
        writeGlyphs(languageGlyphPath(glyphPath, po.code), languageGlyphs[po.code]);
}

// A JavaScript string literal, its letters as UTF-8 like the page's; "</" cannot close the
// script it stands in.
std::string jsLiteral(const std::string& text) {
    std::string out = "\"";
    char escape[8];
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\' || c == '<' || c < 0x20) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void writePicked(const std::string& outPath, const std::vector<std::string>& texts,
                 const std::vector<PoFile>& files) {
    std::ostringstream out;
    out << "[[\"en\"";
    for (const std::string& text : texts) out << "," << jsLiteral(text);
    out << "]";
    for (const PoFile& po : files) {
        out << ",\n[" << jsLiteral(po.code);
        for (const std::string& text : texts) {
            const auto m = std::find_if(po.messages.begin(), po.messages.end(),
                                        [&](const Message& e) { return e.id == text; });
            if (m == po.messages.end())
                throw std::runtime_error(po.path + " has no message \"" + text +
                                         "\" (run scripts/po-extract)");
            const bool found = m->idPlural.empty() && translated(*m, po.pluralCount);
            out << "," << jsLiteral(found ? m->forms[0] : "");
        }
        out << "]";
    }
    out << "]";
    std::ofstream file(outPath, std::ios::trunc);
    file << out.str();
    if (!file) throw std::runtime_error("cannot write " + outPath);
}

int check(const std::vector<PoFile>& files) {
    int faults = 0;
    for (const PoFile& po : files)
        for (const Message& m : po.messages)
            if (!translated(m, po.pluralCount)) {
                std::fprintf(stderr, "%s:%d: %s \"%s\"\n", po.path.c_str(), m.line,
                             m.fuzzy ? "fuzzy" : "untranslated", m.id.c_str());
                ++faults;
            }
    if (faults) std::fprintf(stderr, "stripemix-pocompile: %d entries to translate\n", faults);
    return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--pick") {
        const auto bar = std::find(args.begin(), args.end(), "--");
        if (args.size() < 3 || bar == args.end() || bar - args.begin() < 3 ||
            bar + 1 == args.end()) {
            std::fprintf(stderr, "usage: stripemix-pocompile --pick OUT.js TEXT... -- A.po ...\n");
            return 2;
        }
        try {
            std::vector<PoFile> files;
            for (auto po = bar + 1; po != args.end(); ++po) files.push_back(readPo(*po));
            writePicked(args[1], {args.begin() + 2, bar}, files);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "stripemix-pocompile: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    const bool checking = !args.empty() && args[0] == "--check";
    const bool apart = !args.empty() && args[0] == "--apart";
    const std::size_t firstOut = apart ? 2 : 0;
    const std::size_t firstPo = checking ? 1 : firstOut + 2;
    if (args.size() <= firstPo) {
        std::fprintf(stderr,
                     "usage: stripemix-pocompile OUT.cpp GLYPHS.txt A.po ...\n"
                     "       stripemix-pocompile --apart DIR OUT.cpp GLYPHS.txt A.po ...\n"
                     "       stripemix-pocompile --check A.po ...\n"
                     "       stripemix-pocompile --pick OUT.js TEXT... -- A.po ...\n");
        return 2;
    }
    try {
        std::vector<PoFile> files;
        for (std::size_t i = firstPo; i < args.size(); ++i) files.push_back(readPo(args[i]));
        if (checking) return check(files);
        writeTable(args[firstOut], args[firstOut + 1], files, apart ? args[1] : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stripemix-pocompile: %s\n", e.what());
        return 1;
    }
    return 0;
}
