// The desktop's speech: when it is on, what it says, and the key that turns it on or off.
#include "app/game/DesktopSpeech.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Translate.h"
#include "game/ui/Announcer.h"
#include "game/ui/Notices.h"
#include "game/ui/PlayControls.h"

namespace {

const char* const kMissing = N_("Speech is not available: speech-dispatcher is missing.");
const char* const kNoServer = N_("Speech is not available: the speech server did not start.");

}  // namespace

// The starting state comes from --speak first, then the stored setting, then the running screen
// reader. toggles_ starts at the controls' present count, so presses made before this object
// existed do not flip speech at the first update().
DesktopSpeech::DesktopSpeech(Announcer& announcer, PlayControls& controls, Prefs& prefs, Log& log,
                             Notices& notices, bool asked, bool screenReader)
    : announcer_(announcer),
      controls_(controls),
      prefs_(prefs),
      log_(log),
      notices_(notices),
      toggles_(controls.speechToggles) {
    const bool stored = prefs_.has(kStoredKey);
    chosen_ = asked || (stored && prefs_.get(kStoredKey) != 0);
    std::string why;
    present_ = SpeechDispatcher::present(why);
    if (!present_) {
        // Said once; the player hears of it only when they asked for speech.
        log_.warning("Speech: nothing can be said: " + why);
        if (chosen_) notices_.post(phrase(kMissing));
        show();
        return;
    }
    // A stored 0 beats a running screen reader: stored is true and chosen_ false, so speech stays
    // off. When only the screen reader turns it on, chosen_ stays false, and a failed connection
    // is logged without a card.
    on_ = chosen_ || (!stored && screenReader);
    if (on_)
        log_.info(asked    ? "Speech on (--speak)"
                  : stored ? "Speech on (stored setting)"
                           : "Speech on (the desktop's screen reader runs)");
    show();
}

DesktopSpeech::~DesktopSpeech() = default;

void DesktopSpeech::show() {
    if (present_)
        controls_.speech = on_;
    else
        controls_.speech.reset();
}

bool DesktopSpeech::connected() {
    if (speech_) return true;
    // One failure is remembered, or each sentence would try the server again. Turning speech on in
    // update() clears it.
    if (failed_) return false;
    std::string language = Language::current();
    std::replace(language.begin(), language.end(), '_', '-');
    std::string why;
    speech_ = SpeechDispatcher::open(language, why);
    if (speech_) {
        // Kept with its underscore, since say() compares it with Language::current(); only the
        // server gets the hyphen, pt-BR for pt_BR.
        language_ = Language::current();
        log_.info("Speech through speech-dispatcher");
        return true;
    }
    // Off until asked again: the plate shows what is so, not what was wished.
    failed_ = true;
    // The stored setting is not touched here, so a stored 1 makes the next run try again.
    on_ = false;
    show();
    log_.warning("Speech: nothing can be said: " + why);
    if (chosen_) notices_.post(phrase(kNoServer));
    return false;
}

void DesktopSpeech::say(const std::string& text) {
    if (!connected()) return;
    if (language_ != Language::current()) {
        language_ = Language::current();
        std::string language = language_;
        std::replace(language.begin(), language.end(), '_', '-');
        speech_->setLanguage(language);
    }
    if (speech_->say(text))
        log_.info("Said: " + text);
    else
        log_.warning("Speech: not said: " + text);
}

void DesktopSpeech::update() {
    // Taken even while speech is off. Sentences from a frame that finds speech off or toggled are
    // dropped, not said later.
    const std::vector<Announcement> said = announcer_.take();
    if (controls_.speechToggles != toggles_) {
        toggles_ = controls_.speechToggles;
        if (!present_) {
            notices_.post(phrase(kMissing));
            return;
        }
        on_ = !on_;
        chosen_ = on_;
        prefs_.set(kStoredKey, on_ ? 1 : 0);
        log_.info(on_ ? "Speech on" : "Speech off");
        // Said either way: turning it off is heard before it goes quiet.
        if (on_) failed_ = false;
        // say() does not look at on_, so the farewell still goes out though on_ is already false.
        say(on_ ? tr("Speech on.") : tr("Speech off."));
        if (!on_ && speech_) speech_.reset();
        show();
        return;
    }
    if (!on_) return;
    // If the first sentence finds no server, connected() sets failed_ and the others return at
    // once.
    for (const Announcement& a : said) say(a.text);
}
