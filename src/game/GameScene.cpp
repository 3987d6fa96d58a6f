// The scene's objects and their asset assignments.
#include "game/GameScene.h"

#include "engine/Camera.h"
#include "engine/ImageQuad.h"
#include "engine/Services.h"
#include "engine/TextLabel.h"
#include "game/Game.h"
#include "game/maker/MyLevels.h"
#include "game/play/Sounds.h"
#include "game/ui/GUIScale.h"

// Creates the scene's objects first and adds the game to the camera object near the end, because
// the game's parts are then given pointers to objects made earlier, such as the label and the
// background. Images, clips and the shader are passed by address, so a later change to an asset
// shows through these pointers. The returned struct holds plain pointers to what was created here.
GameScene buildGameScene(Scene& scene, const GameAssets& assets) {
    GameScene built;

    SceneObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.localPosition = {0, 0, -10};
    built.camera = &cameraObject.addComponent<Camera>();
    built.sounds = &cameraObject.addComponent<Sounds>();
    built.sounds->menu = &assets.clips.menuClip;
    built.sounds->click = &assets.clips.click;
    built.sounds->correct = &assets.clips.correct;
    built.sounds->fail = &assets.clips.fail;
    built.sounds->levelCompleted = &assets.clips.levelCompleted;

    built.menuRoot = &scene.createObject("Menu");
    scene.createObject("GUIScale").addComponent<GUIScale>();

    // The background plane follows the camera, behind everything the camera sees.
    built.background = &scene.createObject("background");
    built.background->localPosition = {0, 0, 20};
    built.background->setParent(&cameraObject);
    built.background->addComponent<ImageQuad>().texture = &assets.background;

    SceneObject& labelTemplate = scene.createObject("menu_text_template");
    // Inactive because it serves only as a pattern; the level menu receives its label by pointer
    // below.
    labelTemplate.setActive(false);
    TextLabel& menuText = labelTemplate.addComponent<TextLabel>();
    menuText.characterSize = 0.45f;
    menuText.color = {1, 1, 1, 1};
    menuText.anchorOffset = {0, -0.5f, 0};  // labels sit 0.5 above their disc's centre

    Game& game = cameraObject.addComponent<Game>();
    built.game = &game;
    game.view.meshShader = &assets.meshShader;
    game.hud.guiskin = &assets.skin;
    game.hud.assets = &assets;
    game.hud.help1Texture = &assets.help.help1;
    game.hud.help2Texture = &assets.help.help2;
    game.hud.help3Texture = &assets.help.help3;
    game.hud.help3NoKeysTexture = &assets.help.help3NoKeys;
    game.controls.assets = &assets;
    game.maker.assets = &assets;
    game.myLevels.assets = &assets;
    // Looks a level code up among the saved levels on each call, so later saves and renames count.
    // The first match wins if a code is saved twice, and an empty name means none matched.
    game.generated.madeName = [&game](const std::string& code) {
        for (const SavedLevel& level : MyLevels(game.services().prefs).list())
            if (level.code == code) return level.name;
        return std::string();
    };
    game.statistics.assets = &assets;
    game.keys.cursorTexture = &assets.cursor;
    game.aid.plateTexture = &assets.textPlate;
    // Takes the background's scene object, not an image, despite the field's name.
    game.rig.backgroundTexture = built.background;
    game.levelMenu.menuText = &menuText;
    return built;
}
