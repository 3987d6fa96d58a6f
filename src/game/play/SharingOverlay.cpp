// The sharing overlay's presses, keys and drawing.
#include "game/play/SharingOverlay.h"

#include <utility>

#include "engine/Services.h"
#include "game/art/Assets.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/Notices.h"
#include "game/ui/ShareTexts.h"
#include "rules/design/LevelDesignCode.h"
#include "rules/generator/LevelCode.h"

namespace {

constexpr std::size_t kCodeShown = 24;  // a pasted page of text is not a code to repeat

// The word ends the log line share() writes. Failed leaves the switch for the shared return at the
// end, so a value outside the three also gets a word.
const char* outcomeWord(LevelLinks::Outcome outcome) {
    switch (outcome) {
        case LevelLinks::Outcome::Shared:
            return "shared";
        case LevelLinks::Outcome::Copied:
            return "copied";
        case LevelLinks::Outcome::Failed:
            break;
    }
    return "not copied";
}

}  // namespace

SharingOverlay::SharingOverlay(Services& services, Notices& notices, const GameAssets& assets)
    : services_(services), notices_(notices), assets_(assets), card_(services), entry_(services) {}

// Until this runs, generated_ and pills_ are unset: openCode() answers with an error text, press()
// takes nothing and afterGuiPass() draws nothing. flow_ is set together with generated_, which is
// why codeInPlay() tests only the latter.
void SharingOverlay::attach(GeneratedPlay& generated, const PlayFlow& flow, const Hud& hud,
                            ScreenStack& screens) {
    // The assets are made by now, whichever came first at construction.
    card_.painter = assets_.paintPanel;
    entry_.painter = assets_.paintPanel;
    generated_ = &generated;
    flow_ = &flow;
    pills_.emplace(flow, generated, hud, assets_);
    card_.attach(screens, [this](const std::string& name) { pressButton(name); });
    entry_.attach(screens, [this](const std::string& name) { pressButton(name); });
    // The entry is left before the card shows, so a level solved behind an open entry does not
    // leave both up.
    generated.onSolved = [this](const SolvedResult& result) {
        entry_.leave();
        card_.show(result);
    };
}

// Gives an empty string when the level opened, which Session::openCodeAtStart() tests for;
// otherwise the reason, which is also posted as a notice.
std::string SharingOverlay::openCode(const std::string& code) {
    if (!generated_) return "the game has not started";
    entry_.leave();
    card_.hide();
    const Phrase problem = generated_->playCode(code);
    if (!problem.empty())
        notices_.post(
            phrase(ShareTexts::kBadCode, {verbatim(noticeText(code, kCodeShown)), problem}));
    return englishText(problem);
}

// Empty when no generated level is in play or the menu is open or opening; share() does nothing
// with an empty code.
std::string SharingOverlay::codeInPlay() const {
    if (!generated_ || !generated_->active() || !generated_->params) return {};
    if (flow_->gameState == States::MENU || flow_->gameState == States::LOAD_MENU) return {};
    return levelCode(*generated_->params);
}

void SharingOverlay::typeText(const std::string& text) {
    if (entry_.isOpen()) entry_.type(text);
}

// Turns pixels from the bottom left into GUI units from the top left: at scale 2 on a screen 1000
// high, (100, 900) becomes (50, 50). The press only remembers the pill; release() acts on it. True
// tells Session to keep the whole touch from the game.
bool SharingOverlay::press(Vec2 pixels) {
    const Screen& screen = services_.screen;
    if (screen.width <= 0) return false;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    const Vec2 gui{pixels.x / scale, (static_cast<float>(screen.height) - pixels.y) / scale};
    pressed_.clear();
    pressed_ = pills_ ? pills_->at(gui) : std::string();
    return !pressed_.empty();
}

void SharingOverlay::release() {
    // The name is emptied before the button acts, so a release that follows no pill press, such as
    // one ending a card's touch, does nothing.
    const std::string name = std::exchange(pressed_, std::string());
    if (!name.empty()) pressButton(name);
}

// True keeps the key from the game. The open entry comes first and takes each key, then the solved
// card, then the pills.
bool SharingOverlay::key(const KeyChord& chord, const std::string& control) {
    // Held keys run on only for backspace in the entry. Other repeats are swallowed while it is
    // open and passed on otherwise, so holding the share key shares once.
    if (chord.repeat && !(entry_.isOpen() && chord.name == "backspace")) return entry_.isOpen();
    if (entry_.isOpen()) {
        switch (entry_.keyChord(chord)) {
            case CodeEntry::Action::Open:
                submitEntry();
                break;
            case CodeEntry::Action::Close:
                entry_.leave();
                break;
            case CodeEntry::Action::Paste:
                if (links.paste) entry_.type(links.paste());
                break;
            case CodeEntry::Action::None:
                break;
        }
        return true;
    }
    if (card_.showing()) {
        if (control == "select") return pressButton("solved-next");
        if (control == "share") return pressButton("solved-share");
        // Any other key takes the card away and still does its own work: skip hides the card and
        // then skips.
        card_.hide();
    }
    if (control == "share" || control == "skip" || control == "enter-code") {
        pressButton(control);
        // Taken even when pressButton() refuses because the button is not showing.
        return true;
    }
    return false;
}

// The prefix picks the owner: "solved-next" asks the card, "entry-open" the entry, and "share" the
// pills.
std::optional<Rect> SharingOverlay::buttonRect(const std::string& name) const {
    if (name.compare(0, 7, "solved-") == 0) return card_.buttonRect(name);
    if (name.compare(0, 6, "entry-") == 0) return entry_.buttonRect(name);
    return pills_ ? pills_->rect(name) : std::nullopt;
}

std::optional<Rect> SharingOverlay::touchRect(const std::string& name) const {
    return pills_ ? pills_->touchRect(name) : std::nullopt;
}

// A button without a rectangle is refused, so keys and taps cannot work one that is not there.
bool SharingOverlay::pressButton(const std::string& name) {
    if (!buttonRect(name)) return false;
    if (name == "share") share(codeInPlay());
    if (name == "skip" && generated_) generated_->skip();
    if (name == "enter-code") openEntry();
    if (name == "solved-share") share(card_.result().code);
    if (name == "solved-next") card_.hide();
    if (name == "entry-open") submitEntry();
    if (name == "entry-cancel") entry_.leave();
    return true;
}

void SharingOverlay::share(const std::string& code) {
    if (code.empty()) return;
    // Without a share link from the front end the outcome counts as Failed, so the player still
    // gets a notice. Shared posts none.
    const LevelLinks::Outcome outcome =
        links.share ? links.share(code) : LevelLinks::Outcome::Failed;
    services_.log.info("Share level code " + code + ": " + outcomeWord(outcome));
    using namespace ShareTexts;
    if (looksLikeDesignCode(code)) {
        if (outcome == LevelLinks::Outcome::Copied)
            notices_.post(phrase(links.sharesLink ? kMadeCopied : kMadeCodeCopied));
        else if (outcome == LevelLinks::Outcome::Failed)
            notices_.post(phrase(kMadeNotCopied));
        return;
    }
    if (outcome == LevelLinks::Outcome::Copied)
        notices_.post(phrase(links.sharesLink ? kLinkCopied : kCopied, {verbatim(code)}));
    else if (outcome == LevelLinks::Outcome::Failed)
        notices_.post(phrase(kNotCopied, {verbatim(code)}));
}

void SharingOverlay::openEntry() {
    card_.hide();
    if (links.openEntry)
        links.openEntry();
    else
        entry_.open();
}

void SharingOverlay::submitEntry() {
    // Copied out before the entry is left, so closing it cannot change the code that opens.
    const std::string code = entry_.code();
    services_.log.info("Code entered: " + code);
    entry_.leave();
    openCode(code);
}

void SharingOverlay::afterGuiPass() {
    if (!pills_) return;
    Gui& gui = services_.gui;
    // The matrix the game's passes left stays in force after this one.
    const Vec2 before = gui.matrix();
    // The same scale as in press(), so the pills are drawn where presses look for them.
    const float scale = static_cast<float>(services_.screen.width) / Hud::kGuiWidth;
    gui.setMatrix(scale, scale);
    pills_->guiPass(gui);
    gui.setMatrix(before.x, before.y);
}
