// Levels from the generator on the play screen: a level code, the puzzle of the day and endless
// play. They load through the play flow like catalogue levels, with the same controls, sounds
// and reports; solving one never marks a catalogue level. Endless play keeps its size,
// difficulty and next seed under "endless_size", "endless_difficulty" and "endless_seed".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/play/SolvedResult.h"
#include "game/store/DailyStreak.h"
#include "rules/Level.h"
#include "rules/Phrase.h"
#include "rules/generator/DailySeed.h"
#include "rules/generator/LevelGenerator.h"

class Component;
class LevelMenu;
class PlayFlow;

// The date on this machine's wall clock now.
CalendarDate localDateNow();

// Where the level in play came from.
enum class LevelSource { Catalogue, Code, Daily, Endless };

class GeneratedPlay {
public:
    // `host` gives the services once the game is on the scene.
    GeneratedPlay(const Component& host, PlayFlow& flow, LevelMenu& menu)
        : host_(host), flow_(flow), menu_(menu) {}

    LevelSource source = LevelSource::Catalogue;
    std::optional<GeneratorParams> params;  // of the generated level in play
    std::optional<std::string> designCode;  // the full-level code of the level in play, if one
    // The name a made level with this full-level code has in My levels; empty when none does.
    std::function<std::string(const std::string& code)> madeName;
    // The local date: the machine's clock unless a test sets its own.
    std::function<CalendarDate()> today = localDateNow;

    bool active() const { return source != LevelSource::Catalogue; }
    // Opens the level a code names: a generator's level code or a full-level code, told apart
    // by their length; any text may be given. A bad code, or a full-level code whose level
    // fails a check, is logged with its reason and the menu shows. Returns that reason (naming
    // the check), or nothing when the level opened. Every opening by code comes through here.
    Phrase playCode(const std::string& code);
    void playDaily();
    void playEndless();
    // Endless play's size (4 to 9) and difficulty (1 to 5) as stored, or the defaults.
    int endlessSize() const;
    int endlessDifficulty() const;
    // Stores a new size or difficulty; the next endless level uses it.
    void setEndless(int size, int difficulty);
    void play(const GeneratorParams& p, LevelSource from);
    // Opens a level made in the editor (its test play, a saved level) as a level by code,
    // labelled `name` over the board; `code` is its full-level code. A saved level's solution
    // ends in its solved card, a test play's goes back to the editor without one.
    enum class MadeFrom { TestPlay, Saved };
    void playMade(const Level& level, const std::string& name, const std::string& code,
                  MadeFrom from);
    // A catalogue level is loading.
    void leave() { source = LevelSource::Catalogue; }
    // The level was solved: the streak, the endless count, the next endless seed, and the
    // result its solved card shows. Returns false for a catalogue level, whose progress the
    // play flow stores itself.
    bool completed(const SolveTally& tally);
    // After the completion hop: the next endless level, or the menu; then the solved card.
    void next();
    // Endless play only: the level in play is left unsolved, counted as skipped, and the next
    // one comes as after a solved one (without a card). False when there is nothing to skip.
    bool skip();
    // Where a solved level's card goes, once the game has moved on from it.
    std::function<void(const SolvedResult&)> onSolved;
    // The label over the board and the report category.
    std::string label() const;
    std::string category() const;
    int streak() const;

private:
    Phrase playDesignCode(const std::string& code);

    const Component& host_;
    PlayFlow& flow_;
    LevelMenu& menu_;
    std::optional<Level> level_;
    std::string madeName_;   // of the made level in play; empty for a code with no name here
    bool testPlay_ = false;  // the editor's test play: no solved card
    std::optional<SolvedResult> solved_;  // until the game moves on and its card shows
};
