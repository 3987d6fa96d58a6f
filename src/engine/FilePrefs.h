// Preferences kept in one small text file, one "key value" line per entry, rewritten
// atomically on every set. A corrupt file keeps what can still be read; the original is set
// aside as "<file>.corrupt" before it is first rewritten.
#pragma once

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

class FilePrefs : public MemoryPrefs {
public:
    FilePrefs(std::string path, Log& log);

    void set(const std::string& key, int value) override;
    const std::string& path() const { return path_; }

private:
    void load();
    bool save();

    std::string path_;
    Log& log_;
    bool corrupt_ = false;      // the file on disk still holds unreadable lines
    bool saveFailing_ = false;  // the last save failed (warned once until one succeeds)
};
