// stripemix-docs: the manual pages, the AppStream releases, the Debian changelog and the
// README's tables, all made from the programs' own tables and CHANGELOG.md.
//   stripemix-docs [--out FILE] man PROGRAM CHANGELOG.md
//   stripemix-docs [--out FILE] metainfo TEMPLATE CHANGELOG.md
//   stripemix-docs [--out FILE] debian-changelog CHANGELOG.md PACKAGE MAINTAINER
//   stripemix-docs readme FILE [--fix]
//   stripemix-docs installed-files GAMES_DIR
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/about/Changelog.h"
#include "app/about/InstallLayout.h"
#include "app/about/ManPage.h"
#include "app/about/ReadmeTables.h"
#include "app/about/Version.h"
#include "app/sim/SimManual.h"
#if STRIPEMIX_DOCS_GAME
#include "app/game/GameManual.h"
#include "app/game/Options.h"
#endif

namespace {

// Where a template takes the releases.
const std::string kReleasesMarker = "<!-- the releases of CHANGELOG.md -->";

// Gives the manual for a program's name, or nullptr when this build has none. The game's manual
// exists only where STRIPEMIX_DOCS_GAME is set, so the caller has to be ready for nullptr even
// with a valid name.
const ProgramDoc* programNamed(const std::string& name) {
    if (name == "stripemix-sim") return &simManual();
#if STRIPEMIX_DOCS_GAME
    if (name == "stripemix") return &gameManual();
#endif
    return nullptr;
}

// Makes each table afresh under the name by which a README block asks for it. checkReadme compares
// names both ways, so a table added here also needs its block in the README, or the check fails.
// Without STRIPEMIX_DOCS_GAME the two game tables are absent from the map.
std::map<std::string, std::string> readmeTables() {
    std::map<std::string, std::string> tables;
    tables["version"] = std::string("This is version ") + stripemixVersion() +
                        "; [CHANGELOG.md](CHANGELOG.md) says what each release changed.\n";
    tables["installed files"] = markdownRows(installLayout(), "Path");
    // The section is dereferenced at once, so the simulator's manual must keep one with exactly
    // this title.
    const ManSection& replay = *simManual().section("REPLAY SCRIPTS");
    tables["stripemix-sim replay"] = markdownRows(replay, "Command");
    // The manual's example script, as a Markdown code block.
    for (const std::string& p : replay.paragraphs) {
        // rfind from position 0 tests only the start of the text: paragraphs not indented by two
        // spaces are prose and are skipped. If several are indented, the last one takes the map
        // entry.
        if (p.rfind("  ", 0) != 0) continue;
        std::string block;
        std::istringstream lines(p);
        // The two spaces added to the manual's own two make the four that Markdown wants for a
        // code block.
        for (std::string line; std::getline(lines, line);) block.append("  ").append(line) += '\n';
        tables["stripemix-sim replay example"] = block + "\n";
    }
#if STRIPEMIX_DOCS_GAME
    tables["stripemix options"] = markdownOptions(gameOptionTable());
    tables["stripemix keys"] = markdownRows(*gameManual().section("KEYS"), "Key");
#endif
    return tables;
}

// Returns the exit code along with printing, so that main can return the call directly.
int usage() {
    std::cerr << "usage: stripemix-docs [--out FILE] man stripemix|stripemix-sim CHANGELOG.md\n"
                 "       stripemix-docs [--out FILE] metainfo TEMPLATE CHANGELOG.md\n"
                 "       stripemix-docs [--out FILE] debian-changelog CHANGELOG.md PACKAGE "
                 "MAINTAINER\n"
                 "       stripemix-docs readme FILE [--fix]\n"
                 "       stripemix-docs installed-files GAMES_DIR\n";
    return 2;
}

// Reads in binary, so line ends arrive unchanged. An empty file gives an empty text; nothing is
// returned only when the file cannot be opened, and that has then been reported.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "stripemix-docs: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::vector<Release>> releasesOf(const std::string& path) {
    const std::optional<std::string> text = readFile(path);
    if (!text) return std::nullopt;
    ChangelogReading reading = readChangelog(*text);
    if (!reading.error.empty()) {
        std::cerr << path << ": " << reading.error << "\n";
        return std::nullopt;
    }
    return reading.releases;
}

// Returns 0 when all tables match or were rewritten, 1 when the README needs work, and 2 when the
// file cannot be read or written.
int checkReadmeFile(const std::string& path, bool fix) {
    const std::optional<std::string> text = readFile(path);
    if (!text) return 2;
    const std::map<std::string, std::string> tables = readmeTables();
    const ReadmeCheck check = checkReadme(*text, tables);
    for (const std::string& name : check.unknown)
        std::cerr << path << ": a block names no table: " << name << "\n";
    for (const std::string& name : check.missing)
        std::cerr << path << ": no block for the table " << name << "\n";
    for (const std::string& table : check.loose)
        std::cerr << path << ": a table no program makes, so nothing checks it: " << table << "\n";
    // These three need a person to edit the README, so they end the run before --fix is looked at,
    // and the file stays untouched.
    if (!check.unknown.empty() || !check.missing.empty() || !check.loose.empty()) return 1;
    if (check.stale.empty()) {
        std::cout << path << ": " << tables.size() << " tables as made\n";
        return 0;
    }
    if (fix) {
        // Opening empties the file, so check.text has to hold the complete README and not just the
        // changed tables.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << check.text;
        // Flushing here brings a full disk to light while it can still be reported; the destructor
        // would drop the error.
        if (!out.flush()) {
            std::cerr << "stripemix-docs: cannot write " << path << "\n";
            return 2;
        }
        for (const std::string& name : check.stale)
            std::cout << path << ": made the table " << name << " again\n";
        return 0;
    }
    for (const std::string& name : check.stale)
        std::cerr << path << ": the table " << name
                  << " differs from the program's own; as made it reads:\n"
                  << tables.at(name) << "\n";
    std::cerr << "(stripemix-docs readme " << path << " --fix writes them)\n";
    return 1;
}

// The text a command makes, or nothing (said why) when it cannot.
std::optional<std::string> made(const std::vector<std::string>& args) {
    // Each command tests its exact number of arguments, so a known command with too few or too
    // many falls through to the usage text.
    if (args.size() == 3 && args[0] == "man") {
        const ProgramDoc* doc = programNamed(args[1]);
        if (!doc) {
            std::cerr << "stripemix-docs: no program " << args[1] << " in this build\n";
            return std::nullopt;
        }
        const auto releases = releasesOf(args[2]);
        if (!releases) return std::nullopt;
        // The page is dated by the newest release, so that a rebuild makes the same bytes.
        return manPage(*doc, {stripemixVersion(), releases->front().date});
    }
    if (args.size() == 3 && args[0] == "metainfo") {
        // Both files are read before either result is tested, so one run reports the trouble with
        // both.
        std::optional<std::string> text = readFile(args[1]);
        const auto releases = releasesOf(args[2]);
        if (!text || !releases) return std::nullopt;
        const std::size_t at = text->find(kReleasesMarker);
        if (at == std::string::npos) {
            std::cerr << args[1] << ": no line " << kReleasesMarker << "\n";
            return std::nullopt;
        }
        // With the marker on the first line rfind finds nothing, and npos + 1 wraps to 0, the
        // start of the text.
        const std::size_t lineStart = text->rfind('\n', at) + 1;
        const std::size_t lineEnd = text->find('\n', at);
        // The marker's column becomes the indent of the releases: four spaces in front of it give
        // 4.
        const int indent = static_cast<int>(at - lineStart);
        // The marker's whole line goes, its line break included, so the releases have to bring
        // their own.
        return text->substr(0, lineStart) + appstreamReleases(*releases, indent) +
               (lineEnd == std::string::npos ? "" : text->substr(lineEnd + 1));
    }
    if (args.size() == 2 && args[0] == "installed-files") {
        std::string list;
        for (const std::string& file : installedFiles(args[1])) list.append(file) += '\n';
        return list;
    }
    if (args.size() == 4 && args[0] == "debian-changelog") {
        const auto releases = releasesOf(args[1]);
        if (!releases) return std::nullopt;
        return debianChangelog(*releases, args[2], args[3]);
    }
    usage();
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The readme command is settled first, because it checks a file in place and makes no text for
    // --out.
    if (args.size() >= 2 && args[0] == "readme") {
        if (args.size() == 2 || (args.size() == 3 && args[2] == "--fix"))
            return checkReadmeFile(args[1], args.size() == 3);
        return usage();
    }
    std::optional<std::string> out;
    if (args.size() >= 2 && args[0] == "--out") {
        out = args[1];
        // With the option and its file name removed, the command is at args[0] whether or not
        // --out was given.
        args.erase(args.begin(), args.begin() + 2);
    }
    // The text is complete before the output is opened, so a failed command leaves an existing
    // file as it was.
    const std::optional<std::string> text = made(args);
    if (!text) return 2;
    if (!out) {
        std::cout << *text;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(*out, std::ios::binary | std::ios::trunc);
    file << *text;
    if (!file.flush()) {
        std::cerr << "stripemix-docs: cannot write " << *out << "\n";
        return 1;
    }
    return 0;
}
