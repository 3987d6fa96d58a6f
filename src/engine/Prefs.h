// The persistent integer key-value store; a missing key reads as 0.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Translate.h"

// What a store must tell the player (why it will not keep what is set), as a catalogue message
// and what fills its %s places, shown as they are (a file's name, the system's reason), and its
// %d places; an empty message while there is nothing to tell.
struct PrefsTrouble {
    std::string message;
    std::vector<std::string> texts;
    std::vector<long> numbers;

    // In English, as the log and the command line say it.
    std::string english() const { return withTexts(withNumbers(message, numbers), texts); }
};

class Prefs {
public:
    virtual ~Prefs() = default;
    virtual bool has(const std::string& key) const = 0;
    virtual int get(const std::string& key) const = 0;
    virtual void set(const std::string& key, int value) = 0;
    // Sets every entry of `values` at once: a store on disk writes them in one go.
    virtual void setMany(const std::map<std::string, int>& values) {
        for (const auto& [key, value] : values) set(key, value);
    }
    // The entries to set, worked out from every entry as it is at that moment.
    using Decision =
        std::function<std::map<std::string, int>(const std::map<std::string, int>& now)>;
    // Sets what `decide` works out from the entries as they are: a store that other processes
    // share lets none of them save between what `decide` saw and what it set.
    virtual void update(const Decision& decide) {
        const std::map<std::string, int> changes = decide(entries());
        if (!changes.empty()) setMany(changes);
    }
    // Every entry, in key order (for dumps and tests).
    virtual std::map<std::string, int> entries() const = 0;
    // Why what is set now will not be there next time (a store that cannot be read or
    // written, storage that is full or refused), said so a player understands it; empty
    // while the store keeps everything.
    virtual std::string notKeptReason() const { return {}; }
    // The same for the player's language: a catalogue message, and what fills it.
    virtual PrefsTrouble notKept() const { return {notKeptReason(), {}, {}}; }
    // What the player should know of a store found damaged and set aside, once it was; an
    // empty message otherwise.
    virtual PrefsTrouble setAsideNotice() const { return {}; }
};

class MemoryPrefs : public Prefs {
public:
    bool has(const std::string& key) const override { return values_.count(key) != 0; }
    int get(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }
    void set(const std::string& key, int value) override { values_[key] = value; }
    std::map<std::string, int> entries() const override { return values_; }

protected:
    std::map<std::string, int> values_;
};
