// CHANGELOG.md read as releases, and the forms the packages carry them in: the AppStream
// <releases> and the Debian changelog. An entry opens with "## VERSION (YYYY-MM-DD)" and lists
// its changes as "- " items, which may go on over indented lines.
#pragma once

#include <string>
#include <vector>

struct Release {
    std::string version;  // "1.0.0"
    std::string date;     // "2026-12-25"
    std::vector<std::string> changes;
};

struct ChangelogReading {
    std::vector<Release> releases;  // newest first, as written
    std::string error;              // "line N: ..." when the file is not in that form
};

ChangelogReading readChangelog(const std::string& text);

// <releases> with a <release> for each, newest first, indented by `indent` spaces.
std::string appstreamReleases(const std::vector<Release>& releases, int indent);
// debian/changelog's form, for /usr/share/doc/PACKAGE/changelog.
std::string debianChangelog(const std::vector<Release>& releases, const std::string& package,
                            const std::string& maintainer);
// "Fri, 25 Dec 2026 00:00:00 +0000" for "2026-12-25".
std::string rfc2822Date(const std::string& isoDate);
