// The browser's Back (and a phone's back gesture) inside the game: while a level is in play one
// history entry of ours lies above the page's, so Back returns to the level menu; from the menu
// there is none, and Back leaves the page as it would any other.
#pragma once

#include "game/play/PlayFlow.h"

class Session;

class PageBack {
public:
    // Listens to the page's popstate from here on.
    explicit PageBack(Session& session);
    ~PageBack();
    PageBack(const PageBack&) = delete;
    PageBack& operator=(const PageBack&) = delete;

    // After each frame: the entry pushed when play begins, dropped when the game went back to
    // the menu by itself (its own menu button, Esc).
    void update();
    // The page went back: a level in play returns to the menu.
    void back();

private:
    bool inPlay() const;

    Session& session_;
    bool pushed_ = false;
    int backFrames_ = 0;  // frames left to keep asking for the menu after a Back
};
