// The level-select menu: building and opening it, its slide-in, scrolling and level clicks.
#include "game/ui/LevelMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Services.h"
#include "game/art/Contrast.h"
#include "game/play/PlayFlow.h"
#include "game/play/Sounds.h"
#include "game/store/Progress.h"
#include "game/ui/MenuBand.h"
#include "game/ui/MenuRow.h"
#include "game/ui/MenuTouch.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"
#include "game/view/Easing.h"
#include "game/view/Mesh.h"
#include "game/view/Motion.h"
#include "rules/Levels.h"

namespace {

constexpr float kDiscSize = 2 * LevelMenu::kDiscRadius;
constexpr int kDiscSides = 64;
constexpr float kMenuCameraZ = -10;
constexpr float kLandscapeMenuSize = 6;
constexpr float kPortraitMenuSize = 7;
constexpr float kLabelRise = 0.5f;
constexpr float kLabelNearer = -0.1f;
constexpr const char* kLockedLabel = "h";
constexpr float kOpeningLength = 1.3f;
constexpr float kOpeningDepthFactor = -1.5f;  // the menu rises from this many ortho sizes below
constexpr int kScrollHistory = 10;
constexpr float kTapMaxTime = 0.4f;
// A tap moves less than this in every frame. The fling's speeds are movements per 60th of a
// second, whatever the frame rate, and the shares are shares of the way per 60th of a second.
constexpr float kTapMaxMovement = 0.02f;
constexpr float kFlingStopSpeed = 0.01f;
constexpr float kFlingDecayPerSecond = 5;
constexpr float kFlingDecayPerFrame = 1 - kFlingDecayPerSecond / Easing::REFERENCE_FRAME_RATE;
constexpr float kFlingShare = 0.7f;
constexpr float kBounceBackShare = 0.4f;
constexpr float kDiscHitRadiusSquared = 0.25f;

// A coast slows by kFlingDecayPerFrame every 60th of a second and moves kFlingShare of its
// speed in each. Over a longer frame that ends with the coast at `speedAfter`, it moves as far
// as those 60ths together: speedAfter × (1 + 1/d + … + 1/d^(frames-1)).
float coastFrames(float frames) {
    if (frames == 1) return 1;
    const double d = kFlingDecayPerFrame;
    const double dk = std::pow(d, static_cast<double>(frames));
    return static_cast<float>(d * (1 - dk) / (dk * (1 - d)));
}

constexpr Color kLockedColor{0.31f, 0.31f, 0.31f, 1};
constexpr Color kUnlockedColor{1, 184 / 255.0f, 20 / 255.0f, 1};
constexpr Color kCompletedColor{1, 72 / 255.0f, 10 / 255.0f, 1};

// Rounds down to whole cells; taps further off the menu than a million cells count as that
// far, so the cell numbers and the level they make stay well inside an int.
int wholeCells(float v) {
    constexpr float kFarthestCell = 1e6f;
    return static_cast<int>(std::floor(std::fmin(std::fmax(v, -kFarthestCell), kFarthestCell)));
}

}  // namespace

MenuDiscState menuDiscState(const Prefs& prefs, int levelI) {
    if (levelI > 0 && !prefs.has(Progress::completionKey(levelI - 1))) return MenuDiscState::Locked;
    return prefs.has(Progress::completionKey(levelI)) ? MenuDiscState::Completed
                                                      : MenuDiscState::Unlocked;
}

Color menuDiscColor(MenuDiscState state) {
    switch (state) {
        case MenuDiscState::Locked:
            return kLockedColor;
        case MenuDiscState::Unlocked:
            return kUnlockedColor;
        case MenuDiscState::Completed:
            return kCompletedColor;
    }
    return kLockedColor;
}

const char* menuDiscStateName(MenuDiscState state) {
    switch (state) {
        case MenuDiscState::Locked:
            return "locked";
        case MenuDiscState::Unlocked:
            return "unlocked";
        case MenuDiscState::Completed:
            return "completed";
    }
    return "?";
}

std::optional<MenuDiscState> menuDiscStateShown(const LevelMenu& menu, int levelI) {
    const int n = Levels::levelCount();
    if (!menu.menu_mesh || levelI < 0 || levelI >= n) return std::nullopt;
    const std::vector<Color>& colors = menu.menu_mesh->colors;
    // Every disc has the same number of vertices, drawn in level order.
    if (colors.empty() || colors.size() % static_cast<std::size_t>(n) != 0) return std::nullopt;
    const Color c =
        colors[static_cast<std::size_t>(levelI) * (colors.size() / static_cast<std::size_t>(n))];
    for (MenuDiscState s :
         {MenuDiscState::Locked, MenuDiscState::Unlocked, MenuDiscState::Completed})
        if (menuDiscColor(s) == c) return s;
    return std::nullopt;
}

Vec3 LevelMenu::discPosition(int levelI) const {
    const float spacing = g.rig.gridSpacing;
    const int row = levelI / kMenuColumns, column = levelI % kMenuColumns;
    const Vec3 inMesh{spacing * static_cast<float>(column), -spacing * static_cast<float>(row), 0};
    return inMesh +
           Vec3{LevelMenu::kMenuMeshOffset.x, LevelMenu::kMenuMeshOffset.y + menu->position().y, 0};
}

float LevelMenu::columnX(int column) const {
    return LevelMenu::kMenuMeshOffset.x + g.rig.gridSpacing * static_cast<float>(column);
}

WorldBox LevelMenu::firstRowAtRest() const {
    return WorldBox{columnX(0) - kDiscRadius, kMenuMeshOffset.y - kDiscRadius,
                    columnX(kMenuColumns - 1) + kDiscRadius, kMenuMeshOffset.y + kDiscRadius};
}

float LevelMenu::topAtRest() {
    return LevelMenu::kMenuMeshOffset.y + MenuEntries::topInMeshFrame();
}

float LevelMenu::sizeToShowWhole(float size) const {
    const Screen& screen = g.host.services().screen;
    if (screen.width <= 0 || screen.height <= 0) return size;
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // The columns lie evenly around the camera's x, the first row's discs below its y.
    const float halfWidth =
        g.rig.gridSpacing * static_cast<float>(kMenuColumns - 1) / 2 + kDiscSize / 2;
    const float firstRowBottom = LevelMenu::kMenuMeshOffset.y - kDiscSize / 2;
    const float halfHeight = std::max(topAtRest(), -firstRowBottom);
    float whole = std::max({size, halfWidth / ratio, halfHeight});
    // The page's own buttons over the top left hide nothing of the menu at rest: it is drawn
    // smaller, a step at a time, until it lies clear of them.
    constexpr float kStep = 1.05f;
    constexpr int kMostSteps = 40;
    for (int i = 0; i < kMostSteps && g.band.pageControlsCoverTheMenuAt(whole); ++i) whole *= kStep;
    return whole;
}

void LevelMenu::createMesh(Scene& scene) {
    menu = scene.find("Menu");
    SceneObject& menuMeshObject = scene.createObject("menu_mesh");
    menu_mesh = &menuMeshObject.addComponent<Mesh>();
    menu_mesh->shader = g.view.meshShader;
    menuMeshObject.setParent(menu);
}

float LevelMenu::openingSize() const {
    const Screen& screen = g.host.services().screen;
    return screen.width > screen.height ? kLandscapeMenuSize : kPortraitMenuSize;
}

void LevelMenu::enableMenu() {
    const Prefs& prefs = g.host.services().prefs;
    g.rig.cam()->setPosition({0, 0, kMenuCameraZ});
    g.rig.setCameraSize(true, openingSize());

    menu_mesh->clear();
    const int n = Levels::levelCount();
    for (int i = 0; i < n; ++i) {
        const float column = static_cast<float>(i % kMenuColumns);
        const int wholeRow = i / kMenuColumns;  // rows are whole before they become positions
        const auto row = static_cast<float>(wholeRow);
        if (!menuHasNumbers) {
            SceneObject& labelObject =
                g.host.scene().createObject("menu_number_" + std::to_string(i));
            TextLabel& label = labelObject.addComponent<TextLabel>();
            if (menuText) label.copyStyle(*menuText);
            // Placed in the menu mesh's own frame, where it will stay as the menu moves.
            labelObject.setParent(&menu_mesh->object());
            labelObject.localPosition = {g.rig.gridSpacing * column,
                                         kLabelRise - g.rig.gridSpacing * row, kLabelNearer};
            menuNumbers.push_back(&label);
        }
        const MenuDiscState state = menuDiscState(prefs, i);
        TextLabel& number = *menuNumbers[static_cast<std::size_t>(i)];
        number.text = state == MenuDiscState::Locked ? kLockedLabel : std::to_string(i + 1);
        number.color = textColourOn(menuDiscColor(state));
        menu_mesh->drawCircle({g.rig.gridSpacing * column, -g.rig.gridSpacing * row, 0}, kDiscSize,
                              menuDiscColor(state), kDiscSides);
    }
    menuHasNumbers = true;
    menu_mesh->render();
    g.entries.refresh();
    menu_mesh->object().localPosition = LevelMenu::kMenuMeshOffset;

    g.flow.menuOpening();
    menu->setActive(true);
    restoreBoard();
    g.view.setActive(false);
    g.sounds->playMenu();
    animateMenu(kOpeningLength);
}

// A board left mid-hop, mid-shake or behind a help screen is put back as it should be drawn,
// and a shake cut short does not shorten the next one.
void LevelMenu::restoreBoard() {
    g.view.restore();
    g.flow.forgetShake();
}

void LevelMenu::disableMenu() {
    menu->setActive(false);
    restoreBoard();
    g.view.setActive(true);
}

void LevelMenu::animateMenu(float animationLength) {
    const Time& time = g.host.services().time;
    const double end = time.time + animationLength;
    g.host.scene().startRoutine([this, &time, end, animationLength] {
        if (time.time >= end) {
            menu->setPosition(menuScrollTo);
            g.flow.menuOpened();
            return false;
        }
        const float t = static_cast<float>((time.time + animationLength - end) / animationLength);
        // Low enough that the title starts below the view too.
        const float size = g.rig.cam()->orthographicSize;
        const Vec3 below{0, std::min(kOpeningDepthFactor * size, -(size + topAtRest())), 0};
        menu->setPosition(below - (below - menuScrollTo) * g.motion.menuRise(t));
        return true;
    });
}

void LevelMenu::handleMenu() {
    const Services& s = g.host.services();
    const Input& input = s.input;
    const float dt = s.time.deltaTime;
    const float frames = Easing::framesIn(dt);
    Camera* camera = g.rig.cam();
    auto rootY = [this] { return menu->position().y; };
    auto setRootY = [this](float y) { menu->setPosition({0, y, 0}); };

    if (scrolling) {
        menuScrollTo = menu->position();
        if (input.releasedThisFrame()) {
            scrolling = false;
            // The recent movement of largest magnitude; on a tie the positive one.
            scrollDelta = *std::max_element(scrollDeltas.begin(), scrollDeltas.end());
            const float smallest = *std::min_element(scrollDeltas.begin(), scrollDeltas.end());
            if (std::fabs(smallest) > scrollDelta) scrollDelta = smallest;
            if (scrollTime < kTapMaxTime && std::fabs(scrollDelta) < kTapMaxMovement) {
                const Vec3 w = camera->screenToWorldPoint(input.position());
                const Vec3 p{w.x - LevelMenu::kMenuMeshOffset.x,
                             w.y - rootY() - LevelMenu::kMenuMeshOffset.y, 0};
                const int col = wholeCells(p.x / g.rig.gridSpacing + 0.5f);
                const int row = wholeCells(std::fabs(p.y / g.rig.gridSpacing - 0.5f));
                const int level = row * kMenuColumns + col;
                // A tap in a plate's area is the plate's, and a drag from one scrolls.
                const std::string plate = g.touch.at(p);
                if (!plate.empty() && !g.entries.activate(plate)) g.row.open(plate);
                const bool opens =
                    plate.empty() && level >= 0 && level < Levels::levelCount() &&
                    (level == 0 || Progress(g.host.services().prefs).isSolved(level - 1));
                if (opens) {
                    const int levelRow = level / kMenuColumns;
                    const Vec3 centre{g.rig.gridSpacing * static_cast<float>(level % kMenuColumns),
                                      -g.rig.gridSpacing * static_cast<float>(levelRow), 0};
                    const Vec3 d = p - centre;
                    if (d.x * d.x + d.y * d.y + d.z * d.z < kDiscHitRadiusSquared) {
                        g.flow.openFromMenu(level);
                    }
                }
            }
            // The coast counts its speed per 60th of a second; the frames of the drag are taken
            // to have lasted as long as this one.
            if (frames > 0) scrollDelta /= frames;
        }
    } else if (input.pressedThisFrame()) {
        scrolling = true;
        scrollStart = input.position().y;
        menuStartPos = menu->position();
        scrollDelta = 0;
        scrollDeltas.assign(kScrollHistory, 0.0f);
        scrollTime = 0;
    }

    if (scrolling) {
        scrollTime += dt;
        const float a = camera->screenToWorldPoint({0, scrollStart, 0}).y;
        const float b = camera->screenToWorldPoint({0, input.position().y, 0}).y;
        std::rotate(scrollDeltas.begin(), scrollDeltas.begin() + 1, scrollDeltas.end());
        scrollDeltas.back() = rootY();
        scrollTarget = menuStartPos.y - (a - b);
        scrollDelta = rootY() - scrollTarget;
        setRootY(rootY() - scrollDelta);
        scrollDeltas.back() -= rootY();
    } else if (std::fabs(scrollDelta) > kFlingStopSpeed) {
        scrollDelta *= Easing::factorFor(kFlingDecayPerFrame, dt);
        setRootY(rootY() - kFlingShare * scrollDelta * coastFrames(frames));
    }

    const float bounceShare = Easing::shareFor(kBounceBackShare, dt);
    if (rootY() < 0) setRootY(rootY() + (0 - rootY()) * bounceShare);
    const int lastRow = Levels::levelCount() / kMenuColumns;
    const float yMax = static_cast<float>(lastRow) * g.rig.gridSpacing;
    if (rootY() > yMax) setRootY(rootY() + (yMax - rootY()) * bounceShare);
}
