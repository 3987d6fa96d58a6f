// Preferences in the browser's localStorage, one item per key under our own prefix, written on
// every set. Storage that is full or refused (private mode, blocked site data) leaves the game
// playing from memory with one warning until a write succeeds again.
#pragma once

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

class WebPrefs : public MemoryPrefs {
public:
    static constexpr const char* kKeyPrefix = "stripemix.";

    explicit WebPrefs(Log& log, std::string prefix = kKeyPrefix);

    void set(const std::string& key, int value) override;

private:
    void load();
    int write(const std::string& key, int value);  // 0, or why it failed

    Log& log_;
    std::string prefix_;
    bool saveFailing_ = false;  // the last write failed (warned once until one succeeds)
};
