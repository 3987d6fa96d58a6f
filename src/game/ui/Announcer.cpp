// The sentences a screen reader is told, and the changes between frames that call for them.
// Every text a player hears is a whole sentence here, "{1}"... standing for its numbers.
#include "game/ui/Announcer.h"

#include <algorithm>
#include <utility>

#include "engine/Translate.h"
#include "game/Game.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/History.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PaintAid.h"
#include "game/ui/PlayControls.h"
#include "rules/NumberText.h"

namespace {

using Kind = Announcement::Kind;

// Older sentences go first when no front end takes them.
constexpr std::size_t kMostKept = 32;

std::string number(int n) { return std::to_string(n); }

bool inMenu(States s) { return s == States::MENU || s == States::LOAD_MENU; }

// Rows and columns as a player counts them, from 1 at the top left.
std::vector<std::string> ends(Int2 from, Int2 to) {
    return {number(from.y + 1), number(from.x + 1), number(to.y + 1), number(to.x + 1)};
}

std::string focusText(const std::string& button) {
    if (button == "sound") return tr("Sound on or off");
    if (button == "marks") return tr("Paint marks on or off");
    if (button == "daily") return tr("Puzzle of the day");
    if (button == "endless") return tr("Endless puzzles");
    if (button == "endless-size") return tr("Endless puzzle size");
    if (button == "endless-difficulty") return tr("Endless puzzle difficulty");
    return button;
}

// A paint part for reading: two decimals at most, no trailing zeros ("1", "0.15", "0.5").
std::string amount(float v) {
    std::string out = fixedText(static_cast<double>(v), 2);
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// The name of a mix of two parts, the leading one first when it has half again the other.
std::string mixName(float a, float b, const char* even, const char* aLeads, const char* bLeads) {
    constexpr float kLeads = 1.5f;
    if (a > b * kLeads) return aLeads;
    if (b > a * kLeads) return bLeads;
    return even;
}

}  // namespace

std::string paintName(const RYB& paint) {
    constexpr float kNone = 0.05f;   // below this a paint is white
    constexpr float kCounts = 0.3f;  // of the strongest part, for a part to count
    const float most = std::max({paint[0], paint[1], paint[2]});
    if (most < kNone) return "white";
    const bool r = paint[0] >= most * kCounts, y = paint[1] >= most * kCounts,
               b = paint[2] >= most * kCounts;
    if (r && y && b) return "brown";
    if (r && y) return mixName(paint[0], paint[1], "orange", "red-orange", "yellow-orange");
    if (y && b) return mixName(paint[1], paint[2], "green", "yellow-green", "blue-green");
    if (r && b) return mixName(paint[0], paint[2], "violet", "red-violet", "blue-violet");
    if (r) return "red";
    if (y) return "yellow";
    return "blue";
}

std::vector<DotLine> boardDots(const PixelGrid& cells) {
    std::vector<DotLine> lines;
    for (int row = 0; row < cells.rows(); ++row)
        for (int col = 0; col < cells.cols(); ++col) {
            const Pixel& p = cells(row, col);
            if (!p.isClickable()) continue;
            const std::vector<std::string> parts{number(row + 1),       number(col + 1),
                                                 paintName(p.getRYB()), amount(p.R),
                                                 amount(p.Y),           amount(p.B)};
            std::string text;
            if (p.isCalculatedColor && p.isConnected)
                text =
                    "Row {1}, column {2}: target dot, reached, {3} (red {4}, yellow {5}, blue "
                    "{6}).";
            else if (p.isCalculatedColor)
                text = "Row {1}, column {2}: target dot, {3} (red {4}, yellow {5}, blue {6}).";
            else
                text = "Row {1}, column {2}: start dot, {3} (red {4}, yellow {5}, blue {6}).";
            lines.push_back({Int2(col, row), fillIn(text, parts)});
        }
    return lines;
}

std::string stripeProblem(const PixelGrid& cells, Int2 from, Int2 to) {
    if (!cells.contains(from) || !cells.contains(to) || !cells.at(from).isClickable() ||
        !cells.at(to).isClickable())
        return tr("Pick two dots of the board.");
    if (from == to) return tr("Pick a second dot, not the same one.");
    if (from.x != to.x && from.y != to.y) return tr("Those dots are not in one row or column.");
    const Int2 step = StripeMove{from, to}.step();
    for (Int2 c = from + step; c != to; c = c + step) {
        if (cells.at(c).isClickable()) return tr("Another dot lies between those two.");
        if (cells.at(c).isDisabled) return tr("A gap in the board lies between those two.");
    }
    return "";
}

std::string boardBusyText() { return tr("Wait until the board takes a stripe."); }

std::string fillIn(const std::string& text, const std::vector<std::string>& values) {
    std::string out = text;
    for (std::size_t i = values.size(); i > 0; --i) {  // {10} before {1}
        std::string mark = "{";
        mark.append(std::to_string(i)).append("}");
        for (std::size_t at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + values[i - 1].size()))
            out.replace(at, mark.size(), values[i - 1]);
    }
    return out;
}

Announcer::Seen Announcer::now() const {
    Seen s;
    s.state = flow_.gameState;
    s.fails = flow_.fails;
    s.undos = history_.undos;
    s.restarts = history_.restarts;
    s.hints = history_.hints;
    s.redoDepth = history_.redoDepth();
    s.stripes = flow_.countStripes();
    s.focus = keys_.focus;
    s.buttonFocus = keys_.buttonFocus;
    return s;
}

void Announcer::lateUpdate() {
    const Seen is = now();
    if (!watching_) {  // the first frame is where things start, not a change
        watching_ = true;
        seen_ = is;
        if (!inMenu(is.state) && flow_.board) say(Kind::LevelOpened, levelText());
        menuChanges(is);
        return;
    }
    const Seen was = std::exchange(seen_, is);
    if (is.state == States::LEVEL_STARTING && was.state != States::LEVEL_STARTING) {
        menuSaid_ = false;
        say(Kind::LevelOpened, levelText());
        return;  // the counts of the level before mean nothing now
    }
    if (is.state == States::LEVEL_COMPLETED && was.state != States::LEVEL_COMPLETED &&
        flow_.board && flow_.board->solved()) {
        if (is.stripes > was.stripes) say(Kind::Laid, tr("Stripe laid."));
        say(Kind::Solved, tr("Level solved!"));
        return;
    }
    if (inMenu(is.state)) {
        // The menu opening from play is said at once; at start-up only once it shows.
        if (!inMenu(was.state)) menuSaid_ = false;
        if (!inMenu(was.state) || is.state == States::MENU) menuChanges(is);
        if (is.state == States::MENU &&
            (is.focus != was.focus || is.buttonFocus != was.buttonFocus))
            focusChanged(is);
        return;
    }
    menuSaid_ = false;
    stripeChanges(was, is);
}

void Announcer::menuChanges(const Seen& is) {
    if (!inMenu(is.state) || menuSaid_) return;
    if (is.state == States::LOAD_MENU && !flow_.board) return;  // starting up: not yet
    menuSaid_ = true;
    say(Kind::Menu, tr("Level menu."));
}

void Announcer::stripeChanges(const Seen& was, const Seen& is) {
    if (is.fails > was.fails) {
        const bool shaken = is.state == States::FAIL_ANIMATION || is.state == States::SHOW_HELP;
        if (!shaken)
            say(Kind::LetGo, tr("Let go before a dot: no stripe laid."));
        else if (aid_.refusal && !aid_.refusal->text.empty())
            say(Kind::Refused, fillIn("Refused: {1}.", {aid_.refusal->text}));
        else
            say(Kind::Refused, tr("Refused: that paint does not match the dot."));
    }
    if (is.hints > was.hints && controls_.lastHint) {
        const Hint& hint = *controls_.lastHint;
        if (hint.next)
            say(Kind::Hint,
                fillIn("Hint: a stripe from row {1}, column {2} to row {3}, column {4}.",
                       ends(hint.next->from, hint.next->to)));
        else if (hint.takeBack && flow_.board &&
                 static_cast<std::size_t>(*hint.takeBack) < flow_.board->stripes().size()) {
            const LaidStripe& s = flow_.board->stripes()[static_cast<std::size_t>(*hint.takeBack)];
            say(Kind::Hint,
                fillIn("Hint: take back the stripe from row {1}, column {2} to row {3}, column "
                       "{4}.",
                       ends(s.from, s.to)));
        }
    }
    if (is.restarts > was.restarts) {
        say(Kind::Restarted, tr("Board cleared."));
    } else if (is.undos > was.undos) {
        say(Kind::Undone, fillIn(tr("Undone. {1}"), {countText()}));
    } else if (is.redoDepth < was.redoDepth && is.stripes > was.stripes) {
        say(Kind::Redone, fillIn(tr("Redone. {1}"), {countText()}));
    } else if (is.stripes > was.stripes && flow_.board && !flow_.board->stripes().empty()) {
        const LaidStripe& s = flow_.board->stripes().back();
        say(Kind::Laid, fillIn("Stripe laid from row {1}, column {2} to row {3}, column {4}. {5}",
                               {number(s.from.y + 1), number(s.from.x + 1), number(s.to.y + 1),
                                number(s.to.x + 1), countText()}));
    } else if (is.stripes < was.stripes) {
        say(Kind::TakenBack, fillIn(tr("Stripe taken back. {1}"), {countText()}));
    }
}

void Announcer::focusChanged(const Seen& is) {
    if (is.buttonFocus)
        say(Kind::MenuFocus, focusText(*is.buttonFocus));
    else if (is.focus)
        say(Kind::MenuFocus, fillIn(tr("Level {1}"), {number(*is.focus + 1)}));
}

std::string Announcer::countText() const {
    const int laid = flow_.countStripes();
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
    const std::vector<std::string> size{number(cells.cols()), number(cells.rows()), number(dots)};
    switch (generated_.source) {
        case LevelSource::Daily:
            return fillIn("Puzzle of the day: {2} rows by {1} columns, {3} dots.", size);
        case LevelSource::Endless:
            return fillIn("Endless puzzle: {2} rows by {1} columns, {3} dots.", size);
        case LevelSource::Code:
            return fillIn("Puzzle {4}: {2} rows by {1} columns, {3} dots.",
                          {size[0], size[1], size[2], generated_.label()});
        case LevelSource::Catalogue:
            break;
    }
    return fillIn("Level {4}: {2} rows by {1} columns, {3} dots.",
                  {size[0], size[1], size[2], number(flow_.currentLevelI + 1)});
}

void Announcer::say(Kind kind, std::string text) {
    if (pending_.size() >= kMostKept) pending_.erase(pending_.begin());
    pending_.push_back({kind, std::move(text)});
}

std::vector<Announcement> Announcer::take() { return std::exchange(pending_, {}); }

Announcer& addAnnouncer(Scene& scene, const Game& game) {
    return scene.createObject("Announcer")
        .addComponent<Announcer>(game.flow, game.history, game.aid, game.controls, game.keys,
                                 game.generated);
}
