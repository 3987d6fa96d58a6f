// Generated levels through the play flow.
#include "game/play/GeneratedPlay.h"

#include <algorithm>
#include <ctime>

#include "engine/CleanText.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/play/PlayFlow.h"
#include "game/store/EndlessCounts.h"
#include "game/store/StoredKeys.h"
#include "game/ui/LevelMenu.h"
#include "rules/design/LevelDesignCode.h"
#include "rules/generator/LevelCode.h"

namespace {

// Opens generated, shared and made levels through the play flow and settles what follows when one
// is solved or skipped. The entry points lead to play() or its counterpart for made levels, which
// record the level and its source before handing it over. A solve then runs in two steps:
// completed() stores the progress and holds a result, and next() moves the game on and passes that
// result to the card. Endless play advances its stored seed on a solve or a skip, so a level
// merely left comes up again under the same seed.
constexpr const char* kEndlessSizeKey = StoredKeys::kEndlessSize;
constexpr const char* kEndlessDifficultyKey = StoredKeys::kEndlessDifficulty;
constexpr const char* kEndlessSeedKey = StoredKeys::kEndlessSeed;
constexpr int kEndlessDefaultSize = 6;
constexpr int kEndlessDefaultDifficulty = 3;

// A value outside low..high is replaced by the fallback, not pulled to the nearest bound: a stored
// size of 12 reads as 6, not 9.
int storedOr(const Prefs& prefs, const char* key, int fallback, int low, int high) {
    if (!prefs.has(key)) return fallback;
    const int v = prefs.get(key);
    return v < low || v > high ? fallback : v;
}

}  // namespace

CalendarDate localDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Phrase GeneratedPlay::playCode(const std::string& code) {
    if (looksLikeDesignCode(code)) return playDesignCode(code);
    const CodeReading reading = readLevelCode(code);
    if (!reading.params) {
        // Callers take an empty phrase as success, so a refusal without a reason gets one here.
        Phrase problem = reading.why.empty() ? phrase("the code names no level") : reading.why;
        host_.services().log.error("Level code '" + oneLineText(code) +
                                   "' cannot be played: " + englishText(problem));
        menu_.enableMenu();
        return problem;
    }
    play(*reading.params, LevelSource::Code);
    return {};
}

void GeneratedPlay::playDaily() { play(dailyParams(today()), LevelSource::Daily); }

int GeneratedPlay::endlessSize() const {
    return storedOr(host_.services().prefs, kEndlessSizeKey, kEndlessDefaultSize, kMinGeneratedSize,
                    kMaxGeneratedSize);
}

int GeneratedPlay::endlessDifficulty() const {
    return storedOr(host_.services().prefs, kEndlessDifficultyKey, kEndlessDefaultDifficulty,
                    kMinDifficulty, kMaxDifficulty);
}

void GeneratedPlay::setEndless(int size, int difficulty) {
    // Clamped on the way in, so size 12 is stored as 9. The level in play and the stored seed stay
    // as they are.
    host_.services().prefs.set(kEndlessSizeKey,
                               std::clamp(size, kMinGeneratedSize, kMaxGeneratedSize));
    host_.services().prefs.set(kEndlessDifficultyKey,
                               std::clamp(difficulty, kMinDifficulty, kMaxDifficulty));
}

void GeneratedPlay::playEndless() {
    const Prefs& prefs = host_.services().prefs;
    GeneratorParams p;
    p.size = endlessSize();
    p.difficulty = endlessDifficulty();
    p.seed = static_cast<std::uint32_t>(
        storedOr(prefs, kEndlessSeedKey, 0, 0, static_cast<int>(kMaxGeneratedSeed)));
    play(p, LevelSource::Endless);
}

void GeneratedPlay::play(const GeneratorParams& p, LevelSource from) {
    // The level lives in a member because the flow is handed a reference to it, not to a local.
    // params and designCode exclude each other, and label() and completed() tell the kinds apart
    // by them.
    level_ = generateLevel(p).level;
    params = p;
    designCode.reset();
    madeName_.clear();
    testPlay_ = false;
    source = from;
    // category() reads source, which therefore has to be set first.
    host_.services().reporter.screen(category());
    host_.services().log.info("Level code " + levelCode(p));
    flow_.openGenerated(*level_);
}

void GeneratedPlay::playMade(const Level& level, const std::string& name, const std::string& code,
                             MadeFrom from) {
    level_ = level;
    params.reset();
    designCode = code;
    madeName_ = name;
    testPlay_ = from == MadeFrom::TestPlay;
    source = LevelSource::Code;
    host_.services().reporter.screen(category());
    host_.services().log.info("Made level " + name);
    flow_.openGenerated(*level_);
}

bool GeneratedPlay::completed(const SolveTally& tally) {
    if (!active()) return false;
    Prefs& prefs = host_.services().prefs;
    // Dropped first, so a solve that earns no card, such as a test play, cannot show an earlier
    // one.
    solved_.reset();
    if (source == LevelSource::Daily) {
        DailyStreak streak(prefs);
        // Marked before the streak is read, so the card's figure is taken with today's solve
        // stored.
        streak.markSolved(dayNumber(today()));
        SolvedResult r;
        r.daily = true;
        r.date = today();
        r.streak = streak.current(dayNumber(today()));
        r.bestStreak = streak.best();
        solved_ = r;
    } else if (source == LevelSource::Endless && params) {
        // The mask keeps the seed within kMaxGeneratedSeed, the range playEndless() accepts when
        // it reads it back.
        prefs.set(kEndlessSeedKey, static_cast<int>((params->seed + 1) & kMaxGeneratedSeed));
        SolvedResult r;
        r.size = params->size;
        r.difficulty = params->difficulty;
        r.solvedCount = EndlessCounts::countSolved(prefs, params->size, params->difficulty);
        solved_ = r;
    } else if (source == LevelSource::Code && !params && designCode && !testPlay_) {
        SolvedResult r;
        r.made = true;
        r.name = madeName_;
        r.code = *designCode;
        r.tally = tally;
        solved_ = r;
    }
    // Taken now because next() replaces params with those of the following level. A made level has
    // no params and filled in both fields above.
    if (solved_ && params) {
        solved_->code = levelCode(*params);
        solved_->tally = tally;
    }
    return true;
}

void GeneratedPlay::next() {
    if (source == LevelSource::Endless)
        playEndless();
    else
        menu_.enableMenu();
    // The card comes after the move, so it lies over the new level or the menu. play() leaves
    // solved_ alone, which lets the result survive that move.
    if (solved_ && onSolved) onSolved(*solved_);
    solved_.reset();
}

bool GeneratedPlay::skip() {
    // Waiting for input rules out a level in mid-drag or in its pause after a solve, which would
    // otherwise count as both solved and skipped.
    if (source != LevelSource::Endless || !params || flow_.gameState != States::WAITING_INPUT)
        return false;
    Prefs& prefs = host_.services().prefs;
    EndlessCounts::countSkipped(prefs, params->size, params->difficulty);
    prefs.set(kEndlessSeedKey, static_cast<int>((params->seed + 1) & kMaxGeneratedSeed));
    host_.services().log.info("Skipped level code " + levelCode(*params));
    // Cleared before the flow moves on, so next() would find no card to show.
    solved_.reset();
    flow_.skipToNextLevel();
    return true;
}

std::string GeneratedPlay::label() const {
    if (!params) return madeName_.empty() ? tr("shared level") : madeName_;
    if (source == LevelSource::Daily) return withNumbers(tr("day %d"), {streak()});
    return levelCode(*params);
}

std::string GeneratedPlay::category() const {
    switch (source) {
        case LevelSource::Daily:
            return "daily";
        case LevelSource::Endless:
            return "endless";
        case LevelSource::Code:
        case LevelSource::Catalogue:
            break;
    }
    return "code";
}

int GeneratedPlay::streak() const {
    return DailyStreak(host_.services().prefs).current(dayNumber(today()));
}
