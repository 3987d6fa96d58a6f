// A text's words: the runs between white space as the C locale sees it (what a stream's >>
// reads one string at a time).
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    const char* const space = " \t\n\v\f\r";
    for (std::size_t at = text.find_first_not_of(space); at != std::string::npos;) {
        const std::size_t end = text.find_first_of(space, at);
        out.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? end : text.find_first_not_of(space, end);
    }
    return out;
}
