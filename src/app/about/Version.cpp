// The version line --version prints.
#include "app/about/Version.h"

// Joins program and version, and adds the commit in brackets only when one is known.
std::string versionLine(const std::string& program) {
    std::string line = program + " " + stripemixVersion();
    const std::string commit = stripemixCommit();
    if (!commit.empty()) line += " (commit " + commit + ")";
    return line;
}
