// The camera over the board: its size for the screen and the level, the grid-to-world mapping,
// where it rests on a level and where it parks beside it for the glides between levels.
#pragma once

#include "engine/Camera.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "game/view/BoardFit.h"
#include "rules/Int2.h"

class LevelMenu;

class CameraRig {
public:
    // `host` gives the camera and the services once the game is on the scene; the level menu
    // and the play screen's buttons say how large the camera must be for what it frames.
    CameraRig(const Component& host, const PlayFlow& flow, const LevelMenu& levelMenu,
              const Hud& hud, const PlayControls& controls)
        : fit_{host, flow, *this, hud, controls}, levelMenu_(levelMenu) {}

    Camera* cameraRef = nullptr;
    float gridSpacing = 1.5f;
    int screenWidth = 0, screenHeight = 0;
    Vec3 cameraLastPosition;
    SceneObject* backgroundTexture = nullptr;

    Camera* cam();
    // Where the camera is now is kept for the glide that leaves the level.
    void rememberCameraPosition() {
        if (Camera* camera = cam()) cameraLastPosition = camera->position();
    }
    // Sizes the camera for the current level (or `overrideSize` when above 0) once the screen
    // changes, or at once when forced; the background plane follows.
    void setCameraSize(bool force, float overrideSize);
    int getGridX(float worldX) const;
    int getGridY(float worldY) const;
    Int2 getGrid(Vec3 worldPos) const;
    // Whether the cell is on the current level's grid.
    bool inGrid(int x, int y) const;
    // The world position of cell (x, y)'s centre.
    Vec3 cellCentre(Int2 cell, float z = 0) const;
    // Where the camera rests on the current level: in front of the board's centre.
    Vec3 boardCameraPosition() const;
    // The current level's cells seen from the resting camera at orthographic size `size`, in
    // GUI units (origin top-left): the outer cells' centres and `margin` world units beyond.
    Rect boardRectInGui(float size, float margin) const;
    // How far beside the board the camera parks for the glides between levels.
    float parkingOffset();
    // Moves the camera a share of the way to x = targetX; true on arrival.
    bool glideTo(float targetX, float share);

private:
    BoardFitParts fit_;
    const LevelMenu& levelMenu_;
};
