// The page's own words (its buttons, their notes and prompts, the graphics line) in the
// player's language: the page asks for each by its English text, and hears when the language
// changes so it can say them again.
#include "app/web/PageTexts.h"

#include <emscripten.h>

#include "engine/Translate.h"

namespace {

// The page's texts, named here for the catalogue (web/index.html asks for them by these words).
[[maybe_unused]] constexpr const char* kPageTexts[] = {
    N_("Copy progress"),
    N_("Paste progress"),
    N_("Install"),
    N_("Progress copied."),
    N_("Progress pasted."),
    N_("Your progress code: copy it and paste it on another device."),
    N_("Paste a progress code:"),
    N_("The game stopped with an error. Reload the page to play again."),
    // Said before the game runs, from a table the build makes for the page
    // (src/app/web/CMakeLists.txt lists them).
    N_("Loading…"),
    N_("This browser cannot run the game (no WebAssembly)."),
    N_("The game could not be loaded. Reload the page to try again."),
};

// The page's language attribute follows (BCP 47 writes "pt-BR"), and its words are said again.
// clang-format off
EM_JS(void, stripemix_page_language, (const char* code), {
    document.documentElement.lang = UTF8ToString(code).replace("_", "-");
    if (typeof relabelPage === "function") relabelPage();
});
// clang-format on

}  // namespace

void PageTexts::update() {
    if (Language::current() == shown_) return;
    shown_ = Language::current();
    stripemix_page_language(shown_.c_str());
}

extern "C" {

// `english` in the language shown; the same text when it has no translation.
EMSCRIPTEN_KEEPALIVE const char* stripemix_page_text(const char* english) {
    return english ? tr(english) : "";
}

}  // extern "C"
