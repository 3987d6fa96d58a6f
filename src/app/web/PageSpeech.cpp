// The live region's sentences and the vibrations.
#include "app/web/PageSpeech.h"

#include <emscripten.h>

#include <string>

#include "game/store/Progress.h"

namespace {

constexpr int kRefusedBuzzMs = 40;
constexpr int kSolvedBuzzMs = 80;

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_say, (const char* text), {
    if (typeof stripemixSay === "function") stripemixSay(UTF8ToString(text));
});

EM_JS(void, stripemix_vibrate, (int ms), {
    if (navigator.vibrate) {
        try { navigator.vibrate(ms); } catch (e) {}
    }
});
// clang-format on

}  // namespace

void PageSpeech::update() {
    // A frame's sentences go to the live region as one text: a screen reader reads only what
    // the region holds once the page's script has run, so a second sentence set in the same
    // frame would hide the first.
    std::string said;
    for (const Announcement& a : announcer_.take()) {
        // The board as text asked for by its key opens the page's list instead.
        if (a.kind == Announcement::Kind::BoardText) continue;
        said.append(said.empty() ? "" : " ").append(a.text);
        const bool buzz =
            a.kind == Announcement::Kind::Refused || a.kind == Announcement::Kind::Solved;
        if (buzz && !Progress(prefs_).soundOff())
            stripemix_vibrate(a.kind == Announcement::Kind::Solved ? kSolvedBuzzMs
                                                                   : kRefusedBuzzMs);
    }
    if (!said.empty()) stripemix_say(said.c_str());
}
