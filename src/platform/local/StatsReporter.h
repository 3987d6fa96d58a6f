// The usage-statistics reporter of the desktop game: appends one JSON object per report to a
// local file (stats.jsonl beside the preferences). Nothing is ever sent anywhere.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Reporter.h"

class StatsReporter : public Reporter {
public:
    // Without a path the reports are dropped.
    StatsReporter(std::optional<std::string> path, Log& log);
    ~StatsReporter() override;
    StatsReporter(const StatsReporter&) = delete;
    StatsReporter& operator=(const StatsReporter&) = delete;

    void screen(const std::string& title) override;
    void event(const std::string& category, const std::string& action, const std::string& label,
               long value) override;

private:
    void write(const std::string& fields);

    std::optional<std::string> path_;
    Log& log_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;  // warned once; later reports are dropped
};
