// The README's Markdown tables and the check that its made blocks are as made.
#include "app/about/ReadmeTables.h"

#include <algorithm>
#include <set>

namespace {

// Turns option groups and sections into two-column Markdown tables, and rebuilds a README with its
// marked blocks filled from the tables given. The check walks the text once, copying each line to
// the result as it goes. At an opening marker it finds the end marker of the same name, puts the
// table between them and carries on from the end marker, which is then copied like an ordinary
// line.
const std::string kOpen = "<!-- made by stripemix-docs: ";
const std::string kCloseOpen = "<!-- end of ";
const std::string kMarkEnd = " -->";

// A table cell: a bar would end it, even inside backticks.
std::string cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string code(const std::string& text) { return "`" + text + "`"; }

std::string optionCell(const OptionRow& o) {
    const std::string spelled = o.value.empty() ? o.name : o.name + " " + o.value;
    return o.alias.empty() ? code(spelled) : code(o.alias) + ", " + code(spelled);
}

// The name in a marker line: "<!-- made by stripemix-docs: NAME -->" gives NAME.
std::string markedName(const std::string& line, const std::string& open) {
    // The opening and the end of a marker may not share a character: "<!-- made by stripemix-docs:
    // -->" matches both through one space, and without the length test the subtraction below would
    // wrap around.
    if (line.rfind(open, 0) != 0 || line.size() < open.size() + kMarkEnd.size() ||
        line.compare(line.size() - kMarkEnd.size(), kMarkEnd.size(), kMarkEnd) != 0)
        return "";
    return line.substr(open.size(), line.size() - open.size() - kMarkEnd.size());
}

}  // namespace

std::string markdownOptions(const OptionGroup& group) {
    std::string out = "| Option | |\n|---|---|\n";
    for (const OptionRow& o : group.options)
        out += "| " + cell(optionCell(o)) + " | " + cell(o.text) + " |\n";
    return out;
}

std::string markdownRows(const ManSection& section, const std::string& heading) {
    std::string out = "| " + heading + " | |\n|---|---|\n";
    for (const TermRow& row : section.rows)
        out += "| " + cell(section.commandTerms ? code(row.term) : row.term) + " | " +
               cell(row.text) + " |\n";
    return out;
}

ReadmeCheck checkReadme(const std::string& readme,
                        const std::map<std::string, std::string>& tables) {
    ReadmeCheck check;
    std::set<std::string> seen;
    std::size_t at = 0;
    int lineNo = 0;
    bool inFence = false;
    bool inLooseTable = false;
    while (at < readme.size()) {
        std::size_t end = readme.find('\n', at);
        // The line keeps its newline, so the copy is exact and the position moves on even over an
        // empty line.
        end = end == std::string::npos ? readme.size() : end + 1;
        const std::string lineText = readme.substr(at, end - at);
        check.text += lineText;
        at = end;
        ++lineNo;
        std::string bare = lineText;
        while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
        if (bare.rfind("```", 0) == 0) inFence = !inFence;
        // A table written by hand says what no program checks: each is named by its first line.
        const bool tableLine = !inFence && !bare.empty() && bare[0] == '|';
        if (tableLine && !inLooseTable)
            check.loose.push_back("line " + std::to_string(lineNo) + ": " + bare);
        inLooseTable = tableLine;
        const std::string name = markedName(bare, kOpen);
        if (name.empty()) continue;
        // The block runs to its end marker; without one, nothing after is taken for it.
        std::string close = "\n" + kCloseOpen;
        close.append(name).append(kMarkEnd);
        // The search starts at the newline that ends the opening marker, so an empty block, with
        // its end marker on the very next line, is found too.
        const std::size_t closeAt = readme.find(close, at - 1);
        if (closeAt == std::string::npos) {
            // The name is not added to the seen ones, so a table that has no other block is also
            // listed as missing.
            check.unknown.push_back(name + " (no end marker)");
            continue;
        }
        // The contents run up to and including the newline before the end marker, so a table has
        // to end in a newline to compare equal.
        const std::string inside = readme.substr(at, closeAt + 1 - at);
        const auto table = tables.find(name);
        if (table == tables.end()) {
            check.unknown.push_back(name);
            check.text += inside;
        } else {
            seen.insert(name);
            if (inside != table->second) check.stale.push_back(name);
            check.text += table->second;
        }
        // The lines jumped over are counted as they stand in the README read, not in the new
        // table, so the line numbers of later loose tables fit that input.
        lineNo +=
            static_cast<int>(std::count(readme.begin() + static_cast<long>(at),
                                        readme.begin() + static_cast<long>(closeAt + 1), '\n'));
        at = closeAt + 1;
    }
    for (const auto& [name, table] : tables)
        if (!seen.count(name)) check.missing.push_back(name);
    return check;
}
