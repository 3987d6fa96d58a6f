// stripemix in the browser: starts the game on the page's canvas and hands its frame step to
// the browser's animation frames.
#include <emscripten.h>

#include <memory>

#include "app/web/WebApp.h"

namespace {

std::unique_ptr<WebApp> app;

void animationFrame() { app->frame(); }

}  // namespace

WebApp* runningWebApp() { return app.get(); }

int main() {
    app = std::make_unique<WebApp>();
    if (!app->start()) {
        app.reset();
        return 1;
    }
    // Never returns: from here on the browser calls the frame step.
    emscripten_set_main_loop(animationFrame, 0, true);
    return 0;
}
