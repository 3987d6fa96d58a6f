// The developer log of the real game: one line per entry on the standard error stream.
#pragma once

#include "engine/Log.h"

class ConsoleLog : public Log {
public:
    void info(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
};
