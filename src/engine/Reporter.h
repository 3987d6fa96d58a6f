// The usage-statistics reporter: screen reports and event reports.
#pragma once

#include <string>

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void screen(const std::string& title) = 0;
    virtual void event(const std::string& category, const std::string& action,
                       const std::string& label, long value) = 0;
};
