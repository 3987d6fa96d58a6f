// The game in the browser: the shared GL game on a WebGL context of the page's canvas, with the
// browser's log, storage, input and audio unlock. frame() is one animation frame.
#pragma once

#include <memory>

#include "app/common/GlGame.h"
#include "app/web/PageBack.h"
#include "app/web/PageBoardText.h"
#include "app/web/PageLanguages.h"
#include "app/web/PageLife.h"
#include "app/web/PageLinks.h"
#include "app/web/PageSpeech.h"
#include "app/web/PageTexts.h"
#include "app/web/ProgressButtons.h"
#include "engine/FrameEndAudio.h"
#include "platform/web/BrowserLog.h"
#include "platform/web/BrowserReporter.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPrefs.h"

class WebApp {
public:
    WebApp();
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // Makes the WebGL context and starts the game; false (logged, shown on the page) when the
    // browser cannot give one.
    bool start();
    // One animation frame; false when the game went to sleep and wants no more frames.
    bool frame();
    // Asks for frames again after the game was changed from outside a frame (a pasted code).
    void wake();
    // The end of a sleep: the game takes in the seconds slept. False when it was not asleep.
    bool woken();
    // The page went back in its history (Back, a phone's back gesture).
    void pageBack();

    GlGame& game() { return game_; }
    const WebCanvas& canvas() const { return canvas_; }
    PageBoardText& boardText() { return *boardText_; }
    PageLanguages& languages() { return languages_; }

private:
    void openPageCode();
    void draw();
    // Stops the animation frames until input, a resize, the page's visibility or its context
    // changes, or `seconds` pass (infinity: no timer).
    void sleep(double seconds);

    BrowserLog log_;
    BrowserReporter reporter_{log_};
    WebPrefs stored_;
    FrameEndAudio audio_;  // sounds start after the frame that asks for them is drawn
    GlGame game_;
    WebCanvas canvas_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<PageLife> life_;
    std::unique_ptr<PageBack> back_;
    std::unique_ptr<PageSpeech> speech_;
    std::unique_ptr<PageBoardText> boardText_;
    ProgressButtons progressButtons_;
    std::unique_ptr<PageLinks> links_;
    PageTexts pageTexts_;
    PageLanguages languages_{game_, log_};
    int context_ = 0;
    double lastFrameMs_ = 0;
    bool firstFrameDrawn_ = false;
    bool asleep_ = false;
    int drawnWidth_ = 0, drawnHeight_ = 0;
};

// The app main() started, for the page's queries; null before.
WebApp* runningWebApp();
// Asks the browser for animation frames, each a frame() of the running app, until one says the
// game sleeps.
void requestAnimationFrames();
