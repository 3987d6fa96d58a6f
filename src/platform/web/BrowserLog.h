// The developer log in the browser's console: info, warning and error at their own levels.
#pragma once

#include "engine/Log.h"

class BrowserLog : public Log {
public:
    void info(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
};
