// --help and the usage line, laid out for an 80-column terminal.
#include "app/about/HelpText.h"

#include <cctype>

#include "engine/Words.h"

namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kTermColumn = 28;  // where the texts of a list start

// `text` wrapped to the width, every line but the first indented by `indent`; the first line
// goes on after `used` columns.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t used) {
    std::string out;
    std::size_t column = used;
    bool lineEmpty = true;
    for (const std::string& word : words(text)) {
        if (!lineEmpty && column + 1 + word.size() > kWidth) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out;
}

// "  TERM   text", the text starting at its column (or on the next line after a long term).
std::string listLine(const std::string& term, const std::string& text) {
    std::string line = "  " + term;
    if (line.size() + 1 >= kTermColumn) {
        line += '\n';
        line.append(kTermColumn, ' ');
    } else {
        line.append(kTermColumn - line.size(), ' ');
    }
    return line + wrapped(plainText(text), kTermColumn, kTermColumn) + "\n";
}

std::string optionTerm(const OptionRow& o) {
    std::string term = o.alias.empty() ? o.name : o.alias + ", " + o.name;
    if (!o.value.empty()) term += " " + o.value;
    return term;
}

// A usage form's parts: its words, a bracketed part with its spaces kept whole.
std::vector<std::string> formParts(const std::string& form) {
    std::vector<std::string> parts;
    int depth = 0;
    for (char c : form) {
        if (c == ' ' && depth == 0) {
            if (!parts.empty() && !parts.back().empty()) parts.emplace_back();
            continue;
        }
        if (parts.empty()) parts.emplace_back();
        if (c == '[') ++depth;
        if (c == ']' && depth > 0) --depth;
        parts.back() += c;
    }
    if (!parts.empty() && parts.back().empty()) parts.pop_back();
    return parts;
}

}  // namespace

std::string plainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '`') out += c;
    return out;
}

std::string usageText(const ProgramDoc& doc) {
    std::string out;
    const std::string lead = "usage: ";
    const std::size_t indent = lead.size() + doc.name.size() + 1;
    for (const OptionGroup& group : doc.groups)
        for (const std::string& form : group.usage) {
            out += out.empty() ? lead : std::string(lead.size(), ' ');
            out += doc.name;
            // Long forms go on over more lines, broken between bracketed parts only.
            std::size_t column = indent - 1;
            for (const std::string& part : formParts(form)) {
                if (column + 1 + part.size() > kWidth && column > indent) {
                    out += '\n';
                    out.append(indent - 1, ' ');
                    column = indent - 1;
                }
                out += " " + part;
                column += 1 + part.size();
            }
            out += "\n";
        }
    return out;
}

std::string helpText(const ProgramDoc& doc) {
    std::string summary = doc.summary;
    if (!summary.empty())
        summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    std::string out = usageText(doc) + "\n" + wrapped(summary + ".", 0, 0) + "\n";
    for (const OptionGroup& group : doc.groups) {
        if (group.options.empty() && group.text.empty()) continue;
        out += "\n";
        if (group.command.empty())
            out += "options:\n";
        else
            out += wrapped(group.command + ": " + plainText(group.text), 2, 0) + "\n";
        for (const OptionRow& o : group.options) out += listLine(optionTerm(o), o.text);
    }
    if (const ManSection* keys = doc.section("KEYS")) {
        out += "\nkeys:\n";
        for (const TermRow& row : keys->rows) out += listLine(row.term, row.text);
    }
    return out;
}
