// The GUI pass: sound toggle, menu/next/previous buttons, the sliding level label, help screens.
#include <algorithm>
#include <string>

#include "game/Easing.h"
#include "game/Game.h"
#include "engine/Services.h"
#include "game/Mesh.h"
#include "game/Sounds.h"
#include "rules/Levels.h"

namespace {

// Layout is done in units where the screen is always 1000 wide, whatever its pixels; only the
// height varies.
constexpr float kGuiWidth = 1000;
constexpr float kButtonBaseSize = 64;
constexpr float kEdgeMargin = 20;
constexpr float kMenuButtonX = 30;
constexpr float kNextButtonFromRight = 120;
constexpr float kLabelGlideShare = 0.1f;  // of the remaining way, per 60th of a second
// One full width to the left, so a label gliding towards it leaves the screen.
constexpr float kLabelOffLeft = -1000;
constexpr float kLabelParked = 1000;
constexpr int kSoundOn = 1;
constexpr int kSoundOff = 0;
constexpr int kSecondHelpLevel = 3;

// The same key that finishDrag() writes when a level is completed. The index counts from 0, while
// levelLabel() below takes the number shown, from 1.
std::string completionKey(int levelI) { return "level_completed_" + std::to_string(levelI); }

std::string levelLabel(int shownNumber) { return "level " + std::to_string(shownNumber); }

}  // namespace

// Each button is drawn and tested by the same call, so a button that is skipped is neither seen
// nor tapped. Besides drawing, the pass changes `gameState` and moves the sliding label on by one
// frame.
void Game::guiPass() {
    Services& s = services();
    Gui& gui = s.gui;
    Prefs& prefs = s.prefs;
    const float screenW = static_cast<float>(s.screen.width);
    const float screenH = static_cast<float>(s.screen.height);
    // A screen of 500 by 800 pixels gives a scale of 0.5 and a GUI height of 1600.
    const float scale = screenW / kGuiWidth;
    const float guiHeight = screenH / scale;
    const float b = kButtonBaseSize * UIScale;
    const int n = static_cast<int>(Levels::levelSet1().size());
    const float dt = s.time.deltaTime;

    gui.setMatrix(scale, scale);
    gui.setSkin(guiskin);

    if (gameState == States::MENU || gameState == States::LOAD_MENU) {
        // A sound setting that was never stored counts as on.
        const bool off = prefs.has("audio") && prefs.get("audio") != kSoundOn;
        if (gui.imageButton({kGuiWidth - b - kEdgeMargin, kEdgeMargin, b, b},
                            off ? audioOffTexture : audioOnTexture)) {
            GUIclick = true;
            scrolling = false;
            prefs.set("audio", off ? kSoundOn : kSoundOff);
        }
        // The menu shows only the sound toggle; the level buttons, label and help below belong to
        // play.
        return;
    }

    if (gui.imageButton({kMenuButtonX, kEdgeMargin, b, b}, menuTexture)) {
        s.log.info("Menu");
        enableMenu();
    }

    const Rect nextRect{kGuiWidth - kNextButtonFromRight, kEdgeMargin, b, b};
    // Next needs the current level completed and another after it. With 10 levels the last index
    // is 9, and 9 + 1 < 10 fails, so the button stays grey there.
    if (prefs.has(completionKey(currentLevelI)) && currentLevelI + 1 < n) {
        // The button call stands first so that it is drawn in every state; a tap counts only while
        // the level waits for input. Swapped, the button would vanish during a drag or an
        // animation.
        if (gui.imageButton(nextRect, nextTexture) && gameState == States::WAITING_INPUT) {
            cameraLastPosition = cam()->position();
            moveForward = true;
            gameState = States::LEVEL_COMPLETED;
            levelCompletedWaitDelta = levelCompletedWait;  // no hop: the camera leaves at once
            sounds->playClick();
            reporter->event("game", "next-level", "level", currentLevelI);
        }
    } else {
        // Drawn for its look only; the result of a tap is dropped.
        gui.imageButton(nextRect, nextDisabledTexture);
    }

    // One button width left of the next button, so the two touch.
    const Rect prevRect{kGuiWidth - kNextButtonFromRight - b, kEdgeMargin, b, b};
    if (currentLevelI >= 1) {
        if (gui.imageButton(prevRect, prevTexture) && gameState == States::WAITING_INPUT) {
            cameraLastPosition = cam()->position();
            moveForward = false;
            gameState = States::LEVEL_PREVIOUS;
            sounds->playClick();
            reporter->event("game", "prev-level", "level", currentLevelI);
        }
    } else {
        gui.imageButton(prevRect, prevDisabledTexture);
    }

    switch (gameState) {
        case States::LEVEL_STARTING: {
            // Moving back the share is negative: the label speeds up as it leaves to the right.
            const float share =
                Easing::shareFor(moveForward ? kLabelGlideShare : -kLabelGlideShare, dt);
            // With a share of 0.1 the label goes from 0 to -100, then -190, slowing as it nears
            // -1000. With -0.1 it is pushed away from that goal: from 100 it moves by -1100 * -0.1
            // = 110 to 210.
            animateGUIx += (kLabelOffLeft - animateGUIx) * share;
            gui.label({animateGUIx, 0, kGuiWidth, guiHeight}, levelLabel(currentLevelI + 1));
            break;
        }
        case States::LEVEL_COMPLETED:
            // The label waits until the pause after completion is over. The next button sets the
            // delta equal to the wait, so the label starts as soon as the delta grows past it.
            if (levelCompletedWaitDelta > levelCompletedWait) {
                animateGUIx += (0 - animateGUIx) * Easing::shareFor(kLabelGlideShare, dt);
                // The index is still that of the finished level, so the coming one is shown as
                // index + 2: after index 0, "level 2". The last level has none to announce.
                if (currentLevelI + 1 < n)
                    gui.label({animateGUIx, 0, kGuiWidth, guiHeight}, levelLabel(currentLevelI + 2));
            }
            break;
        case States::LEVEL_PREVIOUS:
            animateGUIx += (0 - animateGUIx) * Easing::shareFor(kLabelGlideShare, dt);
            // The value glides from 1000 to 0 as it does going forward, but is drawn negated, so
            // the label enters from the left.
            gui.label({-animateGUIx, 0, kGuiWidth, guiHeight}, levelLabel(currentLevelI + 1));
            break;
        case States::SHOW_HELP: {
            // Both board meshes are hidden behind the help. This pass does not turn them on again,
            // so whatever leaves the help state has to.
            mesh->meshrenderer->enabled = false;
            mesh_animated->meshrenderer->enabled = false;
            // Index 0 shows the first screen whatever the mistakes. Index 3, shown as "level 4",
            // has its own screen until a mistake is made; finishDrag() counts the mistake before
            // asking for help, so a refused stripe there brings the third.
            const Texture* image = help3Texture;
            if (currentLevelI == 0)
                image = help1Texture;
            else if (currentLevelI == kSecondHelpLevel)
                image = fails == 0 ? help2Texture : help3Texture;
            const float m = std::min(screenW, screenH);
            // The largest centred square, turned from pixels into GUI units by the division. At
            // 1600 by 1000 the scale is 1.6, the side 625 and the left edge 600 / 1.6 * 0.5 =
            // 187.5.
            const Rect square = screenW > screenH ? Rect{(screenW - m) / scale * 0.5f, 0, m / scale, m / scale}
                                                  : Rect{0, (screenH - m) / scale * 0.5f, m / scale, m / scale};
            gui.drawTexture(square, image);
            break;
        }
        case States::WAITING_INPUT:
        case States::DRAGGING:
        case States::FAIL_ANIMATION:
            // Parking the label one width to the right during play gives the next transition its
            // starting point. Without it the label would begin where the last glide left it.
            animateGUIx = kLabelParked;
            break;
        default:
            break;
    }
}
