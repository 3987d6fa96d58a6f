// The help card: which one a level shows, where it lies, and what it says aloud.
#include "game/ui/HelpScreen.h"

#include <algorithm>
#include <iterator>

#include "engine/Screen.h"
#include "engine/Translate.h"
#include "game/play/KeyboardPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/ScreenStack.h"

std::string helpCardText(HelpShown shown) {
    std::string text;
    switch (shown) {
        case HelpShown::HowToDraw:
            text = tr("Press on a dot and drag along its row or column to the next dot.");
            break;
        case HelpShown::StripesMix:
            text = tr("Stripes mix where they cross and the mix flows on, so order matters.");
            break;
        case HelpShown::MatchTheDot:
            text = tr("A stripe stays only if the colour arriving matches the far dot.");
            text.append(" ").append(tr("Undo")).append(", ").append(tr("Restart"));
            text.append(", ").append(tr("Hint")).append(".");
            break;
    }
    return text + " " + tr("Tap to continue");
}

void HelpScreen::follow() {
    const bool shows = flow_.gameState == States::SHOW_HELP;
    if (shows != screens_.showing(*this)) {
        if (shows)
            screens_.push(*this);
        else
            screens_.remove(*this);
    }
    // The keyboard's first use, or a level's next help, brings another card.
    if (shows && image() != laidOut_) changed();
}

const Texture* HelpScreen::image() const {
    // The help names keys only once the keyboard is in use.
    const Texture* help3 = keys_.keyboardUsed || !hud_.help3NoKeysTexture ? hud_.help3Texture
                                                                          : hud_.help3NoKeysTexture;
    switch (helpShown(flow_.currentLevelI, flow_.fails)) {
        case HelpShown::HowToDraw:
            return hud_.help1Texture;
        case HelpShown::StripesMix:
            return hud_.help2Texture;
        case HelpShown::MatchTheDot:
            break;
    }
    return help3;
}

Rect HelpScreen::cardRect() const {
    const float w = Hud::kGuiWidth, h = hud_.guiHeight();
    // The largest square, in the middle of the screen.
    const float m = std::min(w, h);
    const Rect square{(w - m) / 2, (h - m) / 2, m, m};
    using Top = Hud::TopButton;
    const Rect top[] = {hud_.topButtonRect(Top::Menu), hud_.topButtonRect(Top::Prev),
                        hud_.topButtonRect(Top::Next)};
    const bool clear = std::none_of(std::begin(top), std::end(top), [&](const Rect& r) {
        return std::min(r.x + r.width, square.x + square.width) > std::max(r.x, square.x) &&
               std::min(r.y + r.height, square.y + square.height) > std::max(r.y, square.y);
    });
    if (clear) return square;
    // Where the top buttons would lie under it, it goes below them.
    const float bar = Hud::kEdgeMargin + Hud::kButtonBaseSize * hud_.UIScale + Hud::kEdgeMargin;
    const float side = std::max(0.0f, std::min(w, h - bar));
    return Rect{(w - side) / 2, bar + (h - bar - side) / 2, side, side};
}

void HelpScreen::layOut(Layout& layout, const LayoutUnits& /*units*/) {
    laidOut_ = image();
    LayoutElement card;
    card.kind = "image";
    card.name = laidOut_ && !laidOut_->name.empty() ? laidOut_->name : "help";
    card.rect = cardRect();
    card.image = laidOut_;
    layout.add(card);
}

std::string HelpScreen::announcement(const Layout& /*layout*/) const {
    return helpCardText(helpShown(flow_.currentLevelI, flow_.fails));
}
