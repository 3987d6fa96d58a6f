// Log lines on stderr, prefixed with their level.
#include "platform/local/ConsoleLog.h"

#include <cstdio>

namespace {

// The line is put together first and written in one call: warning("low") gives "warning: low" and
// a newline. Info lines have an empty prefix.
void line(const char* kind, const std::string& text) {
    std::string out = kind;
    out += text;
    out += '\n';
    std::fputs(out.c_str(), stderr);
}

}  // namespace

void ConsoleLog::info(const std::string& text) { line("", text); }
void ConsoleLog::warning(const std::string& text) { line("warning: ", text); }
void ConsoleLog::error(const std::string& text) { line("error: ", text); }
