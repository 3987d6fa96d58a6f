// Making the game's assets: the art, named and keyed by the controls table.
#include "game/art/Assets.h"

#include "game/art/GameArt.h"
#include "game/art/PanelArt.h"
#include "game/ui/Controls.h"

namespace {

// A control's first plain key as the help names it: "Z" for undo.
std::string plainKey(const char* control) {
    // Keys that are chords of several are passed over. The arithmetic expects a lower-case letter:
    // 'z' - 'a' + 'A' is 'Z'. A control without a single key gives an empty string.
    for (const Control& c : controls())
        if (c.name == control)
            for (const ControlKey& k : c.keys)
                if (k.chord.size() == 1)
                    return std::string(1, static_cast<char>(k.chord[0] - 'a' + 'A'));
    return {};
}

}  // namespace

// Names are set in every case, the pictures and sounds only with media. `font` is kept by the two
// painters stored below, so it must outlive their last call, not just this one.
void makeAssets(GameAssets& a, bool withMedia, const GlyphSource* font) {
    a.meshShader.name = "vertex-colour";
    a.skin.name = "game";
    a.skin.labelFontSize = 90;
    a.skin.labelColor = {1, 1, 1, 1};
    a.skin.labelAlignment = {0.5f, 0.18f};
    const std::pair<Texture*, const char*> textures[] = {
        {&a.menuTexture, "menu"},
        {&a.prevTexture, "prev"},
        {&a.nextTexture, "next"},
        {&a.nextDisabledTexture, "next-disabled"},
        {&a.prevDisabledTexture, "prev-disabled"},
        {&a.audioOnTexture, "audio-on"},
        {&a.audioOffTexture, "audio-off"},
        {&a.marksOnTexture, "marks-on"},
        {&a.marksOffTexture, "marks-off"},
        {&a.help.help1, "help1"},
        {&a.help.help2, "help2"},
        {&a.help.help3, "help3"},
        {&a.help.help3NoKeys, "help3-no-keys"},
        {&a.background, "background"},
        {&a.cursor, "cursor"},
        {&a.shareButton, "share"},
        {&a.skipButton, "skip"},
        {&a.textPlate, "text-plate"},
    };
    for (auto [texture, name] : textures) texture->name = name;
    // The play buttons' images go by their controls' names.
    for (const Control* c : playButtons()) {
        (a.*(c->image)).name = c->name;
        // A control may use one texture for both states; naming it again would overwrite its plain
        // name with the "-disabled" one.
        if (c->dimmed != c->image) (a.*(c->dimmed)).name = c->name + "-disabled";
    }
    const std::pair<SoundClip*, const char*> clips[] = {
        {&a.clips.menuClip, "menu"},
        {&a.clips.click, "click"},
        {&a.clips.correct, "correct"},
        {&a.clips.fail, "fail"},
        {&a.clips.levelCompleted, "levelCompleted"},
    };
    for (auto [clip, name] : clips) clip->name = name;
    // Without media the textures and clips keep just their names, and paintNotice and paintPanel
    // are left as they were.
    if (!withMedia) return;
    paintButtons(a);
    paintTextPlate(a.textPlate);
    paintPlayButtons(a);
    paintHelpScreens(a, font, {plainKey("undo"), plainKey("restart"), plainKey("hint")});
    // Notices and panels are painted later, when their text is known, so a painter is stored here
    // instead of a picture. It captures only the font's pointer, and takes the texture to paint
    // from its caller.
    a.paintNotice = [font](Texture& texture, const std::string& text) {
        paintNoticeCard(texture, font, text);
    };
    a.paintPanel = [font](Texture& texture, const PanelText& text) {
        paintPanel(texture, font, text);
    };
    paintShareButtons(a);
    paintBackground(a.background);
    synthesizeClips(a);
}
