// The single controller of the game: every field of the game state and every operation on it.
// Where the operations live:
//   game/Game.cpp          creation, scene start, first-level choice, state machine, quit/pause
//   game/LevelLoading.cpp  loadLevel, loadNextLevel, setCameraSize, grid mapping, cam
//   board/Drag.cpp         startDrag, drag, the layout walk, isValidDirection, cancelDrag, animateBall
//   board/StripeRules.cpp  stripe lookup, crossing tests, removal, deleteStripe, clearStripe, countStripes
//   board/Commit.cpp       finishDrag, areCloseColorsEnough, ShowVideoInterstitialAd
//   ui/Menu.cpp            enableMenu, disableMenu, animateMenu, menu scrolling and clicks
//   ui/GuiPass.cpp         the GUI pass: buttons, sound toggle, level label, help screens
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/EngineMesh.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/TextLabel.h"
#include "game/Stripe.h"
#include "rules/Int2.h"
#include "rules/Level.h"
#include "rules/Ryb.h"

class Mesh;
class Sounds;
class Reporter;

enum class States : int {
    MENU = 0,
    LEVEL_STARTING = 1,
    LEVEL_COMPLETED = 2,
    WAITING_INPUT = 3,
    DRAGGING = 4,
    LEVEL_PREVIOUS = 5,
    LEVEL_COMPLETED_CONTINUE = 6,
    FAIL_ANIMATION = 7,
    LOAD_MENU = 8,
    SHOW_HELP = 9,
};

const char* stateName(States state);

class Game : public Component {
public:
    Camera* cameraRef = nullptr;
    Level* currentLevel = nullptr;
    // Where each cell's disc is drawn, row-major: its world position and, for a dot, the
    // vertex range of its disc in the board mesh. Filled by level loading.
    struct CellDisc {
        Vec3 position;
        std::optional<std::array<std::int32_t, 2>> colorVertices;
    };
    std::vector<CellDisc> cellDiscs;
    int currentLevelI = 0;
    std::vector<Stripe> stripes;
    float gridSpacing = 1.5f;
    Mesh* mesh = nullptr;
    Mesh* mesh_animated = nullptr;
    SceneObject* menu = nullptr;
    Mesh* menu_mesh = nullptr;
    const Shader* meshShader = nullptr;
    bool menuHasNumbers = false;
    States gameState = States::LOAD_MENU;
    float levelCompletedWait = 2.0f;
    float levelCompletedWaitDelta = 0;
    Vec3 dragStartPos;
    Int2 dragStart, dragCurrent, dragDirection, dragDirectionPrev;
    std::optional<Int2> dragFinish;
    bool dragFinished = false;
    bool dragStarted = false;
    RYB dragCurrentColor{0, 0, 0}, dragPreviousColor{0, 0, 0};
    std::vector<Int2> dragList;
    std::vector<RYB> calculatedColors;
    float zIndex = 0;
    float zIndexDelta = 0.02f;
    bool stripeDeleted = false;
    float failAnimationLength = 0.6f;
    float failAnimationDelta = 0;
    int screenWidth = 0, screenHeight = 0;
    bool GUIclick = false;
    int fails = 0;
    Vec3 cameraLastPosition;
    const GuiSkin* guiskin = nullptr;
    float animateGUIx = 0;
    bool moveForward = true;
    const Texture* menuTexture = nullptr;
    const Texture* prevTexture = nullptr;
    const Texture* nextTexture = nullptr;
    const Texture* nextDisabledTexture = nullptr;
    const Texture* prevDisabledTexture = nullptr;
    SceneObject* backgroundTexture = nullptr;
    const TextLabel* menuText = nullptr;
    const Texture* audioOnTexture = nullptr;
    const Texture* audioOffTexture = nullptr;
    bool scrolling = false;
    float scrollStart = 0, scrollDelta = 0, scrollTarget = 0, scrollTime = 0;
    std::vector<float> scrollDeltas = std::vector<float>(5, 0.0f);
    Vec3 menuStartPos, menuScrollTo;
    std::vector<TextLabel*> menuNumbers;
    Sounds* sounds = nullptr;
    Reporter* reporter = nullptr;
    float levelPlayTime = 0;
    bool hintShownOnThisSession = false;
    const Texture* help1Texture = nullptr;
    const Texture* help2Texture = nullptr;
    const Texture* help3Texture = nullptr;
    bool clickToContinueFromHelp = false;
    float UIScale = 1.5f;
    float nextAdShowtime = 100;
    // A press landed while the arriving board was within a few pixels of rest and is held.
    bool pressNearRest = false;

    // Lifecycle (game/Game.cpp).
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onGui() override;
    void onQuit() override;
    void onPause(bool paused) override;

    // Level loading and camera (game/LevelLoading.cpp).
    void loadLevel(int levelI, bool fromLeft);
    void loadLevelWithData(Level& level, bool fromLeft);
    void loadNextLevel(bool fromLeft);
    void setCameraSize(bool force, float overrideSize);
    int getGridX(float worldX) const;
    int getGridY(float worldY) const;
    Int2 getGrid(Vec3 worldPos) const;
    bool inGrid(int x, int y) const;
    Camera* cam();
    // Where the camera rests on the current level: in front of the board's centre.
    Vec3 boardCameraPosition() const;
    // How far beside the board the camera parks for the glides between levels.
    float parkingOffset();

    // The drag gesture (board/Drag.cpp).
    void startDrag(Vec3 screenPoint);
    void drag(Vec3 screenPoint);
    bool isValidDirection(Int2 start, Int2 direction);
    void cancelDrag(Vec3 animationTo, bool flip);
    void animateBall(int x, int y, float animationLength);

    // Stripes on the board (board/StripeRules.cpp).
    int alreadyStripeInThere(const std::vector<std::int32_t>& stripeIDs) const;
    bool isStripedCrossed(int stripeID);
    bool isStripeCrossedXY(int stripeID, int x, int y);
    void deleteStripe(int id);
    void clearStripe(Int2 from, Int2 to);
    int countStripes() const;

    // Release, commit and completion (board/Commit.cpp).
    void finishDrag();
    bool areCloseColorsEnough(const RYB& ryb1, const RYB& ryb2);
    void ShowVideoInterstitialAd();

    // Level-select menu (ui/Menu.cpp).
    void enableMenu();
    void disableMenu();
    void animateMenu(float animationLength);
    void handleMenu();

    // The GUI pass (ui/GuiPass.cpp).
    void guiPass();

private:
    void runStateMachine();
    void layoutWalk();                 // board/Drag.cpp
    // The pointer's axis cell becomes `cell`: layout and finish detection for it. False when
    // the gesture ended there (a stripe was taken back).
    bool enterDragCell(Int2 cell);     // board/Drag.cpp
    void applyRemovalRule(int stripe);  // board/StripeRules.cpp
};
