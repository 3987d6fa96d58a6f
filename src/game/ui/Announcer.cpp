// The sentences a screen reader is told, and the changes between frames that call for them.
// Every text a player hears is a whole sentence here, "{1}"... standing for its numbers.
#include "game/ui/Announcer.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/play/DragGesture.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/History.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PaintAid.h"
#include "game/play/Session.h"
#include "game/store/Progress.h"
#include "game/ui/BoardText.h"
#include "game/ui/HelpScreen.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/PaintNames.h"
#include "game/ui/PlayControls.h"
#include "game/ui/ShareTexts.h"
#include "game/ui/SolvedCard.h"
#include "rules/PaintMarks.h"

namespace {

using Kind = Announcement::Kind;

// Older sentences go first when no front end takes them.
constexpr std::size_t kMostKept = 32;

std::string number(int n) { return std::to_string(n); }

// Both menu states count as one, so passing from LOAD_MENU to MENU is not taken for leaving play
// and the menu is not said a second time.
bool inMenu(States s) { return s == States::MENU || s == States::LOAD_MENU; }

// Buttons that switch something are worded with their present state, read afresh from `prefs`;
// stateChanges has the focused button said again when that state changes. An id with no sentence
// here comes back as it is, untranslated.
std::string focusText(const std::string& button, Prefs& prefs) {
    const Progress progress(prefs);
    if (button == "sound") return progress.soundOff() ? tr("Sound: off") : tr("Sound: on");
    if (button == "marks")
        return progress.paintMarksOn() ? tr("Paint marks: on") : tr("Paint marks: off");
    if (button == "daily") return tr("Puzzle of the day");
    if (button == "endless") return tr("Endless puzzles");
    if (button == "endless-size") return tr("Endless puzzle size");
    if (button == "endless-difficulty") return tr("Endless puzzle difficulty");
    if (button == "language") return fillIn(tr("Language: {1}"), {Language::currentName()});
    if (button == "make-level") return tr("Make a level");
    if (button == "my-levels") return tr("My levels");
    if (button == "enter-code") return tr("Enter a code");
    if (button == "statistics") return tr("Statistics");
    return button;
}

// `levelI` counts from 0 and the spoken number from 1, so index 0 is "Level 1". Unlocked leaves
// the switch for the last return.
std::string levelFocusText(Prefs& prefs, int levelI) {
    const std::vector<std::string> n{number(levelI + 1)};
    switch (menuDiscState(prefs, levelI)) {
        case MenuDiscState::Locked:
            return fillIn(tr("Level {1}, locked"), n);
        case MenuDiscState::Completed:
            return fillIn(tr("Level {1}, solved"), n);
        case MenuDiscState::Unlocked:
            break;
    }
    return fillIn(tr("Level {1}, open"), n);
}

// What lies on a cell, for the cursor: a dot, a hole, paint, or nothing.
std::string cellText(const Board& board, Int2 c) {
    // Stripe lines are passed over even when their cell matches, so the cursor hears what lies on
    // the cell itself.
    for (const BoardLine& line : boardLines(board))
        if (line.kind != BoardLine::Kind::Stripe && line.cell == c) return line.text;
    return fillIn(tr("{1}: empty."), {cellLineStart(c)});
}

}  // namespace

// Gives the first thing wrong with a stripe between two cells, or an empty string when nothing
// here stands against it. The order matters: the bounds are tested before a cell is read, and the
// shared row or column before the walk, which ends only on reaching `to`. Whether the paint
// matches is not looked at.
std::string stripeProblem(const PixelGrid& cells, Int2 from, Int2 to) {
    if (!cells.contains(from) || !cells.contains(to) || !cells.at(from).isClickable() ||
        !cells.at(to).isClickable())
        return tr("Pick two dots of the board.");
    if (from == to) return tr("Pick a second dot, not the same one.");
    if (from.x != to.x && from.y != to.y) return tr("Those dots are not in one row or column.");
    const Int2 step = StripeMove{from, to}.step();
    // Both ends are left out of the walk: in steps of one cell, dots at x 1 and 4 of a row have x
    // 2 and 3 looked at.
    for (Int2 c = from + step; c != to; c = c + step) {
        if (cells.at(c).isClickable()) return tr("Another dot lies between those two.");
        if (cells.at(c).isDisabled) return tr("A gap in the board lies between those two.");
    }
    return "";
}

std::string boardBusyText() { return tr("Wait until the board takes a stripe."); }

// Values are matched by number, not by position, so a translation may reorder or repeat the marks:
// "{1} of {2}" with "3" and "7" gives "3 of 7". A mark without a value stays in the text, and a
// value without a mark goes unused.
std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
    std::string out = text;
    for (std::size_t i = values.size(); i > 0; --i) {  // {10} before {1}
        std::string mark = "{";
        mark.append(std::to_string(i)).append("}");
        // The search goes on behind the value just put in, so a value that contains its own mark
        // cannot keep the loop running.
        for (std::size_t at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + values[i - 1].size()))
            out.replace(at, mark.size(), values[i - 1]);
    }
    return out;
}

// Takes one frame's picture of all that can call for a sentence. The change methods compare two
// such pictures, so anything new to be announced on change needs a field filled here.
Announcer::Seen Announcer::now() const {
    Seen s;
    s.state = flow_.gameState;
    s.fails = flow_.fails;
    s.undos = history_.undos;
    s.restarts = history_.restarts;
    s.hints = history_.hints;
    s.redoDepth = history_.redoDepth();
    s.boardReadings = controls_.boardReadings;
    s.stripes = flow_.countStripes();
    s.focus = keys_.focus;
    s.buttonFocus = keys_.buttonFocus;
    s.cursor = keys_.cursor;
    s.keyDrawing = keys_.drawing();
    const Progress progress(services().prefs);
    s.soundOff = progress.soundOff();
    s.marksOn = progress.paintMarksOn();
    // Stripes are copied as pairs of ends, without the deleted ones, so the picture of the last
    // frame stays usable after the board has changed or gone.
    if (flow_.board)
        for (const LaidStripe& laid : flow_.board->stripes())
            if (!laid.deleted) s.present.push_back({laid.from, laid.to});
    // cardText also fills `s.typed`, but only when the code entry is the card being shown.
    s.card = cardText(s.typed);
    // The cards over the game are said as cards, above; the screen is the whole one under them.
    if (screens_ && screens_->covering()) {
        // The pointer is kept for a frame in `seen_`. From the older picture it is only compared
        // or tested for null, since that screen may be gone by then.
        s.screen = screens_->covering();
        s.screenContent = s.screen->content();
    }
    return s;
}

void Announcer::lateUpdate() {
    const Seen is = now();
    if (!watching_) {  // the first frame is where things start, not a change
        watching_ = true;
        seen_ = is;
        // A level already in play on the first frame is said here, because stateChanges would see
        // no step into LEVEL_STARTING.
        if (!inMenu(is.state) && flow_.board) say(Kind::LevelOpened, levelText());
        menuChanges(is);
        return;
    }
    // The new picture is stored before the comparing starts, so the early returns in the change
    // methods cannot make the same change turn up again in the next frame.
    const Seen was = std::exchange(seen_, is);
    stateChanges(was, is);
    shownChanges(was, is);
}

// Opening a level, solving it and being in the menu each end the method early; stripes, help and
// cursor are compared only in the remaining states.
void Announcer::stateChanges(const Seen& was, const Seen& is) {
    if (is.state == States::LEVEL_STARTING && was.state != States::LEVEL_STARTING) {
        menuSaid_ = false;
        say(Kind::LevelOpened, levelText());
        return;  // the counts of the level before mean nothing now
    }
    if (is.state == States::LEVEL_COMPLETED && was.state != States::LEVEL_COMPLETED &&
        flow_.board && flow_.board->solved()) {
        // This branch returns before stripeChanges, so the stripe that solved the board has to be
        // said here, ahead of the solving.
        if (is.stripes > was.stripes) say(Kind::Laid, laidText(is));
        say(Kind::Solved, tr("Level solved!"));
        return;
    }
    if (inMenu(is.state)) {
        // The menu opening from play is said at once; at start-up only once it shows.
        if (!inMenu(was.state)) menuSaid_ = false;
        // Called on every frame in MENU, yet said once, because menuSaid_ stops the repeats. Going
        // from play to LOAD_MENU says it at once, and the later step to MENU adds nothing.
        if (!inMenu(was.state) || is.state == States::MENU) menuChanges(is);
        // A change of sound or marks counts only while a button has the focus, since the button's
        // sentence is what carries the state.
        if (is.state == States::MENU &&
            (is.focus != was.focus || is.buttonFocus != was.buttonFocus ||
             (is.buttonFocus && (is.soundOff != was.soundOff || is.marksOn != was.marksOn))))
            focusChanged(is);
        return;
    }
    menuSaid_ = false;
    stripeChanges(was, is);
    if (is.state == States::SHOW_HELP && was.state != States::SHOW_HELP)
        say(Kind::Shown, helpText());
    // Starting or ending a key drawing counts as a change even on the same cell, as cursorChanged
    // words the cell differently while drawing.
    if (!quietCursor_ && (is.cursor != was.cursor || is.keyDrawing != was.keyDrawing))
        cursorChanged(is);
}

std::string Announcer::helpText() const {
    return helpCardText(helpShown(flow_.currentLevelI, flow_.fails));
}

// A card over the game (a notice, the paint marks' legend, the solved card, the code entry) or
// a screen of the stack is said when it comes and when what it shows changes; the code entry's
// typing is said alone.
void Announcer::shownChanges(const Seen& was, const Seen& is) {
    // `boardReadings` is a running count, so a request shows as a rise between two frames. In the
    // menu, or with no board, the answer is that no board is in play.
    if (is.boardReadings > was.boardReadings) {
        std::string text;
        if (flow_.board && !inMenu(is.state))
            for (const BoardLine& line : boardLines(*flow_.board))
                text.append(text.empty() ? "" : " ").append(line.text);
        say(Kind::BoardText, text.empty() ? std::string(tr("No board in play.")) : text);
    }
    // A card that goes away leaves an empty text and is not said.
    if (is.card != was.card && !is.card.empty()) {
        // Both frames must have the code entry up: its opening is said as a whole card, and each
        // later change as the typed text alone, with "-" for an empty field.
        if (is.typed && was.typed)
            say(Kind::Shown, fillIn(tr("Typed: {1}"), {is.typed->empty() ? "-" : *is.typed}));
        else
            say(Kind::Shown, is.card);
    }
    if (!screens_) return;
    // The last screen gone, the menu under it shows again: said with its focus.
    if (was.screen && !is.screen && is.state == States::MENU) {
        say(Kind::Menu, tr("Level menu."));
        focusChanged(is);
    }
    // `screenWait_` is -1 with nothing to say, 1 just after a change and 0 when ready. A change in
    // frame 1 is lowered to 0 in frame 2 and said in frame 3; without a layout it stays 0 and is
    // tried again each frame. Another change meanwhile starts the wait over.
    if (is.screen != was.screen || is.screenContent != was.screenContent)
        screenWait_ = is.screen ? 1 : -1;  // said once the stack has laid it out
    else if (screenWait_ > 0)
        --screenWait_;
    else if (screenWait_ == 0 && is.screen && screens_->layout()) {
        screenWait_ = -1;
        // A change with nothing to say (a drag's drawing) goes unsaid.
        if (std::string text = is.screen->announcement(*screens_->layout()); !text.empty())
            say(Kind::Shown, std::move(text));
    }
}

// One card is told at a time: a notice comes before the solved card, and that before the code
// entry. While another card is told `typed` stays unset, so a code entry that comes back from
// under it is said whole again.
std::string Announcer::cardText(std::optional<std::string>& typed) const {
    if (!session_) return "";
    // The cards say what they show whether or not they have been laid out yet.
    static const Layout kNotLaidOut;
    const Notices& notices = session_->notices();
    if (notices.showing()) return notices.announcement(kNotLaidOut);
    const SharingOverlay& sharing = session_->sharing();
    if (sharing.solvedCard().showing()) return sharing.solvedCard().announcement(kNotLaidOut);
    if (sharing.codeEntry().isOpen()) {
        typed = sharing.codeEntry().typed();
        return sharing.codeEntry().announcement(kNotLaidOut);
    }
    return "";
}

// menuSaid_ is set only after both guards have passed, so a start-up frame that returns early
// leaves the sentence to a later call.
void Announcer::menuChanges(const Seen& is) {
    if (!inMenu(is.state) || menuSaid_) return;
    if (is.state == States::LOAD_MENU && !flow_.board) return;  // starting up: not yet
    menuSaid_ = true;
    say(Kind::Menu, tr("Level menu."));
}

// The reason comes from the paint aid if it has a text, else from previewing the last gesture
// again. With neither, a general sentence is used. The reason goes through `tr` once, at the end,
// whichever source it came from.
std::string Announcer::refusedText() const {
    std::string lacks;
    if (aid_.refusal && !aid_.refusal->text.empty()) {
        lacks = aid_.refusal->text;
    } else if (const std::optional<StripeMove> move = gesture_.move(); move && flow_.board) {
        // The first refusal brings the help screen and no paint aid: the line is found here.
        if (const std::optional<StripePreview> p = flow_.board->preview(*move))
            lacks = refusalText(p->arriving, flow_.board->cells().at(move->to).getRYB());
    }
    if (lacks.empty()) return tr("Refused: that paint does not match the dot.");
    return fillIn(tr("Refused: {1}."), {tr(lacks.c_str())});
}

std::string Announcer::laidText(const Seen& is) const {
    if (!flow_.board || flow_.board->stripes().empty()) return tr("Stripe laid.");
    const Board& board = *flow_.board;
    // The last stripe present counts as the newest. `Seen` holds just its ends, so the loop below
    // finds the laid stripe again on the board for its paint.
    const StripeMove newest = is.present.empty() ? StripeMove{} : is.present.back();
    for (const LaidStripe& s : board.stripes())
        if (!s.deleted && s.from == newest.from && s.to == newest.to)
            return fillIn(tr("Stripe laid from {1}. {2}"),
                          {stripeWords(board, s, PaintNames(board.cells())), countText()});
    return tr("Stripe laid.");
}

void Announcer::stripeChanges(const Seen& was, const Seen& is) {
    if (is.fails > was.fails) {
        // A fail that leads to neither the shake nor the help screen was a drag that ended short
        // of a dot.
        const bool shaken = is.state == States::FAIL_ANIMATION || is.state == States::SHOW_HELP;
        if (!shaken)
            say(Kind::LetGo, tr("Let go before a dot: no stripe laid."));
        else
            say(Kind::Refused, refusedText());
    }
    if (is.hints > was.hints && controls_.lastHint) {
        const Hint& hint = *controls_.lastHint;
        // A hint with neither a next stripe nor a valid stripe to take back goes unsaid; the index
        // is checked against the board before it is used.
        if (hint.next)
            say(Kind::Hint, fillIn(tr("Hint: a stripe from {1} to {2}."),
                                   {cellWords(hint.next->from), cellWords(hint.next->to)}));
        else if (hint.takeBack && flow_.board &&
                 static_cast<std::size_t>(*hint.takeBack) < flow_.board->stripes().size()) {
            const LaidStripe& s = flow_.board->stripes()[static_cast<std::size_t>(*hint.takeBack)];
            say(Kind::Hint, fillIn(tr("Hint: take back the stripe from {1} to {2}."),
                                   {cellWords(s.from), cellWords(s.to)}));
        }
    }
    // The two calls differ only in the order of the arguments: from A, B to A, C, `gone` names B
    // and `back` names C.
    const std::string gone = stripesBetween(was.present, is.present);
    const std::string back = stripesBetween(is.present, was.present);
    // Restart, undo and redo are tested before the plain counts because they change the stripes as
    // well: an undo from two stripes to one would otherwise be said as a stripe taken back.
    if (is.restarts > was.restarts) {
        say(Kind::Restarted, tr("Board cleared."));
    } else if (is.undos > was.undos) {
        std::string text = tr("Undone.");
        if (!gone.empty()) text += ' ' + fillIn(tr("Taken back: {1}."), {gone});
        if (!back.empty()) text += ' ' + fillIn(tr("Laid again: {1}."), {back});
        say(Kind::Undone, text + ' ' + countText());
    } else if (is.redoDepth < was.redoDepth && is.present != was.present) {
        std::string text = tr("Redone.");
        if (!back.empty()) text += ' ' + fillIn(tr("Laid again: {1}."), {back});
        if (!gone.empty()) text += ' ' + fillIn(tr("Taken back: {1}."), {gone});
        say(Kind::Redone, text + ' ' + countText());
    } else if (is.stripes > was.stripes && flow_.board && !flow_.board->stripes().empty()) {
        say(Kind::Laid, laidText(is));
    } else if (is.stripes < was.stripes) {
        say(Kind::TakenBack, fillIn(tr("Stripe taken back: {1}. {2}"), {gone, countText()}));
    }
}

// Names the stripes of `a` that are not in `b`, in the order of `a`, or gives an empty string.
// Stripes are told apart by their ends alone, so one removed and laid again between two frames
// does not show.
std::string Announcer::stripesBetween(const std::vector<StripeMove>& a,
                                      const std::vector<StripeMove>& b) const {
    std::string out;
    for (const StripeMove& m : a) {
        if (std::find(b.begin(), b.end(), m) != b.end()) continue;
        if (!out.empty()) out += tr(", and ");
        out += fillIn(tr("the stripe from {1} to {2}"), {cellWords(m.from), cellWords(m.to)});
    }
    return out;
}

void Announcer::focusChanged(const Seen& is) {
    // The speech button is handled here and not in focusText because its state lives in
    // `controls_`, not in the prefs. A value not yet set reads as off.
    if (is.buttonFocus && *is.buttonFocus == "speech")
        say(Kind::MenuFocus, controls_.speech.value_or(false) ? tr("Speech on") : tr("Speech off"));
    else if (is.buttonFocus)
        say(Kind::MenuFocus, focusText(*is.buttonFocus, services().prefs));
    else if (is.focus)
        say(Kind::MenuFocus, levelFocusText(services().prefs, *is.focus));
}

// While drawing by keys the cursor tells what a stripe to that cell would bring, and while waiting
// for input what lies on the cell. A drag without key drawing, or a cursor off the board, says
// nothing.
void Announcer::cursorChanged(const Seen& is) {
    if (!flow_.board || !is.cursor || !flow_.board->cells().contains(*is.cursor)) return;
    const Board& board = *flow_.board;
    if (is.state == States::DRAGGING && is.keyDrawing) {
        const Int2 from = gesture_.dragStart;
        // On the starting dot there is no stripe to preview, so what can be reached from there is
        // said instead.
        if (*is.cursor == from) {
            say(Kind::Cursor, reachText(board, from));
            return;
        }
        const std::optional<StripePreview> p = board.preview(StripeMove{from, *is.cursor});
        if (!p) return;
        const std::string lacks = refusalText(p->arriving, board.cells().at(*is.cursor).getRYB());
        const PaintNames names(board.cells());
        // An empty `lacks` means the paint matches; the third part is then empty too, and the
        // sentence for a match has no {3} to take it.
        const std::vector<std::string> parts{cellWords(*is.cursor), names.described(p->arriving),
                                             lacks.empty() ? "" : tr(lacks.c_str())};
        say(Kind::Cursor, lacks.empty() ? fillIn(tr("To {1}: brings {2}, a match."), parts)
                                        : fillIn(tr("To {1}: brings {2}, {3}."), parts));
        return;
    }
    if (is.state == States::WAITING_INPUT) say(Kind::Cursor, cellText(board, *is.cursor));
}

std::string Announcer::countText() const {
    const int laid = flow_.countStripes();
    // Without a level, or with a need of 0 or less, the sentence gives the laid count alone; 3
    // laid of 7 needed reads "Stripes laid: 3 of 7."
    const int needed = flow_.currentLevel ? flow_.currentLevel->stripesNeeded : -1;
    if (needed > 0) return fillIn(tr("Stripes laid: {1} of {2}."), {number(laid), number(needed)});
    return fillIn(tr("Stripes laid: {1}."), {number(laid)});
}

std::string Announcer::levelText() const {
    if (!flow_.board) return "";
    const PixelGrid& cells = flow_.board->cells();
    int dots = 0;
    for (int r = 0; r < cells.rows(); ++r)
        for (int c = 0; c < cells.cols(); ++c)
            if (cells(r, c).isClickable()) ++dots;
    // Columns come first in the list though the sentences speak rows first: 5 rows by 4 columns
    // passes "4", "5" and relies on {2} standing before {1}.
    const std::vector<std::string> size{number(cells.cols()), number(cells.rows()), number(dots)};
    switch (generated_.source) {
        case LevelSource::Daily:
            return fillIn(tr("Puzzle of the day: {2} rows by {1} columns, {3} dots."), size);
        case LevelSource::Endless:
            return fillIn(tr("Endless puzzle: {2} rows by {1} columns, {3} dots."), size);
        case LevelSource::Code:
            return fillIn(tr("Puzzle {4}: {2} rows by {1} columns, {3} dots."),
                          {size[0], size[1], size[2], generated_.label()});
        case LevelSource::Catalogue:
            break;
    }
    return fillIn(tr("Level {4}: {2} rows by {1} columns, {3} dots."),
                  {size[0], size[1], size[2], number(flow_.currentLevelI + 1)});
}

void Announcer::say(Kind kind, std::string text) {
    // Room is made before adding, so the list never holds more than kMostKept; the 33rd sentence
    // pushes out the first.
    if (pending_.size() >= kMostKept) pending_.erase(pending_.begin());
    pending_.push_back({kind, std::move(text)});
}

// Hands the waiting sentences over and leaves the list empty, so each is given out once.
std::vector<Announcement> Announcer::take() { return std::exchange(pending_, {}); }

// Gives the component the game's parts only; the overload for a session builds on this one and
// adds what the cards and screens are read from.
Announcer& addAnnouncer(Scene& scene, const Game& game) {
    return scene.createObject("Announcer")
        .addComponent<Announcer>(game.flow, game.history, game.aid, game.controls, game.keys,
                                 game.generated, game.gesture);
}

Announcer& addAnnouncer(Session& session) {
    Announcer& a = addAnnouncer(session.scene(), session.game());
    a.watchShown(session, session.game().screens);
    return a;
}
