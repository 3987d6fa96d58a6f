// Builds the game's scene: the camera object with Sounds and Game, the "Menu" root, the
// background plane and the menu label template, with the assets assigned.
#pragma once

#include "engine/Scene.h"
#include "game/art/Assets.h"

class Game;
class Camera;
class Sounds;

struct GameScene {
    Game* game = nullptr;
    Camera* camera = nullptr;
    Sounds* sounds = nullptr;
    SceneObject* menuRoot = nullptr;
    SceneObject* background = nullptr;
};

// Builds the objects; the caller then starts the scene. `assets` must outlive the scene.
GameScene buildGameScene(Scene& scene, const GameAssets& assets);
