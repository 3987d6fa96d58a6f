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

// The top buttons' images: menu, previous and next during play (with their disabled forms),
// the sound and paint marks toggles in the menu.
struct TopButtonImages {
    Texture menuTexture, prevTexture, nextTexture, nextDisabledTexture, prevDisabledTexture,
        audioOnTexture, audioOffTexture, marksOnTexture, marksOffTexture;
};

// The play screen's undo, redo, restart and hint buttons, dimmed while they have nothing to do.
struct PlayButtonImages {
    Texture undo, redo, restart, hint;
    Texture undoDisabled, redoDisabled, hintDisabled;
};

struct HelpImages {
    Texture help1, help2, help3;
    // The help after a first wrong stripe without the keys, for a player who has used none.
    Texture help3NoKeys;
};

// Named after the effects: "menu", "click", "correct", "fail", "levelCompleted".
struct SoundClips {
    SoundClip menuClip, click, correct, fail, levelCompleted;
};

// The buttons' images come as bases, so that the controls table names any of them as a member
// of the assets (`&GameAssets::undo`).
struct GameAssets : TopButtonImages, PlayButtonImages {
    Shader meshShader;
    GuiSkin skin;
    HelpImages help;
    // The keyboard's cell cursor, and the background behind the board and the menu.
    Texture cursor, background;
    // Laid under a line of text over the board (Contrast.h).
    Texture textPlate;
    SoundClips clips;
    // Sharing a generated level and skipping an endless one (round, in the previous and next
    // buttons' places), and the menu's pill for entering a code.
    Texture shareButton, skipButton;
    // Paints a panel (the solved card, the code entry); unset without media.
    std::function<void(Texture&, const PanelText&)> paintPanel;
    // Paints a notice card saying a text (the cards' texts come at run time); unset without
    // media.
    std::function<void(Texture&, const std::string&)> paintNotice;
};

// With `withMedia` false only the names are set (headless runs need no pixels or samples).
// The help screens' texts are written with `font`; without one they show their pictures only.
void makeAssets(GameAssets& assets, bool withMedia, const GlyphSource* font = nullptr);
