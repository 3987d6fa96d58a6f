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
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"
#include "rules/PaintMarks.h"
#include "rules/Pixel.h"
#include "rules/design/LevelDesignCode.h"

namespace {

constexpr Rgba kEmptyCell{0.22f, 0.22f, 0.22f, 1}, kHoleCell{0.07f, 0.07f, 0.07f, 1};
constexpr Rgba kPlate{0.2f, 0.4f, 0.63f, 1}, kActionPlate{1, 0.72f, 0.1f, 1};
constexpr Rgba kFrame{1, 1, 1, 1}, kAlikeFrame{1, 0.25f, 0.2f, 1}, kDragPath{1, 1, 1, 0.35f};
constexpr Rgba kTargetMark{0, 0, 0, 0.45f}, kMarkBar{1, 1, 1, 0.9f};
constexpr float kDotInset = 0.08f, kStripeInset = 0.3f, kTargetMarkInset = 0.4f;
constexpr float kFrameShare = 0.06f;
constexpr float kSmallFont = 30, kPanelFont = 26;
constexpr float kLineDrop = 0.5f;

Rect inset(const Rect& r, float share) {
    const float dx = r.width * share, dy = r.height * share;
    return Rect{r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Dark words on a light colour, light ones on a dark colour.
bool light(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.55f; }

// A label whose words stand in the middle of `r`: the font draws a line from half a line above
// the point it is given.
void words(Gui& gui, const Rect& r, const std::string& text) {
    const GuiSkin* skin = gui.skin();
    const float drop = skin ? skin->labelFontSize * kLineDrop : 0;
    gui.label(Rect{r.x, r.y + drop, r.width, r.height}, text);
}

std::string cellText(Int2 c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

const std::vector<RYB>& palette() {
    static const std::vector<RYB> paints = commonPaints(Levels::levelSet1(), kPaletteSize);
    return paints;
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
                        model_.design().rows, model_.design().cols);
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
    const Rgba colour = action ? kActionPlate : kPlate;
    const bool hit = gui.imageButton(r, colours_.of(colour));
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
            if (!model_.tap(c)) say(model_.refusalPhrase());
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
        if (model_.tap(from))
            s.log.info("Editor: tap " + cellText(from));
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
    for (int y = 0; y < d.rows; ++y)
        for (int x = 0; x < d.cols; ++x) {
            const Int2 c(x, y);
            const Rect r = l.cellRect(c);
            const EditorCell kind = model_.cellAt(c);
            gui.drawTexture(inset(r, 0.02f),
                            colours_.of(kind == EditorCell::Hole ? kHoleCell : kEmptyCell));
            const std::optional<RYB> paint = model_.shownPaint(c);
            if (!paint) continue;
            const Rgba colour = Pixel::rybToColor(*paint);
            const bool dot = kind == EditorCell::Start || kind == EditorCell::Target;
            gui.drawTexture(inset(r, dot ? kDotInset : kStripeInset), colours_.of(colour));
            if (kind == EditorCell::Target)
                gui.drawTexture(inset(r, kTargetMarkInset), colours_.of(kTargetMark));
        }
    // The stripe being dragged, over the cells from its dot to the pointer.
    const Services& s = host_.services();
    if (grid_.pressed && s.input.isDown()) {
        const float scale = hud_.guiScale();
        const Vec2 p{s.input.position().x / scale,
                     (static_cast<float>(s.screen.height) - s.input.position().y) / scale};
        if (const std::optional<Int2> to = l.cellAt(p);
            to && *to != *grid_.pressed && (to->x == grid_.pressed->x || to->y == grid_.pressed->y))
            for (Int2 c = *grid_.pressed; c != *to;) {
                c = c + StripeMove{*grid_.pressed, *to}.step();
                gui.drawTexture(inset(l.cellRect(c), kStripeInset), colours_.of(kDragPath));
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
    if (model_.selected()) frame(*model_.selected(), kFrame);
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
            words(gui, {Hud::kEdgeMargin + 116, Hud::kEdgeMargin, 600, 96},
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
    words(gui, l.title, tr("Make a level"));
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
