// Log lines on stderr, prefixed with their level.
#include "platform/local/ConsoleLog.h"

#include <cstdio>

void ConsoleLog::info(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
void ConsoleLog::warning(const std::string& text) {
    std::fprintf(stderr, "warning: %s\n", text.c_str());
}
void ConsoleLog::error(const std::string& text) {
    std::fprintf(stderr, "error: %s\n", text.c_str());
}
