// What a program says about itself, as plain tables: its options (and a tool's commands) and
// its manual's sections, keys among them. --help, the manual page and the README's tables are all
// made from one such table, so none of them can list an option the others miss.
#pragma once

#include <string>
#include <vector>

// Texts may mark code with `backticks`: the help drops them, the manual sets it in bold and
// the README keeps them.
struct OptionRow {
    std::string name;        // "--window"
    std::string value;       // what follows it, "WxH"; empty for a flag
    std::string text;        // what it does
    std::string alias = {};  // a short spelling, "-h"; usually empty
};

// A group of options: the program's own, or those of one command of a tool ("levels generate").
struct OptionGroup {
    std::string command;             // empty for the program's own options
    std::vector<std::string> usage;  // the forms it is run in, after the program's name
    std::string text;                // what the command does; empty for the program's own
    std::vector<OptionRow> options;
};

// A line of a section's list: a key and what it does, a script command and what it does.
struct TermRow {
    std::string term;  // "Ctrl+Z or Z", "drag-cells C0 R0 C1 R1 [N]"
    std::string text;
};

// A section of the manual: paragraphs, then a list. A paragraph that starts with two spaces is
// set as code, line by line.
struct ManSection {
    std::string title;  // "FILES"
    std::vector<std::string> paragraphs;
    std::vector<TermRow> rows;
    // The terms are written like a command line: words in bold, VALUES in italics.
    bool commandTerms = false;
};

struct ProgramDoc {
    std::string name;     // "stripemix"
    std::string summary;  // the manual's one-line NAME
    std::vector<std::string> description;
    std::vector<OptionGroup> groups;
    std::vector<ManSection> sections;  // after the options: KEYS, FILES, ENVIRONMENT, ...

    // The section of that title; nullptr when there is none.
    const ManSection* section(const std::string& title) const {
        for (const ManSection& s : sections)
            if (s.title == title) return &s;
        return nullptr;
    }
};
