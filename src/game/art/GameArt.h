// The game's pictures and sounds, made in code at start-up (no image or sound files).
#pragma once

#include <string>

#include "game/art/ArtCanvas.h"
#include "game/art/Assets.h"

// The translucent round badge every button's symbol is drawn on; a disabled one is fainter.
ArtCanvas buttonBadge(bool enabled);
// A button image gets its size and a painter the renderer runs when it first draws it, so the
// start paints only the buttons its first frame shows.
void paintWhenDrawn(Texture& texture, void (*painter)(Texture&));
// Menu, next, previous (with their disabled forms) and the two sound-toggle images.
void paintButtons(GameAssets& assets);
// Share and skip, drawn like the others.
void paintShareButtons(GameAssets& assets);
// Undo, redo, restart and hint, drawn like the others, and the keyboard's cell cursor.
void paintPlayButtons(GameAssets& assets);
// One of those buttons' white symbols alone, drawn `size` pixels square around `centre` (the
// help screen shows them).
enum class PlaySymbol { Undo, Redo, Restart, Hint };
void paintPlaySymbol(ArtCanvas& canvas, PlaySymbol which, Vec2 centre, float size);
// The keys the help after a first wrong stripe names beside undo, restart and hint ("Z").
struct HelpKeys {
    std::string undo, restart, hint;
};
// The three help screens: a picture and a short text each; without a font, the picture only.
// The third comes twice: with `keys` beside its buttons, and without them.
// They are not painted here: each gets its size and a painter that the renderer runs when the
// screen first shows (and again if it shows after being let go).
void paintHelpScreens(GameAssets& assets, const GlyphSource* font, const HelpKeys& keys);
// Where a help screen's texts go, in its pixels (TextFit fits them there).
constexpr int kHelpImageSize = 1024;
constexpr float kHelpCaptionTop = 680;
constexpr float kHelpHintY = kHelpImageSize - 36 - 52;  // the middle of "Tap to continue"
constexpr float kHelpControlsY = 852;                   // the play buttons' row
constexpr float kHelpControlsTop = kHelpControlsY - 30;
constexpr float kHelpControlSpacing = 300;  // between the middles of two buttons
// A button's name and key, beside its badge, leaving a little room before the next badge.
constexpr float kHelpControlLabelWidth = kHelpControlSpacing - 60 - 12 - 16;
// The light card of the help screens and notices, its text and its quieter hint line (both
// 4.5:1 or more on the card).
inline constexpr Color kCardPaper{0.97f, 0.97f, 0.96f, 1};
inline constexpr Color kCardText{0.16f, 0.17f, 0.20f, 1};
inline constexpr Color kCardHint{0.38f, 0.39f, 0.43f, 1};
// A notice card saying `text`, kNoticeCardWidth x kNoticeCardHeight; without a font, the card
// and its badge only.
constexpr int kNoticeCardWidth = 1024;
constexpr int kNoticeCardHeight = 576;
constexpr float kNoticeTextTop = 196;
constexpr float kNoticeHintY = kNoticeCardHeight - 36 - 44;
void paintNoticeCard(Texture& texture, const GlyphSource* font, const std::string& text);
// A soft vignette laid over the camera's background colour.
void paintBackground(Texture& texture);
// The dark plate under a line of text (kTextPlate, Contrast.h).
void paintTextPlate(Texture& texture);
// The five effects: click, menu chime, rising "correct", low "fail", completion fanfare, each
// given a maker that the audio device runs when the clip is first played.
void synthesizeClips(GameAssets& assets);
// The game's app icon (the web manifest's and the desktop's), `size` pixels square.
void paintAppIcon(Texture& texture, int size);
// The same picture on a rounded square, transparent outside it (a tab's icon, a launcher that
// masks nothing).
void paintRoundedAppIcon(Texture& texture, int size);
