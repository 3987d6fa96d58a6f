// The in-memory services: a log, reporter, ads and audio that record what they are given.
#pragma once

#include <memory>
#include <optional>

#include "engine/AdCard.h"
#include "engine/Ads.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Reporter.h"
#include "platform/headless/Recorder.h"

class RecordingLog : public Log {
public:
    explicit RecordingLog(Recorder& r) : r_(r) {}
    void info(const std::string& text) override { add("info", text); }
    void warning(const std::string& text) override { add("warning", text); }
    void error(const std::string& text) override { add("error", text); }

private:
    void add(const char* level, const std::string& text) {
        Event e;
        e.kind = "log";
        e.level = level;
        e.text = text;
        r_.add(std::move(e));
    }
    Recorder& r_;
};

// Both calls use the kind "report"; type tells a screen, which fills title, from an event, which
// fills category, action, label and value.
class RecordingReporter : public Reporter {
public:
    explicit RecordingReporter(Recorder& r) : r_(r) {}
    void screen(const std::string& title) override {
        Event e;
        e.kind = "report";
        e.type = "screen";
        e.title = title;
        r_.add(std::move(e));
    }
    void event(const std::string& category, const std::string& action, const std::string& label,
               long value) override {
        Event e;
        e.kind = "report";
        e.type = "event";
        e.category = category;
        e.action = action;
        e.label = label;
        e.value = value;
        r_.add(std::move(e));
    }

private:
    Recorder& r_;
};

class RecordingAds : public Ads {
public:
    explicit RecordingAds(Recorder& r) : r_(r) {}
    // Set from outside to choose isReady's answer, which is the same for every placement; show
    // does not consult it.
    bool ready = false;
    // Once set, a shown ad covers the game the way the desktop's stand-in card does.
    std::optional<AdCard> cover;
    bool isReady(const std::string&) override { return ready; }
    // The request is recorded whether or not there is a cover. Without one nothing is displayed:
    // showing and advance stay false, and framesLookingTheSame gives 0.
    void show(const std::string& placement) override {
        Event e;
        e.kind = "ad";
        e.placement = placement;
        r_.add(std::move(e));
        if (cover) cover->show();
    }
    bool showing() const override { return cover && cover->showing(); }
    bool advance(float dt, bool clicked) override { return cover && cover->advance(dt, clicked); }
    int framesLookingTheSame(float dt) const override {
        return cover ? cover->framesLookingTheSame(dt) : 0;
    }

private:
    Recorder& r_;
};

class RecordingAudioSource : public AudioSource {
public:
    explicit RecordingAudioSource(Recorder& r) : r_(r) {}
    void play() override {
        Event e;
        e.kind = "sound";
        // A source played with no clip still records a sound, with an empty name.
        e.name = clip ? clip->name : "";
        r_.add(std::move(e));
    }

private:
    Recorder& r_;
};

class RecordingAudio : public AudioDevice {
public:
    explicit RecordingAudio(Recorder& r) : r_(r) {}
    // The caller owns the source, but its sounds go to this device's recorder.
    std::unique_ptr<AudioSource> createSource() override {
        return std::make_unique<RecordingAudioSource>(r_);
    }

private:
    Recorder& r_;
};
