// The frame's elements gathered from the GUI pass's commands and the menu's and board's places.
#include "game/play/FrameLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/JsonText.h"
#include "engine/Services.h"
#include "engine/TextLabel.h"
#include "game/Game.h"
#include "game/art/Assets.h"
#include "game/play/Session.h"
#include "game/ui/Controls.h"
#include "game/ui/Layout.h"
#include "game/view/BoardFit.h"
#include "rules/Levels.h"
#include "rules/NumberText.h"

namespace {

// Lists what the current frame shows, each piece with its screen, kind, name, words and place in
// pixels from the bottom left, and writes that list as JSON. drawnLayout() adds the board, the
// editor's grid and the menu first, then goes through the GUI pass's commands. That order matters:
// a command is compared with the elements already listed, so a label can become the words of a
// plate and an image can be dropped as part of a larger one. Sources measure in GUI units, world
// units or scaled command units, and Frame and worldBoxOnScreen() bring them to the same pixels
// before any comparison.
constexpr float kSame = 0.5f;  // pixels two rectangles' edges may differ by and be one place

// Used twice: nameOf() recognises these by place, and addGuiCommands() turns images with these
// names into buttons. A name missing here would leave its pill listed as a plain image.
const char* const kOverlayButtons[] = {"share",       "skip",       "solved-share",
                                       "solved-next", "entry-open", "entry-cancel"};
// Each name is a key three times over: for the plate's drawn place, for its touch place, and with
// "menu_" in front for the scene object that holds its words.
const char* const kMenuPlates[] = {"daily", "endless", "endless-size", "endless-difficulty",
                                   "language"};

bool near(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < kSame && std::fabs(a.y - b.y) < kSame &&
           std::fabs(a.width - b.width) < kSame && std::fabs(a.height - b.height) < kSame;
}

// The slack of half a pixel on each side means that a rectangle lies within itself, and that
// rounding does not push a part out of its holder.
bool within(const Rect& outer, const Rect& r) {
    return r.x >= outer.x - kSame && r.y >= outer.y - kSame &&
           r.x + r.width <= outer.x + outer.width + kSame &&
           r.y + r.height <= outer.y + outer.height + kSame;
}

// What the frame's pieces are measured in: pixels from the bottom left.
struct Frame {
    float height = 0;
    // GUI rectangles run down from the top, so the lower edge is what has to be flipped. In a
    // frame 600 high at scale 2, y = 10 with height 40 ends 100 pixels down and gives y = 500,
    // height 80.
    Rect fromGui(const Rect& r, Vec2 scale) const {
        return Rect{r.x * scale.x, height - (r.y + r.height) * scale.y, r.width * scale.x,
                    r.height * scale.y};
    }
    Rect fromGuiUnits(const Rect& r, float scale) const { return fromGui(r, {scale, scale}); }
};

// Projects two opposite corners; the minimum and the absolute differences keep width and height
// positive whichever way the axes run on the screen.
Rect worldBoxOnScreen(const Camera& camera, float left, float bottom, float right, float top) {
    const Vec3 a = camera.worldToScreenPoint({left, top, 0});
    const Vec3 b = camera.worldToScreenPoint({right, bottom, 0});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Partly visible is enough, but a rectangle that merely touches the screen's edge from outside
// does not count.
bool onScreen(const Rect& r, const Screen& s) {
    return r.x < static_cast<float>(s.width) && r.x + r.width > 0 &&
           r.y < static_cast<float>(s.height) && r.y + r.height > 0;
}

// The screen a command was drawn for: its own where it says, else the one showing.
std::string screenOf(Game& game, const GuiCommand& c) {
    // A null screen and an empty one are treated alike: both fall back to the game's state.
    if (c.screen && *c.screen) return c.screen;
    switch (game.flow.gameState) {
        case States::MENU:
        case States::LOAD_MENU:
            return "menu";
        case States::SHOW_HELP:
            return "help";
        default:
            return "play";
    }
}

// A button's or image's name: the one it was given, its control's (by its image, or by its
// place), else its image's.
std::string nameOf(Session& session, const GuiCommand& c, const Frame& f) {
    // The tests run from the surest to the loosest: a given name, then place, then image, then a
    // bare kind. A control drawn with a shared image is thus still told apart by where it stands.
    if (!c.name.empty()) return c.name;
    Game& game = session.game();
    const GameAssets* assets = game.hud.assets;
    const Rect drawn = f.fromGui(c.rect, c.scale);
    // The button places come in GUI units while a command has its own scale, so both are turned
    // into pixels before near() compares them.
    const float scale = game.hud.guiScale();
    for (const char* name : kOverlayButtons)
        if (const std::optional<Rect> r = session.sharing().buttonRect(name);
            r && near(f.fromGuiUnits(*r, scale), drawn))
            return name;
    for (const std::string& name : buttonNames())
        if (const std::optional<Rect> r = game.hud.buttonRect(name);
            r && near(f.fromGuiUnits(*r, scale), drawn))
            return name;
    if (assets && c.texture)
        for (const Control& control : controls()) {
            // Entries without a button are passed over, so their image cannot lend its name to
            // something else drawn with it.
            if (control.button == ControlButton::None) continue;
            if ((control.image && c.texture == &(assets->*control.image)) ||
                (control.dimmed && c.texture == &(assets->*control.dimmed)))
                return control.name;
        }
    if (c.texture && !c.texture->name.empty()) return c.texture->name;
    // The last resort is not unique: several elements may be called "image" or "button" in one
    // frame.
    return c.kind == GuiCommand::Kind::Image ? "image" : "button";
}

// Where a label's words are drawn: a line of its skin's size (smaller where wider than its
// place) around the skin's alignment point.
Rect labelWords(const GuiCommand& c, const Frame& f, const TextWidth& measure) {
    const Rect place = f.fromGui(c.rect, c.scale);
    // Without a skin the words are centred and their line height is 0, so they still have a middle
    // that can be matched to a plate.
    const Vec2 align = c.skin ? c.skin->labelAlignment : Vec2{0.5f, 0.5f};
    float line = (c.skin ? c.skin->labelFontSize : 0) * c.scale.y;
    float wide = measure(c.text, line);
    // Height shrinks in step with width: words 200 wide at a line of 40, in a place 100 wide,
    // become 100 by 20. A place without width sets no limit.
    if (place.width > 0 && wide > place.width) {
        line *= place.width / wide;
        wide = place.width;
    }
    const float cx = place.x + place.width * align.x;
    // Alignment runs down from the top; the place's y runs up from the bottom.
    const float cy = place.y + place.height * (1 - align.y);
    return Rect{cx - wide / 2, cy - line / 2, wide, line};
}

void addGuiCommands(Session& session, std::vector<DrawnElement>& out, const Frame& f,
                    const TextWidth& measure) {
    Game& game = session.game();
    const Screen& screen = session.scene().services().screen;
    // Commands are taken in the order they were issued, and a label or image is matched against
    // what came before it. A plate must therefore be drawn ahead of its words.
    for (const GuiCommand& c : session.scene().services().gui.commands()) {
        DrawnElement e;
        e.screen = screenOf(game, c);
        if (c.kind == GuiCommand::Kind::Label) {
            // Skipped before any matching, so an empty label neither turns a button into a plate
            // nor appears by itself.
            if (c.text.empty()) continue;
            e.kind = "label";
            e.name = c.name.empty() ? "label" : c.name;
            e.text = c.text;
            e.rect = labelWords(c, f, measure);
            // Words on a plate are the plate's.
            const Vec2 middle{e.rect.x + e.rect.width / 2, e.rect.y + e.rect.height / 2};
            // Searched from the newest element back, so where plates overlap the last one drawn
            // gets the words. The plate must take touches and have no text yet; a second label on
            // it is listed separately.
            auto plate = std::find_if(out.rbegin(), out.rend(), [&](const DrawnElement& p) {
                return p.screen == e.screen && p.touch && p.text.empty() &&
                       p.rect.contains(middle) && within(p.rect, e.rect);
            });
            if (plate != out.rend()) {
                plate->text = c.text;
                plate->kind = "plate";
                continue;
            }
            out.push_back(std::move(e));
            continue;
        }
        e.rect = f.fromGui(c.rect, c.scale);
        // Nothing visible is drawn at such a size, and listing it would give a place that cannot
        // be looked at or compared.
        if (e.rect.width <= 0 || e.rect.height <= 0) continue;
        // Buttons skip the test below, so a button lying on a card or inside a grid is still
        // listed, with its own touch area.
        const bool button = c.kind == GuiCommand::Kind::Button;
        // An image drawn within one listed before it is a part of that one's drawing (the
        // editor's dots in their cells, the swatch's bars); a shade over the whole screen (a
        // notice's) holds the card drawn on it, not its drawing.
        const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        if (!button && std::any_of(out.begin(), out.end(), [&](const DrawnElement& p) {
                return p.screen == e.screen && p.kind != "label" && within(p.rect, e.rect) &&
                       !within(p.rect, whole);
            }))
            continue;
        e.kind = button ? "button" : "image";
        e.name = nameOf(session, c, f);
        // Words held by the texture fill the text at once, which also keeps a later label from
        // being merged into this element.
        if (c.texture && c.texture->words) e.text = c.texture->words();
        if (button) e.touch = f.fromGui(c.touch, c.scale);
        // The overlay's pills are drawn as images and take taps where they lie.
        for (const char* name : kOverlayButtons)
            if (!button && e.name == name)
                if (const std::optional<Rect> r = session.sharing().touchRect(name)) {
                    // The touch area is asked for separately from the drawn place, since the two
                    // need not be the same size.
                    e.kind = "button";
                    e.touch = f.fromGuiUnits(*r, game.hud.guiScale());
                }
        out.push_back(std::move(e));
    }
}

// The words the menu's label `name` shows ("title", "daily"...).
std::string menuWords(const Game& game, const std::string& name) {
    // Gives an empty string both when the object is not in the scene and when it has no label.
    const SceneObject* object = game.scene().find("menu_" + name);
    const TextLabel* label = object ? object->getComponent<TextLabel>() : nullptr;
    return label ? label->text : std::string();
}

void addMenu(Game& game, std::vector<DrawnElement>& out, const Frame& f, const Screen& s,
             const TextWidth& measure) {
    Camera* camera = game.rig.cam();
    // The menu object may be missing or hidden even in a menu state; then none of its parts are
    // listed.
    if (!camera || !game.levelMenu.menu || !game.levelMenu.menu->activeInHierarchy()) return;
    const float scale = game.hud.guiScale();
    const float r = LevelMenu::kDiscRadius;
    // Goes through all levels, as the discs scroll; those wholly off the screen are dropped at the
    // end of each turn.
    for (int i = 0; i < Levels::levelCount(); ++i) {
        const Vec3 p = game.levelMenu.discPosition(i);
        DrawnElement e;
        e.screen = "menu";
        e.kind = "disc";
        e.name = "level-" + std::to_string(i + 1);
        // The number labels may be fewer than the levels or hold a null; such a disc is listed
        // without text.
        if (static_cast<std::size_t>(i) < game.levelMenu.menuNumbers.size() &&
            game.levelMenu.menuNumbers[static_cast<std::size_t>(i)])
            e.text = game.levelMenu.menuNumbers[static_cast<std::size_t>(i)]->text;
        e.rect = worldBoxOnScreen(*camera, p.x - r, p.y - r, p.x + r, p.y + r);
        // A tap anywhere in the disc's cell of the menu's grid opens it.
        const float cell = game.rig.gridSpacing / 2;
        // Half a grid step to each side of the centre: with a spacing of 2, a disc's cell reaches
        // 1 unit out and meets its neighbour's without a gap.
        e.touch = worldBoxOnScreen(*camera, p.x - cell, p.y - cell, p.x + cell, p.y + cell);
        e.scrolls = true;
        if (onScreen(e.rect, s)) out.push_back(std::move(e));
    }
    // The words drawn around their label's place, smaller where wider than their room.
    for (const char* name : {"title", "progress", "streak"}) {
        const SceneObject* object = game.scene().find(std::string("menu_") + name);
        const TextLabel* label = object ? object->getComponent<TextLabel>() : nullptr;
        if (!label || label->text.empty() || !object->activeInHierarchy()) continue;
        // The label is placed relative to its object, so both parts are needed to find the middle
        // of the words.
        const Vec3 at = object->position() + label->anchorOffset;
        float line = label->characterSize;
        float wide = measure(label->text, line);
        // Same shrinking as for GUI labels, but in world units: 6 wide at a line of 1 with room
        // for 3 becomes 3 wide at 0.5. A maxWidth of 0 sets no limit.
        if (label->maxWidth > 0 && wide > label->maxWidth) {
            line *= label->maxWidth / wide;
            wide = label->maxWidth;
        }
        DrawnElement e;
        e.screen = "menu";
        e.kind = "label";
        e.name = name;
        e.text = label->text;
        e.rect = worldBoxOnScreen(*camera, at.x - wide / 2, at.y - line / 2, at.x + wide / 2,
                                  at.y + line / 2);
        e.scrolls = true;
        if (onScreen(e.rect, s)) out.push_back(std::move(e));
    }
    for (const char* name : kMenuPlates)
        if (const std::optional<Rect> rect = game.entries.rect(name)) {
            DrawnElement e;
            e.screen = "menu";
            e.kind = "plate";
            e.name = name;
            e.text = menuWords(game, name);
            e.rect = f.fromGuiUnits(*rect, scale);
            // Where no touch place is known for the plate, its drawn place stands in for it.
            e.touch = f.fromGuiUnits(game.menuTouch.rect(name).value_or(*rect), scale);
            e.scrolls = true;
            if (onScreen(e.rect, s)) out.push_back(std::move(e));
        }
    for (const Rect& band : game.band.areas()) {
        DrawnElement e;
        e.screen = "menu";
        e.kind = "band";
        e.name = "band";
        e.rect = f.fromGuiUnits(band, scale);
        // The toggles lie in it; the menu's content passes under it.
        e.container = true;
        // Added without the onScreen() test and without `scrolls`, unlike the menu's other
        // elements, as the content moves beneath it.
        out.push_back(std::move(e));
    }
}

// The editor's grid, which holds its cells' drawing.
void addEditorGrid(Game& game, std::vector<DrawnElement>& out, const Frame& f) {
    const LevelDesign& d = game.maker.model().design();
    const std::optional<Rect> first = game.maker.cellRect(Int2(0, 0));
    const std::optional<Rect> last = game.maker.cellRect(Int2(d.cols - 1, d.rows - 1));
    // There is no test of the game's state here: a missing place for either corner cell is what
    // keeps the grid off the list.
    if (!first || !last) return;
    DrawnElement e;
    e.screen = "editor";
    e.kind = "board";
    e.name = "grid";
    // Spans from the first cell's corner to the last cell's far edges: cells 40 square at (10, 20)
    // and (210, 170) give 240 by 190.
    e.rect = f.fromGuiUnits(Rect{first->x, first->y, last->x + last->width - first->x,
                                 last->y + last->height - first->y},
                            game.hud.guiScale());
    e.container = true;
    out.push_back(std::move(e));
}

void addBoard(Game& game, std::vector<DrawnElement>& out, const Frame& f) {
    switch (game.flow.gameState) {
        case States::WAITING_INPUT:
        case States::DRAGGING:
        case States::FAIL_ANIMATION:
        case States::LEVEL_COMPLETED:
            break;
        default:
            return;
    }
    // The state alone is not enough: without a level or a camera there is nothing to measure, and
    // while the editor is open its own grid takes the board's place.
    if (!game.flow.currentLevel || !game.rig.cam() || game.maker.open()) return;
    const BoardFitParts parts{game, game.flow, game.rig, game.hud, game.controls};
    DrawnElement e;
    e.screen = "play";
    e.kind = "board";
    e.name = "board";
    e.rect =
        f.fromGuiUnits(boardDotsRect(parts, game.rig.cam()->orthographicSize), game.hud.guiScale());
    // Marks that other elements may lie inside this one, so their overlap is expected.
    e.container = true;
    out.push_back(std::move(e));
}

std::string number(float v) {
    // One decimal, dropped when it is zero: 12.34 gives "12.3" and 12.04 gives "12". A tiny
    // negative such as -0.04 comes down to "-0", which is written as "0".
    std::string s = fixedText(static_cast<double>(v), 1);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

// Appends, not a sum: GCC 12's sanitized and release builds misread "[" + string as an
// overlapping copy.
std::string rectJson(const Rect& r) {
    std::string json = "[";
    json.append(number(r.x)).append(",").append(number(r.y)).append(",");
    json.append(number(r.width)).append(",").append(number(r.height)).append("]");
    return json;
}

}  // namespace

std::vector<DrawnElement> drawnLayout(Session& session, const TextWidth& width) {
    // An empty function means the caller has no measure of their own, and the engine's textWidth
    // is used.
    const TextWidth measure = width ? width : TextWidth(textWidth);
    std::vector<DrawnElement> out;
    // Checked before anything asks for the game, so a session that has not started gives an empty
    // list.
    if (!session.started()) return out;
    Game& game = session.game();
    const Screen& screen = session.scene().services().screen;
    const Frame f{static_cast<float>(screen.height)};
    // The board and grid go in ahead of the GUI commands, so that images drawn inside them on the
    // same screen are taken as their parts.
    addBoard(game, out, f);
    addEditorGrid(game, out, f);
    if (!game.screens.covering() &&
        (game.flow.gameState == States::MENU || game.flow.gameState == States::LOAD_MENU))
        addMenu(game, out, f, screen, measure);
    // Comes last, because it merges labels and drops images by looking through what is already in
    // `out`.
    addGuiCommands(session, out, f, measure);
    // The cards over the game hold what is drawn on them.
    for (DrawnElement& e : out)
        if (e.kind == "image" &&
            (e.screen == "solved-card" || e.screen == "code-entry" || e.screen == "notice"))
            e.container = true;
    return out;
}

std::string layoutJson(const std::vector<DrawnElement>& elements) {
    std::string out = "{\"layout\":[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const DrawnElement& e = elements[i];
        if (i) out += ",";
        out += "{\"screen\":" + jsonString(e.screen) + ",\"kind\":" + jsonString(e.kind) +
               ",\"name\":" + jsonString(e.name) + ",\"text\":" + jsonString(e.text) +
               ",\"rect\":" + rectJson(e.rect);
        // The optional fields are written just when they are set, so a reader must take a missing
        // "touch" as not touchable and a missing flag as false.
        if (e.touch) out += ",\"touch\":" + rectJson(*e.touch);
        if (e.container) out += ",\"container\":true";
        if (e.scrolls) out += ",\"scrolls\":true";
        out += "}";
    }
    return out + "]}";
}
