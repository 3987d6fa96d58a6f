// The address, the share sheet or the clipboard, and the page's code field.
#include "app/web/PageLinks.h"

#include <emscripten.h>

#include "app/web/WebApp.h"
#include "game/play/SharingOverlay.h"

namespace {

std::string answer;  // the text handed back to the page, valid until the next call

// (JavaScript below: the formatter would split its === and !==.)
// clang-format off

// The address with "?code=" set to `code`, or without it for an empty one; history.state stays
// whatever the page's own Back handling put there.
EM_JS(void, stripemix_address_code, (const char* code), {
    var c = UTF8ToString(code);
    var url = new URL(window.location.href);
    if (c) url.searchParams.set('code', c); else url.searchParams.delete('code');
    if (url.href !== window.location.href) history.replaceState(history.state, '', url.href);
});

// 0: the share sheet took the link; 1: the link is on the clipboard; 2: neither could be done.
EM_JS(int, stripemix_share_link, (const char* code), {
    var url = new URL(window.location.href);
    url.search = '';
    url.hash = '';
    // A full-level code (more than a level code's eight symbols) goes in "?level=".
    var c = UTF8ToString(code);
    url.searchParams.set(c.split('-').join('').length > 8 ? 'level' : 'code', c);
    var link = url.href;
    if (navigator.share) {
        navigator.share({ title: document.title, url: link }).catch(function (e) {
            console.warn('Share: ' + e);
        });
        return 0;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(link).catch(function (e) { console.warn('Copy: ' + e); });
        return 1;
    }
    var box = document.createElement('textarea');
    box.value = link;
    box.setAttribute('readonly', '');
    box.style.cssText = 'position:fixed;left:0;top:0;opacity:0';
    document.body.appendChild(box);
    box.select();
    var copied = false;
    try { copied = document.execCommand('copy'); } catch (e) {}
    box.remove();
    return copied ? 1 : 2;
});

// The page's code field: a small form over the canvas, made the first time it is asked for.
// Open hands the text to stripemix_enter_code; a code that cannot be played gets the game's
// card, as one typed in the window does.
EM_JS(void, stripemix_open_code_field, (), {
    var form = document.getElementById('code-entry');
    if (!form) {
        // A dialog holding the form: a form itself may not take the dialog role.
        form = document.createElement('div');
        form.id = 'code-entry';
        form.setAttribute('role', 'dialog');
        form.style.cssText = 'position:fixed;left:50%;top:38%;transform:translate(-50%,-50%);' +
            'box-sizing:border-box;width:min(90vw,420px);padding:18px 20px;border-radius:18px;' +
            'background:#f7f7f5;color:#292b33;box-shadow:0 4px 14px rgba(0,0,0,0.3);' +
            'font:600 18px/1.4 system-ui,sans-serif;text-align:center;z-index:5';
        form.innerHTML = '<form id="code-form">' +
            '<label for="code-input" data-text="Enter a level code" style="display:block;margin-bottom:10px"></label>' +
            '<input id="code-input" name="code" autocomplete="off" autocapitalize="off" ' +
            'spellcheck="false" maxlength="400" placeholder="1NB4-KABP" style="box-sizing:border-box;' +
            'width:100%;min-height:48px;font:600 24px/1.2 ui-monospace,monospace;text-align:center;' +
            'letter-spacing:2px;border:2px solid #8a8d96;border-radius:12px;padding:6px;' +
            'background:#fff;color:#292b33">' +
            '<div style="display:flex;gap:12px;margin-top:14px">' +
            '<button type="submit" id="code-open" style="flex:1;min-height:48px;font:inherit;' +
            'border:0;border-radius:24px;background:#ffb814;color:#211f1a" data-text="Open"></button>' +
            '<button type="button" id="code-cancel" style="flex:1;min-height:48px;font:inherit;' +
            'border:0;border-radius:24px;background:#ffb814;color:#211f1a" data-text="Cancel"></button></div>' +
            '</form>';
        document.body.appendChild(form);
        var close = function () { form.hidden = true; document.getElementById('canvas').focus(); };
        document.getElementById('code-form').addEventListener('submit', function (e) {
            e.preventDefault();
            var text = document.getElementById('code-input').value;
            close();
            Module.ccall('stripemix_enter_code', 'string', ['string'], [text]);
        });
        document.getElementById('code-cancel').addEventListener('click', close);
        form.addEventListener('keydown', function (e) {
            if (e.key === 'Escape') { e.preventDefault(); close(); }
        });
    }
    // Its words in the language shown now: the page says them again when it changes.
    form.setAttribute('aria-label', window.t ? window.t('Enter a level code') : 'Enter a level code');
    if (window.relabelPage) window.relabelPage();
    form.hidden = false;
    var input = document.getElementById('code-input');
    input.value = '';
    input.focus();
});

// clang-format on

}  // namespace

PageLinks::PageLinks(SharingOverlay& sharing) : sharing_(sharing) {
    LevelLinks& links = sharing.links;
    links.sharesLink = true;
    links.share = [](const std::string& code) {
        switch (stripemix_share_link(code.c_str())) {
            case 0:
                return LevelLinks::Outcome::Shared;
            case 1:
                return LevelLinks::Outcome::Copied;
            default:
                return LevelLinks::Outcome::Failed;
        }
    };
    links.openEntry = [] { stripemix_open_code_field(); };
}

void PageLinks::update() {
    // A "?code=" the page was opened with has its level loading by the first frame, or was
    // refused and goes from the address with the menu.
    const std::string code = sharing_.codeInPlay();
    if (code == shown_ && !first_) return;
    first_ = false;
    shown_ = code;
    stripemix_address_code(code.c_str());
}

extern "C" {

// Opens the level a code from the page's field names: "" when it opened, otherwise why not
// (the game shows that on its card too).
EMSCRIPTEN_KEEPALIVE const char* stripemix_enter_code(const char* code) {
    WebApp* app = runningWebApp();
    if (!app || !app->game().started()) {
        answer = "the game is not running yet";
        return answer.c_str();
    }
    answer = app->game().session().sharing().openCode(code ? code : "");
    app->wake();
    return answer.c_str();
}

// The solved card's lines joined by " | ", for the browser tests; empty while none shows.
EMSCRIPTEN_KEEPALIVE const char* stripemix_solved_card() {
    WebApp* app = runningWebApp();
    answer.clear();
    if (!app || !app->game().started()) return answer.c_str();
    const SolvedCard& card = app->game().session().sharing().solvedCard();
    if (!card.showing()) return answer.c_str();
    for (const std::string& line : SolvedCard::textFor(card.result()).lines)
        answer += (answer.empty() ? "" : " | ") + line;
    return answer.c_str();
}

}  // extern "C"
