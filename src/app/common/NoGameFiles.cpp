// A build without files (the page): progress in memory and no statistics unless the front end
// lends its own stores, as the page always does.
#include <string>

#include "app/common/GameFiles.h"
#include "app/common/GlGame.h"

namespace {

class DroppedReports : public Reporter {
public:
    void screen(const std::string&) override {}
    void event(const std::string&, const std::string&, const std::string&, long) override {}
};

}  // namespace

GameFiles openGameFiles(const GlGameOptions& options, Log&) {
    GameFiles files;
    if (!options.prefs) files.prefs = std::make_unique<MemoryPrefs>();
    if (!options.reporter) files.reporter = std::make_unique<DroppedReports>();
    return files;
}
