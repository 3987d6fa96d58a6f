// Reading and writing the lines of a preferences file.
#include "engine/PrefsText.h"

#include <charconv>
#include <vector>

#include "engine/Words.h"

namespace {

bool validKey(const std::string& key) {
    if (key.empty() || key.size() > 200) return false;
    for (unsigned char ch : key)
        if (ch <= ' ' || ch >= 127) return false;
    return true;
}

// "key value" with a decimal int, surrounding blanks allowed.
bool parseLine(const std::string& line, std::string& key, int& value) {
    const std::vector<std::string> parts = words(line);
    if (parts.size() != 2 || !validKey(parts[0])) return false;
    key = parts[0];
    const std::string& number = parts[1];
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

PrefsText readPrefsText(const std::string& text) {
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";  // some editors start with one
    PrefsText out;
    std::size_t at =
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    while (at < text.size()) {
        // A line ends in LF, CRLF or a lone CR (an old editor's habit).
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (end < text.size() && text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string key;
        int value = 0;
        if (parseLine(line, key, value))
            out.values[key] = value;
        else
            ++out.unreadableLines;
    }
    return out;
}

std::string writePrefsText(const std::map<std::string, int>& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}
