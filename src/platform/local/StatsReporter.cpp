// JSON lines of screen and event reports, stamped with the wall-clock time.
#include "platform/local/StatsReporter.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/JsonText.h"

// Builds the JSON fields of each report, which write() wraps with the time and appends to the file
// as one line. The first report opens the file, so a run without reports creates none. The first
// failure to open or write sets failed_.
StatsReporter::StatsReporter(std::optional<std::string> path, Log& log)
    : path_(std::move(path)), log_(log) {}

StatsReporter::~StatsReporter() {
    if (file_) std::fclose(file_);
}

void StatsReporter::screen(const std::string& title) {
    write("\"type\":\"screen\",\"title\":" + jsonString(title));
}

void StatsReporter::event(const std::string& category, const std::string& action,
                          const std::string& label, long value) {
    write("\"type\":\"event\",\"category\":" + jsonString(category) +
          ",\"action\":" + jsonString(action) + ",\"label\":" + jsonString(label) +
          ",\"value\":" + std::to_string(value));
}

void StatsReporter::write(const std::string& fields) {
    if (!path_ || failed_) return;
    if (!file_) {
        file_ = std::fopen(path_->c_str(), "a");
        if (!file_) {
            failed_ = true;
            log_.warning("Cannot write statistics to " + *path_ + ": " + std::strerror(errno));
            return;
        }
    }
    using namespace std::chrono;
    long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Adding 1000 and cutting the first digit keeps the leading zeros of the milliseconds: 12005
    // ms gives "12", then 1005 becomes "005", so 12.005.
    std::string line = "{\"time\":" + std::to_string(ms / 1000) + "." +
                       std::to_string(1000 + ms % 1000).substr(1) + "," + fields + "}\n";
    // Flushing each line hands it over at once, and a write error shows here rather than at
    // closing.
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) {
        failed_ = true;
        log_.warning("Cannot write statistics to " + *path_ + ": " + std::strerror(errno));
    }
}
