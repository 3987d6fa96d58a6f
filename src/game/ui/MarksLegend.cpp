// The one-time card explaining the paint marks.
#include "game/ui/MarksLegend.h"

#include "engine/Prefs.h"
#include "engine/Translate.h"
#include "game/ui/Notices.h"
#include "rules/Phrase.h"

namespace {

// Posts the paint-marks card on the frame where the marks go from off to on, and stores a flag so
// that it comes only once.
constexpr const char* kText =
    N_("Paint marks: the three bars on a dot show its paint. Left, solid: red. Middle, "
       "outlined: yellow. Right, in rungs: blue. The taller the bar, the more of that paint.");

}  // namespace

const char* MarksLegend::text() { return tr(kText); }

void MarksLegend::afterFrame(bool marksOn) {
    // known_ is still false on the first call, which therefore only records a state to compare
    // with.
    const bool turnedOn = known_ && marksOn && !wasOn_;
    known_ = true;
    wasOn_ = marksOn;
    if (!turnedOn || (prefs_.has(kShownKey) && prefs_.get(kShownKey) == 1)) return;
    prefs_.set(kShownKey, 1);
    notices_.post(phrase(kText));
}
