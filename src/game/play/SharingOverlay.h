// What lies over the game for sharing and codes: the solved card, the game's own code entry
// and the share and skip pills, and the press on the menu's "Enter a code" plate. It takes the
// presses and keys meant for them before the game sees them, and opens every level by code through
// one path (openCode).
#pragma once

#include <optional>
#include <string>

#include "engine/Gui.h"
#include "engine/Keys.h"
#include "game/play/LevelLinks.h"
#include "game/ui/CodeEntry.h"
#include "game/ui/ShareButtons.h"
#include "game/ui/SolvedCard.h"

class GeneratedPlay;
class Hud;
class Notices;
class PlayFlow;
class ScreenStack;
struct GameAssets;
struct Services;

class SharingOverlay {
public:
    SharingOverlay(Services& services, Notices& notices, const GameAssets& assets);

    // The game's parts, once the scene is built; a solved level's card shows from then on, on
    // the game's screen stack.
    void attach(GeneratedPlay& generated, const PlayFlow& flow, const Hud& hud,
                ScreenStack& screens);

    LevelLinks links;

    // Opens the level `code` names, whoever gave the code: a bad one gets a card saying why
    // (and the menu shows, as the generated play does for it). Returns the problem, empty when
    // the level opened.
    std::string openCode(const std::string& code);
    // The code of the generated level on the play screen (the page's address carries it);
    // empty in the menu and on catalogue levels.
    std::string codeInPlay() const;
    // Text typed into the game's code entry while it is open (a replay's `type`).
    void typeText(const std::string& text);

    // A press at `pixels` (origin bottom-left): true when the overlay took it. A button acts
    // when that touch lifts (release()): a browser lets a page share or copy, or raise the
    // keyboard, only inside a release, never inside a touch's start. The solved card takes its
    // presses as a screen of the stack, before these (ScreenStack::pressCard).
    bool press(Vec2 pixels);
    void release();
    // A key, with the control it is in the table (or null): true when the overlay took it.
    bool key(const KeyChord& chord, const std::string& control);
    // Draws over the GUI pass.
    void afterGuiPass();
    // Where a button of the overlay is, by name ("share", "skip", "enter-code",
    // "solved-share", "solved-next", "entry-open", "entry-cancel"), in GUI units.
    std::optional<Rect> buttonRect(const std::string& name) const;
    // Where a tap reaches one of the pills ("share", "skip", "enter-code"), in GUI units.
    std::optional<Rect> touchRect(const std::string& name) const;
    // Presses one of them by name; false when it does not show.
    bool pressButton(const std::string& name);

    // Hands a level code or a full-level code to the front end's share (the page's share sheet
    // or clipboard, the window's clipboard) and posts a card saying what became of it.
    void share(const std::string& code);

    const SolvedCard& solvedCard() const { return card_; }
    const CodeEntry& codeEntry() const { return entry_; }

private:
    void openEntry();
    void submitEntry();

    Services& services_;
    Notices& notices_;
    const GameAssets& assets_;
    GeneratedPlay* generated_ = nullptr;
    const PlayFlow* flow_ = nullptr;
    std::string pressed_;  // the button a touch went down on, until it lifts
    std::optional<ShareButtons> pills_;
    SolvedCard card_;
    CodeEntry entry_;
};
