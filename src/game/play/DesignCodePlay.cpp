// Opening a full-level code: the level read back, checked, and played like a generated level;
// a code that cannot be read or whose level fails a check opens nothing and says why.
#include "engine/CleanText.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "game/art/PhraseText.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/LevelMenu.h"
#include "rules/design/LevelDesign.h"
#include "rules/design/LevelDesignCode.h"

Phrase GeneratedPlay::playDesignCode(const std::string& code) {
    const DesignCodeRead read = readDesignCode(code);
    Phrase problem = read.why;
    if (read.design) {
        if (const std::optional<DesignCheck> failed = firstFailure(checkDesign(*read.design)))
            problem = phrase("its level fails the check \"%s\": %s",
                             {checkNamePhrase(failed->name), failed->why});
    }
    if (!problem.empty()) {
        host_.services().log.error("Level code '" + oneLineText(code) +
                                   "' cannot be played: " + englishText(problem));
        menu_.enableMenu();
        return problem;
    }
    level_ = levelFromDesign(*read.design);
    params.reset();
    designCode = encodeDesign(*read.design);
    madeName_ = madeName ? madeName(*designCode) : std::string();
    testPlay_ = false;
    source = LevelSource::Code;
    host_.services().reporter.screen(category());
    host_.services().log.info("Level code " + *designCode +
                              (madeName_.empty() ? "" : " (\"" + madeName_ + "\")"));
    flow_.openGenerated(*level_);
    return {};
}
