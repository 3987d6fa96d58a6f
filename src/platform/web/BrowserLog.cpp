// Log lines to console.log, console.warn and console.error.
#include "platform/web/BrowserLog.h"

#include <emscripten/emscripten.h>

namespace {

// Our own few lines of JavaScript: emscripten_log would bring its printf-like formatter and
// call-stack reader into the page's script.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_console, (int level, const char* text), {
    const line = UTF8ToString(text);
    if (level === 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.log(line);
});
// clang-format on

void toConsole(int level, const char* prefix, const std::string& text) {
    std::string line(prefix);
    line.append(text);
    stripemix_console(level, line.c_str());
}

}  // namespace

void BrowserLog::info(const std::string& text) { toConsole(0, "", text); }
void BrowserLog::warning(const std::string& text) { toConsole(1, "warning: ", text); }
void BrowserLog::error(const std::string& text) { toConsole(2, "error: ", text); }
