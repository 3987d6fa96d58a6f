// Reports as console lines: "Report: screen Level-0", "Report: game exit paused 12".
#include "platform/web/BrowserReporter.h"

void BrowserReporter::screen(const std::string& title) { log_.info("Report: screen " + title); }

void BrowserReporter::event(const std::string& category, const std::string& action,
                            const std::string& label, long value) {
    log_.info("Report: " + category + " " + action + " " + label + " " + std::to_string(value));
}
