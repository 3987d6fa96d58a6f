// The history entry of a level in play and the page's popstate.
#include "app/web/PageBack.h"

#include <emscripten.h>

#include "app/web/WebApp.h"
#include "game/Game.h"

namespace {

// A Back while the board cannot take the menu button yet (a level gliding in, a help screen)
// is kept this many frames.
constexpr int kBackFrames = 180;

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_listen_back, (), {
    if (Module.stripemixBackListener) return;
    Module.stripemixBackListener = function() {
        if (Module.stripemixDroppingEntry) {  // our own history.back(), not the player's
            Module.stripemixDroppingEntry = false;
            return;
        }
        Module["_stripemix_page_back"]();
    };
    window.addEventListener("popstate", Module.stripemixBackListener);
});

EM_JS(void, stripemix_forget_back, (), {
    if (Module.stripemixBackListener) window.removeEventListener("popstate", Module.stripemixBackListener);
    Module.stripemixBackListener = null;
});

// The entry keeps the address as it is; another part of the page may replace it later. Not
// before the player has touched the page: the browser's Back passes over the entries a page
// adds on its own, and would leave the game.
EM_JS(int, stripemix_push_play_entry, (), {
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return 0;
    history.pushState({ stripemixPlay: true }, "", location.href);
    return 1;
});

EM_JS(void, stripemix_drop_play_entry, (), {
    Module.stripemixDroppingEntry = true;
    history.back();
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void stripemix_page_back() {
    if (WebApp* app = runningWebApp()) app->pageBack();
}

PageBack::PageBack(Session& session) : session_(session) { stripemix_listen_back(); }

PageBack::~PageBack() { stripemix_forget_back(); }

bool PageBack::inPlay() const {
    const States s = session_.game().play().state();
    return s != States::MENU && s != States::LOAD_MENU;
}

void PageBack::update() {
    if (backFrames_ > 0) {
        if (!inPlay()) {
            backFrames_ = 0;
        } else {
            --backFrames_;
            session_.pressKey(GameKey::Menu);
        }
        return;
    }
    if (inPlay() && !pushed_) {
        pushed_ = stripemix_push_play_entry() != 0;
    } else if (!inPlay() && pushed_) {
        pushed_ = false;
        stripemix_drop_play_entry();
    }
}

void PageBack::back() {
    if (!pushed_) return;  // the menu: the page is leaving
    pushed_ = false;
    if (!inPlay()) return;
    // Pressed each frame until it takes: a card over the board goes first, as with Esc.
    backFrames_ = kBackFrames;
    session_.pressKey(GameKey::Menu);
}
