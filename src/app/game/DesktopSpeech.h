// What a screen reader would be told, said aloud on the desktop through speech-dispatcher:
// on with --speak, by the stored setting, or by itself while the desktop's screen reader runs;
// the speech key and the menu's speech plate turn it on or off and keep the choice. Each
// sentence said is logged. Without the library the game runs silent and says why.
#pragma once

#include <memory>
#include <string>

#include "platform/speech/SpeechDispatcher.h"

class Announcer;
class Log;
class Notices;
class PlayControls;
class Prefs;

class DesktopSpeech {
public:
    // `asked`: --speak was given. `screenReader`: the desktop's screen reader runs.
    DesktopSpeech(Announcer& announcer, PlayControls& controls, Prefs& prefs, Log& log,
                  Notices& notices, bool asked, bool screenReader);
    ~DesktopSpeech();
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;

    // After each frame: the frame's sentences said, the speech key and plate followed.
    void update();
    bool on() const { return on_; }

    // The stored setting: 1 on, 0 off; none lets the screen reader decide.
    static constexpr const char* kStoredKey = "speech";

private:
    // Connects when first needed; false (said on the log, and on a card when the player asked
    // for speech) when it cannot.
    bool connected();
    void say(const std::string& text);
    // The game's controls show speech's state (the menu's plate), or none without the library.
    void show();

    Announcer& announcer_;
    PlayControls& controls_;
    Prefs& prefs_;
    Log& log_;
    Notices& notices_;
    bool present_ = false;  // the library is there to open
    bool on_ = false, chosen_ = false, failed_ = false;
    int toggles_ = 0;
    std::string language_;
    std::unique_ptr<SpeechDispatcher> speech_;
};
