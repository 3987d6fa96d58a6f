// The manual of the game in a window; its options are the parser's own table, its keys the
// controls table.
#include "app/game/GameManual.h"

#include "app/game/Options.h"
#include "game/ui/Controls.h"

namespace {

// The controls table's lines, in its order.
std::vector<TermRow> keyRows() {
    // Called once, while gameManual() builds its document, so the KEYS section holds the controls
    // table as it was at that first call.
    std::vector<TermRow> rows;
    // A control without key text gets no row, as it would leave an empty term in front of its
    // description.
    for (const Control& c : controls())
        if (!c.keysText.empty()) rows.push_back({c.keysText, c.text});
    return rows;
}

}  // namespace

// Usage and help in Options.cpp both come from this one document, which in turn takes its options
// from gameOptionTable() there. That function must therefore not call back into this one: the two
// statics would wait on each other's first construction.
const ProgramDoc& gameManual() {
    // Built at the first call rather than before main, so it does not depend on the order in which
    // other files' statics are set up. Each section is a title, its paragraphs and its rows of
    // term and text, and either of the last two may be empty: KEYS has rows only, EXIT STATUS a
    // paragraph only. Options and keys are filled from tables, but the rest is written by hand and
    // has to follow the code. The 1/60 s clock is FramePacing's fixedFrameTime, the memory-only
    // rule is in GameApp::start(), and exit codes 1 and 2 are set in GameApp::start() and
    // finish().
    static const ProgramDoc doc{
        "stripemix",
        "a colour-mixing line puzzle",
        {
            "Drag straight stripes between colour dots on a small grid. A stripe's paint mixes "
            "with the paint earlier stripes left in the cells it crosses, and it is accepted "
            "when the colour arriving at the far dot matches that dot. Press on a colour dot, "
            "drag along its row or column to the next dot and lift to lay the stripe; drag "
            "along a laid stripe again to take it back.",
            "The level menu shows the built-in levels, which are solved and which are open, "
            "and above them the puzzle of the day (the same generated level for every player "
            "on a date, with the streak of days solved one after another) and endless play "
            "(generated levels one after another, at the size and difficulty its plates set). "
            "While a generated level is played, its code is in a bottom corner: "
            "`stripemix --code CODE` opens the same level anywhere.",
            "`--replay`, `--frames` and `--screenshot` run on a fixed 1/60 s clock and, unless "
            "`--prefs` names a file, with progress in memory only.",
        },
        {gameOptionTable()},
        {
            {"KEYS", {}, keyRows()},
            {"FILES",
             {"Progress and settings are kept in `$XDG_DATA_HOME/stripemix/prefs.txt` (by "
              "default `~/.local/share/stripemix/prefs.txt`), or in the file `--prefs` names; "
              "the other files go beside it. Runs that keep progress in memory only write "
              "none of them."},
             {
                 {"prefs.txt",
                  "the levels solved, the day streak, endless play's place and the "
                  "settings, written at once on every change"},
                 {"stripemix.log",
                  "the log; past 256 KB it becomes `stripemix.log.1` (the one older copy kept)"},
                 {"stats.jsonl",
                  "usage statistics, one JSON object a line; they stay on this computer and "
                  "nothing is ever sent anywhere"},
             }},
            {"ENVIRONMENT",
             {},
             {
                 {"XDG_DATA_HOME",
                  "where the data folder `stripemix` is made (an absolute "
                  "path; by default `~/.local/share`)"},
                 {"LC_ALL",
                  "the locale whose language the game speaks (\"de_DE.UTF-8\"), before "
                  "`LC_MESSAGES` and `LANG`; English where the game has none of the three's "
                  "languages, until a language is chosen in the menu"},
                 {"LC_MESSAGES",
                  "the locale whose language the game speaks, when `LC_ALL` is unset"},
                 {"LANG",
                  "the locale whose language the game speaks, when `LC_ALL` and "
                  "`LC_MESSAGES` are unset"},
                 {"ALSOFT_LOGLEVEL",
                  "set to 3, say, to see the sound library's own messages; without a sound card "
                  "the game says once \"no audio device; sound off\" and plays silent"},
             }},
            {"EXIT STATUS",
             {"0 when the game ends normally; 1 when it cannot start, write the screenshot or "
              "take a progress code; 2 for a command line it does not take or a replay script "
              "it cannot read or carry out."},
             {}},
            {"SEE ALSO", {"stripemix-sim(6): replay scripts, autoplay and the level tools."}, {}},
        },
    };
    // The reference stays valid until the program's statics are destroyed, so callers may keep it
    // without copying.
    return doc;
}
