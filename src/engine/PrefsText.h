// The text of a preferences file: one "key value" line per entry, in key order.
#pragma once

#include <map>
#include <string>

struct PrefsText {
    std::map<std::string, int> values;
    int unreadableLines = 0;  // lines that are not "key value" (damage), skipped
};

// Reads a file's text; blank lines, CRLF line ends and a leading UTF-8 byte-order mark are
// accepted.
PrefsText readPrefsText(const std::string& text);
std::string writePrefsText(const std::map<std::string, int>& values);
