// The notice cards: queued once each, shown one at a time, logged as they come and go.
#include "game/ui/Notices.h"

#include <algorithm>
#include <cstdint>

#include "engine/Services.h"
#include "game/ui/Hud.h"

namespace {

// The card is this share of the screen's width, and at most this many times its height.
constexpr float kWidthShare = 0.9f;
constexpr float kHeightsWide = 1.2f;
constexpr std::uint8_t kDimAlpha = 96;  // of 255: the game shows, quieter, around the card

}  // namespace

std::string noticeText(const std::string& text, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80 && byte < 0xC0) continue;  // the rest of a character already given a '?'
        if (out.size() >= limit) {
            out.resize(limit >= 3 ? limit - 3 : 0);
            return out + "...";
        }
        if (byte >= 0x80 || byte == 0x7F)
            out += '?';
        else if (byte < 0x20)
            out += ' ';
        else
            out += static_cast<char>(byte);
    }
    return out;
}

Notices::Notices(Services& services) : services_(services) {
    dim_.name = "notice-dim";
    dim_.width = dim_.height = 1;
    dim_.rgba = {0, 0, 0, kDimAlpha};
}

void Notices::post(const std::string& text) {
    const std::string shown = noticeText(text, kMaxText);
    if (shown.empty()) return;
    for (const Card& card : cards_)
        if (card.text == shown) return;
    const bool wasShowing = showing();
    Card& card = cards_.emplace_back();
    card.text = shown;
    card.texture.name = "notice";
    card.texture.width = kCardWidth;
    card.texture.height = kCardHeight;
    card.texture.letGoWhenHidden = true;
    if (painter)
        card.texture.paint = [paint = painter, shown](Texture& into) { paint(into, shown); };
    if (!wasShowing) cameOnScreen();
}

std::string Notices::text() const { return showing() ? cards_[shown_].text : std::string(); }

void Notices::dismiss() {
    if (!showing()) return;
    services_.log.info("Notice dismissed");
    ++shown_;
    if (showing()) cameOnScreen();
}

void Notices::cameOnScreen() { services_.log.info("Notice: " + cards_[shown_].text); }

void Notices::afterGuiPass() {
    for (const std::string& said :
         {services_.prefs.setAsideNotice(), services_.prefs.notKeptReason()})
        if (!said.empty()) post(said);
    const std::optional<Rect> r = rect();
    if (!r) return;
    const Screen& screen = services_.screen;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    services_.gui.setMatrix(scale, scale);
    services_.gui.drawTexture({0, 0, Hud::kGuiWidth, static_cast<float>(screen.height) / scale},
                              &dim_);
    services_.gui.drawTexture(*r, &cards_[shown_].texture);
}

std::optional<Rect> Notices::rect() const {
    const Screen& screen = services_.screen;
    if (!showing() || screen.width <= 0 || screen.height <= 0) return std::nullopt;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float scale = w / Hud::kGuiWidth;
    const float width = std::min(w * kWidthShare, h * kHeightsWide) / scale;
    const float height = width * static_cast<float>(kCardHeight) / static_cast<float>(kCardWidth);
    return Rect{(Hud::kGuiWidth - width) * 0.5f, (h / scale - height) * 0.5f, width, height};
}
