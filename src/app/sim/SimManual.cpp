// The manual of the headless tools: their commands and options, and every replay command.
#include "app/sim/SimManual.h"

#include "app/about/HelpText.h"
#include "rules/Levels.h"

namespace {

// Turns the size of the level set into text, so both places in the manual that give the range of
// level numbers follow the catalogue when levels are added or removed. With 60 levels, for
// example, the help reads "1-60". It gives a std::string because the texts around it are plain
// literals: two literals cannot be added with +, but a literal and a std::string can. It runs only
// while the manual is being built, so the number stays as it was then.
std::string levelCount() { return std::to_string(Levels::levelSet1().size()); }

}  // namespace

// Gives the one manual that the rest of the tool reads, built on the first call and shared by
// later ones. The braces are matched to the fields by position: name, one-line summary,
// description, command groups, then the further sections. A value added or left out in the middle
// therefore shifts those after it. The first string of each group is its key: simCommandUsage
// compares against it, so renaming "replay", "autoplay" or "levels" here means changing what
// callers pass there too.
const ProgramDoc& simManual() {
    // A static local, not a global, so that levelCount() asks for the levels on the first call and
    // does not depend on the order in which globals of different source files are set up.
    // Neighbouring literals are joined by the compiler before any + is applied: each piece needs
    // its own space at the join, and a comma forgotten between two entries silently makes them
    // one. In an option, an empty second string means it takes no value, and the optional fourth
    // is a short form, as "-h" for --help. Apart from the level count, the limits quoted are typed
    // by hand, so a changed limit must be changed here as well.
    static const ProgramDoc doc{
        "stripemix-sim",
        "the headless tools of stripemix: replay scripts, autoplay and the level catalogue",
        {
            "The game without a window: the same frame step the window and the page run, on a "
            "virtual clock, with the pointer, keys and dates a script gives. What the game "
            "logs, reports and plays is printed one line per event, so a replay shows what the "
            "window would do.",
        },
        {
            {"replay",
             {"replay SCRIPT [--prefs FILE] [--code CODE] [--level-code CODE] [--ads-ready] "
              "[--json]"},
             "drive the game from a replay script (see REPLAY SCRIPTS) and print what it logs, "
             "reports, plays and ends in, one line per event",
             {
                 {"--prefs", "FILE",
                  "keep progress in FILE (without it progress is in memory and every run starts "
                  "fresh)"},
                 {"--code", "CODE",
                  "open the generated level a code names at start, as the game's "
                  "`--code` does (a code that cannot be played shows its card)"},
                 {"--level-code", "CODE",
                  "open the level a full-level code carries at start, as the game's "
                  "`--level-code` does (a level that fails a check shows its card)"},
                 {"--ads-ready", "",
                  "the ad placement says it is ready, so a solved level may "
                  "show the ad"},
                 {"--json", "", "one JSON object a line instead of text"},
             }},
            {"autoplay",
             {"autoplay [--levels A-B] [--hints]", "autoplay --generated K [--hints]"},
             "play levels through the real gesture path with their stored solutions, one line "
             "each and a count at the end; exits 1 when a level fails",
             {
                 {"--levels", "A-B",
                  "the levels A to B, or one level N, of 1-" + levelCount() + " (all by default)"},
                 {"--hints", "",
                  "play by pressing H and laying what the hint shows, from the empty board and "
                  "from one spoiled by a few random stripes"},
                 {"--generated", "K",
                  "play K generated levels instead, each opened by its code: every size and "
                  "difficulty in turn, seeds 0 to K-1"},
             }},
            {"levels",
             {"levels show|encode|check N|CODE [--json]", "levels stats|validate [--json]",
              "levels generate --size N --difficulty D --seed S [--count K] [--json]",
              "levels confusable [--vision normal|protan|deutan|tritan] [--generated N] "
              "[N|CODE ...] [--json]"},
             "`show` prints level N of the catalogue (1-" + levelCount() +
                 "), or the generated level a code names (eight letters and digits, dash or "
                 "not, even when all are digits), or the level a full-level code carries, with "
                 "its cells, solution, targets and difficulty; `encode` prints any of these "
                 "levels as a full-level code; `check` prints the checks a full-level code's "
                 "level must pass, one a line, and exits 1 when one fails; `stats` "
                 "prints the catalogue's figures; `validate` checks every level and exits 1 when "
                 "one fails; `generate` makes the level of a size, difficulty and seed; "
                 "`confusable` lists the pairs of dots hard to tell apart under a colour-vision "
                 "simulation and whether the paint marks tell them apart, on the whole "
                 "catalogue or on the levels named",
             {
                 {"--json", "", "one JSON object instead of text"},
                 {"--size", "N", "the generated level's side, 4 to 9 cells"},
                 {"--difficulty", "D", "1 (easy) to 5 (expert)"},
                 {"--seed", "S", "0 to 33554431; the same seed always gives the same level"},
                 {"--count", "K",
                  "make and check K levels from seed S on (no further than the last seed), "
                  "print what fails and the slowest time; exits 1 when one fails"},
                 {"--vision", "NAME",
                  "the simulated colour vision: normal, protan, deutan or tritan (normal by "
                  "default)"},
                 {"--generated", "N",
                  "for `confusable`: N generated levels as well, every size and difficulty in "
                  "turn, seeds 0 to N-1"},
             }},
            {"",
             {"--help|--version"},
             "",
             {
                 {"--help", "", "print this help and end", "-h"},
                 {"--version", "", "print the version, and the commit it was built from, and end"},
             }},
        },
        {
            {"REPLAY SCRIPTS",
             {"One command a line (a line may end in LF, CRLF or CR); `#` starts a comment. The "
              "game starts at the first command "
              "other than `screen`, `prefs` and `dt`, so those at the top set up the first "
              "frame. Screen positions are pixels from the bottom-left corner, y upwards; cells "
              "are counted from the top-left cell of the board in play, column then row, from "
              "0. A malformed line stops the run with its line number (exit 2), and so does a "
              "number out of its command's range or a script that would run more than 10000000 "
              "frames in all. `today` holds from the first frame when given before it.",
              "  # level 1 from the menu, sound off: its help tapped away, its one stripe laid\n"
              "  prefs audio 0\n"
              "  wait 1.4\n"
              "  tap-level 0\n"
              "  wait 3\n"
              "  tap 540 960\n"
              "  drag-cells 0 1 3 1\n"
              "  dump"},
             {
                 {"screen W H",
                  "the screen's size in pixels, 1 to 16384 a side (1080 x 1920 "
                  "until set)"},
                 {"prefs KEY VALUE",
                  "store the whole number VALUE (any 32-bit value) under KEY, as an earlier run "
                  "would "
                  "have (`prefs level_completed_0 1`: level 1 solved)"},
                 {"dt S", "the frame time from here on, 0.000001 s to 1 s (1/60 s until set)"},
                 {"frames N", "run N frames with no input (0 to 5000000)"},
                 {"wait S",
                  "run frames until S seconds of the game clock have passed (0 to "
                  "1000000)"},
                 {"press X Y", "press the pointer at X, Y; one frame"},
                 {"move X Y", "move the pointer to X, Y; one frame"},
                 {"release", "lift the pointer; one frame"},
                 {"tap X Y", "press and lift at X, Y; two frames"},
                 {"press-cell C R", "press on the middle of cell C, R (-1000 to 1000 each)"},
                 {"move-cell C R", "move the pointer to the middle of cell C, R"},
                 {"drag-cells C0 R0 C1 R1 [N]",
                  "press on cell C0, R0, move to C1, R1 in N steps (12 unless given, up to "
                  "10000) and lift"},
                 {"tap-cell C R",
                  "press and lift on the middle of cell C, R: of the board in play, or of the "
                  "level editor's grid while it shows; two frames"},
                 {"relaunch",
                  "end the game and start it again on the same preferences (a file with "
                  "--prefs, else the store in memory), as quitting and starting again would"},
                 {"tap-level L",
                  "tap the menu's disc of level L, counting from 0: `tap-level 0` opens level 1 "
                  "(0 to 999)"},
                 {"tap-button NAME",
                  "tap a button: menu, next, prev, sound, marks, undo, redo, restart or hint; "
                  "in the menu also daily, endless, endless-size, endless-difficulty, language, "
                  "make-level or my-levels; the level editor's editor-... and My levels' "
                  "my-level-... buttons while they show; notice, the card while one shows; share "
                  "and skip in generated play, enter-code in the menu, solved-share and "
                  "solved-next on a solved card, entry-open and entry-cancel on the code entry"},
                 {"key NAME",
                  "press a key: z, ctrl+z, y, ctrl+y, ctrl+shift+z, r, h, n, p, m, space, "
                  "enter, escape, left, right, up, down, pageup, pagedown, home or end"},
                 {"type TEXT",
                  "type TEXT (letters and digits) into the code entry while it is open; one "
                  "frame"},
                 {"language CODE",
                  "show the game in language CODE (en, or a code of po/LINGUAS: de, pt_BR...) "
                  "from the next frame over whatever is open, and store it, as a progress code "
                  "pasted on the page does; one frame"},
                 {"scroll DY",
                  "turn the mouse wheel DY steps over the menu, upwards when positive (-1000 "
                  "to 1000)"},
                 {"today Y M D",
                  "the date the puzzle of the day and its streak take, instead of the clock's "
                  "(a real date from 1970 to 9999)"},
                 {"pause", "pause the game, as a window losing focus or a hidden page does"},
                 {"resume", "go on after a pause"},
                 {"quit", "end the game as closing the window does"},
                 {"dump [layout]",
                  "print the game's state as one JSON line: the state, the stripes, the stored "
                  "progress, the camera and the menu (and \"notice\" while a card shows); with "
                  "layout, every element the last frame drew instead, as one line {\"layout\": "
                  "[...]}: each with its screen, kind, name, text as drawn and rect [x, y, w, h] "
                  "in screen pixels from the bottom left, \"touch\" where it takes taps, "
                  "\"container\" for a card, a panel or the board's area, \"scrolls\" for the "
                  "menu's scrolled content"},
             },
             true},
            {"EXIT STATUS",
             {"0 when every level played or checked passed and the script ran to its end; 1 "
              "when a level failed; 2 for a command line it does not take or a script it "
              "cannot read or carry out."},
             {}},
            {"SEE ALSO",
             {"stripemix(6), whose `--replay` plays the same scripts in a window."},
             {}},
        },
    };
    // Hands out a reference to the static object, not a copy, so callers can keep references to
    // its groups and texts after the call. It is const because every caller sees the same object:
    // a caller that wants a reduced or altered manual fills a ProgramDoc of its own, as
    // simCommandUsage does.
    return doc;
}

// Makes a small manual holding the program's name and just the groups of the given command, then
// has usageText write it out, so an error message quotes the same usage lines as the full manual.
// The match is exact and on the command word alone: "levels" finds the group with four usage
// lines, while "levels show" or "Levels" finds none. An unknown command is not reported here; the
// text is then made from the name with no groups. An empty string picks the group of --help and
// --version, whose key is empty.
std::string simCommandUsage(const std::string& command) {
    ProgramDoc one;
    one.name = simManual().name;
    // Goes through all the groups without stopping at the first match, so a command described in
    // two groups would get both, in the manual's order. For "autoplay" the first group is passed
    // over, the second is copied with its two usage lines and its options, and the rest are passed
    // over. The copy is needed because the shared manual is const and has to stay whole for later
    // calls.
    for (const OptionGroup& group : simManual().groups)
        if (group.command == command) one.groups.push_back(group);
    // The summary, description and further sections of this document were never filled in, so the
    // replay script language and the exit status cannot end up in a command's error text. The
    // document is local and ends with this call; the text is returned as a string of its own and
    // outlives it.
    return usageText(one);
}
