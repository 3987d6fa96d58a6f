// The programs' own tables and what is made from them: the replay language as the manual
// documents it against the parser, --help, the manual page's roff, the README's blocks, and
// CHANGELOG.md read into the packages' release notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/about/Changelog.h"
#include "app/about/HelpText.h"
#include "app/about/ManPage.h"
#include "app/about/ReadmeTables.h"
#include "app/replay/ReplayScript.h"
#include "app/sim/SimManual.h"
#include "engine/Words.h"

namespace {

// gtest's ASSERT needs a void function, so a missing section is reported by EXPECT and an empty
// static one returned. The callers can then walk its rows without a null check.
const ManSection& replaySection() {
    const ManSection* section = simManual().section("REPLAY SCRIPTS");
    EXPECT_NE(section, nullptr);
    static const ManSection none;
    return section ? *section : none;
}

// getline drops each newline, so text that ends in one gives no empty last line, while blank lines
// inside are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(SimManual, DocumentsEveryReplayCommandAndNoOther) {
    std::vector<std::string> documented;
    // The first word of a term is the command's name: "go X [N]" would give "go".
    for (const TermRow& row : replaySection().rows) documented.push_back(words(row.term).at(0));
    // replayCommandNames is compared as it comes, so it has to be in sorted order too. Comparing
    // whole lists catches a command left out, one too many and one documented twice.
    std::sort(documented.begin(), documented.end());
    EXPECT_EQ(documented, replayCommandNames());
}

// Each command as the manual writes it, its values filled in, is a line the parser takes: the
// manual cannot show a command with more or fewer values than the parser wants.
TEST(SimManual, EveryReplayCommandAsDocumentedParses) {
    // Keyed by the placeholder as the manual writes it, so a new placeholder in the manual needs a
    // sample here. "layout" stands for itself, a word to be typed as it is.
    const std::map<std::string, std::string> samples{
        {"W", "100"},      {"H", "200"}, {"KEY", "audio"},     {"VALUE", "0"},
        {"S", "0.5"},      {"N", "3"},   {"X", "10"},          {"Y", "20"},
        {"C", "1"},        {"R", "2"},   {"C0", "0"},          {"R0", "0"},
        {"C1", "2"},       {"R1", "0"},  {"L", "0"},           {"DY", "-1"},
        {"M", "5"},        {"D", "17"},  {"TEXT", "1NB4KABP"}, {"layout", "layout"},
        {"CODE", "pt_BR"},
    };
    // What fits NAME depends on the command, so it is looked up by the command's name; a further
    // command with a NAME needs an entry, or at() throws.
    const std::map<std::string, std::string> names{{"tap-button", "hint"}, {"key", "ctrl+z"}};
    for (const TermRow& row : replaySection().rows) {
        const std::vector<std::string> parts = words(row.term);
        std::string line = parts[0];
        for (std::size_t i = 1; i < parts.size(); ++i) {
            std::string part = parts[i];
            // Taking the brackets off fills in the optional values as well, so the longest form of
            // each command is the one parsed: "[N]" becomes "N" and then "3".
            part.erase(std::remove(part.begin(), part.end(), '['), part.end());
            part.erase(std::remove(part.begin(), part.end(), ']'), part.end());
            std::string value;
            if (part == "NAME") {
                value = names.at(parts[0]);
            } else if (parts[0] == "today" && part == "Y") {
                // For today, Y is a year, where the shared sample of 20 would stand for a
                // coordinate.
                value = "2024";
            } else {
                // Checked before at(), so a missing sample is reported with its term rather than
                // as a bare exception.
                ASSERT_TRUE(samples.count(part)) << row.term << ": no sample for " << part;
                value = samples.at(part);
            }
            line += " " + value;
        }
        // The line is only parsed, never played, so the samples need the right form but no game in
        // which they make sense.
        const ReplayParse parsed = parseReplayScript(line + "\n");
        EXPECT_TRUE(parsed.error.empty()) << row.term << " as '" << line << "': " << parsed.error;
    }
}

TEST(SimManual, TheExampleScriptParses) {
    std::string script;
    // rfind from position 0 can match only at the start, so this asks whether the paragraph begins
    // with two blanks, the manual's mark for code. If several do, the last one is taken.
    for (const std::string& p : replaySection().paragraphs)
        if (p.rfind("  ", 0) == 0) script = p;
    ASSERT_FALSE(script.empty());
    const ReplayParse parsed = parseReplayScript(script);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    // Besides the absence of an error, this asks for commands, so a parser that skipped the lines
    // without complaint would not pass.
    EXPECT_GE(parsed.commands.size(), 5u);
}

TEST(SimManual, HelpListsEveryOptionWithinEightyColumns) {
    const std::string help = helpText(simManual());
    // Looked for with its indent and alias, as in "  -h, --help", so a mention of the option
    // inside a sentence is not enough.
    for (const OptionGroup& group : simManual().groups)
        for (const OptionRow& o : group.options)
            EXPECT_NE(help.find("  " + (o.alias.empty() ? "" : o.alias + ", ") + o.name),
                      std::string::npos)
                << o.name;
    // Counts bytes, so a character outside ASCII would count as more than its one column.
    for (const std::string& line : lines(help)) EXPECT_LE(line.size(), 80u) << line;
    // The manual's own text marks code with backticks, which the formatters have to take out or
    // turn into their own markup.
    EXPECT_EQ(help.find('`'), std::string::npos) << "the help shows no backticks";
    // Each command's own usage is the lines of that command.
    EXPECT_EQ(lines(simCommandUsage("levels")).size(), 6u) << simCommandUsage("levels");
}

// A small program for the formatters.
ProgramDoc fixture() {
    // Its texts are chosen to cause trouble: a leading dot and a backslash for roff, a bar for
    // Markdown tables, an option with an alias and one with a value. The exact lines expected of
    // the manual page and the README tables below come from it, so a change here changes those
    // too.
    return {
        "tool",
        "a tool",
        {".starts with a dot, and a back\\slash", "use `--frames` here"},
        {{"",
          {"[--level N] --go|--stop", "--help"},
          "",
          {{"--help", "", "help", "-h"}, {"--level", "N", "which | one"}}}},
        {{"KEYS", {}, {{"Ctrl+Z", "undo"}}},
         {"COMMANDS", {"  one\n  --two"}, {{"go X [N]", "goes"}}, true}},
    };
}

TEST(ManPage, EscapesAndFormatsWhatRoffWouldMisread) {
    const std::string page = manPage(fixture(), {"1.2.3", "2026-12-25"});
    // Backslashes are doubled for C++, so "\\fB\\-\\-go" is \fB\-\-go in the page. roff takes a
    // line starting with a dot as a request and would not print it; the zero-width \& in front
    // prevents that. A bare "-" may be set as a hyphen, which cannot be copied into a shell, hence
    // \-.
    const struct {
        const char* what;
        const char* line;
    } cases[] = {
        {"title line", ".TH TOOL 6 \"2026-12-25\" \"tool 1.2.3\" \"Games\""},
        {"a line starting with a dot is shielded, a backslash escaped",
         "\\&.starts with a dot, and a back\\eslash"},
        {"code in running text is bold with typed dashes", "use \\fB\\-\\-frames\\fR here"},
        {"synopsis: words bold, values italic, brackets and bars plain",
         "\\fBtool\\fR [\\fB\\-\\-level\\fR \\fIN\\fR] \\fB\\-\\-go\\fR|\\fB\\-\\-stop\\fR"},
        {"an option with its alias", "\\fB\\-h\\fR, \\fB\\-\\-help\\fR"},
        {"an option with its value", "\\fB\\-\\-level\\fR \\fIN\\fR"},
        {"a key in bold", "\\fBCtrl+Z\\fR"},
        {"a command term like a command line", "\\fBgo\\fR \\fIX\\fR [\\fIN\\fR]"},
        {"code paragraphs keep their dashes typed", "\\-\\-two"},
        {"no hyphenation, ragged right", ".nh"},
    };
    // Whole lines are compared rather than parts, so stray markup before or after the expected
    // text fails as well.
    const std::vector<std::string> pageLines = lines(page);
    for (const auto& c : cases)
        EXPECT_NE(std::find(pageLines.begin(), pageLines.end(), c.line), pageLines.end())
            << c.what << ": no line " << c.line << "\n"
            << page;
}

TEST(ReadmeTables, MarkdownEscapesBarsAndKeepsCode) {
    const ProgramDoc doc = fixture();
    // A bare bar would end the table cell, so "which | one" is written with a backslash before it.
    // An option without a value shows its names alone, the alias first.
    EXPECT_EQ(
        markdownOptions(doc.groups[0]),
        "| Option | |\n|---|---|\n| `-h`, `--help` | help |\n| `--level N` | which \\| one |\n");
    EXPECT_EQ(markdownRows(doc.sections[1], "Command"),
              "| Command | |\n|---|---|\n| `go X [N]` | goes |\n");
}

TEST(ReadmeTables, CheckFindsStaleMissingAndUnknownBlocks) {
    // Maps a block's name to the text that belongs between its two markers.
    const std::map<std::string, std::string> tables{{"a", "| new |\n"}, {"b", "| b |\n"}};
    const std::string blockA = "<!-- made by stripemix-docs: a -->\n| new |\n<!-- end of a -->\n";
    const std::string blockB = "<!-- made by stripemix-docs: b -->\n| b |\n<!-- end of b -->\n";
    // One row longer than the new table, so the replacement has to run to the end marker and not
    // over a fixed number of lines.
    const std::string staleA =
        "<!-- made by stripemix-docs: a -->\n| old |\n| older |\n<!-- end of a -->\n";
    // The lists after the README are the stale, unknown and missing blocks, in that order. Without
    // its end marker, block a counts as unknown and, since nothing usable holds its table, as
    // missing too. Block b after it must still be found, not swallowed in the search for an end.
    const struct {
        const char* what;
        std::string readme;
        std::vector<std::string> stale, unknown, missing;
        std::string text;  // empty: the README as given
    } cases[] = {
        {"as made", "# R\n" + blockA + "text\n" + blockB, {}, {}, {}, ""},
        {"a stale block is made again, the rest kept",
         "# R\n" + staleA + "text\n" + blockB,
         {"a"},
         {},
         {},
         "# R\n" + blockA + "text\n" + blockB},
        {"a block with no end marker takes nothing after it",
         "<!-- made by stripemix-docs: a -->\n| x |\n" + blockB,
         {},
         {"a (no end marker)"},
         {"a"},
         ""},
        {"a block of no table",
         blockA + blockB + "<!-- made by stripemix-docs: c -->\n<!-- end of c -->\n",
         {},
         {"c"},
         {},
         ""},
        {"a table with no block", blockA, {}, {}, {"b"}, ""},
    };
    // A table written by hand outside every block is made by no program, so nothing checks it;
    // one in a fenced example is only an example.
    const struct {
        const char* what;
        std::string readme;
        std::vector<std::string> loose;
    } looseCases[] = {
        {"none", "# R\n" + blockA + blockB, {}},
        {"one by hand, named by its first line",
         "# R\n" + blockA + "\ntext\n\n| x | y |\n|---|---|\n| 1 | 2 |\n\n" + blockB,
         {"line 8: | x | y |"}},
        {"two by hand",
         "| a |\n\n| b |\n| c |\n" + blockA + blockB,
         {"line 1: | a |", "line 3: | b |"}},
        {"in a fenced example", "```\n| a |\n```\n" + blockA + blockB, {}},
    };
    for (const auto& c : looseCases)
        EXPECT_EQ(checkReadme(c.readme, tables).loose, c.loose) << c.what;
    for (const auto& c : cases) {
        // check.text is the README with its stale blocks made again. Unknown, missing and unclosed
        // blocks are only reported, and the text around them must come back unchanged.
        const ReadmeCheck check = checkReadme(c.readme, tables);
        EXPECT_EQ(check.stale, c.stale) << c.what;
        EXPECT_EQ(check.unknown, c.unknown) << c.what;
        EXPECT_EQ(check.missing, c.missing) << c.what;
        EXPECT_EQ(check.text, c.text.empty() ? c.readme : c.text) << c.what;
    }
}

// Shared by several tests: the indented line continues the item above it, and "&", "<", ">" and
// the backticks are there for the XML, which must escape the first three and drop the last.
const char* const kChangelog =
    "# Changelog\n\nSome words.\n\n"
    "## 1.1.0 (2027-03-01)\n\n"
    "- Faster & <smaller>: `stripemix --frames`\n  goes on here.\n"
    "- Second.\n\n"
    "## 1.0.0 (2026-12-25)\n\n- First.\n";

TEST(Changelog, ReadsReleasesNewestFirstWithContinuedItems) {
    const ChangelogReading reading = readChangelog(kChangelog);
    // Fatal, as is the count below, because the lines after them index into the releases.
    ASSERT_TRUE(reading.error.empty()) << reading.error;
    ASSERT_EQ(reading.releases.size(), 2u);
    EXPECT_EQ(reading.releases[0].version, "1.1.0");
    EXPECT_EQ(reading.releases[0].date, "2027-03-01");
    // The line break and the indent of the continued line become a single blank.
    EXPECT_EQ(reading.releases[0].changes,
              (std::vector<std::string>{"Faster & <smaller>: `stripemix --frames` goes on here.",
                                        "Second."}));
    EXPECT_EQ(reading.releases[1].changes, std::vector<std::string>{"First."});
}

TEST(Changelog, RefusesWhatIsNotInItsForm) {
    // The errors are compared whole, unlike the fragments used for level codes. Most name a line;
    // a release without changes is named by its version.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"# Changelog\n", "line 1: no release"},
        {"## 1.0 2026-12-25\n- x\n", "line 1: a release heading reads \"## VERSION (YYYY-MM-DD)\""},
        {"## 1.0 (2026-13-01)\n- x\n", "line 1: '2026-13-01' is not a date YYYY-MM-DD"},
        {"## 1..0 (2026-12-01)\n- x\n", "line 1: '1..0' is not a version"},
        {"- x\n## 1.0 (2026-12-01)\n", "line 1: a change before the first release"},
        {"## 1.0 (2026-12-01)\n\n## 0.9 (2026-11-01)\n- x\n", "release 1.0 lists no change"},
    };
    for (const auto& c : cases) {
        const ChangelogReading reading = readChangelog(c.text);
        EXPECT_EQ(reading.error, c.error) << c.text;
        // Nothing is returned in part: in the last case release 0.9 is well formed, yet it is not
        // handed out either.
        EXPECT_TRUE(reading.releases.empty()) << c.text;
    }
}

TEST(Changelog, AppstreamReleasesAreEscapedPlainText) {
    const std::string xml = appstreamReleases(readChangelog(kChangelog).releases, 2);
    EXPECT_NE(xml.find("  <releases>\n    <release version=\"1.1.0\" date=\"2027-03-01\">\n"),
              std::string::npos)
        << xml;
    // "&" has to be escaped before "<" and ">", or the "&" of a fresh "&lt;" would be escaped
    // again into "&amp;lt;".
    EXPECT_NE(xml.find("<li>Faster &amp; &lt;smaller&gt;: stripemix --frames goes on here.</li>"),
              std::string::npos)
        << xml;
    EXPECT_LT(xml.find("1.1.0"), xml.find("1.0.0"));
}

TEST(Changelog, DebianChangelogHasItsFormWithinItsWidth) {
    Release long_;
    long_.version = "2.0.0";
    // A leap day in a century year: 2000 divides by 400, so it has a 29 February where 1900 had
    // none.
    long_.date = "2000-02-29";
    // The bullet takes 4 columns, so two words of 30 and the blank between them end at column 65.
    // The third would reach 96, past the limit of 79, and moves to a line indented by four.
    long_.changes = {std::string(30, 'a') + " " + std::string(30, 'b') + " " +
                     std::string(30, 'c')};
    const std::string text = debianChangelog({long_}, "stripemix", "Some One <one@example.org>");
    // Compared as a whole because the format is strict about blanks: two before the bullet, one
    // before the "--" and two between the address and the date.
    EXPECT_EQ(text, "stripemix (2.0.0) unstable; urgency=medium\n\n  * " + std::string(30, 'a') +
                        " " + std::string(30, 'b') + "\n    " + std::string(30, 'c') +
                        "\n\n -- Some One <one@example.org>  Tue, 29 Feb 2000 00:00:00 +0000\n");
    // The width is checked on every line of the output, headings and signatures included.
    for (const std::string& line :
         lines(debianChangelog(readChangelog(kChangelog).releases, "p", "m <m@m.m>")))
        EXPECT_LE(line.size(), 79u) << line;
}

TEST(Changelog, DatesAreGivenWithTheirWeekday) {
    // The first is the epoch itself, a Thursday. The last is day -1 counted from it: % keeps the
    // sign of a negative number in C++, so a weekday taken from a plain remainder could fall
    // outside the week. The times are all midnight UTC, as a changelog gives only a date.
    const struct {
        const char* iso;
        const char* rfc;
    } cases[] = {
        {"1970-01-01", "Thu, 01 Jan 1970 00:00:00 +0000"},
        {"2000-02-29", "Tue, 29 Feb 2000 00:00:00 +0000"},
        {"2026-12-25", "Fri, 25 Dec 2026 00:00:00 +0000"},
        {"1969-12-31", "Wed, 31 Dec 1969 00:00:00 +0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(rfc2822Date(c.iso), c.rfc) << c.iso;
}

}  // namespace
