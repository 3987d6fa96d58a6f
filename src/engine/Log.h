// The developer log.
#pragma once

#include <string>

// Takes finished text at three levels; where it goes is each implementation's choice.
class Log {
public:
    virtual ~Log() = default;
    virtual void info(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
};
