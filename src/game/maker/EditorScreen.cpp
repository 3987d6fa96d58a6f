// The editor's GUI pass, its pointer and keys, and its actions: test play, save, share.
#include "game/maker/EditorScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/art/Assets.h"
#include "game/art/PhraseText.h"
#include "game/maker/CommonPaints.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuBand.h"
#include "game/ui/TouchTargets.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"
#include "rules/PaintMarks.h"
#include "rules/Pixel.h"
#include "rules/design/LevelDesignCode.h"

namespace {

constexpr Rgba kEmptyCell{0.22f, 0.22f, 0.22f, 1}, kHoleCell{0.07f, 0.07f, 0.07f, 1};
constexpr Rgba kPlate{0.2f, 0.4f, 0.63f, 1}, kActionPlate{1, 0.72f, 0.1f, 1};
constexpr Rgba kChosenPlate{1, 1, 1, 1};
constexpr Rgba kFrame{1, 1, 1, 1}, kAlikeFrame{1, 0.25f, 0.2f, 1}, kDragPath{1, 1, 1, 0.35f};
constexpr Rgba kTargetMark{0, 0, 0, 0.45f}, kMarkBar{1, 1, 1, 0.9f};
constexpr Rgba kEmptyDot{0.5f, 0.5f, 0.5f, 1};
// As the board draws them: a dot one unit across and a stripe one unit wide, cells 1.5 apart.
constexpr float kDotShare = 1 / 1.5f, kStripeShare = 1 / 1.5f;
constexpr float kTargetMarkShare = 0.2f, kRingShare = 0.86f, kEmptyDotShare = 0.1f;
constexpr int kDiscImageSide = 64;
constexpr float kFrameShare = 0.06f;
constexpr float kSmallFont = 30, kPanelFont = 26;

Rect inset(const Rect& r, float share) {
    const float dx = r.width * share, dy = r.height * share;
    return Rect{r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Dark words on a light colour, light ones on a dark colour.
bool light(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.55f; }

// A label whose words stand in the middle of `r` (the screen's skins centre them).
void words(Gui& gui, const Rect& r, const std::string& text) { gui.label(r, text); }

std::string cellText(Int2 c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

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

const DesignCheck* findCheck(const std::vector<DesignCheck>& checks, const std::string& name) {
    for (const DesignCheck& c : checks)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace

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

void EditorScreen::show(Showing what) {
    showing_ = what;
    grid_ = {};
    if (menu_.menu) menu_.menu->setActive(what == Showing::None);
}

void EditorScreen::openEditor() {
    host_.services().log.info("Editor: open");
    message_ = {};
    // Said before the level is made, not when it cannot be saved.
    if (MyLevels(host_.services().prefs).full()) {
        message_ = phrase("My levels is full (%d levels): delete one there to save a new one", {},
                          {MyLevels::kMaxLevels});
        host_.services().log.info("Editor: My levels is full");
    }
    show(Showing::Editor);
}

void EditorScreen::logMyLevels() {
    const std::string line = myLevels_.takeLogLine();
    if (!line.empty()) host_.services().log.info("My levels: " + line);
}

void EditorScreen::openMyLevels() {
    host_.services().log.info("My levels: open");
    message_ = {};
    myLevels_.refresh(MyLevels(host_.services().prefs));
    std::string names;
    for (const SavedLevel& l : myLevels_.levels()) names += (names.empty() ? "" : ", ") + l.name;
    host_.services().log.info("My levels: " + std::to_string(myLevels_.levels().size()) +
                              (names.empty() ? "" : " (" + names + ")"));
    show(Showing::MyLevels);
}

void EditorScreen::close() {
    host_.services().log.info(showing_ == Showing::Editor ? "Editor: close" : "My levels: close");
    returnTo_ = Showing::None;
    show(Showing::None);
}

void EditorScreen::update() {
    if (open() || returnTo_ == Showing::None || flow_.gameState != States::MENU) return;
    const Showing back = returnTo_;
    returnTo_ = Showing::None;
    if (back == Showing::Editor)
        openEditor();
    else
        openMyLevels();
}

void EditorScreen::say(const Phrase& text) {
    message_ = text;
    host_.services().log.info("Editor: " + englishText(text));
}

EditorLayout EditorScreen::layout() const {
    const Screen& screen = host_.services().screen;
    const float scale = hud_.guiScale();
    return editorLayout(Hud::kGuiWidth, static_cast<float>(screen.height) / scale,
                        model_.design().rows, model_.design().cols, touchSideInGui(screen, scale));
}

std::optional<Rect> EditorScreen::buttonRect(const std::string& name) const {
    if (showing_ == Showing::None) return std::nullopt;
    if (showing_ == Showing::MyLevels) {
        const Screen& screen = host_.services().screen;
        for (const MyLevelsScreen::Button& b :
             myLevels_.buttons(Hud::kGuiWidth, static_cast<float>(screen.height) / hud_.guiScale()))
            if (b.name == name) return b.rect;
        return std::nullopt;
    }
    return layout().button(name);
}

std::optional<Rect> EditorScreen::cellRect(Int2 cell) const {
    if (showing_ != Showing::Editor) return std::nullopt;
    return layout().cellRect(cell);
}

bool EditorScreen::plate(Gui& gui, const std::string& name, const Rect& r,
                         const std::string& text) {
    const bool action = name == "editor-test" || name == "editor-save" || name == "editor-share" ||
                        name == "make-level" || name == "my-level-play";
    // The tool in use stands out as the actions do.
    const bool chosen = name == std::string("editor-tool-") + toolName(tool_);
    const Rgba colour = chosen ? kChosenPlate : action ? kActionPlate : kPlate;
    const float scale = hud_.guiScale();
    const bool hit = gui.imageButton(r, plates_.of(colour, r.width * scale, r.height * scale));
    gui.setSkin(light(colour) ? &skins_.dark : &skins_.light);
    words(gui, r, text);
    return hit;
}

bool EditorScreen::takeKey(GameKey key) {
    if (!open()) {
        if (key != GameKey::MakeLevel || flow_.gameState != States::MENU) return false;
        openEditor();
        return true;
    }
    if (showing_ == Showing::MyLevels) {
        MyLevels store(host_.services().prefs);
        std::string said;
        const MyLevelsAction a = myLevels_.key(key, store, said);
        if (!said.empty()) message_ = verbatim(said);  // already in the player's language
        logMyLevels();
        if (a == MyLevelsAction::Play && !myLevels_.levels().empty())
            playSaved(myLevels_.levels()[static_cast<std::size_t>(myLevels_.chosen())]);
        return true;
    }
    this->key(key);
    return true;
}

void EditorScreen::key(GameKey k) {
    const LevelDesign& d = model_.design();
    // The cursor shows from the first key that uses it, on the top left cell.
    const bool usesCursor = k == GameKey::Left || k == GameKey::Right || k == GameKey::Up ||
                            k == GameKey::Down || k == GameKey::Select ||
                            k == GameKey::EditorStripe;
    if (!grid_.cursor && usesCursor) grid_.cursor = Int2(0, 0);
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
                act("stripe");
            }
            break;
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

void EditorScreen::act(const std::string& button) {
    const char* paints[] = {"red", "yellow", "blue"};
    const LevelDesign& d = model_.design();
    bool done = true;
    if (button == "editor-back") {
        close();
        return;
    } else if (button == "stripe" && grid_.stripeStart && grid_.cursor) {
        const Int2 from = *grid_.stripeStart;
        grid_.stripeStart.reset();
        done = model_.drawStripe(from, *grid_.cursor);
        if (done)
            say(phrase("stripe %d: %s to %s",
                       {verbatim(cellText(from)), verbatim(cellText(*grid_.cursor))},
                       {static_cast<long>(d.stripes.size())}));
        else
            say(model_.refusalPhrase());
        return;
    } else if (button == "editor-undo") {
        done = model_.undo();
    } else if (button == "editor-redo") {
        done = model_.redo();
    } else if (button == "editor-rows-less" || button == "editor-rows-more") {
        done = model_.resize(d.rows + (button == "editor-rows-more" ? 1 : -1), d.cols);
    } else if (button == "editor-cols-less" || button == "editor-cols-more") {
        done = model_.resize(d.rows, d.cols + (button == "editor-cols-more" ? 1 : -1));
    } else if (button.rfind("editor-tool-", 0) == 0) {
        for (EditorTool t : {EditorTool::Dot, EditorTool::Hole, EditorTool::Clear})
            if (button == std::string("editor-tool-") + toolName(t)) tool_ = t;
        host_.services().log.info(std::string("Editor: tool ") + toolName(tool_));
    } else if (button.rfind("editor-paint-", 0) == 0) {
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
        for (int channel = 0; channel < 3; ++channel) {
            const std::string name = std::string("editor-") + paints[channel];
            if (button == name + "-less" || button == name + "-more")
                done = model_.stepPaint(channel, button == name + "-more" ? 1 : -1);
        }
    }
    if (grid_.cursor && !model_.contains(*grid_.cursor)) grid_.cursor.reset();
    if (!done) say(model_.refusalPhrase());
}

void EditorScreen::pointer(const EditorLayout& l) {
    const Services& s = host_.services();
    const Input& input = s.input;
    const float scale = hud_.guiScale();
    const Vec2 p{input.position().x / scale,
                 (static_cast<float>(s.screen.height) - input.position().y) / scale};
    const std::optional<Int2> under = l.cellAt(p);
    if (input.pressedThisFrame()) grid_.pressed = under;
    if (!input.releasedThisFrame() || !grid_.pressed) return;
    const Int2 from = *grid_.pressed;
    grid_.pressed.reset();
    if (!under) return;
    if (*under == from) {
        if (model_.use(tool_, from))
            s.log.info("Editor: tap " + cellText(from) + " (" + toolName(tool_) + ")");
        else
            say(model_.refusalPhrase());
        return;
    }
    if (model_.drawStripe(from, *under))
        s.log.info("Editor: stripe " + std::to_string(model_.design().stripes.size()) + ": " +
                   cellText(from) + " to " + cellText(*under));
    else
        say(model_.refusalPhrase());
}

void EditorScreen::drawGrid(Gui& gui, const EditorLayout& l) {
    const LevelDesign& d = model_.design();
    auto centred = [&](Int2 c, float share) {
        const Rect r = l.cellRect(c);
        const float side = r.width * share;
        return Rect{r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
    };
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.cols; ++x) {
            const Int2 c(x, y);
            const EditorCell kind = model_.cellAt(c);
            gui.drawTexture(inset(l.cellRect(c), 0.02f),
                            colours_.of(kind == EditorCell::Hole ? kHoleCell : kEmptyCell));
            if (kind == EditorCell::Empty)
                gui.drawTexture(centred(c, kEmptyDotShare), colours_.disc(kEmptyDot));
        }
    // The stripes in the order drawn, each cell's body in the paint the stripe carries there: a
    // cell a later stripe crosses shows the later one on top, so this one keeps what it had.
    const std::vector<NumberedStripe> stripes = model_.stripes();
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        const NumberedStripe& st = stripes[i];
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
        const Int2 step = StripeMove{st.from, st.to}.step();
        RYB carried = model_.shownPaint(st.from).value_or(RYB{0, 0, 0});
        for (Int2 c = st.from;;) {
            if (c != st.from && !crossedLater(c)) carried = model_.shownPaint(c).value_or(carried);
            const Rect r = l.cellRect(c);
            const float w = r.width * kStripeShare;
            // Half a cell towards each neighbour on the stripe, none past its two dots.
            const float back = c == st.from ? 0 : 0.5f, ahead = c == st.to ? 0 : 0.5f;
            Rect body;
            if (step.x != 0) {
                const float a = r.x + r.width * (0.5f - (step.x > 0 ? back : ahead));
                body = Rect{a, r.y + (r.height - w) / 2, r.width * (back + ahead), w};
            } else {
                const float a = r.y + r.height * (0.5f - (step.y > 0 ? back : ahead));
                body = Rect{r.x + (r.width - w) / 2, a, w, r.height * (back + ahead)};
            }
            gui.drawTexture(body, colours_.of(Pixel::rybToColor(carried)));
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
            if (model_.selected() == c)
                gui.drawTexture(centred(c, kRingShare), colours_.disc(kFrame));
            gui.drawTexture(centred(c, kDotShare),
                            colours_.disc(Pixel::rybToColor(paint.value_or(RYB{0, 0, 0}))));
            if (kind == EditorCell::Target)
                gui.drawTexture(centred(c, kTargetMarkShare), colours_.disc(kTargetMark));
        }
    // The stripe being dragged, from its dot to the pointer, its end rounded.
    const Services& s = host_.services();
    if (grid_.pressed && s.input.isDown()) {
        const float scale = hud_.guiScale();
        const Vec2 p{s.input.position().x / scale,
                     (static_cast<float>(s.screen.height) - s.input.position().y) / scale};
        if (const std::optional<Int2> to = l.cellAt(p);
            to && *to != *grid_.pressed &&
            (to->x == grid_.pressed->x || to->y == grid_.pressed->y)) {
            const Rect a = centred(*grid_.pressed, kStripeShare), b = centred(*to, kStripeShare);
            const Rect body{std::min(a.x, b.x), std::min(a.y, b.y),
                            std::max(a.x + a.width, b.x + b.width) - std::min(a.x, b.x),
                            std::max(a.y + a.height, b.y + b.height) - std::min(a.y, b.y)};
            const bool across = a.y == b.y;
            const float half = a.width / 2;
            gui.drawTexture(across
                                ? Rect{body.x + half, body.y, body.width - 2 * half, body.height}
                                : Rect{body.x, body.y + half, body.width, body.height - 2 * half},
                            colours_.of(kDragPath));
            gui.drawTexture(b, colours_.disc(kDragPath));
        }
    }
    // The stripes' numbers on their far dots.
    for (const NumberedStripe& st : model_.stripes()) {
        const std::optional<RYB> paint = model_.shownPaint(st.to);
        gui.setSkin(paint && light(Pixel::rybToColor(*paint)) ? &skins_.dark : &skins_.light);
        words(gui, l.cellRect(st.to), std::to_string(st.number));
    }
    auto frame = [&](Int2 c, const Rgba& colour) {
        const Rect r = l.cellRect(c);
        const float t = r.width * kFrameShare;
        const Texture* img = colours_.of(colour);
        gui.drawTexture({r.x, r.y, r.width, t}, img);
        gui.drawTexture({r.x, r.y + r.height - t, r.width, t}, img);
        gui.drawTexture({r.x, r.y, t, r.height}, img);
        gui.drawTexture({r.x + r.width - t, r.y, t, r.height}, img);
    };
    if (const auto pair = model_.alikePair()) {
        frame(pair->first, kAlikeFrame);
        frame(pair->second, kAlikeFrame);
    }
    if (grid_.stripeStart) frame(*grid_.stripeStart, kDragPath);
    if (grid_.cursor && assets) gui.drawTexture(l.cellRect(*grid_.cursor), &assets->cursor);
}

std::vector<std::string> EditorScreen::panelLines() const {
    const std::vector<DesignCheck>& checks = model_.checks();
    std::vector<std::string> lines;
    auto line = [&](const char* name, const char* yes, const char* no) {
        const DesignCheck* c = findCheck(checks, name);
        // TRANSLATORS: a check's outcome ("solvable: yes"), then its reason.
        if (c)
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
    const DesignCheck* shape = findCheck(checks, "shape");
    if (shape && !shape->passed)
        lines.push_back(withTexts(tr("shape: %s"), {shownText(shape->why)}));
    return lines;
}

void EditorScreen::drawControls(Gui& gui, const EditorLayout& l) {
    const LevelDesign& d = model_.design();
    auto button = [&](const char* name, const std::string& text) {
        if (const std::optional<Rect> r = l.button(name); r && plate(gui, name, *r, text))
            act(name);
    };
    gui.setSkin(&skins_.light);
    words(gui, l.rowsLabel, withNumbers(tr("rows %d"), {d.rows}));
    words(gui, l.colsLabel, withNumbers(tr("columns %d"), {d.cols}));
    button("editor-rows-less", "-");
    button("editor-rows-more", "+");
    button("editor-cols-less", "-");
    button("editor-cols-more", "+");
    const char* names[] = {"red", "yellow", "blue"};
    const char* amounts[] = {N_("red %s"), N_("yellow %s"), N_("blue %s")};
    const RYB paint = model_.paint();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string base = std::string("editor-") + names[i];
        button((base + "-less").c_str(), "-");
        gui.setSkin(&skins_.light);
        words(gui, l.mixerLabels[i], withTexts(tr(amounts[i]), {decimalText(paint[i], 2)}));
        button((base + "-more").c_str(), "+");
    }
    // The swatch with the paint marks' three bars.
    gui.drawTexture(l.swatch, colours_.of(Pixel::rybToColor(paint)));
    const std::array<float, 3> bars = markBars(paint);
    const float w = l.swatch.width, foot = l.swatch.y + l.swatch.height * 0.9f;
    for (std::size_t i = 0; i < 3; ++i) {
        const float h = l.swatch.height * kMarkBarHeight * bars[i];
        const float x = l.swatch.x + w * (0.5f - 1.5f * kMarkBarWidth - kMarkBarGap +
                                          static_cast<float>(i) * (kMarkBarWidth + kMarkBarGap));
        gui.drawTexture({x, foot - h, w * kMarkBarWidth, h}, colours_.of(kMarkBar));
    }
    for (std::size_t i = 0; i < palette().size(); ++i) {
        const std::string name = "editor-paint-" + std::to_string(i + 1);
        if (const std::optional<Rect> r = l.button(name))
            if (gui.imageButton(*r, colours_.of(Pixel::rybToColor(palette()[i])))) act(name);
    }
    button("editor-tool-dot", tr("Dot"));
    button("editor-tool-hole", tr("Hole"));
    button("editor-tool-clear", tr("Clear"));
    button("editor-test", tr("Test play"));
    button("editor-save", tr("Save"));
    button("editor-share", tr("Share"));
    gui.setSkin(&skins_.left);
    const std::vector<std::string> lines = panelLines();
    for (std::size_t i = 0; i < lines.size() && i < l.panel.size(); ++i)
        words(gui, l.panel[i], lines[i]);
    words(gui, l.message, shownText(message_));
}

bool EditorScreen::guiPass() {
    if (!open()) return false;
    Gui& gui = host_.services().gui;
    const float scale = hud_.guiScale();
    gui.setMatrix(scale, scale);
    skins_.light = hud_.guiskin ? *hud_.guiskin : GuiSkin{};
    skins_.light.labelAlignment = {0.5f, 0.5f};
    skins_.light.labelFontSize = kSmallFont;
    skins_.dark = skins_.light;
    skins_.dark.labelColor = {0.1f, 0.1f, 0.1f, 1};
    skins_.left = skins_.light;
    skins_.left.labelFontSize = kPanelFont;

    if (showing_ == Showing::MyLevels) {
        const Screen& screen = host_.services().screen;
        MyLevels store(host_.services().prefs);
        for (const MyLevelsScreen::Button& b :
             myLevels_.buttons(Hud::kGuiWidth, static_cast<float>(screen.height) / scale)) {
            bool hit = false;
            if (b.name == "my-level-back") {
                hit = gui.imageButton(b.rect, (assets ? &assets->menuTexture : nullptr));
            } else if (b.name == "my-level-name") {
                gui.setSkin(&skins_.left);
                words(gui, b.rect, b.text);
            } else {
                hit = plate(gui, b.name, b.rect, b.text);
            }
            if (!hit) continue;
            std::string said;
            const MyLevelsAction a = myLevels_.press(b.name, store, said);
            if (!said.empty()) message_ = verbatim(said);  // already in the player's language
            logMyLevels();
            if (a == MyLevelsAction::Back) {
                close();
                break;
            }
            if (a == MyLevelsAction::Play) {
                playSaved(myLevels_.levels()[static_cast<std::size_t>(myLevels_.chosen())]);
                break;
            }
        }
        if (open()) {
            gui.setSkin(&skins_.left);
            // The title in the middle, as far from the right edge as the back button's side.
            const float side = Hud::kEdgeMargin + 116;
            words(gui, {side, Hud::kEdgeMargin, Hud::kGuiWidth - 2 * side, 96},
                  myLevels_.levels().empty() ? tr("My levels: none saved yet") : tr("My levels"));
            words(gui, {Hud::kEdgeMargin, static_cast<float>(screen.height) / scale - 60, 960, 40},
                  shownText(message_));
        }
        gui.setSkin(hud_.guiskin);
        return true;
    }

    const EditorLayout l = layout();
    skins_.light.labelFontSize = kSmallFont * l.unit;
    skins_.dark.labelFontSize = kSmallFont * l.unit;
    skins_.left.labelFontSize = kPanelFont * l.unit;
    pointer(l);
    drawGrid(gui, l);
    if (gui.imageButton(*l.button("editor-back"), (assets ? &assets->menuTexture : nullptr)))
        act("editor-back");
    if (!open()) {
        gui.setSkin(hud_.guiskin);
        return true;
    }
    if (assets) {
        const bool canUndo = model_.undoDepth() > 0, canRedo = model_.redoDepth() > 0;
        if (gui.imageButton(*l.button("editor-undo"),
                            canUndo ? &assets->undo : &assets->undoDisabled))
            act("editor-undo");
        if (gui.imageButton(*l.button("editor-redo"),
                            canRedo ? &assets->redo : &assets->redoDisabled))
            act("editor-redo");
    }
    // The commands keep the skin's address until the frame is drawn: it lives with the screen.
    skins_.title = skins_.light;
    skins_.title.labelFontSize = kSmallFont * l.titleScale;
    gui.setSkin(&skins_.title);
    if (l.title.width > 0) words(gui, l.title, tr("Make a level"));
    drawControls(gui, l);
    gui.setSkin(hud_.guiskin);
    return true;
}

void EditorScreen::testPlay() {
    if (model_.design().stripes.empty()) return say(phrase("Draw the solution's stripes first"));
    Phrase problem = designShapePhrase(model_.design());
    if (!problem.empty()) return say(problem);
    host_.services().log.info("Editor: test play");
    returnTo_ = Showing::Editor;
    show(Showing::None);
    flow_.arriveFromMenu();
    generated_.playMade(model_.level(), tr("test play"), encodeDesign(model_.design()),
                        GeneratedPlay::MadeFrom::TestPlay);
}

void EditorScreen::save() {
    const ShareOutcome out = model_.share();
    if (!out.refusal.empty()) return say(phrase("Not saved: %s", {out.refusal}));
    MyLevels store(host_.services().prefs);
    SavedLevel level;
    level.code = encodeDesign(model_.design());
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
    message_ = Phrase{};
    if (shareCode)
        shareCode(encodeDesign(model_.design()));
    else
        say(phrase("Share %s", {verbatim(out.link)}));
}

void EditorScreen::playSaved(const SavedLevel& level) {
    const DesignCodeRead read = readDesignCode(level.code);
    if (!read.design) {
        message_ = phrase("\"%s\" cannot be read: %s", {verbatim(level.name), read.why});
        host_.services().log.error("My levels: " + englishText(message_));
        return;
    }
    if (const std::optional<DesignCheck> failed = firstFailure(checkDesign(*read.design))) {
        message_ = phrase("\"%s\" fails %s: %s",
                          {verbatim(level.name), checkNamePhrase(failed->name), failed->why});
        host_.services().log.error("My levels: " + englishText(message_));
        return;
    }
    host_.services().log.info("My levels: play \"" + level.name + "\"");
    returnTo_ = Showing::MyLevels;
    show(Showing::None);
    flow_.arriveFromMenu();
    generated_.playMade(levelFromDesign(*read.design), level.name, encodeDesign(*read.design),
                        GeneratedPlay::MadeFrom::Saved);
}
