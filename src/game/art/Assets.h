// The game's assets: button and help images, the background, the GUI skin, the mesh shader
// and the sound clips, all made in code.
#pragma once

#include <functional>
#include <string>

#include "engine/Audio.h"
#include "engine/EngineMesh.h"
#include "engine/Gui.h"

class GlyphSource;
struct PanelText;

struct GameAssets {
    Shader meshShader;
    GuiSkin skin;
    Texture menu, prev, next, nextDisabled, prevDisabled, audioOn, audioOff, marksOn, marksOff,
        help1, help2, help3;
    // The help after a first wrong stripe without the keys, for a player who has used none.
    Texture help3NoKeys;
    // The play screen's undo, redo, restart and hint buttons (dimmed while they have nothing
    // to do), and the keyboard's cell cursor.
    Texture undo, redo, restart, hint, cursor;
    Texture undoDisabled, redoDisabled, hintDisabled;
    Texture background;
    // Laid under a line of text over the board (Contrast.h).
    Texture textPlate;
    // Named after the effects: "menu", "click", "correct", "fail", "levelCompleted".
    SoundClip menuClip, click, correct, fail, levelCompleted;
    // Sharing a generated level and skipping an endless one (round, in the previous and next
    // buttons' places), and the menu's pill for entering a code.
    Texture shareButton, skipButton, codeButton;
    // Paints a panel (the solved card, the code entry); unset without media.
    std::function<void(Texture&, const PanelText&)> paintPanel;
    // Paints a notice card saying a text (the cards' texts come at run time); unset without
    // media.
    std::function<void(Texture&, const std::string&)> paintNotice;
};

// With `withMedia` false only the names are set (headless runs need no pixels or samples).
// The help screens' texts are written with `font`; without one they show their pictures only.
void makeAssets(GameAssets& assets, bool withMedia, const GlyphSource* font = nullptr);
