// Fetching a chosen language's messages and font from beside the page, and the card when they
// cannot be had.
#include "app/web/PageLanguages.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "app/common/GlGame.h"
#include "app/web/WebApp.h"
#include "engine/Log.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "platform/gl/EmbeddedFont.h"
#include "rules/Phrase.h"

namespace {

// The card after choosing a language whose words could not be fetched.
constexpr const char* kNotLoaded =
    // TRANSLATORS: a card after choosing a language whose words could not be fetched (no
    // network, say); the game stays in the language it was in.
    N_("The language could not be loaded. Check the connection and try again.");

// A file that neither comes nor fails in this long is given up: the page does not wait for ever.
constexpr double kGiveUpMs = 20000;

// Fetches `name` (under its hashed name in a deployed folder), or takes the answer the page
// asked for before the game ran, and hands the bytes or the failure to the game by `request`;
// the page has the offline worker keep each file that came (web/index.html).
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(void, stripemix_fetch_language_file, (const char* name, int request, double giveUpMs), {
    const file = UTF8ToString(name);
    const url = (typeof stripemixFiles === "object" && stripemixFiles[file]) || file;
    Module.stripemixFetched = Module.stripemixFetched || {};
    Module.stripemixFetchFailures = Module.stripemixFetchFailures || {};
    const early = typeof stripemixEarlyFiles === "object" ? stripemixEarlyFiles[file] : undefined;
    if (early) delete stripemixEarlyFiles[file];
    const controlled = early ? early.controlled
                             : !!(navigator.serviceWorker && navigator.serviceWorker.controller);
    const stop = !early && typeof AbortController === "function" ? new AbortController() : null;
    let timer = 0;
    const late = new Promise(function(_, reject) {
        timer = setTimeout(function() {
            if (stop) stop.abort();
            reject(new Error("no answer in " + giveUpMs / 1000 + " s"));
        }, giveUpMs);
    });
    const answer = early ? early.answer : fetch(url, stop ? { signal: stop.signal } : {});
    const body = answer.then(function(response) {
        if (!response.ok) throw new Error("the server answered " + response.status);
        return response.arrayBuffer();
    });
    Promise.race([body, late]).then(function(bytes) {
        clearTimeout(timer);
        if (typeof stripemixKeepLanguageFile === "function") stripemixKeepLanguageFile(url, controlled);
        Module.stripemixFetched[request] = new Uint8Array(bytes);
        Module["_stripemix_language_file_fetched"](request, bytes.byteLength);
    }, function(e) {
        clearTimeout(timer);
        Module.stripemixFetchFailures[request] = url + ": " + String((e && e.message) || e);
        Module["_stripemix_language_file_failed"](request);
    });
});
// clang-format on

// clang-format off
EM_JS(void, stripemix_take_language_file, (int request, char* into), {
    HEAPU8.set(Module.stripemixFetched[request], into);
    delete Module.stripemixFetched[request];
});
// clang-format on

// clang-format off
EM_JS(void, stripemix_language_file_failure, (int request, char* out, int size), {
    stringToUTF8(Module.stripemixFetchFailures[request] || "", out, size);
    delete Module.stripemixFetchFailures[request];
});
// clang-format on

bool hasFontFile(const std::string& code) {
    return std::any_of(kLanguageFontFiles, kLanguageFontFiles + kLanguageFontFileCount,
                       [&code](const char* c) { return code == c; });
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void stripemix_language_file_fetched(int request, int size) {
    std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
    stripemix_take_language_file(request, bytes.data());
    if (WebApp* app = runningWebApp()) app->languages().fetched(request, std::move(bytes));
}

EMSCRIPTEN_KEEPALIVE void stripemix_language_file_failed(int request) {
    char reason[512] = {};
    stripemix_language_file_failure(request, reason, sizeof reason);
    if (WebApp* app = runningWebApp()) app->languages().failed(request, reason);
}

}  // extern "C"

void PageLanguages::update() {
    const std::string code = Language::waiting();
    if (code.empty()) return;
    Fetch& fetch = fetches_[code];
    if (fetch.waitingFor > 0) return;  // on their way
    fetch = Fetch{};
    fetch.code = code;
    log_.info("Fetching the language " + code);
    send(fetch, false);
    if (hasFontFile(code)) send(fetch, true);
}

bool PageLanguages::fetching() const {
    const auto it = fetches_.find(Language::waiting());
    return it != fetches_.end() && it->second.waitingFor > 0;
}

void PageLanguages::send(Fetch& fetch, bool font) {
    const int request = nextRequest_++;
    requests_[request] = {fetch.code, font};
    ++fetch.waitingFor;
    const std::string file = "lang/" + fetch.code + (font ? ".ttf" : ".cat");
    stripemix_fetch_language_file(file.c_str(), request, kGiveUpMs);
}

void PageLanguages::fetched(int request, std::string bytes) {
    const auto asked = requests_.find(request);
    if (asked == requests_.end()) return;
    Fetch& fetch = fetches_[asked->second.code];
    if (asked->second.font)
        fetch.font.assign(bytes.begin(), bytes.end());
    else
        fetch.catalogue = std::move(bytes);
    requests_.erase(asked);
    --fetch.waitingFor;
    if (fetch.waitingFor == 0) finish(fetch);
}

void PageLanguages::failed(int request, const std::string& reason) {
    const auto asked = requests_.find(request);
    if (asked == requests_.end()) return;
    Fetch& fetch = fetches_[asked->second.code];
    requests_.erase(asked);
    --fetch.waitingFor;
    log_.error("A file of the language " + fetch.code + " could not be fetched: " + reason);
    fetch.broken = true;
    if (fetch.waitingFor == 0) fail(fetch, "");
}

// Both files are in: the font first, so the language's first frame draws its letters.
void PageLanguages::finish(Fetch& fetch) {
    if (fetch.broken) return fail(fetch, "");
    if (hasFontFile(fetch.code) && !game_.addLanguageFont(fetch.code, std::move(fetch.font)))
        return fail(fetch, "its font cannot be read");
    if (const std::string fault = Language::loadFile(fetch.code, std::move(fetch.catalogue));
        !fault.empty())
        return fail(fetch, "its messages cannot be read: " + fault);
    log_.info("Language " + fetch.code + " fetched");
    // The menu's words are laid when it opens or a plate is tapped: a language that came later
    // lays them again, as a tap on the language plate does.
    Game& game = game_.game();
    if (Language::current() == fetch.code && game.levelMenu.menu &&
        game.levelMenu.menu->activeSelf())
        game.entries.refresh();
    const std::string code = fetch.code;
    fetches_.erase(code);
    if (WebApp* app = runningWebApp()) app->wake();
}

void PageLanguages::fail(Fetch& fetch, const std::string& why) {
    if (!why.empty()) log_.error("The language " + fetch.code + " cannot be shown: " + why);
    fetch.catalogue.clear();
    fetch.font.clear();
    // A language the player has moved on from goes without a card.
    if (Language::waiting() != fetch.code) return;
    Language::fileFailed(fetch.code);
    game_.session().notices().postAgain(phrase(kNotLoaded));
    if (WebApp* app = runningWebApp()) app->wake();
}
