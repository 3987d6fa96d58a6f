// Every message of every language laid out where it shows, with the font the game draws: the
// help screens' and the notice card's texts fit their places whole, the menu's words stay on
// the screen, on their plates and clear of each other at the smallest and the widest screen,
// the lines over the play screen fit its width; and English lays out exactly as it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../ScreenTable.h"
#include "FailingLog.h"
#include "app/sim/HeadlessGame.h"
#include "engine/Camera.h"
#include "engine/CatalogueTable.h"
#include "engine/CodePoints.h"
#include "engine/Log.h"
#include "engine/TextLabel.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/art/PanelArt.h"
#include "game/art/TextFit.h"
#include "game/maker/MyLevelsList.h"
#include "game/store/StoredKeys.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/FontAtlas.h"

namespace {

// The game's font with the languages' own fonts, as the game builds it.
FontAtlas& gameFont() {
    // Built at the first call and shared by all tests of this file, since building it each time
    // would be wasted work. It is not constant: show() changes which language's letters it holds,
    // so a measurement is only right for the language shown last.
    static FontAtlas& font = []() -> FontAtlas& {
        // The lambda returns a reference to this object, so it has to be static to outlive the
        // call.
        static FontAtlas f;
        FailingLog log;
        // The game's own font comes first and the languages' fonts follow as a range, from the
        // first one to one past the last.
        f.build(kEmbeddedFont, kEmbeddedFontSize, log,
                {kLanguageFonts, kLanguageFonts + kLanguageFontCount});
        return f;
    }();
    return font;
}

// Where each message is drawn; a message missing here fails the coverage test below, so a new
// text gets its place checked.
// The page's own words are laid out by the browser, which wraps them.
// CardTitle, CardLine and CardButton are on the solved card and the code entry; Pill is the
// small button under the menu; Editor is the level editor and its list of saved levels; Spoken is
// read out by the page's screen reader, never drawn.
enum class Where {
    // The one kind whose `place` is read: fitText gets it and decides by it how much room the
    // words have.
    Image,
    // Measured in the real menu by a test that walks the scene's labels. The entry in the table
    // only tells the coverage test that the message is known. The same holds for Screen and Keys,
    // whose words are checked elsewhere, and for Page and Spoken, whose widths are not measured
    // here.
    MenuLabel,
    // May be drawn smaller in a translation, but not below half its size; English must fit at full
    // size.
    PlayLine,
    // Held to two limits: a box whose width follows from the number of bytes in the text, and the
    // width of the whole GUI.
    Corner,
    Page,
    // Measured as a share of the card's side rather than in pixels.
    AdCard,
    // The title, the lines and the buttons of a card, like the pill, have one fixed text size
    // each. Words too wide at that size fail the test, as nothing there is made smaller.
    CardTitle,
    CardLine,
    CardButton,
    Pill,
    // Each message of this kind also needs a row in the table of rooms in the editor's test, which
    // stops at the first one without.
    Editor,
    Spoken,
    Screen,      // a screen on the stack, its words fitted by its layout (layout_test checks them)
    CodeReason,  // why a code cannot be played, put into the bad-code card's sentence
    EditorLine,  // a line of the editor's panel or its message line, or a piece of one
    Date,        // a day's date, put into "Puzzle of %s"
    Keys,        // the renaming keys, each letter a key of its own
};
// One row of the table below. The fields are given by position, so a row that sets `texts` has to
// spell out `place` and `numbers` before it. Writing {} for `numbers` gives an empty list, not the
// default 9999, which suits a message with %s alone.
struct Message {
    // The message exactly as the catalogues name it, since it serves both as the key for tr() and
    // as the id the coverage test looks for. A changed comma or space here makes it another
    // message.
    const char* english;
    Where where;
    // Read for Where::Image alone; other rows name HelpHint merely to reach the fields after it.
    TextPlace place = TextPlace::HelpHint;  // for images
    // The longest values a player sees put in for its %d and %s, in turn.
    std::vector<long> numbers = {9999};
    // Put in through tr(), so a word such as "expert" is measured in the language shown. Kept
    // apart from the numbers: each list follows the order of its own kind of placeholder, however
    // the two are mixed in the sentence.
    std::vector<std::string> texts = {};
};
// A full level's code, the longest a card or notice shows.
constexpr const char* kLongCode = "BSr1SsPSq1GJaJaRFCgQf";
// A file's name as a card names it, as long as the game makes one.
constexpr const char* kLongPath = "prefs.txt.corrupt.12";
// A made level's name as long as the renaming keys let it be.
constexpr const char* kLongName = "my own level with the longest name ever";
// A message may stand here more than once when it is drawn in more than one place: "A name has 1
// to 40 letters" is listed as Editor and as EditorLine, and each row is measured by its own kind's
// test. The values matter as much as the words, because a short sample would let a line pass that
// overflows with a player's real numbers or names.
const Message kMessages[] = {
    {"Press on a dot and drag along its row or column to the next dot.", Where::Image,
     TextPlace::HelpCaption},
    {"Stripes mix where they cross and the mix flows on, so order matters.", Where::Image,
     TextPlace::HelpCaption},
    {"A stripe stays only if the colour arriving matches the far dot.", Where::Image,
     TextPlace::HelpCaptionAboveControls},
    {"Tap to continue", Where::Image, TextPlace::HelpHint},
    {"Undo", Where::Image, TextPlace::HelpControl},
    {"Restart", Where::Image, TextPlace::HelpControl},
    {"Hint", Where::Image, TextPlace::HelpControl},
    {"Tap or press a key to continue", Where::Image, TextPlace::NoticeHint},
    {"Speech is not available: speech-dispatcher is missing.", Where::Image, TextPlace::NoticeText},
    {"Speech is not available: the speech server did not start.", Where::Image,
     TextPlace::NoticeText},
    {"The language could not be loaded. Check the connection and try again.", Where::Image,
     TextPlace::NoticeText},
    {"The progress file %s is read-only, so progress made now is not kept.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongPath}},
    {"The progress file %s cannot be read (%s), so progress made now is not kept.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongPath, "permission denied"}},
    {"Progress could not be saved to %s (%s), so it is kept only until the game closes.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongPath, "no space left on device"}},
    {"The progress file was damaged: what could be read is kept, and the file as found is kept "
     "aside as %s.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongPath}},
    {"The progress file was too large (%d MB) to be the game's: it is kept aside as %s, and the "
     "game goes on from what could be read.",
     Where::Image,
     TextPlace::NoticeText,
     {9999},
     {kLongPath}},
    {"This browser keeps its storage from the game: progress made now lasts only while this "
     "page is open.",
     Where::Image, TextPlace::NoticeText},
    {"The browser's storage is full: progress made now lasts only while this page is open, "
     "until there is room again.",
     Where::Image, TextPlace::NoticeText},
    {"The browser refused to store progress: what you do now lasts only while this page is "
     "open.",
     Where::Image, TextPlace::NoticeText},
    {"Puzzle of the day", Where::MenuLabel},
    {"Endless", Where::MenuLabel},
    {"%d x %d", Where::MenuLabel, TextPlace::HelpHint, {9, 9}},
    {"%d / %d solved", Where::MenuLabel},
    {"streak %d day", Where::MenuLabel},
    {"easy", Where::MenuLabel},
    {"fair", Where::MenuLabel},
    {"medium", Where::MenuLabel},
    {"hard", Where::MenuLabel},
    {"expert", Where::MenuLabel},
    {"needs more red", Where::PlayLine},
    {"needs more yellow", Where::PlayLine},
    {"needs more blue", Where::PlayLine},
    {"too much red", Where::PlayLine},
    {"too much yellow", Where::PlayLine},
    {"too much blue", Where::PlayLine},
    {"day %d", Where::PlayLine},
    {"level %d", Where::Corner},
    {"test play", Where::Corner},
    {"shared level", Where::Corner},
    {"Advertisement", Where::AdCard},
    {"This card stands in for a video ad.", Where::AdCard},
    {"Nothing is fetched and nothing is sent.", Where::AdCard},
    {"Click to continue (%d)", Where::AdCard},
    {"Copy progress", Where::Page},
    {"Paste progress", Where::Page},
    {"Install", Where::Page},
    {"Board as text", Where::Page},
    {"Close", Where::Page},
    {"No board in play.", Where::Page},
    {"Up and Down move over the dots, holes, painted cells and stripes. Enter on a dot picks it "
     "and says where a stripe from it can run; Enter on a second dot in its row or column lays the "
     "stripe. The game's keys work here too: Z undoes, Y redoes, H gives a hint, R starts over. "
     "Esc lets go of the first dot, or goes to the level menu.",
     Where::Page},
    {"The board as text", Where::Page},
    {"The stripe starts here.", Where::Page},
    {"Stripemix, a colour-mixing line puzzle. Arrow keys move over the board or the level menu, "
     "Space or Enter lays a stripe or opens a level, Esc returns to the menu.",
     Where::Page},
    {"Progress copied.", Where::Page},
    {"Progress pasted.", Where::Page},
    {"Your progress code: copy it and paste it on another device.", Where::Page},
    {"Paste a progress code:", Where::Page},
    {"The game stopped with an error. Reload the page to play again.", Where::Page},
    {"Loading…", Where::Page},
    {"This browser cannot run the game (no WebAssembly).", Where::Page},
    {"The game could not be loaded. Reload the page to try again.", Where::Page},
    {"The game's graphics were lost: it waits for the browser to give them back.", Where::Page},
    {"The graphics came back but the game cannot draw on them. Reload the page to play on.",
     Where::Page},
    {"Solved!", Where::CardTitle},
    {"Enter a level code", Where::CardTitle},
    {"Puzzle of %s", Where::CardLine, TextPlace::HelpHint, {}, {"May 31"}},
    {"Endless %d x %d, %s: %d solved",
     Where::CardLine,
     TextPlace::HelpHint,
     {12, 12, 9999},
     {"expert"}},
    {"Time %s   Mistakes %d   Hints %d",
     Where::CardLine,
     TextPlace::HelpHint,
     {99, 99},
     {"1:00:00"}},
    {"Streak %d, best %d", Where::CardLine, TextPlace::HelpHint, {9999, 9999}},
    {"Level code %s", Where::CardLine, TextPlace::HelpHint, {}, {kLongCode}},
    {"Made level \"%s\"", Where::CardLine, TextPlace::HelpHint, {}, {"wwwwwwwwwwwwww..."}},
    {"A level made in the editor", Where::CardLine},
    {"Enter opens the level, Esc goes back", Where::CardLine},
    {"Share", Where::CardButton},
    {"Next", Where::CardButton},
    {"Open", Where::CardButton},
    {"Cancel", Where::CardButton},
    {"Enter a code", Where::Pill},
    {"The level code %s is copied: paste it to share the level.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode}},
    {"The link to level %s is copied: paste it to share the level.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode}},
    {"The level code %s could not be copied.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode}},
    {"The link to the level is copied: paste it to share the level.", Where::Image,
     TextPlace::NoticeText},
    {"The level's code is copied: paste it to share the level.", Where::Image,
     TextPlace::NoticeText},
    {"The level's code could not be copied.", Where::Image, TextPlace::NoticeText},
    {"Endless puzzles", Where::Spoken},
    {"Endless puzzle size", Where::Spoken},
    {"Endless puzzle difficulty", Where::Spoken},
    {"Stripe laid.", Where::Spoken},
    {"Level solved!", Where::Spoken},
    {"Level menu.", Where::Spoken},
    {"Let go before a dot: no stripe laid.", Where::Spoken},
    {"Refused: that paint does not match the dot.", Where::Spoken},
    {"Board cleared.", Where::Spoken},
    {"Pick two dots of the board.", Where::Spoken},
    {"Pick a second dot, not the same one.", Where::Spoken},
    {"Those dots are not in one row or column.", Where::Spoken},
    {"Another dot lies between those two.", Where::Spoken},
    {"A gap in the board lies between those two.", Where::Spoken},
    {"Wait until the board takes a stripe.", Where::Spoken},
    {"Stripes laid: {1} of {2}.", Where::Spoken},
    {"Stripes laid: {1}.", Where::Spoken},
    {"Sound: off", Where::Spoken},
    {"Sound: on", Where::Spoken},
    {"Paint marks: off", Where::Spoken},
    {"Paint marks: on", Where::Spoken},
    {"Language: {1}", Where::Spoken},
    {"Level {1}, locked", Where::Spoken},
    {"Level {1}, solved", Where::Spoken},
    {"Level {1}, open", Where::Spoken},
    {"{1}: empty.", Where::Spoken},
    {"Refused: {1}.", Where::Spoken},
    {"Stripe laid from {1}. {2}", Where::Spoken},
    {"Hint: a stripe from {1} to {2}.", Where::Spoken},
    {"Hint: take back the stripe from {1} to {2}.", Where::Spoken},
    {"Undone.", Where::Spoken},
    {"Taken back: {1}.", Where::Spoken},
    {"Laid again: {1}.", Where::Spoken},
    {"Redone.", Where::Spoken},
    {"Stripe taken back: {1}. {2}", Where::Spoken},
    {", and ", Where::Spoken},
    {"the stripe from {1} to {2}", Where::Spoken},
    {"To {1}: brings {2}, a match.", Where::Spoken},
    {"To {1}: brings {2}, {3}.", Where::Spoken},
    {"Puzzle of the day: {2} rows by {1} columns, {3} dots.", Where::Spoken},
    {"Endless puzzle: {2} rows by {1} columns, {3} dots.", Where::Spoken},
    {"Puzzle {4}: {2} rows by {1} columns, {3} dots.", Where::Spoken},
    {"Level {4}: {2} rows by {1} columns, {3} dots.", Where::Spoken},
    {"{1}: start dot, {2}.", Where::Spoken},
    {"{1}: target dot, {2}, reached.", Where::Spoken},
    {"{1}: target dot, {2}, not reached yet.", Where::Spoken},
    {"A stripe can start here.", Where::Spoken},
    {"No stripe can start here now.", Where::Spoken},
    {"row {1}, column {2}", Where::Spoken},
    {"Row {1}, column {2}", Where::Spoken},
    {"{1} to {2}, {3}", Where::Spoken},
    {"{1}: a hole.", Where::Spoken},
    {"{1}: crossed by %d stripe, holds {2}.", Where::Spoken},
    {"Stripe {1}: from {2}.", Where::Spoken},
    {"Stripe from {1}.", Where::Spoken},
    {"Towards {1}: takes back the stripe there.", Where::Spoken},
    {"grey", Where::Spoken},
    {"orange", Where::Spoken},
    {"red", Where::Spoken},
    {"red-orange", Where::Spoken},
    {"white", Where::Spoken},
    {"blue-green", Where::Spoken},
    {"green", Where::Spoken},
    {"yellow", Where::Spoken},
    {"yellow-green", Where::Spoken},
    {"yellow-orange", Where::Spoken},
    {"blue", Where::Spoken},
    {"blue-violet", Where::Spoken},
    {"red-violet", Where::Spoken},
    {"violet", Where::Spoken},
    {"reddish {1}", Where::Spoken},
    {"yellowish {1}", Where::Spoken},
    {"bluish {1}", Where::Spoken},
    {"greyish {1}", Where::Spoken},
    {"pale {1}", Where::Spoken},
    {"light {1}", Where::Spoken},
    {"deep {1}", Where::Spoken},
    {"lightest {1}", Where::Spoken},
    {"lighter {1}", Where::Spoken},
    {"deeper {1}", Where::Spoken},
    {"deepest {1}", Where::Spoken},
    {"{1}, number {2}", Where::Spoken},
    {"{1} (red {2}, yellow {3}, blue {4})", Where::Spoken},
    {"Typed: {1}", Where::Spoken},
    {"Speech on.", Where::Spoken},
    {"Speech off.", Where::Spoken},
    {"The grid has {1} rows and {2} columns.", Where::Spoken},
    {"Tool: {1}.", Where::Spoken},
    {"Cursor at row {1}, column {2}: empty.", Where::Spoken},
    {"Cursor at row {1}, column {2}: a hole.", Where::Spoken},
    {"Cursor at row {1}, column {2}: a start dot, {3}.", Where::Spoken},
    {"Cursor at row {1}, column {2}: a target dot, {3}.", Where::Spoken},
    {"A stripe starts at row {1}, column {2}.", Where::Spoken},
    {"The swatches paint the dot at row {1}, column {2}: {3}.", Where::Spoken},
    {"Brush: {1}.", Where::Spoken},
    {"%d level saved.", Where::Spoken},
    {"Level {1}: {2}.", Where::Spoken},
    {"Chosen: {1}.", Where::Spoken},
    {"Its new name: {1}.", Where::Spoken},
    {"Make a level", Where::Editor},
    {"Speech on", Where::Editor},
    {"Speech off", Where::Editor},
    {"My levels", Where::Editor},
    {"My levels: none saved yet", Where::Editor},
    {"Drag from a dot to draw the solution's first stripe", Where::Editor},
    {"Test play", Where::Editor},
    {"Dot", Where::Editor},
    {"Hole", Where::Editor},
    {"Clear", Where::Editor},
    {"Save", Where::Editor},
    {"rows %d", Where::Editor, TextPlace::HelpHint, {12}},
    {"columns %d", Where::Editor, TextPlace::HelpHint, {12}},
    {"Play", Where::Editor},
    {"Rename", Where::Editor},
    {"Done", Where::Editor},
    {"Delete", Where::Editor},
    {"Statistics", Where::Screen},
    {"Levels solved: %d / %d", Where::Screen, TextPlace::HelpHint, {9999, 9999}},
    {"Puzzle of the day: streak %d, best %d", Where::Screen, TextPlace::HelpHint, {9999, 9999}},
    {"Time played: %d h %d min", Where::Screen, TextPlace::HelpHint, {9999, 59}},
    {"Endless levels, solved / skipped", Where::Screen},
    {"Renamed to \"%s\"", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"Deleted \"%s\"", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"\"%s\" is back", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"\"%s\" was deleted in another window", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"Kept \"%s\": another window changed it", Where::Editor, TextPlace::HelpHint, {}, {kLongName}},
    {"A name has 1 to 40 letters", Where::Editor},
    {"My levels is full: delete a level to save another", Where::Editor},
    {"My levels is full (%d levels): delete one there to save a new one",
     Where::Editor,
     TextPlace::HelpHint,
     {50}},
    {"Paint marks: the three bars on a dot show its paint. Left, solid: red. Middle, outlined: "
     "yellow. Right, in rungs: blue. The taller the bar, the more of that paint.",
     Where::Image, TextPlace::NoticeText},
    {"Progress could not be saved (%s), so it is kept only until the game closes.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {"no space left on device"}},
    {"The progress file cannot be read (%s), so progress made now is not kept.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {"no space left on device"}},
    {"dots apart", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"no shortcuts", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"order forced", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"shape", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"solvable", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"wrong order shows", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"%s: %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)", "(9, 9)"}},
    {"a hole at %s is in the way", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"a side has 3 to 9 cells", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"a stripe crosses at least one cell", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"a stripe ends on %s: undo it first", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"a stripe ends on an empty cell no stripe lies on",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {}},
    {"a stripe lies on %s: undo it first", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"a stripe runs along a row or a column", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"a stripe starts at a dot", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"no such paint", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"nothing to redo", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"nothing to undo", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"the cell %s is off the grid", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"the dot at %s would end the stripe before",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {"(9, 9)"}},
    {"the grid is that size", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"the level has no stripes yet", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"the mixer is at its end", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"the stripe leaves the grid", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"\"%s\" cannot be read: %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)", "(9, 9)"}},
    {"\"%s\" fails %s: %s",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)", "(9, 9)"}},
    {"%s - %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)", "(9, 9)"}},
    {"A stripe starts at a dot", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"Draw the solution's stripes first", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"Not saved: %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"Not saved: My levels is full", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"Not saved: the level code is too long", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"Not shared: %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"Saved to My levels as \"%s\"", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"Share %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"blue %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"difficulty: %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"dots apart: yes", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"dots too alike: %s and %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)", "(9, 9)"}},
    {"order forced: no", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"order forced: yes", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"red %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"shape: %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"shortcuts: found", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"shortcuts: none", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"solvable: no", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"solvable: yes", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"stripe %d: %s to %s", Where::EditorLine, TextPlace::HelpHint, {99}, {"(9, 9)", "(9, 9)"}},
    {"stripes needed: %d", Where::EditorLine, TextPlace::HelpHint, {99}, {}},
    {"yellow %s", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"A name has 1 to 40 letters", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"Deleted \"%s\"", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"Renamed to \"%s\"", Where::EditorLine, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"abcdefghijklmnopqrstuvwxyz", Where::Keys},
    {"its level fails the check \"%s\": %s",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)"}},
    {"the code names no level", Where::CodeReason, TextPlace::HelpHint, {}, {}},
    {"'%s'", Where::CodeReason, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"nothing", Where::CodeReason, TextPlace::HelpHint, {}, {}},
    {"the byte %s", Where::CodeReason, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"%d x %d, %d start dots, %d stripes",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99, 99, 99, 99},
     {}},
    {"dots %s and %s look alike (colour difference %s, under 10)",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)", "(9, 9)"}},
    {"dots %s and %s match and could be joined instead",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)"}},
    {"every two unlike dots differ by 10 or more", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"no crossing misses by a hair", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"no crossing: the stripes go in any order", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"no dots match that the solution does not join",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {}},
    {"stripe %d %s to %s cannot be drawn: something is in the way",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)", "(9, 9)"}},
    {"stripe %d %s to %s misses its target by %s",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)", "(9, 9)", "(9, 9)"}},
    {"stripes %d and %d crossing at %s miss by %s in the wrong order",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99, 99},
     {"(9, 9)", "(9, 9)"}},
    {"stripes %d and %d crossing at %s miss by only %s in the wrong order",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99, 99},
     {"(9, 9)", "(9, 9)"}},
    {"the %d stripes draw and match in order", Where::EditorLine, TextPlace::HelpHint, {99}, {}},
    {"every crossing can go in either order and the level still finishes",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {}},
    {"stripes %d and %d crossing at %s: laid the other way round, the level cannot be finished",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99, 99},
     {"(9, 9)"}},
    {"the search stopped at its limit before it found a crossing whose order is forced",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {}},
    {"dots %s and %s match once stripe %d %s to %s is laid, and the level finishes with them "
     "joined",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)", "(9, 9)", "(9, 9)", "(9, 9)"}},
    {"dots %s and %s match once stripes %s are laid, and the level finishes with them joined",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)", "99, 99"}},
    {"every way to finish lays the solution's stripes",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {}},
    {"the level asks for %d stripes and %d can be drawn",
     Where::EditorLine,
     TextPlace::HelpHint,
     {99, 99},
     {}},
    {"the level's count asks for matching stripes beside the solution",
     Where::EditorLine,
     TextPlace::HelpHint,
     {},
     {}},
    {"there are no stripes to draw yet", Where::EditorLine, TextPlace::HelpHint, {}, {}},
    {"a dot is off the grid at %s", Where::CodeReason, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"a hole is off the grid at %s", Where::CodeReason, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"stripe %d ends off the grid at %s", Where::CodeReason, TextPlace::HelpHint, {99}, {"(9, 9)"}},
    {"stripe %d ends on %s, which is not an empty cell",
     Where::CodeReason,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)"}},
    {"stripe %d ends where it starts, at %s",
     Where::CodeReason,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)"}},
    {"stripe %d from %s to %s is in neither a row nor a column",
     Where::CodeReason,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)", "(9, 9)"}},
    {"stripe %d is drawn out of %s, which is no dot yet",
     Where::CodeReason,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)"}},
    {"stripe %d starts off the grid at %s",
     Where::CodeReason,
     TextPlace::HelpHint,
     {99},
     {"(9, 9)"}},
    {"the dot at %s has paint outside 0 to 1",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)"}},
    {"the dot at %s is on a taken cell", Where::CodeReason, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"the grid is %d x %d, outside 3 to 9", Where::CodeReason, TextPlace::HelpHint, {99, 99}, {}},
    {"the hole at %s is given twice", Where::CodeReason, TextPlace::HelpHint, {}, {"(9, 9)"}},
    {"the level asks for %d stripes", Where::CodeReason, TextPlace::HelpHint, {99}, {}},
    {"a level code has at least %d characters, and this one has %d",
     Where::CodeReason,
     TextPlace::HelpHint,
     {99, 99},
     {}},
    {"a level code has only letters, digits, '-' and '_', and %s is not one of them",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)"}},
    {"the code does not check out: a character is mistyped, missing or moved",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {}},
    {"the code holds no level it could be read as", Where::CodeReason, TextPlace::HelpHint, {}, {}},
    {"the code is far longer than any level's", Where::CodeReason, TextPlace::HelpHint, {}, {}},
    {"the code is from another version of the game: it begins with %s, and this one reads codes "
     "that begin with %s",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)"}},
    {"the code's level does not fit together: %s",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)"}},
    {"a level code has 8 letters and digits, like %s",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)"}},
    {"a level code has only letters and digits, and %s is not one of them",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)"}},
    {"the code does not check out: a character is mistyped or missing",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {}},
    {"the code is from another version of the game: it begins with %s, and this one reads codes "
     "that begin with %s (or its first character is mistyped)",
     Where::CodeReason,
     TextPlace::HelpHint,
     {},
     {"(9, 9)", "(9, 9)"}},
    {"Jan %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Feb %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Mar %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Apr %d", Where::Date, TextPlace::HelpHint, {28}},
    {"May %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Jun %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Jul %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Aug %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Sep %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Oct %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Nov %d", Where::Date, TextPlace::HelpHint, {28}},
    {"Dec %d", Where::Date, TextPlace::HelpHint, {28}},
    {"The level code %s cannot be played: %s.",
     Where::Image,
     TextPlace::NoticeText,
     {},
     {kLongCode, "the code has a letter no code uses"}},
};

// The message as shown, its values put in.
std::string filled(const Message& m) {
    // tr() answers in the language set at this moment, so show() has to come first. A text kept
    // from before a change of language would be measured in the wrong one.
    std::string text = tr(m.english);
    // One value goes in per pass, each taking the next %d still open. "Endless %d x %d, %s: %d
    // solved" with 12, 12, 9999 and then "expert" reads "Endless 12 x 12, expert: 9999 solved" in
    // English. With an empty list the loop does nothing.
    for (long n : m.numbers) text = withNumbers(text, {n});
    for (const std::string& t : m.texts) text = withTexts(text, {tr(t.c_str())});
    return text;
}
// Turns a language code into the number applySetting() and the stored language preference take:
// its place in the list of choices, counted from 1. A code that is not in the list gives 0 and no
// error, and 0 is what TearDown applies to go back to the system's language.
int settingOf(const std::string& code) {
    const auto& all = Language::choices();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (code == all[i].code) return static_cast<int>(i) + 1;
    return 0;
}

// The language shown, and the atlas holding its letters, as a frame of the game makes it.
void show(const std::string& code) {
    // Both halves are needed: the setting decides which words tr() returns, and the atlas has to
    // hold the letters to measure them. With only the first, a text would be measured with glyphs
    // of another language's set.
    Language::applySetting(settingOf(code));
    FailingLog log;
    gameFont().showLanguage(code, log);
}

// The smallest screen of the table and the widest.
std::vector<TableScreen> extremeScreens() {
    // Both searches start from the first row, so the table must have at least one. Equal screens
    // leave the earlier row in place, as both comparisons are strict.
    TableScreen smallest = kScreenTable[0], widest = kScreenTable[0];
    for (const TableScreen& t : kScreenTable) {
        // Smallest means the fewest pixels, whatever the shape.
        if (t.width * t.height < smallest.width * smallest.height) smallest = t;
        // Widest means the largest width for its height, not the most pixels. Multiplying
        // crosswise compares the two ratios without dividing: 960 x 540 against 540 x 960 gives
        // 960 * 960 = 921600 over 540 * 540 = 291600, so the first is wider.
        if (t.width * widest.height > widest.width * t.height) widest = t;
    }
    // If one screen is both, it comes back twice and is simply tested twice.
    return {smallest, widest};
}

// The language is shared by the whole process, so tests that change it use this fixture to leave
// it as the next test expects. The font atlas is not put back: it keeps the letters of whichever
// language was shown last, which is why a test calls show() before it measures.
class TranslationFit : public ::testing::Test {
protected:
    void TearDown() override {
        // The system's language is made English first, so that setting 0, which follows it, ends
        // in English on any machine. gtest runs this after a failed ASSERT as well.
        Language::setSystem("en");
        Language::applySetting(0);
    }
};

TEST_F(TranslationFit, EveryMessageHasAPlaceInThisTest) {
    // A set of strings compares the words themselves and not the pointers, and takes a message
    // listed twice without complaint.
    std::set<std::string> placed;
    for (const Message& m : kMessages) placed.insert(m.english);
    // With no catalogues the loops below would check nothing and pass.
    ASSERT_GT(kCatalogueCount, 0u);
    // The check runs one way: each catalogue message needs a row in the table, while a row that no
    // catalogue knows goes unnoticed. A new text is therefore caught once one language translates
    // it.
    for (std::size_t c = 0; c < kCatalogueCount; ++c)
        for (std::size_t i = 0; i < kCatalogues[c].count; ++i)
            EXPECT_TRUE(placed.count(kCatalogues[c].messages[i].id))
                << "\"" << kCatalogues[c].messages[i].id << "\" (" << kCatalogues[c].code
                << ") is drawn somewhere this test does not look";
}

TEST_F(TranslationFit, TheImagesTextsFitWholeInEveryLanguageAndEnglishAsBefore) {
    const FontAtlas& font = gameFont();
    // Nothing measured with a font that failed to build would mean anything, so the test stops
    // here.
    ASSERT_TRUE(font.ready());
    for (const Language::Choice& language : Language::choices()) {
        SCOPED_TRACE(language.code);
        show(language.code);
        for (const Message& m : kMessages) {
            if (m.where != Where::Image) continue;
            // Filled after show(), in this language and with the longest values, so the worst case
            // is what gets fitted.
            std::string text = filled(m);
            if (m.place == TextPlace::HelpControl) text += " Z";  // its key beside it
            // fitText picks the line height itself and reports whether the whole text found room.
            // The failure message names that height, which tells how far the words had already
            // been made smaller.
            const TextFit fit = fitText(font, m.place, text);
            EXPECT_TRUE(fit.fits) << text << " at " << fit.lineHeight;
        }
    }
    // English as it was drawn before its places were fitted: the captions at 56 pixels, the
    // buttons' names and the hints at their one size, the notices as the card chose.
    show("en");
    // The English words are used as they stand, without filled(): the notices are skipped, and
    // none of the image texts left has a %d or %s.
    for (const Message& m : kMessages) {
        if (m.where != Where::Image || m.place == TextPlace::NoticeText) continue;
        std::string text = m.english;
        if (m.place == TextPlace::HelpControl) text += " Z";
        // The size expected for each place: 56 for both captions, 36 for the notice's hint and 38
        // for the rest, which are the help screens' hint and the names of their controls.
        const float first =
            m.place == TextPlace::HelpCaption || m.place == TextPlace::HelpCaptionAboveControls
                ? 56.0f
            : m.place == TextPlace::NoticeHint ? 36.0f
                                               : 38.0f;
        // An exact comparison on purpose, because a text made even slightly smaller no longer
        // looks as it did. A change to the font or to a place's room that touches English shows up
        // here.
        EXPECT_EQ(fitText(font, m.place, text).lineHeight, first) << text;
    }
}

// Every letter a translation uses has its own glyph: none falls back to "?".
TEST_F(TranslationFit, EveryLetterOfEveryTranslationIsInTheFont) {
    const FontAtlas& font = gameFont();
    // Glyphs are compared by address below: a letter the atlas lacks comes back as this very
    // object. The reference is held while the languages change, so the test counts on the atlas
    // leaving the glyph for "?" where it is.
    const FontAtlas::Glyph& fallback = font.atlasGlyph('?', false);
    for (std::size_t c = 0; c < kCatalogueCount; ++c) {
        show(kCatalogues[c].code);
        // The stored forms are read directly instead of through tr(), because a message can have
        // several for different numbers and tr() would hand out one of them. Every form has to be
        // drawable. The placeholders are still in them, so "%" and "d" are looked up too, which
        // does no harm.
        for (std::size_t i = 0; i < kCatalogues[c].count; ++i)
            for (std::size_t f = 0; f < kCatalogues[c].messages[i].formCount; ++f) {
                const std::string text = kCatalogues[c].messages[i].forms[f];
                // There is no step in the loop head: nextCodePoint moves `at` past the character
                // it reads. A letter like "ü" takes two bytes in UTF-8, so `at` goes from 0 to 2
                // and never stops inside a character.
                for (std::size_t at = 0; at < text.size();) {
                    const char32_t ch = nextCodePoint(text, at);
                    // A question mark that belongs to the text is the fallback glyph itself and
                    // would look like a missing letter.
                    if (ch == '?') continue;
                    EXPECT_NE(&font.atlasGlyph(ch, false), &fallback)
                        << kCatalogues[c].code << ": U+" << std::hex << static_cast<unsigned>(ch)
                        << " in " << text;
                }
            }
    }
}

// The cards are drawn at one size on a 1024 x 640 image, two buttons along its foot and the
// pill 288 x 96, so only the words' widths there matter.
TEST_F(TranslationFit, TheCardsAndPillsWordsFitTheirPlacesInEveryLanguage) {
    const FontAtlas& font = gameFont();
    // A kind of text with the one line height it is drawn at and the widest it may be, both in
    // pixels of the card's or the pill's image.
    struct Fit {
        Where where;
        float lineHeight, width;
    };
    // The first of two buttons side by side. Its width is taken to stand for both.
    const Rect button = panelButtonBox(0, 2);
    // The widths leave a margin: on the card of 1024 the title and lines get 1024 - 2 * 60 = 904,
    // on the pill of 288 the words get 288 - 24 = 264, and a button's name keeps 24 clear of its
    // box in the same way. The sizes are repeated here by hand, so a change where the cards are
    // drawn has to be made here as well.
    const Fit fits[] = {
        {Where::CardTitle, 64, kPanelWidth - 2 * 60.0f},
        {Where::CardLine, 46, kPanelWidth - 2 * 60.0f},
        {Where::CardButton, 48, button.width - 24},
        {Where::Pill, 34, kPillWidth - 24.0f},
    };
    for (const Language::Choice& language : Language::choices()) {
        SCOPED_TRACE(language.code);
        show(language.code);
        // The rows of `fits` name different kinds, so a message meets at most one of them, and
        // messages of other kinds pass through unmeasured.
        for (const Message& m : kMessages)
            for (const Fit& f : fits)
                if (m.where == f.where) {
                    const std::string text = filled(m);
                    // A hard limit with no scale to fall back on: a translation that is too wide
                    // has to be reworded.
                    EXPECT_LE(font.textWidth(text, f.lineHeight), f.width) << text;
                }
    }
}

// The editor's words are made smaller where wider than their room (at a tall screen's layout,
// which a short screen scales as a whole); they stay at least 0.6 of their size. A room of 0
// is the English words' own width: a plate sized to fit them.
TEST_F(TranslationFit, TheEditorsWordsStayReadableInTheirRoomsInEveryLanguage) {
    const FontAtlas& font = gameFont();
    // A message with the size its words are drawn at and the width they have. Rows are found by
    // the English text, so it has to match the message table to the letter.
    struct Room {
        const char* english;
        float size, width;
    };
    // The GUI's width less a margin of 20 on either side and two gaps of 10, shared by three
    // buttons. A width of 660, for example, would give (660 - 40 - 20) / 3 = 200 each.
    const float third = (Hud::kGuiWidth - 2 * 20 - 2 * 10) / 3;  // the action and list buttons
    // The two rows for the grid's size share the width in halves with a gap of 10 between them,
    // and each half gives up 80 at both ends, so only the middle is left for the words. Lines at
    // the foot of the screen have the full width less a margin of 20 on either side.
    const Room rooms[] = {
        {"Make a level", 30, 0},
        {"My levels", 30, 0},
        {"Speech on", 30, 0},
        {"Speech off", 30, 0},
        {"My levels: none saved yet", 30, 600},
        {"Drag from a dot to draw the solution's first stripe", 26, Hud::kGuiWidth - 40},
        {"Test play", 30, third},
        {"Save", 30, third},
        {"Dot", 30, third},
        {"Hole", 30, third},
        {"Clear", 30, third},
        {"rows %d", 30, (Hud::kGuiWidth - 40 - 10) / 2 - 2 * 80},
        {"columns %d", 30, (Hud::kGuiWidth - 40 - 10) / 2 - 2 * 80},
        {"Play", 30, third},
        {"Rename", 30, third},
        {"Done", 30, third},
        {"Delete", 30, third},
        // What the list and the editor say, on the line at the foot of the screen.
        {"Renamed to \"%s\"", 26, Hud::kGuiWidth - 40},
        {"Deleted \"%s\"", 26, Hud::kGuiWidth - 40},
        {"\"%s\" is back", 26, Hud::kGuiWidth - 40},
        {"\"%s\" was deleted in another window", 26, Hud::kGuiWidth - 40},
        {"Kept \"%s\": another window changed it", 26, Hud::kGuiWidth - 40},
        {"A name has 1 to 40 letters", 26, Hud::kGuiWidth - 40},
        {"My levels is full: delete a level to save another", 26, Hud::kGuiWidth - 40},
        {"My levels is full (%d levels): delete one there to save a new one", 26,
         Hud::kGuiWidth - 40},
    };
    for (const Message& m : kMessages) {
        if (m.where != Where::Editor) continue;
        const Room* room = nullptr;
        // Compared as strings, since comparing two const char* would compare addresses.
        for (const Room& r : rooms)
            if (std::string(r.english) == m.english) room = &r;
        // Stops the test rather than passing over the message, so that a new editor text cannot go
        // in without a room.
        ASSERT_TRUE(room) << m.english << " has no room in this test";
        // English is shown again for each message, because the loop over the languages below
        // leaves the last one in place.
        show("en");
        const float english = font.textWidth(filled(m), room->size);
        // For a plate sized to its English words the room is the English width, and the next check
        // then holds by itself. For a fixed room that check demands that English fits at full
        // size.
        const float width = room->width > 0 ? room->width : english;
        EXPECT_LE(english, width) << m.english;
        for (const Language::Choice& language : Language::choices()) {
            show(language.code);
            const std::string text = filled(m);
            // Room divided by text width is the scale the words are drawn at. In a room of 600 a
            // text of 900 comes to 0.67 and passes, while one of 1100 comes to 0.55 and fails. On
            // a plate made for the English words, a translation may be up to 1 / 0.6, or about
            // 1.67 times, as wide.
            EXPECT_GE(width / font.textWidth(text, room->size), 0.6f)
                << language.code << ": " << text;
        }
    }
}

// A code's reason fits the bad-code card whole, put into its sentence with the longest code.
TEST_F(TranslationFit, EveryReasonACodeIsRefusedForFitsTheCard) {
    const FontAtlas& font = gameFont();
    for (const Language::Choice& language : Language::choices()) {
        SCOPED_TRACE(language.code);
        show(language.code);
        for (const Message& m : kMessages) {
            // Short pieces such as "nothing" are kept under this kind as well and are tried alone
            // in the same sentence.
            if (m.where != Where::CodeReason) continue;
            // The reason is filled and translated first, then put into the translated sentence as
            // its second value, after the code. Both parts are thus in the language shown, as on
            // the card.
            const std::string text =
                withTexts(tr("The level code %s cannot be played: %s."), {kLongCode, filled(m)});
            // The sentence is fitted as a notice like any other, so it may be made smaller, but it
            // has to fit whole.
            EXPECT_TRUE(fitText(font, TextPlace::NoticeText, text).fits) << text;
        }
    }
}

// The panel's lines and the message line are drawn smaller where wider than the panel; a
// translation shrinks to no less than 0.6 of what English shrinks to.
TEST_F(TranslationFit, TheEditorsLinesStayReadableInEveryLanguage) {
    const FontAtlas& font = gameFont();
    // The size and the room shared by the panel's lines and the message line, the same figures the
    // editor's test uses for the foot of the screen.
    const float size = 26, room = Hud::kGuiWidth - 40;
    // The scale a line is drawn at: 1 when it fits, as short lines are not enlarged, and otherwise
    // the room divided by the width. A line a quarter too wide gets 1 / 1.25 = 0.8.
    auto shrink = [&](const std::string& text) {
        return std::min(1.0f, room / font.textWidth(text, size));
    };
    for (const Message& m : kMessages) {
        if (m.where != Where::EditorLine) continue;
        // The language loop of the message before ended in another language, so English is set
        // again before its scale is taken.
        show("en");
        const float english = shrink(filled(m));
        for (const Language::Choice& language : Language::choices()) {
            show(language.code);
            const std::string text = filled(m);
            // The limit moves with English because some of these lines are too wide in English
            // already. Where English is drawn at 0.8, a translation may go down to 0.6 * 0.8 =
            // 0.48; where English fits, it has to stay at 0.6 or more.
            EXPECT_GE(shrink(text), 0.6f * english) << language.code << ": " << text;
        }
    }
}

// Each month's date fits the solved card's line, and the renaming keys fit their five rows of
// ten, one character a key.
TEST_F(TranslationFit, DatesFitTheCardAndTheLettersFitTheKeyboard) {
    const FontAtlas& font = gameFont();
    for (const Language::Choice& language : Language::choices()) {
        SCOPED_TRACE(language.code);
        show(language.code);
        for (const Message& m : kMessages) {
            if (m.where == Where::Date) {
                // The date is made first, with a day of two digits, and then put into the
                // sentence, since both parts are translated and only the whole line has to fit.
                const std::string text = withTexts(tr("Puzzle of %s"), {filled(m)});
                // Line height and margin are those of CardLine in the cards' test, because this is
                // a line of the same card.
                EXPECT_LE(font.textWidth(text, 46), kPanelWidth - 2 * 60.0f) << text;
            }
        }
        // The keys depend on the language, so they are asked for after show(). Five rows of ten
        // make 50 places and erasing takes one, which leaves a language 49 characters at most.
        EXPECT_LE(renameKeys().size() + 1, 50u) << "with the erasing key";
        for (const std::string& key : renameKeys()) {
            // One character is read from the key's start, and it has to end where the key ends. An
            // "ß" passes, as one character of two bytes, while a letter followed by a separate
            // accent fails, being two characters on one key.
            std::size_t at = 0;
            nextCodePoint(key, at);
            EXPECT_EQ(at, key.size()) << key;
        }
    }
}

// The area a menu label covers, in the scene's own units with y growing upwards, and the label's
// name and words for the failure messages.
struct Box {
    float left, bottom, right, top;
    std::string what;
};

// True when the boxes share some area: they have to overlap both sideways and in height. The small
// margin lets boxes that merely touch, or cross by a rounding error, count as apart. With one box
// ending at x = 2 and the next starting there, 2 is not more than 2.0001, so they do not overlap.
bool overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) + 1e-4f &&
           std::min(a.top, b.top) > std::max(a.bottom, b.bottom) + 1e-4f;
}

TEST_F(TranslationFit, TheMenusWordsStayWholeOnScreenAndApartInEveryLanguage) {
    const FontAtlas& font = gameFont();
    for (const TableScreen& t : extremeScreens()) {
        for (const Language::Choice& language : Language::choices()) {
            SCOPED_TRACE(t.name() + " " + language.code);
            // A new game for each screen and language, so no preference or label carries over from
            // the one before.
            HeadlessGame g;
            // The screen and the preferences are set before create(), so that the menu is built
            // with them from the start.
            g.screen = t.screen();
            // The longest numbers the lines can show.
            g.prefs->set(StoredKeys::kLanguage, settingOf(language.code));
            // A streak of four digits makes that line of the menu about as long as it gets.
            g.prefs->set(StoredKeys::kDailyStreak, 1000);
            g.prefs->set(StoredKeys::kEndlessDifficulty, 5);
            g.create();
            // The preference above tells the game its language; this call gets the atlas the test
            // measures with ready for the same one.
            show(language.code);
            // The wait ends after 600 frames at the latest, so a game that never reaches the menu
            // fails at the next line instead of hanging.
            for (int i = 0; i < 600 && g.game().flow.gameState != States::MENU; ++i) g.frame();
            ASSERT_EQ(g.game().flow.gameState, States::MENU);
            const Camera& camera = *g.game().rig.cam();
            std::vector<Box> boxes;
            for (const auto& object : g.scene().objects()) {
                const TextLabel* label = object->getComponent<TextLabel>();
                // Hidden labels and empty ones draw nothing and cannot be in the way of others.
                if (!label || !object->activeInHierarchy() || label->text.empty()) continue;
                // The label's own way of shrinking is worked out again here: words wider than
                // maxWidth are scaled until they are exactly that wide, and a maxWidth of 0 sets
                // no limit. With size 1, width 5 and a limit of 4, the size becomes 0.8 and the
                // width 4.
                float size = label->characterSize;
                // The flag goes along because it changes which glyph an "h" is measured with.
                float width = font.textWidth(label->text, size, label->hAsPadlock);
                if (label->maxWidth > 0 && width > label->maxWidth) {
                    size *= label->maxWidth / width;
                    width = label->maxWidth;
                }
                const std::string what = object->name() + " \"" + label->text + "\"";
                if (language.code == std::string("en")) {
                    // The size is an untouched copy unless the words were scaled, so exact
                    // equality is the right test.
                    EXPECT_EQ(size, label->characterSize) << what << " is drawn smaller";
                }
                // The same limit of 0.6 as for the editor's words, taken against the label's own
                // size.
                EXPECT_GE(size, 0.6f * label->characterSize) << what << " is too small to read";
                // The box is centred on the label's position plus its offset, with the width just
                // found and the line height as its height. The scaled size is used, so a label
                // made smaller also takes less room in the overlap check.
                const Vec3 at = object->position() + label->anchorOffset;
                boxes.push_back(
                    {at.x - width / 2, at.y - size / 2, at.x + width / 2, at.y + size / 2, what});
            }
            // The checks below say nothing about labels that were not found, so a menu with hardly
            // any words has to fail here.
            ASSERT_GE(boxes.size(), 8u);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Box& b = boxes[i];
                // Words above the first row show whole (the discs below scroll).
                if (b.bottom > camera.position().y) {
                    // Two opposite corners are turned into screen pixels. Left, right and top are
                    // compared with the screen; the bottom needs no check, as such a box lies
                    // above the camera's centre.
                    const Vec3 lo = camera.worldToScreenPoint({b.left, b.bottom, 0});
                    const Vec3 hi = camera.worldToScreenPoint({b.right, b.top, 0});
                    EXPECT_TRUE(lo.x >= 0 && hi.x <= static_cast<float>(t.width) &&
                                hi.y <= static_cast<float>(t.height))
                        << b.what << " runs off the screen";
                }
                // Starting at i + 1 compares each pair once and never a label with itself.
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(overlap(b, boxes[j])) << b.what << " over " << boxes[j].what;
            }
        }
    }
}

TEST_F(TranslationFit, TheLinesOverThePlayScreenFitItsWidth) {
    const FontAtlas& font = gameFont();
    for (const TableScreen& t : extremeScreens()) {
        // One game for each screen is enough: all that is taken from it is the font size of its
        // GUI skin, and the words are measured with the atlas.
        HeadlessGame g;
        g.screen = t.screen();
        g.create();
        // The skin is read through this pointer on the next line, so a game without one ends the
        // test here.
        ASSERT_TRUE(g.game().hud.guiskin);
        const float fontSize = g.game().hud.guiskin->labelFontSize;
        for (const Language::Choice& language : Language::choices()) {
            SCOPED_TRACE(t.name() + " " + language.code);
            show(language.code);
            for (const Message& m : kMessages) {
                // A single 9999 is enough, as the three kinds measured below have at most one %d
                // and no %s. Texts of other kinds are built too and then left alone.
                const std::string text = withNumbers(tr(m.english), {9999});
                if (m.where == Where::PlayLine) {
                    // Drawn across the GUI's width, made smaller when wider.
                    const float width = font.textWidth(text, fontSize);
                    // The GUI's width divided by the text's is the scale it is drawn at. A text up
                    // to twice as wide as the GUI passes, and a wider one would come out at less
                    // than half its size.
                    EXPECT_GE(Hud::kGuiWidth / width, 0.5f) << text;
                    if (language.code == std::string("en")) {
                        // A translation may shrink, but English has to fit at full size.
                        EXPECT_LE(width, Hud::kGuiWidth) << text;
                    }
                } else if (m.where == Where::AdCard) {
                    // The card's lines are a share of its side high (the title twice that), and
                    // made smaller where wider than 0.9 of it: the card is the same on every
                    // screen, so only this share matters.
                    const float line = std::string(m.english) == "Advertisement" ? 0.09f : 0.05f;
                    // Measured with the card's side taken as 1, so the line height and the width
                    // are both shares of it.
                    const float width = font.textWidth(text, line);
                    // The title's words at a width of 1.2 are scaled by 0.9 / 1.2 = 0.75 and pass;
                    // at 1.6 the scale is 0.56 and they fail.
                    EXPECT_GE(0.9f / width, 0.6f) << text;
                    if (language.code == std::string("en")) {
                        EXPECT_LE(width, 0.9f) << text;
                    }
                } else if (m.where == Where::Corner) {
                    // The corner's box is 0.7 of its line wide for each byte of the text.
                    EXPECT_LE(font.textWidth(text, 1), 0.7f * static_cast<float>(text.size()))
                        << text;
                    // The check above is made at a line height of 1 and counts bytes, so an
                    // accented letter of two bytes widens its box by 1.4. That makes no promise
                    // about the screen, so the text is also measured at its real size against the
                    // GUI's width.
                    const float width = font.textWidth(text, fontSize);
                    EXPECT_GE(Hud::kGuiWidth / width, 0.5f) << text;
                }
            }
        }
    }
}

}  // namespace
