// The manual page in man(7) roff: the title line, NAME, SYNOPSIS, DESCRIPTION, the options or
// commands, then the program's own sections.
#include "app/about/ManPage.h"

#include <cctype>

#include "engine/Words.h"

namespace {

// Text safe in roff: backslashes escaped and no line taken for a request.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    return out;
}

// Where a dash is part of a name the reader types, it is the ASCII minus of roff.
std::string typed(const std::string& text) {
    std::string out;
    for (char c : escaped(text)) {
        if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string bold(const std::string& s) { return "\\fB" + typed(s) + "\\fR"; }
std::string italic(const std::string& s) { return "\\fI" + typed(s) + "\\fR"; }

// Running text: `code` in bold.
std::string prose(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('`', at);
        const std::size_t close = open == std::string::npos ? open : text.find('`', open + 1);
        if (close == std::string::npos) {
            out += escaped(text.substr(at));
            break;
        }
        out += escaped(text.substr(at, open - at)) + bold(text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return out;
}

bool hasUpper(const std::string& s) {
    for (char c : s)
        if (std::isupper(static_cast<unsigned char>(c))) return true;
    return false;
}

// A command line as a synopsis shows it: names and words in bold, VALUES in italics, the
// brackets and bars of the forms plain.
std::string commandLine(const std::string& line) {
    std::string out;
    for (const std::string& word : words(line)) {
        if (!out.empty()) out += ' ';
        std::string piece;
        auto flush = [&] {
            if (piece.empty()) return;
            out += piece[0] != '-' && hasUpper(piece) ? italic(piece) : bold(piece);
            piece.clear();
        };
        for (char c : word) {
            if (c == '[' || c == ']' || c == '|') {
                // "CODE|-": a lone dash is a value too.
                flush();
                out += c;
            } else {
                piece += c;
            }
        }
        flush();
    }
    return out;
}

// A line of text that roff might take for a request is shielded.
std::string line(const std::string& text) {
    if (!text.empty() && (text[0] == '.' || text[0] == '\'')) return "\\&" + text + "\n";
    return text + "\n";
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string paragraph(const std::string& text) {
    if (text.rfind("  ", 0) != 0) return ".PP\n" + line(prose(text));
    // Code, line by line, indented.
    std::string out = ".PP\n.RS 4\n.nf\n";
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string code = text.substr(at, end - at);
        if (code.rfind("  ", 0) == 0) code.erase(0, 2);
        out += line(typed(code));
        at = end + 1;
    }
    return out + ".fi\n.RE\n";
}

std::string optionTerm(const OptionRow& o) {
    std::string term = o.alias.empty() ? bold(o.name) : bold(o.alias) + ", " + bold(o.name);
    if (!o.value.empty()) term.append(" ").append(commandLine(o.value));
    return term;
}

}  // namespace

std::string manPage(const ProgramDoc& doc, const ManPageFooter& footer) {
    std::string out = ".\\\" The manual page of " + doc.name +
                      ", made by stripemix-docs from the program's own tables.\n";
    out += ".TH " + upper(typed(doc.name)) + " 6 \"" + footer.date + "\" \"" + escaped(doc.name) +
           " " + footer.version + "\" \"Games\"\n";
    // Names the reader types are never broken, and lines are not stretched to a margin.
    out += ".nh\n.ad l\n";
    out += ".SH NAME\n" + typed(doc.name) + " \\- " + escaped(doc.summary) + "\n";
    out += ".SH SYNOPSIS\n.nf\n";
    for (const OptionGroup& group : doc.groups)
        for (const std::string& form : group.usage)
            out += line(bold(doc.name) + " " + commandLine(form));
    out += ".fi\n";
    out += ".SH DESCRIPTION\n";
    for (const std::string& p : doc.description) out += paragraph(p);

    bool commandsOpen = false;
    for (const OptionGroup& group : doc.groups) {
        if (group.command.empty()) {
            if (group.options.empty()) continue;
            out += ".SH OPTIONS\n";
        } else {
            if (!commandsOpen) out += ".SH COMMANDS\n";
            commandsOpen = true;
            out += ".SS " + commandLine(group.command) + "\n";
            if (!group.text.empty()) out += paragraph(group.text);
        }
        for (const OptionRow& o : group.options)
            out += ".TP\n" + line(optionTerm(o)) + line(prose(o.text));
    }
    for (const ManSection& section : doc.sections) {
        out += ".SH " + upper(escaped(section.title)) + "\n";
        for (const std::string& p : section.paragraphs) out += paragraph(p);
        for (const TermRow& row : section.rows)
            out += ".TP\n" + line(section.commandTerms ? commandLine(row.term) : bold(row.term)) +
                   line(prose(row.text));
    }
    return out;
}
