// Gesture listeners that resume the page's Web Audio context.
#include "platform/web/WebAudioUnlock.h"

#include <emscripten.h>

namespace {

// Only some events count as a gesture (a touch does on its end, not its start), and a resume
// may not take: the listeners stay until every context runs. Contexts made later are covered.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_resume_audio_on_gesture, (), {
    var events = [ "touchend", "mousedown", "mouseup", "pointerup", "keydown", "click" ];
    function contexts() {
        return Module.stripemixAudio ? [Module.stripemixAudio.context] : [];
    }
    function resume() {
        var waiting = contexts().filter(function(c) { return c.state !== "running"; });
                waiting.forEach(function(c) { c.resume().then(check, function(){}); });
        if (waiting.length === 0 && contexts().length > 0) stop();
    }
    function check() {
        if (contexts().every(function(c) { return c.state === "running"; })) stop();
    }
    function stop() {
        events.forEach(function(name) { document.removeEventListener(name, resume, true); });
    }
    events.forEach(function(name) { document.addEventListener(name, resume, true); });
});
// clang-format on

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_audio_suspend, (int suspend), {
    var c = Module.stripemixAudio && Module.stripemixAudio.context;
    if (!c || c.state === "closed") return;
    (suspend ? c.suspend() : c.resume()).catch(function() {});
});
// clang-format on

}  // namespace

void resumeAudioOnFirstGesture() { stripemix_resume_audio_on_gesture(); }

void suspendAudio() { stripemix_audio_suspend(1); }

void resumeAudio() {
    stripemix_audio_suspend(0);
    resumeAudioOnFirstGesture();  // a resume refused for want of a gesture takes at the next one
}
