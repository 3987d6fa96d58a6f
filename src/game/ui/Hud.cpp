// The GUI pass: sound toggle, menu/next/previous buttons, the sliding level label.
#include "game/ui/Hud.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PaintAid.h"
#include "game/play/PlayFlow.h"
#include "game/store/Progress.h"
#include "game/ui/Controls.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuEntries.h"
#include "game/ui/MenuRow.h"
#include "game/ui/PlayControls.h"
#include "game/ui/ScreenStack.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"
#include "game/view/Easing.h"
#include "game/view/Motion.h"
#include "rules/Levels.h"

namespace {

// Draws the GUI layer, in units of a thousand to the screen's width, and tells where its buttons
// sit. guiPass sets the matrix for those units and lets the game state choose: the menu states
// draw the menu's toggles and stop, the others go on to the play controls, the top buttons and the
// level label. topButtons takes a drawn rectangle from buttonRect and a touch area from
// namedTouchAreas, then runs the action of a pressed control. The label's place, animateGUIx,
// lives on between frames: states of play park it off the right edge, and later states glide it in
// and out from where it was left.
constexpr float kMenuButtonX = 30;
constexpr float kNextButtonFromRight = 120;
constexpr float kLabelGlideShare = 0.1f;  // of the remaining way, per 60th of a second
constexpr float kLabelOffLeft = -1000;
constexpr float kLabelParked = 1000;
// Counted from 0, like levelI, so the player sees it as level 4.
constexpr int kSecondHelpLevel = 3;

std::string levelLabel(int shownNumber) { return withNumbers(tr("level %d"), {shownNumber}); }

}  // namespace

// The first level ignores the mistakes made. At index 3 the count decides: 0 fails give
// StripesMix, 1 or more fall through to MatchTheDot, as do the remaining levels.
HelpShown helpShown(int levelI, int fails) {
    if (levelI == 0) return HelpShown::HowToDraw;
    if (levelI == kSecondHelpLevel && fails == 0) return HelpShown::StripesMix;
    return HelpShown::MatchTheDot;
}

Rect Hud::topButtonRect(TopButton button) const {
    const float b = kButtonBaseSize * UIScale;
    // On the narrowest screens a fingertip is wider than a button and its share of the gap:
    // the inner neighbour of the button at the edge (marks, previous) moves away until the
    // edge one's touch area, from half the gap out to the screen's edge, is a fingertip wide.
    const float touch = touchSideInGui(g.host.services().screen, guiScale());
    // `reach` is the way from the edge button's inner side to the screen's edge; half the gap is
    // added to it, so the gap must be twice what is missing. With UIScale 1.5 the sound button is
    // 96 wide at x 884 and reaches 116: a touch side of 140 needs a gap of 2 * (140 - 116) = 48,
    // while one of 100 leaves the least gap.
    auto gapFor = [&](float reach, float least) { return std::max(least, 2 * (touch - reach)); };
    const float soundX = kGuiWidth - b - kEdgeMargin, nextX = kGuiWidth - kNextButtonFromRight;
    switch (button) {
        case TopButton::Sound:
            return Rect{soundX, kEdgeMargin, b, b};
        case TopButton::Marks: {
            // The place beside the sound toggle is worked out first because marksUnderSound judges
            // that very rectangle. Moved under, the toggle takes the sound button's x and sits one
            // margin below it.
            const Rect beside{soundX - gapFor(kGuiWidth - soundX, kEdgeMargin) - b, kEdgeMargin, b,
                              b};
            return marksUnderSound(beside) ? Rect{soundX, 2 * kEdgeMargin + b, b, b} : beside;
        }
        case TopButton::Menu:
            return Rect{kMenuButtonX, kEdgeMargin, b, b};
        case TopButton::Prev:
            // The least gap is 0 here, so on a wide enough screen previous and next touch: with 96
            // unit buttons they start at 784 and 880.
            return Rect{nextX - gapFor(kGuiWidth - nextX, 0) - b, kEdgeMargin, b, b};
        case TopButton::Next:
            break;
    }
    return Rect{nextX, kEdgeMargin, b, b};
}

// Needs a camera to turn the menu's world positions into GUI units; without one, or on an upright
// or square screen, the toggle stays beside.
bool Hud::marksUnderSound(const Rect& beside) const {
    const Screen& screen = g.host.services().screen;
    const Camera* camera = g.rig.cameraRef;
    if (!camera || screen.width <= screen.height || screen.height <= 0) return false;
    const float b = kButtonBaseSize * UIScale;
    const float guiHeight = static_cast<float>(screen.height) / guiScale();
    // Two buttons with margins above, between and below must fit: 2 * 96 + 3 * 20 = 252 units at
    // UIScale 1.5.
    if (guiHeight < 2 * b + 3 * kEdgeMargin) return false;
    // The right edge of the menu's last column, the menu under the camera at the origin.
    const float perGui = 2 * camera->orthographicSize * static_cast<float>(screen.width) /
                         static_cast<float>(screen.height) / kGuiWidth;
    const float columns =
        kGuiWidth / 2 +
        (g.levelMenu.columnX(LevelMenu::kMenuColumns - 1) + LevelMenu::kDiscRadius) / perGui;
    const float soundX = kGuiWidth - b - kEdgeMargin;
    // Moving helps just when the last column's edge lies between the two toggles' left sides,
    // margin included. With the toggles at 768 and 884 that is an edge above 748 and up to 864;
    // further right the sound toggle would cut the column as well.
    return beside.x - kEdgeMargin < columns && soundX - kEdgeMargin >= columns;
}

// The control's row picks the part that knows its place, and the first row of that name decides.
// Empty means the name is unknown or its control has no rectangle of its own.
std::optional<Rect> Hud::buttonRect(const std::string& name) const {
    const std::pair<const char*, TopButton> top[] = {{"sound", TopButton::Sound},
                                                     {"marks", TopButton::Marks},
                                                     {"menu", TopButton::Menu},
                                                     {"prev", TopButton::Prev},
                                                     {"next", TopButton::Next}};
    // The names are the controls table's; its rows say where each button sits.
    for (const Control& c : controls()) {
        if (c.name != name) continue;
        switch (c.button) {
            case ControlButton::Top:
            case ControlButton::MenuTop:
                // A Top or MenuTop control missing from this table gets no rectangle, and
                // topButtons dereferences the result unchecked, so a new row of either kind needs
                // an entry here too.
                for (const auto& [topName, button] : top)
                    if (name == topName) return topButtonRect(button);
                return std::nullopt;
            case ControlButton::MenuEntry:
                return g.entries.rect(name);
            case ControlButton::Play:
                return g.controls.buttonRect(name);
            case ControlButton::Editor:
            case ControlButton::Screen:
                // A screen with a layout places its own buttons; with none, the menu's row answers
                // for the same kinds.
                if (g.screens.layout()) return g.screens.layout()->rect(name);
                return g.menuRow.rect(name);
            case ControlButton::None:
            case ControlButton::Overlay:
                return std::nullopt;
        }
    }
    // My levels' renaming keys are the language's letters, named by them.
    if (name.rfind("my-level-key-", 0) == 0 && g.screens.layout())
        return g.screens.layout()->rect(name);
    return std::nullopt;
}

// namedTouchAreas pairs these rectangles with names by index, so the order menu, previous, next,
// then the play controls as playButtons lists them must be kept in both places.
std::vector<Rect> Hud::playScreenButtonRects() const {
    std::vector<Rect> rects{topButtonRect(TopButton::Menu), topButtonRect(TopButton::Prev),
                            topButtonRect(TopButton::Next)};
    for (const Rect& r : g.controls.buttonRects()) rects.push_back(r);
    return rects;
}

bool Hud::menuOnTop() const { return g.flow.gameState == States::MENU && !g.screens.covering(); }

float Hud::guiScale() const {
    return static_cast<float>(g.host.services().screen.width) / kGuiWidth;
}

float Hud::guiHeight() const {
    const float scale = guiScale();
    // Before the screen has a width the scale is 0, and the height is given as 0 instead of
    // dividing by it.
    return scale > 0 ? static_cast<float>(g.host.services().screen.height) / scale : 0;
}

void Hud::guiPass() {
    Services& s = g.host.services();
    Gui& gui = s.gui;
    const float screenW = static_cast<float>(s.screen.width);
    const float screenH = static_cast<float>(s.screen.height);
    const float scale = screenW / kGuiWidth;
    const float guiHeight = screenH / scale;
    const int n = Levels::levelCount();
    const float dt = s.time.deltaTime;

    gui.setMatrix(scale, scale);
    gui.setSkin(guiskin);

    const ControlParts parts{g.host,      g.flow,      g.history, g.controls,
                             g.levelMenu, g.generated, g.aid};
    // Both menu states stop here, so the play controls, the level label and the corner label are
    // not drawn over the menu.
    if (g.flow.gameState == States::MENU || g.flow.gameState == States::LOAD_MENU) {
        topButtons(gui, ControlButton::MenuTop, parts, namedTouchAreas());
        g.keys.guiPass(gui, scale);
        return;
    }

    g.keys.guiPass(gui, scale);
    const NamedTouchAreas& areas = namedTouchAreas();
    // A help screen covers the board, and the play buttons with it.
    if (g.flow.gameState != States::SHOW_HELP) g.controls.guiPass(gui, parts, areas);
    topButtons(gui, ControlButton::Top, parts, areas);

    // The state is read afresh after the buttons, so an action that changes it is followed by the
    // new state's label in the same pass.
    switch (g.flow.gameState) {
        case States::LEVEL_STARTING: {
            // Moving back the share is negative: the label speeds up as it leaves to the right.
            const float share = g.motion.glideShare(
                Easing::shareFor(g.flow.moveForward ? kLabelGlideShare : -kLabelGlideShare, dt));
            // Each pass covers a share of the way to -1000. Forward, from 0 with a share of 0.1, x
            // goes 0, -100, -190 and slows down; with -0.1 it goes 0, 100, 210 and gathers speed.
            animateGUIx += (kLabelOffLeft - animateGUIx) * share;
            gui.label(
                {animateGUIx, 0, kGuiWidth, guiHeight},
                g.generated.active() ? g.generated.label() : levelLabel(g.flow.currentLevelI + 1));
            break;
        }
        case States::LEVEL_COMPLETED:
            // Until the wait is over the label neither moves nor shows, so the glide starts from
            // where it was parked.
            if (g.flow.levelCompletedWaitDelta > g.flow.levelCompletedWait) {
                animateGUIx +=
                    (0 - animateGUIx) * g.motion.glideShare(Easing::shareFor(kLabelGlideShare, dt));
                // This announces the next level, hence + 2: index 0 just completed shows number 2.
                // After the last level, or in generated play, nothing is announced.
                if (!g.generated.active() && g.flow.currentLevelI + 1 < n)
                    gui.label({animateGUIx, 0, kGuiWidth, guiHeight},
                              levelLabel(g.flow.currentLevelI + 2));
            }
            break;
        case States::LEVEL_PREVIOUS:
            animateGUIx +=
                (0 - animateGUIx) * g.motion.glideShare(Easing::shareFor(kLabelGlideShare, dt));
            // The negated x brings the label in from the left: parked at 1000 it is drawn at
            // -1000, and both reach 0 together.
            gui.label({-animateGUIx, 0, kGuiWidth, guiHeight},
                      levelLabel(g.flow.currentLevelI + 1));
            break;
        case States::SHOW_HELP: {
            // The card over it is the help screen's (game/ui/HelpScreen).
            g.view.show(false);
            break;
        }
        case States::FAIL_ANIMATION:
            g.aid.refusalLine(gui);
            corner.guiPass(gui);
            // Parking at 1000, a full screen width to the right, gives the next glide its starting
            // point. Without it the label would start from where the last slide ended.
            animateGUIx = kLabelParked;
            break;
        case States::WAITING_INPUT:
        case States::DRAGGING:
            corner.guiPass(gui);
            animateGUIx = kLabelParked;
            break;
        default:
            break;
    }
}

void Hud::topButtons(Gui& gui, ControlButton kind, const ControlParts& parts,
                     const NamedTouchAreas& areas) {
    for (const Control* c : buttonsOf(kind)) {
        const bool live = c->live(parts);
        // A control that isn't live and has lent its place is neither drawn nor pressed, leaving
        // the spot to whatever borrowed it. Other controls that aren't live are drawn with their
        // dimmed image.
        if (!live && c->placeLent && c->placeLent(parts)) continue;
        // `look` names a member of GameAssets, not a texture, so it can be chosen before the
        // assets are known; without assets the button gets a null image.
        const Texture GameAssets::*look = live ? c->image : c->dimmed;
        const Texture* image = assets ? &(assets->*look) : nullptr;
        const Rect drawn = *buttonRect(c->name);
        // Where no touch area was worked out, the drawn rectangle takes the tap. The action runs
        // for a dimmed button too.
        if (gui.imageButton(drawn, image, areaNamed(areas, c->name).value_or(drawn))) c->act(parts);
    }
}

void Hud::press(const std::string& name) const {
    const Control* control = controlNamed(name);
    // Does nothing for an unknown name or before the assets are set.
    if (assets && control) pressButtonOf(g.host.services().gui, *assets, *control);
}
