// The README's tables made from a program's table (Markdown), and the README's blocks that hold
// them: a block opens with "<!-- made by stripemix-docs: NAME -->" and ends with
// "<!-- end of NAME -->"; what lies between is the table as made.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/about/ProgramDoc.h"

std::string markdownOptions(const OptionGroup& group);
// A section's list as a two-column table headed `heading`.
std::string markdownRows(const ManSection& section, const std::string& heading);

struct ReadmeCheck {
    std::string text;                  // the README with every known block as made
    std::vector<std::string> stale;    // the blocks that differed
    std::vector<std::string> unknown;  // blocks with no table of that name
    std::vector<std::string> missing;  // tables with no block
    std::vector<std::string> loose;    // tables outside every block, by line: made by no program
};

// `tables` maps a block's name to its contents.
ReadmeCheck checkReadme(const std::string& readme,
                        const std::map<std::string, std::string>& tables);
