// The usage reports in the browser: one line each in the console, nothing sent anywhere.
#pragma once

#include "engine/Log.h"
#include "engine/Reporter.h"

class BrowserReporter : public Reporter {
public:
    explicit BrowserReporter(Log& log) : log_(log) {}
    void screen(const std::string& title) override;
    void event(const std::string& category, const std::string& action, const std::string& label,
               long value) override;

private:
    Log& log_;
};
