// The scene's objects and their asset assignments.
#include "game/GameScene.h"

#include "game/Game.h"
#include "engine/Camera.h"
#include "engine/ImageQuad.h"
#include "engine/TextLabel.h"
#include "game/GUIScale.h"
#include "game/Sounds.h"

GameScene buildGameScene(Scene& scene, const GameAssets& assets) {
    GameScene built;

    SceneObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.localPosition = {0, 0, -10};
    built.camera = &cameraObject.addComponent<Camera>();
    built.sounds = &cameraObject.addComponent<Sounds>();
    built.sounds->menu = &assets.menuClip;
    built.sounds->click = &assets.click;
    built.sounds->correct = &assets.correct;
    built.sounds->fail = &assets.fail;
    built.sounds->levelCompleted = &assets.levelCompleted;

    built.menuRoot = &scene.createObject("Menu");
    scene.createObject("GUIScale").addComponent<GUIScale>();

    // The background plane follows the camera, behind everything the camera sees.
    built.background = &scene.createObject("background");
    built.background->localPosition = {0, 0, 20};
    built.background->setParent(&cameraObject);
    built.background->addComponent<ImageQuad>().texture = &assets.background;

    SceneObject& labelTemplate = scene.createObject("menu_text_template");
    labelTemplate.setActive(false);
    TextLabel& menuText = labelTemplate.addComponent<TextLabel>();
    menuText.characterSize = 0.45f;
    menuText.color = {1, 1, 1, 1};
    menuText.anchorOffset = {0, -0.5f, 0};  // labels sit 0.5 above their disc's centre

    Game& game = cameraObject.addComponent<Game>();
    built.game = &game;
    game.meshShader = &assets.meshShader;
    game.guiskin = &assets.skin;
    game.menuTexture = &assets.menu;
    game.prevTexture = &assets.prev;
    game.nextTexture = &assets.next;
    game.nextDisabledTexture = &assets.nextDisabled;
    game.prevDisabledTexture = &assets.prevDisabled;
    game.audioOnTexture = &assets.audioOn;
    game.audioOffTexture = &assets.audioOff;
    game.help1Texture = &assets.help1;
    game.help2Texture = &assets.help2;
    game.help3Texture = &assets.help3;
    game.backgroundTexture = built.background;
    game.menuText = &menuText;
    return built;
}
