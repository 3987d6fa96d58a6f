// stripemix in the browser: starts the game on the page's canvas and hands its frame step to
// the browser's animation frames.
#include <emscripten/html5.h>

#include <memory>

#include "app/web/WebApp.h"

namespace {

std::unique_ptr<WebApp> app;

EM_BOOL animationFrame(double /*now*/, void* /*data*/) {
    return app && app->frame() ? EM_TRUE : EM_FALSE;
}

}  // namespace

WebApp* runningWebApp() { return app.get(); }

void requestAnimationFrames() { emscripten_request_animation_frame_loop(animationFrame, nullptr); }

int main() {
    app = std::make_unique<WebApp>();
    if (!app->start()) {
        app.reset();
        return 1;
    }
    // main returns, but the game lives on (the runtime is kept): from here on the browser calls
    // the frame step.
    requestAnimationFrames();
    return 0;
}
