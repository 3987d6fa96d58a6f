// A log for the font-measuring tests: info and warnings pass quietly, an error fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"

class FailingLog : public Log {
public:
    void info(const std::string&) override {}
    void warning(const std::string&) override {}
    void error(const std::string& line) override { ADD_FAILURE() << line; }
};
