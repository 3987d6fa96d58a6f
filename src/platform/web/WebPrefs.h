// Preferences in the browser's localStorage, one item per key under our own prefix, written on
// every set. Storage that is full or refuses writes leaves the game playing from memory with
// one warning until a write succeeds again. Storage that cannot be read (blocked site data, a
// failing key or item lookup) is never written in that visit: one warning, and the game plays
// from memory. Either way notKeptReason() says so for the player, until a write succeeds again.
#pragma once

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

class WebPrefs : public MemoryPrefs {
public:
    static constexpr const char* kKeyPrefix = "stripemix.";

    explicit WebPrefs(Log& log, std::string prefix = kKeyPrefix);

    void set(const std::string& key, int value) override;
    std::string notKeptReason() const override;

private:
    void load();
    int write(const std::string& key, int value);  // 0, or why it failed

    Log& log_;
    std::string prefix_;
    bool unreadable_ = false;  // the stored items could not be read: nothing is written
    int failedWrite_ = 0;      // why the last write failed (1 full, 2 refused), 0 when it did not
};
