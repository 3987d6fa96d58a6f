// The editor's layout, its pointer and keys, and its actions: test play, save, share.
#include "game/maker/EditorScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/art/Assets.h"
#include "game/art/PhraseText.h"
#include "game/maker/CommonPaints.h"
#include "game/maker/MyLevels.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Announcer.h"
#include "game/ui/Hud.h"
#include "game/ui/PaintNames.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/TouchTargets.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"
#include "rules/PaintMarks.h"
#include "rules/Pixel.h"
#include "rules/design/LevelDesignCode.h"

namespace {

constexpr Rgba kEmptyCell{0.22f, 0.22f, 0.22f, 1}, kHoleCell{0.07f, 0.07f, 0.07f, 1};
constexpr Rgba kFrame{1, 1, 1, 1}, kAlikeFrame{1, 0.25f, 0.2f, 1}, kDragPath{1, 1, 1, 0.35f};
constexpr Rgba kTargetMark{0, 0, 0, 0.45f}, kMarkBar{1, 1, 1, 0.9f};
constexpr Rgba kEmptyDot{0.5f, 0.5f, 0.5f, 1};
// As the board draws them: a dot one unit across and a stripe one unit wide, cells 1.5 apart.
constexpr float kDotShare = 1 / 1.5f, kStripeShare = 1 / 1.5f;
// These are shares of a cell's side. The ring's 0.86 is wider than a dot's 0.67, so a ring disc
// laid under a dot shows about a tenth of a cell all round it.
constexpr float kTargetMarkShare = 0.2f, kRingShare = 0.86f, kEmptyDotShare = 0.1f;
constexpr int kDiscImageSide = 64;
constexpr float kFrameShare = 0.06f;
constexpr float kPanelFont = 26;
constexpr float kLineShare = 1.25f;  // a line's height, of its words'

// Takes the share off both ends of a side, so 0.02 leaves 96% of the width and height, still
// centred.
Rect inset(const Rect& r, float share) {
    const float dx = r.width * share, dy = r.height * share;
    return Rect{r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Dark words on a light colour, light ones on a dark colour.
bool light(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.55f; }

// Column first, counted from 0, for the log, messages and panel. sentences() says row first and
// counts from 1, so the cell "2,0" here is row 1, column 3 there.
std::string cellText(Int2 c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

// Worked out at the first call and kept while the program runs. The order matters:
// "editor-paint-1" is entry 0 both where layOutControls() draws the swatches and where act() reads
// the tapped name.
const std::vector<RYB>& palette() {
    static const std::vector<RYB> paints = commonPaints(Levels::levelSet1(), kPaletteSize);
    return paints;
}

// The tools as their buttons name them ("editor-tool-dot") and the log says them.
const char* toolName(EditorTool tool) {
    switch (tool) {
        case EditorTool::Hole:
            return "hole";
        case EditorTool::Clear:
            return "clear";
        case EditorTool::Dot:
            break;
    }
    return "dot";
}

// The pointer is into the caller's list, so it is good only while that list stands unchanged. Null
// means no check has that name, which callers must test for.
const DesignCheck* findCheck(const std::vector<DesignCheck>& checks, const std::string& name) {
    for (const DesignCheck& c : checks)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

// One 1 x 1 picture per colour, made when first asked for and stretched by whoever draws it. The
// key packs the four rounded bytes, red highest: kAlikeFrame (1, 0.25, 0.2, 1) becomes FF 40 33
// FF. Colours that round to the same bytes share a picture.
const Texture* ColourImages::of(const Rgba& c) {
    const std::uint32_t key = (static_cast<std::uint32_t>(byte(c.r)) << 24) |
                              (static_cast<std::uint32_t>(byte(c.g)) << 16) |
                              (static_cast<std::uint32_t>(byte(c.b)) << 8) | byte(c.a);
    auto [it, made] = images_.try_emplace(key);
    if (made) {
        Texture& t = it->second;
        t.name = "colour-" + std::to_string(key);
        t.width = t.height = 1;
        t.rgba = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    return &it->second;
}

// Keyed like of(), but kept in a map of its own, because the same colour needs a different picture
// here: a disc on a square that is clear outside it.
const Texture* ColourImages::disc(const Rgba& c) {
    const std::uint32_t key = (static_cast<std::uint32_t>(byte(c.r)) << 24) |
                              (static_cast<std::uint32_t>(byte(c.g)) << 16) |
                              (static_cast<std::uint32_t>(byte(c.b)) << 8) | byte(c.a);
    auto [it, made] = discs_.try_emplace(key);
    if (made) {
        Texture& t = it->second;
        t.name = "disc-" + std::to_string(key);
        t.width = t.height = kDiscImageSide;
        t.rgba.resize(static_cast<std::size_t>(kDiscImageSide * kDiscImageSide) * 4);
        const float r = kDiscImageSide / 2.0f;
        for (int y = 0; y < kDiscImageSide; ++y)
            for (int x = 0; x < kDiscImageSide; ++x) {
                // The edge one pixel soft, as the board's many-sided discs look at this size.
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
                // How much of the pixel the disc covers, from the distance of the pixel's centre
                // to the middle. With a radius of 32, a centre 31.4 away gets 0.6 of the colour's
                // alpha, one 31 or nearer gets all of it, and one 32 or further gets none.
                const float cover = std::clamp(r - d, 0.0f, 1.0f);
                std::uint8_t* px = &t.rgba[static_cast<std::size_t>(y * kDiscImageSide + x) * 4];
                px[0] = byte(c.r);
                px[1] = byte(c.g);
                px[2] = byte(c.b);
                px[3] = byte(c.a * cover);
            }
    }
    return &it->second;
}

bool EditorScreen::open() const { return screens_.showing(*this); }

void EditorScreen::openEditor() { screens_.push(*this); }

// Starts a visit afresh on the grid: cursor, marked stripe start and any press are dropped, and so
// is the old message. The design and the chosen tool are not touched here, so they are still there
// after a test play.
void EditorScreen::opened() {
    host_.services().log.info("Editor: open");
    grid_ = {};
    message_ = {};
    // Said before the level is made, not when it cannot be saved.
    if (MyLevels(host_.services().prefs).full()) {
        message_ = phrase("My levels is full (%d levels): delete one there to save a new one", {},
                          {MyLevels::kMaxLevels});
        host_.services().log.info("Editor: My levels is full");
    }
    changed();
    // Taken after changed(), so that call does not count as a change since opening. announcement()
    // compares against this to tell whether to read the whole screen or just what changed.
    openedAs_ = content();
}

// Lowers comeBack_ so that update() does not open the editor again once the player has chosen to
// leave it.
void EditorScreen::backToMenu() {
    host_.services().log.info("Editor: close");
    comeBack_ = false;
    screens_.remove(*this);
}

// Brings the player back after a test play. testPlay() raises comeBack_, and this waits until the
// editor is off screen and the game is at the menu again. The flag is lowered before opening, so
// one test play leads to one return.
void EditorScreen::update() {
    if (!comeBack_ || open() || flow_.gameState != States::MENU) return;
    comeBack_ = false;
    openEditor();
}

// True means the key was used up. The editor opens by key just from the menu itself, not while
// another screen covers it.
bool EditorScreen::menuKey(GameKey key) {
    if (key != GameKey::MakeLevel || flow_.gameState != States::MENU || screens_.covering())
        return false;
    openEditor();
    return true;
}

// The message stays on the panel until another say(), share() or opened() replaces it. messageNew_
// makes saidChanges() speak it even when the words match the last message, as when the same
// refusal comes twice. The log gets the English text whatever language is shown.
void EditorScreen::say(const Phrase& text) {
    message_ = text;
    messageNew_ = !text.empty();
    host_.services().log.info("Editor: " + englishText(text));
}

// The grid's size is part of the layout, so a resize moves the cells and needs a new layout before
// a pointer position can be matched to a cell.
EditorLayout EditorScreen::placeFor(const LayoutUnits& u) const {
    return editorLayout(u.safe, u.touch, u.gap, model_.design().rows, model_.design().cols);
}

// None while the editor is closed or the last layout left no cell size, so callers do not get a
// rectangle that is not on screen.
std::optional<Rect> EditorScreen::cellRect(Int2 cell) const {
    if (!open() || placed_.cell <= 0) return std::nullopt;
    return placed_.cellRect(cell);
}

// Takes the sentences before the key acts and compares them with those after, so just the
// difference is announced. The test play key can remove this screen, and then nothing more is said
// for it.
bool EditorScreen::key(GameKey k) {
    const std::vector<std::string> before = sentences();
    keyOnGrid(k);
    if (open()) saidChanges(before);
    return true;  // no key reaches the menu under it
}

// messageNew_ has to be read before it is lowered, and changes_ has to be filled before changed(),
// as announcement() hands out changes_ once the content has moved on.
void EditorScreen::saidChanges(const std::vector<std::string>& before) {
    // What the action said (the message, last) is said again, even in the same words.
    changes_ = newSentences(before, sentences(), messageNew_);
    messageNew_ = false;
    changed();
}

// The state of the editor in words, one fact to a sentence. key(), tap() and pointer() compare
// this list before and after an action, so a fact put in a sentence of its own is announced by
// itself when it changes.
std::vector<std::string> EditorScreen::sentences() const {
    const LevelDesign& d = model_.design();
    auto cell = [](Int2 c) {
        return std::vector<std::string>{std::to_string(c.y + 1), std::to_string(c.x + 1)};
    };
    auto paintName = [](const std::optional<RYB>& paint) {
        return paint ? paintWordsText(plainWords(*paint)) : std::string();
    };
    // Indexed by the value of EditorTool, so the order must stay Dot, Hole, Clear. The words are
    // marked for translation here and translated where they are used.
    const char* tools[] = {N_("Dot"), N_("Hole"), N_("Clear")};
    std::vector<std::string> said = {
        std::string(tr("Make a level")) + ".",
        fillIn(tr("The grid has {1} rows and {2} columns."),
               {std::to_string(d.rows), std::to_string(d.cols)}),
        fillIn(tr("Tool: {1}."), {tr(tools[static_cast<int>(tool_)])}),
    };
    if (grid_.cursor) {
        const Int2 c = *grid_.cursor;
        std::vector<std::string> values = cell(c);
        // Added as {3} for any kind of cell, and empty where no paint shows. The texts for an
        // empty cell and a hole do not use it.
        values.push_back(paintName(model_.shownPaint(c)));
        switch (model_.cellAt(c)) {
            case EditorCell::Empty:
                said.push_back(fillIn(tr("Cursor at row {1}, column {2}: empty."), values));
                break;
            case EditorCell::Hole:
                said.push_back(fillIn(tr("Cursor at row {1}, column {2}: a hole."), values));
                break;
            case EditorCell::Start:
                said.push_back(
                    fillIn(tr("Cursor at row {1}, column {2}: a start dot, {3}."), values));
                break;
            case EditorCell::Target:
                said.push_back(
                    fillIn(tr("Cursor at row {1}, column {2}: a target dot, {3}."), values));
                break;
        }
    }
    if (grid_.stripeStart) {
        said.push_back(
            fillIn(tr("A stripe starts at row {1}, column {2}."), cell(*grid_.stripeStart)));
    }
    if (const std::optional<Int2> dot = model_.selected()) {
        std::vector<std::string> values = cell(*dot);
        values.push_back(paintName(model_.shownPaint(*dot)));
        said.push_back(
            fillIn(tr("The swatches paint the dot at row {1}, column {2}: {3}."), values));
    }
    said.push_back(fillIn(tr("Brush: {1}."), {paintName(model_.paint())}));
    for (const std::string& line : panelLines()) said.push_back(line + ".");
    if (!message_.empty()) said.push_back(shownText(message_) + ".");
    return said;
}

void EditorScreen::keyOnGrid(GameKey k) {
    const LevelDesign& d = model_.design();
    // The cursor shows from the first key that uses it, on the top left cell.
    const bool usesCursor = k == GameKey::Left || k == GameKey::Right || k == GameKey::Up ||
                            k == GameKey::Down || k == GameKey::Select ||
                            k == GameKey::EditorStripe;
    // The key that brings up the cursor then acts as well: with no cursor yet, Right leaves it on
    // column 1 of row 0 and Select uses the tool on the corner cell.
    if (!grid_.cursor && usesCursor) grid_.cursor = Int2(0, 0);
    // Gives the reference below something to refer to when a key such as Save arrives with no
    // cursor. The cases that read or move c are the ones listed in usesCursor, so this cell is not
    // used for anything.
    Int2 none(0, 0);
    Int2& c = grid_.cursor ? *grid_.cursor : none;
    switch (k) {
        case GameKey::Left:
            c.x = std::max(0, c.x - 1);
            break;
        case GameKey::Right:
            c.x = std::min(d.cols - 1, c.x + 1);
            break;
        case GameKey::Up:
            c.y = std::max(0, c.y - 1);
            break;
        case GameKey::Down:
            c.y = std::min(d.rows - 1, c.y + 1);
            break;
        case GameKey::Select:
            if (model_.use(tool_, c))
                host_.services().log.info("Editor: tap " + cellText(c) + " (" + toolName(tool_) +
                                          ")");
            else
                say(model_.refusalPhrase());
            break;
        case GameKey::EditorStripe:
            // The first press marks the dot a stripe starts at, the second draws it to the
            // cursor; pressed on the marked dot again it lets go of it.
            if (!grid_.stripeStart) {
                const EditorCell kind = model_.cellAt(c);
                if (kind == EditorCell::Start || kind == EditorCell::Target)
                    grid_.stripeStart = c;
                else
                    say(phrase("A stripe starts at a dot"));
            } else if (*grid_.stripeStart == c) {
                grid_.stripeStart.reset();
            } else {
                // Both ends are known by now, the start in stripeStart and the far end under the
                // cursor. act() reads them from grid_, draws the stripe and reports the outcome.
                act("stripe");
            }
            break;
        // Lets go of the marked stripe start and does no more; it does not leave the editor.
        case GameKey::Cancel:
            grid_.stripeStart.reset();
            break;
        case GameKey::EditorTest:
            testPlay();
            break;
        case GameKey::EditorSave:
            save();
            break;
        case GameKey::EditorShare:
            share();
            break;
        case GameKey::EditorTool:
            tool_ = tool_ == EditorTool::Dot    ? EditorTool::Hole
                    : tool_ == EditorTool::Hole ? EditorTool::Clear
                                                : EditorTool::Dot;
            host_.services().log.info(std::string("Editor: tool ") + toolName(tool_));
            break;
        default:
            break;
    }
}

// Carries out a button by its name. The names must match those layOutControls() gives the buttons,
// except "stripe", which keyOnGrid() sends. A name that fits nothing leaves done true and so
// passes without a message.
void EditorScreen::act(const std::string& button) {
    const char* paints[] = {"red", "yellow", "blue"};
    // A reference to the model's own design, not a copy. After drawStripe() goes through,
    // d.stripes already holds the new stripe, so its size is the new stripe's number: 1 for the
    // first.
    const LevelDesign& d = model_.design();
    bool done = true;
    if (button == "editor-back") {
        backToMenu();
        return;
    } else if (button == "stripe" && grid_.stripeStart && grid_.cursor) {
        const Int2 from = *grid_.stripeStart;
        // The mark is dropped before the stripe is tried, so after a refusal the player marks a
        // start again. The copy in `from` is what the drawing and the message use.
        grid_.stripeStart.reset();
        done = model_.drawStripe(from, *grid_.cursor);
        if (done)
            say(phrase("stripe %d: %s to %s",
                       {verbatim(cellText(from)), verbatim(cellText(*grid_.cursor))},
                       {static_cast<long>(d.stripes.size())}));
        else
            say(model_.refusalPhrase());
        // Returns here because the outcome has been said either way; going on would say a refusal
        // a second time.
        return;
    } else if (button == "editor-undo") {
        done = model_.undo();
    } else if (button == "editor-redo") {
        done = model_.redo();
    } else if (button == "editor-rows-less" || button == "editor-rows-more") {
        // The limits on the size are not tested here: resize() decides, and its false leads to the
        // refusal said at the end of this method.
        done = model_.resize(d.rows + (button == "editor-rows-more" ? 1 : -1), d.cols);
    } else if (button == "editor-cols-less" || button == "editor-cols-more") {
        done = model_.resize(d.rows, d.cols + (button == "editor-cols-more" ? 1 : -1));
    } else if (button.rfind("editor-tool-", 0) == 0) {
        for (EditorTool t : {EditorTool::Dot, EditorTool::Hole, EditorTool::Clear})
            if (button == std::string("editor-tool-") + toolName(t)) tool_ = t;
        host_.services().log.info(std::string("Editor: tool ") + toolName(tool_));
    } else if (button.rfind("editor-paint-", 0) == 0) {
        // The prefix is 13 characters long, so "editor-paint-3" gives index 2. A 0, or no number
        // at all, gives -1, which becomes a huge unsigned value and fails the range test below.
        const auto i = static_cast<std::size_t>(std::atoi(button.c_str() + 13) - 1);
        if (i < palette().size()) done = model_.setPaint(palette()[i]);
    } else if (button == "editor-test") {
        testPlay();
        return;
    } else if (button == "editor-save") {
        save();
        return;
    } else if (button == "editor-share") {
        share();
        return;
    } else {
        // What is left are the mixer's buttons. The place of a name in paints is the channel
        // stepPaint() expects, so "editor-yellow-less" takes one step off channel 1. Other names
        // match none of the three.
        for (int channel = 0; channel < 3; ++channel) {
            const std::string name = std::string("editor-") + paints[channel];
            if (button == name + "-less" || button == name + "-more")
                done = model_.stepPaint(channel, button == name + "-more" ? 1 : -1);
        }
    }
    // A resize, or an undo or redo of one, can leave the cursor off the grid: going from 5 columns
    // to 4 with it at column 4, for example. It is hidden then, and the next key that uses it
    // starts from the top left.
    if (grid_.cursor && !model_.contains(*grid_.cursor)) grid_.cursor.reset();
    if (!done) say(model_.refusalPhrase());
}

// The pointer's counterpart to key(): the same comparison before and after. Going back and test
// play take this screen away, hence the test of open() before anything is announced.
bool EditorScreen::tap(const std::string& name) {
    const std::vector<std::string> before = sentences();
    act(name);
    if (open()) saidChanges(before);
    return true;
}

void EditorScreen::step(float) { pointer(); }

// Follows a press on the grid over several frames: the cell pressed is kept, a preview follows the
// pointer along its row or column, and letting go hands both cells to letGo(). Buttons come
// through tap() instead.
void EditorScreen::pointer() {
    const Services& s = host_.services();
    const Input& input = s.input;
    const float scale = hud_.guiScale();
    // Turns the input's position into layout units. The input's y runs the opposite way to the
    // layout's, so it is flipped before scaling: on a screen 1000 high at scale 2, y = 900 becomes
    // 50.
    const Vec2 p{input.position().x / scale,
                 (static_cast<float>(s.screen.height) - input.position().y) / scale};
    const std::optional<Int2> under = placed_.cellAt(p);
    // A press off the grid stores none, so a drag that begins on a button or the panel and ends
    // over a cell does nothing to the design.
    if (input.pressedThisFrame()) grid_.pressed = under;
    // The stripe being dragged is drawn to the cell under the pointer: a new cell, a new layout.
    std::optional<Int2> dragTo;
    // Off the grid, back on the pressed cell or on a diagonal there is no preview. It does not ask
    // whether a stripe may go there; drawStripe() judges that when the pointer is let go.
    if (grid_.pressed && input.isDown() && under && *under != *grid_.pressed &&
        (under->x == grid_.pressed->x || under->y == grid_.pressed->y))
        dragTo = under;
    if (dragTo != grid_.dragTo) {
        grid_.dragTo = dragTo;
        changes_.clear();  // the drawing moves; nothing to say until the stripe is let go
        changed();
    }
    if (!input.releasedThisFrame() || !grid_.pressed) return;
    const Int2 from = *grid_.pressed;
    // The press is over whatever comes next. Let go off the grid, it changes nothing in the
    // design, but saidChanges() still asks for a new layout, which clears the preview away.
    grid_.pressed.reset();
    grid_.dragTo.reset();
    const std::vector<std::string> before = sentences();
    if (under) letGo(from, *under);
    saidChanges(before);
}

// A press on `from` let go on `to`: a tap uses the tool there, a drag draws a stripe.
void EditorScreen::letGo(Int2 from, Int2 to) {
    const Services& s = host_.services();
    if (to == from) {
        if (model_.use(tool_, from))
            s.log.info("Editor: tap " + cellText(from) + " (" + toolName(tool_) + ")");
        else
            say(model_.refusalPhrase());
        return;
    }
    // The two cells may share neither row nor column here, as the preview's test is not repeated;
    // the model's answer decides. The count in the log is read after the stripe is in, so it is
    // that stripe's number.
    if (model_.drawStripe(from, to))
        s.log.info("Editor: stripe " + std::to_string(model_.design().stripes.size()) + ": " +
                   cellText(from) + " to " + cellText(to));
    else
        say(model_.refusalPhrase());
}

// Adds the grid back to front: cells, stripes, dots, the dragged stripe, numbers, frames, cursor.
// The ring and the crossings rely on later elements covering earlier ones, so the order of these
// blocks must stay.
void EditorScreen::layOutGrid(Layout& layout, const EditorLayout& l) {
    auto image = [&](const char* name, const Rect& r, const Texture* texture) {
        LayoutElement e;
        e.kind = "image";
        e.name = name;
        e.rect = r;
        e.image = texture;
        layout.add(std::move(e));
    };
    const LevelDesign& d = model_.design();
    // A square in the middle of the cell. In a cell 60 wide a share of 0.86 gives a side of 51.6,
    // set in 4.2 from the edge.
    auto centred = [&](Int2 c, float share) {
        const Rect r = l.cellRect(c);
        const float side = r.width * share;
        return Rect{r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
    };
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.cols; ++x) {
            const Int2 c(x, y);
            const EditorCell kind = model_.cellAt(c);
            image("cell", inset(l.cellRect(c), 0.02f),
                  colours_.of(kind == EditorCell::Hole ? kHoleCell : kEmptyCell));
            if (kind == EditorCell::Empty)
                image("cell", centred(c, kEmptyDotShare), colours_.disc(kEmptyDot));
        }
    // The stripes in the order drawn, each cell's body in the paint the stripe carries there: a
    // cell a later stripe crosses shows the later one on top, so this one keeps what it had.
    const std::vector<NumberedStripe> stripes = model_.stripes();
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        const NumberedStripe& st = stripes[i];
        // Whether a stripe later in the order lies over this cell, its two ends included. With 0,2
        // to 4,2 drawn first and 2,0 to 2,4 second, the cell 2,2 counts as crossed for the first
        // stripe and not for the second.
        auto crossedLater = [&](Int2 c) {
            for (std::size_t j = i + 1; j < stripes.size(); ++j) {
                const Int2 a = stripes[j].from, b = stripes[j].to;
                if ((a.x == b.x && c.x == a.x && c.y >= std::min(a.y, b.y) &&
                     c.y <= std::max(a.y, b.y)) ||
                    (a.y == b.y && c.y == a.y && c.x >= std::min(a.x, b.x) &&
                     c.x <= std::max(a.x, b.x)))
                    return true;
            }
            return false;
        };
        // The walk below stops just when it meets st.to, so the step must be one cell straight
        // towards it; a step that passed it by would never end the loop.
        const Int2 step = StripeMove{st.from, st.to}.step();
        RYB carried = model_.shownPaint(st.from).value_or(RYB{0, 0, 0});
        for (Int2 c = st.from;;) {
            // shownPaint() gives the top paint of a cell, which at a crossing belongs to the later
            // stripe. There this stripe keeps the paint of the cell before, and the later stripe's
            // body is then drawn over it.
            if (c != st.from && !crossedLater(c)) carried = model_.shownPaint(c).value_or(carried);
            const Rect r = l.cellRect(c);
            const float w = r.width * kStripeShare;
            // Half a cell towards each neighbour on the stripe, none past its two dots.
            const float back = c == st.from ? 0 : 0.5f, ahead = c == st.to ? 0 : 0.5f;
            Rect body;
            if (step.x != 0) {
                // The left edge is on the side of the neighbour with the smaller x: the one behind
                // when going right, the one ahead when going left. In a cell 60 wide, going right,
                // the first cell's body starts at 30 and is 30 wide, a middle one starts at 0 and
                // is 60 wide, and the last starts at 0 and is 30 wide.
                const float a = r.x + r.width * (0.5f - (step.x > 0 ? back : ahead));
                body = Rect{a, r.y + (r.height - w) / 2, r.width * (back + ahead), w};
            } else {
                const float a = r.y + r.height * (0.5f - (step.y > 0 ? back : ahead));
                body = Rect{r.x + (r.width - w) / 2, a, w, r.height * (back + ahead)};
            }
            image("stripe", body, colours_.of(Pixel::rybToColor(carried)));
            if (c == st.to) break;
            c = c + step;
        }
    }
    // The dots over them; the one the mixer paints ringed in white.
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.cols; ++x) {
            const Int2 c(x, y);
            const EditorCell kind = model_.cellAt(c);
            if (kind != EditorCell::Start && kind != EditorCell::Target) continue;
            const std::optional<RYB> paint = model_.shownPaint(c);
            // The ring is a full white disc, so it has to be added before the dot that hides its
            // middle. With no dot selected the comparison is false for any cell.
            if (model_.selected() == c)
                image("selected", centred(c, kRingShare), colours_.disc(kFrame));
            image("dot", centred(c, kDotShare),
                  colours_.disc(Pixel::rybToColor(paint.value_or(RYB{0, 0, 0}))));
            if (kind == EditorCell::Target)
                image("target", centred(c, kTargetMarkShare), colours_.disc(kTargetMark));
        }
    // The stripe being dragged, from its dot to the cell under the pointer, its end rounded.
    if (grid_.pressed && grid_.dragTo) {
        const Rect a = centred(*grid_.pressed, kStripeShare),
                   b = centred(*grid_.dragTo, kStripeShare);
        // The box round both end squares, then cut by half a stripe at either end so it runs from
        // centre to centre. With cells 60 wide side by side, a drag from column 0 to column 3 has
        // a box from 10 to 230, cut to 30 to 210.
        const Rect body{std::min(a.x, b.x), std::min(a.y, b.y),
                        std::max(a.x + a.width, b.x + b.width) - std::min(a.x, b.x),
                        std::max(a.y + a.height, b.y + b.height) - std::min(a.y, b.y)};
        const bool across = a.y == b.y;
        const float half = a.width / 2;
        image("drag",
              across ? Rect{body.x + half, body.y, body.width - 2 * half, body.height}
                     : Rect{body.x, body.y + half, body.width, body.height - 2 * half},
              colours_.of(kDragPath));
        image("drag", b, colours_.disc(kDragPath));
    }
    // The stripes' numbers on their far dots.
    for (const NumberedStripe& st : model_.stripes()) {
        const std::optional<RYB> paint = model_.shownPaint(st.to);
        const Rect cell = l.cellRect(st.to);
        LayoutElement& number = layout.label("stripe-" + std::to_string(st.number),
                                             std::to_string(st.number), cell, cell.height * 0.4f);
        // Dark figures on a light dot, light ones on a dark dot. A display colour of full red and
        // green weighs 0.886, over the 0.55 limit, and gets dark figures; pure blue weighs 0.114
        // and does not.
        number.darkWords = paint && light(Pixel::rybToColor(*paint));
    }
    // Four bars laid inside the cell's edge, so the frames of two neighbouring cells do not run
    // into each other.
    auto frame = [&](Int2 c, const Rgba& colour) {
        const Rect r = l.cellRect(c);
        const float t = r.width * kFrameShare;
        const Texture* img = colours_.of(colour);
        image("frame", {r.x, r.y, r.width, t}, img);
        image("frame", {r.x, r.y + r.height - t, r.width, t}, img);
        image("frame", {r.x, r.y, t, r.height}, img);
        image("frame", {r.x + r.width - t, r.y, t, r.height}, img);
    };
    if (const auto pair = model_.alikePair()) {
        frame(pair->first, kAlikeFrame);
        frame(pair->second, kAlikeFrame);
    }
    if (grid_.stripeStart) frame(*grid_.stripeStart, kDragPath);
    if (grid_.cursor && assets) image("cursor", l.cellRect(*grid_.cursor), &assets->cursor);
}

// The brief form drops the checks' reasons, and layOutPanel() turns to it when the full one does
// not fit. Checks are found by name, so the names here must match those the model gives them; a
// check that is not in the list leaves out its line without notice.
std::vector<std::string> EditorScreen::panelLines(bool brief) const {
    const std::vector<DesignCheck>& checks = model_.checks();
    std::vector<std::string> lines;
    auto line = [&](const char* name, const char* yes, const char* no) {
        const DesignCheck* c = findCheck(checks, name);
        // TRANSLATORS: a check's outcome ("solvable: yes"), then its reason.
        if (!c) return;
        if (brief)
            lines.emplace_back(tr(c->passed ? yes : no));
        else
            lines.push_back(
                withTexts(tr("%s - %s"), {tr(c->passed ? yes : no), shownText(c->why)}));
    };
    if (model_.design().stripes.empty()) {
        lines.push_back(tr("Drag from a dot to draw the solution's first stripe"));
    } else {
        line("solvable", N_("solvable: yes"), N_("solvable: no"));
        line("order forced", N_("order forced: yes"), N_("order forced: no"));
        line("no shortcuts", N_("shortcuts: none"), N_("shortcuts: found"));
    }
    if (model_.alikePair())
        lines.push_back(
            withTexts(tr("dots too alike: %s and %s"),
                      {cellText(model_.alikePair()->first), cellText(model_.alikePair()->second)}));
    else
        lines.push_back(tr("dots apart: yes"));
    lines.push_back(withNumbers(tr("stripes needed: %d"), {model_.stripesNeeded()}));
    if (model_.difficulty())
        lines.push_back(withTexts(tr("difficulty: %s"), {tr(model_.difficulty()->word)}));
    // A shape problem is shown just when there is one, and keeps its reason even in the brief
    // form.
    const DesignCheck* shape = findCheck(checks, "shape");
    if (shape && !shape->passed)
        lines.push_back(withTexts(tr("shape: %s"), {shownText(shape->why)}));
    return lines;
}

void EditorScreen::layOutControls(Layout& layout, const EditorLayout& l) {
    const LevelDesign& d = model_.design();
    const float font = l.font;
    // Null when the layout has no place for that button, in which case nothing is drawn. Callers
    // that go on to mark the button must test the result.
    auto button = [&](const std::string& name, const std::string& text) -> LayoutElement* {
        const std::optional<Rect> r = l.button(name);
        if (!r) return nullptr;
        return &layout.plate(name, text, *r, font);
    };
    auto image = [&](const std::string& name, const Rect& r, const Texture* texture,
                     bool takesTaps) {
        LayoutElement e;
        e.kind = takesTaps ? "button" : "image";
        e.name = name;
        e.rect = r;
        if (takesTaps) e.touch = r;
        e.image = texture;
        layout.add(std::move(e));
    };
    // These choose the picture alone. With nothing to undo or redo the button still takes taps,
    // and act() gets the answer from the model.
    const bool canUndo = model_.undoDepth() > 0, canRedo = model_.redoDepth() > 0;
    // These three are taken without a test, so editorLayout() has to give them a place at any
    // size, unlike the buttons made through button().
    image("editor-back", *l.button("editor-back"), assets ? &assets->menuTexture : nullptr, true);
    image("editor-undo", *l.button("editor-undo"),
          assets ? (canUndo ? &assets->undo : &assets->undoDisabled) : nullptr, true);
    image("editor-redo", *l.button("editor-redo"),
          assets ? (canRedo ? &assets->redo : &assets->redoDisabled) : nullptr, true);
    if (l.title.width > 0) layout.label("title", tr("Make a level"), l.title, l.titleFont);
    layout.label("rows", withNumbers(tr("rows %d"), {d.rows}), l.rowsLabel, font);
    layout.label("cols", withNumbers(tr("columns %d"), {d.cols}), l.colsLabel, font);
    button("editor-rows-less", "-");
    button("editor-rows-more", "+");
    button("editor-cols-less", "-");
    button("editor-cols-more", "+");
    const char* names[] = {"red", "yellow", "blue"};
    // Red, yellow, blue, the order of the channels in RYB, of the mixer's labels in the layout and
    // of the steps in act(). The four must change together.
    const char* amounts[] = {N_("red %s"), N_("yellow %s"), N_("blue %s")};
    const RYB paint = model_.paint();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string base = std::string("editor-") + names[i];
        button(base + "-less", "-");
        layout.label(names[i], withTexts(tr(amounts[i]), {decimalText(paint[i], 2)}),
                     l.mixerLabels[i], font);
        button(base + "-more", "+");
    }
    // The swatch with the paint marks' three bars.
    image("swatch", l.swatch, colours_.of(Pixel::rybToColor(paint)), false);
    // The bars stand on a line at 90% of the swatch's height and grow upwards. Three bars and two
    // gaps are centred as a group: half of that is 1.5 bars and one gap, so the first bar starts
    // that far left of the middle.
    const std::array<float, 3> bars = markBars(paint);
    const float w = l.swatch.width, foot = l.swatch.y + l.swatch.height * 0.9f;
    for (std::size_t i = 0; i < 3; ++i) {
        const float h = l.swatch.height * kMarkBarHeight * bars[i];
        const float x = l.swatch.x + w * (0.5f - 1.5f * kMarkBarWidth - kMarkBarGap +
                                          static_cast<float>(i) * (kMarkBarWidth + kMarkBarGap));
        image("swatch-bar", {x, foot - h, w * kMarkBarWidth, h}, colours_.of(kMarkBar), false);
    }
    for (std::size_t i = 0; i < palette().size(); ++i) {
        const std::string name = "editor-paint-" + std::to_string(i + 1);
        if (const std::optional<Rect> r = l.button(name))
            image(name, *r, colours_.of(Pixel::rybToColor(palette()[i])), true);
    }
    for (EditorTool t : {EditorTool::Dot, EditorTool::Hole, EditorTool::Clear}) {
        const char* words[] = {N_("Dot"), N_("Hole"), N_("Clear")};
        LayoutElement* e =
            button(std::string("editor-tool-") + toolName(t), tr(words[static_cast<int>(t)]));
        // The tool in use stands out.
        if (e) e->chosen = t == tool_;
    }
    for (const auto& [name, words] :
         {std::pair<const char*, const char*>{"editor-test", N_("Test play")},
          {"editor-save", N_("Save")},
          {"editor-share", N_("Share")}})
        if (LayoutElement* e = button(name, tr(words))) e->action = true;
    layOutPanel(layout, l);
}

// The panel's lines and the message under them, each wrapped to the panel's width: as large
// as they fit, down to the smallest line read with ease; where even that leaves too little
// room, the checks without their reasons, then as many lines as there is room for.
void EditorScreen::layOutPanel(Layout& layout, const EditorLayout& l) {
    struct Line {
        std::string name, text;
    };
    const std::string message = shownText(message_);
    const Rect& panel = l.panel;
    // The smallest size allowed, taken from the layout's line height but never above kPanelFont,
    // so the loop below runs at least once and fills `shown`. A line of 25 gives 20.
    const float smallest = std::min(kPanelFont, l.line / kLineShare);
    std::vector<Line> shown;
    float font = smallest;
    for (const bool brief : {false, true}) {
        std::vector<std::pair<std::string, std::string>> texts;
        const std::vector<std::string> checks = panelLines(brief);
        for (std::size_t i = 0; i < checks.size(); ++i)
            texts.emplace_back("panel-" + std::to_string(i + 1), checks[i]);
        if (!message.empty()) texts.emplace_back("message", message);
        // Wrapping depends on the size, so the text is cut again at each try. With a smallest size
        // of 20 the tries are 26, 23.4 and 21.06; the next, 18.95, is too small. The 0.999 keeps a
        // size that rounding has left just under the limit.
        for (font = kPanelFont; font >= smallest * 0.999f; font *= 0.9f) {
            shown.clear();
            for (const auto& [name, text] : texts) {
                const std::vector<std::string> cut = wrappedLines(text, font, panel.width);
                for (std::size_t j = 0; j < cut.size(); ++j)
                    shown.push_back({j == 0 ? name : name + "-" + std::to_string(j + 1), cut[j]});
            }
            if (static_cast<float>(shown.size()) * font * kLineShare <= panel.height) break;
        }
        if (static_cast<float>(shown.size()) * font * kLineShare <= panel.height) break;
        // The loop has run past the limit, so the size is set back to it. The lines were cut at a
        // size no smaller than this, give or take rounding, so they still suit the panel's width.
        font = smallest;
    }
    const float lineHeight = font * kLineShare;
    // Whole lines that fit, rounded down: a panel 110 high with lines of 25 has room for 4. A
    // panel with no height has room for none.
    const auto room = static_cast<std::size_t>(std::max(0.0f, panel.height / lineHeight));
    if (shown.size() > room) {
        // The message is what the last action did: it stays, the checks give way.
        const auto isMessage = [](const Line& s) { return s.name.rfind("message", 0) == 0; };
        const auto messageLines =
            static_cast<std::size_t>(std::count_if(shown.begin(), shown.end(), isMessage));
        // The counts are unsigned, so a message longer than the panel must not be subtracted. With
        // room for 5 and a message of 2 lines, 3 lines of checks stay; with room for 1, no check
        // stays and the message keeps its first line.
        const std::size_t checksRoom = room > messageLines ? room - messageLines : 0;
        std::vector<Line> kept;
        for (const Line& s : shown)
            if (!isMessage(s) && kept.size() < checksRoom) kept.push_back(s);
        for (const Line& s : shown)
            if (isMessage(s) && kept.size() < room) kept.push_back(s);
        shown = kept;
    }
    float y = panel.y;
    for (const Line& s : shown) {
        layout.label(s.name, s.text, Rect{panel.x, y, panel.width, lineHeight}, font);
        y += lineHeight;
    }
}

// The placing is kept because pointer() and cellRect() read it between layouts: a tap is matched
// against the same rectangles the player sees.
void EditorScreen::layOut(Layout& layout, const LayoutUnits& units) {
    placed_ = placeFor(units);
    layOutGrid(layout, placed_);
    layOutControls(layout, placed_);
}

// Until something changes after opening, the whole screen is read out; from then on just changes_,
// which is empty while a stripe is being dragged.
std::string EditorScreen::announcement(const Layout&) const {
    if (content() != openedAs_) return changes_;
    std::string whole;
    for (const std::string& s : sentences()) whole.append(whole.empty() ? "" : " ").append(s);
    return whole;
}

// Asks for stripes and a sound shape, not for the checks that save() and share() require, so a
// level that would be refused there can still be tried. The screen has to be off the stack for
// update() to bring it back later.
void EditorScreen::testPlay() {
    if (model_.design().stripes.empty()) return say(phrase("Draw the solution's stripes first"));
    Phrase problem = designShapePhrase(model_.design());
    if (!problem.empty()) return say(problem);
    host_.services().log.info("Editor: test play");
    screens_.remove(*this);
    comeBack_ = true;
    flow_.arriveFromMenu();
    generated_.playMade(model_.level(), tr("test play"), encodeDesign(model_.design()),
                        GeneratedPlay::MadeFrom::TestPlay);
}

// Uses the model's share() as the gate, so a level that may not be shared is not saved either; the
// link itself is not used. A refusal comes back as the reason inside "Not saved".
void EditorScreen::save() {
    const ShareOutcome out = model_.share();
    if (!out.refusal.empty()) return say(phrase("Not saved: %s", {out.refusal}));
    MyLevels store(host_.services().prefs);
    SavedLevel level;
    level.code = encodeDesign(model_.design());
    // Just the code is filled in before this call. The name and id read further down are those the
    // level holds after save(), so they are not used until the outcome is Done.
    const MyLevels::Outcome outcome = store.save(level);
    if (outcome == MyLevels::Outcome::Full) return say(phrase("Not saved: My levels is full"));
    if (outcome != MyLevels::Outcome::Done)
        return say(phrase("Not saved: the level code is too long"));
    host_.services().log.info("My levels: saved \"" + level.name + "\" as " + level.id);
    say(phrase("Saved to My levels as \"%s\"", {verbatim(level.name)}));
}

void EditorScreen::share() {
    const ShareOutcome out = model_.share();
    if (!out.refusal.empty()) return say(phrase("Not shared: %s", {out.refusal}));
    // Clears what an earlier action said, since handing the code to shareCode sets no message of
    // its own. With no shareCode set, the link is shown on the panel instead.
    message_ = Phrase{};
    if (shareCode)
        shareCode(encodeDesign(model_.design()));
    else
        say(phrase("Share %s", {verbatim(out.link)}));
}
