// Log lines through emscripten_log to console.log, console.warn and console.error.
#include "platform/web/BrowserLog.h"

#include <emscripten/emscripten.h>

// The text is passed as an argument to a fixed format, so a percent sign in it prints as it is.
void BrowserLog::info(const std::string& text) {
    emscripten_log(EM_LOG_CONSOLE, "%s", text.c_str());
}
void BrowserLog::warning(const std::string& text) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "warning: %s", text.c_str());
}
void BrowserLog::error(const std::string& text) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_ERROR, "error: %s", text.c_str());
}
