// Reading CHANGELOG.md and writing its releases for AppStream and Debian.
#include "app/about/Changelog.h"

#include <cstdio>

#include "app/about/HelpText.h"
#include "engine/Words.h"

namespace {

// Parses changelog text line by line into releases, and writes such a list as an AppStream block
// or a Debian changelog. The reader checks each version and date before storing it, and the
// writers rely on that: the date conversion reads fixed positions and indexes the month names
// unchecked. A failed reading carries an error and no releases, so callers never get half a list.
bool digits(const std::string& s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

bool isoDate(const std::string& s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !digits(s, 0, 4) || !digits(s, 5, 2) ||
        !digits(s, 8, 2))
        return false;
    // The shape was checked first, so std::stoi only meets two digits and can't throw.
    const int month = std::stoi(s.substr(5, 2)), day = std::stoi(s.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A version is dotted numbers: "1.0.0".
bool versionText(const std::string& s) {
    if (s.empty() || s.front() == '.' || s.back() == '.') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Looking back is fine at index 0, because a leading dot was already refused. This is what
        // rejects "1..2".
        if (s[i] == '.' && s[i - 1] == '.') return false;
        if (s[i] != '.' && (s[i] < '0' || s[i] > '9')) return false;
    }
    return true;
}

// Goes over the input once, so the ampersands of entities it has written are not escaped again.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// Days since 1970-01-01 of a date on the proleptic Gregorian calendar.
long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end: January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too: -1 falls in era -1 as year 399 of it.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969: era 4, year 369, day 306, so 584388 + 135080 - 719468 = 0.
    return static_cast<long>(era) * 146097 + doe - 719468;
}

}  // namespace

ChangelogReading readChangelog(const std::string& text) {
    ChangelogReading reading;
    std::size_t at = 0;
    int lineNo = 0;
    bool inItem = false;
    auto fail = [&](const std::string& why) {
        reading.releases.clear();
        reading.error = "line " + std::to_string(lineNo) + ": " + why;
        return reading;
    };
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // A last line without a newline puts this past the end, which stops the loop.
        at = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("## ", 0) == 0) {
            const std::string head = line.substr(3);
            const std::size_t open = head.find(" (");
            if (open == std::string::npos || head.back() != ')')
                return fail("a release heading reads \"## VERSION (YYYY-MM-DD)\"");
            Release r;
            r.version = head.substr(0, open);
            // In "1.2.0 (2024-05-01)" the bracket is found at 5 and the length is 18, so the date
            // is the 10 characters from 7.
            r.date = head.substr(open + 2, head.size() - open - 3);
            if (!versionText(r.version)) return fail("'" + r.version + "' is not a version");
            if (!isoDate(r.date)) return fail("'" + r.date + "' is not a date YYYY-MM-DD");
            reading.releases.push_back(r);
            inItem = false;
        } else if (line.rfind("- ", 0) == 0) {
            if (reading.releases.empty()) return fail("a change before the first release");
            reading.releases.back().changes.push_back(line.substr(2));
            inItem = true;
        } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && inItem) {
            // An indented line continues the change above it, joined with single spaces. A blank
            // line ends the change, so indented text after it is skipped.
            for (const std::string& w : words(line))
                reading.releases.back().changes.back() += " " + w;
        } else {
            inItem = false;
        }
    }
    if (reading.releases.empty()) return fail("no release");
    for (const Release& r : reading.releases)
        if (r.changes.empty()) {
            // The message is built before the list is cleared, since clearing destroys r; the loop
            // must then stop at once.
            reading.error = "release " + r.version + " lists no change";
            reading.releases.clear();
            break;
        }
    return reading;
}

std::string appstreamReleases(const std::vector<Release>& releases, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    std::string out;
    auto line = [&](const std::string& text) { out.append(pad).append(text) += '\n'; };
    line("<releases>");
    for (const Release& r : releases) {
        // The date needs no escaping: the reader lets only digits and dashes through.
        line("  <release version=\"" + xmlEscaped(r.version) + "\" date=\"" + r.date + "\">");
        line("    <description>");
        line("      <ul>");
        // Escaping comes last, so plainText works on the change as written and the entities reach
        // the output untouched.
        for (const std::string& change : r.changes)
            line("        <li>" + xmlEscaped(plainText(change)) + "</li>");
        line("      </ul>");
        line("    </description>");
        line("  </release>");
    }
    line("</releases>");
    return out;
}

std::string rfc2822Date(const std::string& isoDate) {
    static const char* const kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int y = std::stoi(isoDate.substr(0, 4)), m = std::stoi(isoDate.substr(5, 2)),
              d = std::stoi(isoDate.substr(8, 2));
    const long days = daysFromCivil(y, m, d);
    // The remainder is negative before 1970, so it is shifted into 0..6: day -1 gives 6, a
    // Wednesday.
    const long weekday = ((days % 7) + 7) % 7;  // 1970-01-01 was a Thursday
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d 00:00:00 +0000", kDays[weekday], d,
                  kMonths[m - 1], y);
    return text;
}

std::string debianChangelog(const std::vector<Release>& releases, const std::string& package,
                            const std::string& maintainer) {
    constexpr std::size_t kWidth = 79;
    std::string out;
    for (const Release& r : releases) {
        if (!out.empty()) out += "\n";
        out += package + " (" + r.version + ") unstable; urgency=medium\n\n";
        for (const std::string& change : r.changes) {
            std::string line = "  *";
            for (const std::string& w : words(plainText(change))) {
                // A line longer than 4 already holds a word. Without that test, a word too long
                // for any line would leave a bare bullet above it.
                if (line.size() + 1 + w.size() > kWidth && line.size() > 4) {
                    out += line + "\n";
                    // Three spaces plus the one before each word line the text up with the first
                    // word after the bullet.
                    line = "   ";
                }
                line += " " + w;
            }
            out += line + "\n";
        }
        // Debian's format wants one space before the maintainer and two before the date.
        out += "\n -- " + maintainer + "  " + rfc2822Date(r.date) + "\n";
    }
    return out;
}
