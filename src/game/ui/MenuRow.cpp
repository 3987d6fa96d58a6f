// The menu's row: its table of screens, their places in the menu mesh's frame, their plates.
#include "game/ui/MenuRow.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/maker/EditorScreen.h"
#include "game/maker/MyLevels.h"
#include "game/maker/MyLevelsScreen.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Hud.h"
#include "game/ui/Layout.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/MenuBand.h"
#include "game/ui/MenuTouch.h"
#include "game/ui/PlayControls.h"
#include "game/ui/ShareTexts.h"
#include "game/ui/StatisticsScreen.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"

namespace {

// The row in the menu mesh's frame: under the day's plate and endless play's, above the first
// row's discs (which reach up to 0.5).
constexpr float kLeft = 0.1f, kRight = 5.9f, kMiddleY = 1.0f, kHeight = 0.6f, kGap = 0.2f;
constexpr float kWords = 30;         // GUI units, before fitting
constexpr float kWordsShare = 0.8f;  // of a plate's width the words may take
constexpr Rgba kPlate{0.2f, 0.4f, 0.63f, 1}, kActionPlate{1, 0.72f, 0.1f, 1};
constexpr Color kDarkWords{0.1f, 0.1f, 0.1f, 1};

struct RowEntry {
    const char* name;
    const char* words;  // through the catalogue
    bool action;        // the action colour
    bool (*shows)(const MenuRowParts&);
    void (*open)(const MenuRow&, const MenuRowParts&);
    // Words that follow a state (the speech toggle's), in place of `words`.
    const char* (*wordsNow)(const MenuRowParts&) = nullptr;
};

// How wide the words come out at `fontSize` in the game's font: a letter of an alphabet takes
// at most about 0.46 of the line on average over the row's words in every language (Cyrillic's
// are the widest), a Korean, Chinese or Japanese character about 0.85. Counting every letter as
// the widest would draw the row's short words at half the size they can take.
float wordsWidth(const std::string& words, float fontSize) {
    float width = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto c = static_cast<unsigned char>(words[i]);
        if ((c & 0xC0) == 0x80) continue;  // inside a UTF-8 sequence
        // Three-byte sequences from U+1100 (Hangul's letters) on are the wide scripts'.
        const bool wide = c >= 0xE1 && c < 0xF0;
        width += (wide ? 0.85f : 0.46f) * fontSize;
    }
    return width;
}

float rowWordsSize(const std::string& words, const Rect& place) {
    float size = std::min(kWords, place.height);
    const float wide = wordsWidth(words, size);
    if (wide > place.width && wide > 0) size *= place.width / wide;
    return size;
}

std::string wordsOf(const RowEntry& e, const MenuRowParts& g) {
    return tr(e.wordsNow ? e.wordsNow(g) : e.words);
}

bool always(const MenuRowParts&) { return true; }

const RowEntry kRow[] = {
    {"make-level", N_("Make a level"), true, always,
     [](const MenuRow&, const MenuRowParts& g) { g.maker.openEditor(); }},
    {"my-levels", N_("My levels"), false,
     [](const MenuRowParts& g) { return MyLevels(g.host.services().prefs).count() > 0; },
     [](const MenuRow&, const MenuRowParts& g) { g.myLevels.open(); }},
    {"statistics", N_("Statistics"), false, always,
     [](const MenuRow&, const MenuRowParts& g) { g.statistics.open(); }},
    {"enter-code", ShareTexts::kEnterCode, false, always,
     [](const MenuRow& row, const MenuRowParts&) {
         if (row.enterCode) row.enterCode();
     }},
    {"speech", N_("Speech off"), false,
     [](const MenuRowParts& g) { return g.controls.speech.has_value(); },
     [](const MenuRow&, const MenuRowParts& g) { g.controls.speechToggles += 1; },
     [](const MenuRowParts& g) {
         return g.controls.speech.value_or(false) ? N_("Speech on") : N_("Speech off");
     }},
};

}  // namespace

static_assert(std::size(kRow) <= MenuRow::kMostEntries,
              "the row keeps the words' looks of six entries at most");

const std::vector<std::string>& MenuRow::shown() const {
    std::array<const char*, kMostEntries> now{};
    std::size_t count = 0;
    for (const RowEntry& e : kRow)
        if (e.shows(g)) now[count++] = e.name;
    bool same = count == shown_.size();
    for (std::size_t i = 0; same && i < count; ++i) same = shown_[i] == now[i];
    if (!same) {
        shown_.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(count));
        shownBoxes_ = plateBoxes(shown_);
    }
    return shown_;
}

const std::vector<std::pair<std::string, WorldBox>>& MenuRow::shownBoxes() const {
    shown();
    return shownBoxes_;
}

std::vector<std::pair<std::string, WorldBox>> MenuRow::plateBoxes(
    const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, WorldBox>> out;
    if (names.empty()) return out;
    const std::vector<Rect> places =
        columnsOf(Rect{kLeft, kMiddleY - kHeight / 2, kRight - kLeft, kHeight},
                  static_cast<int>(names.size()), kGap);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Rect& p = places[i];
        out.emplace_back(names[i], WorldBox{p.x, p.y, p.x + p.width, p.y + p.height});
    }
    return out;
}

std::optional<Rect> MenuRow::rect(const std::string& name) const {
    if (g.flow.gameState != States::MENU) return std::nullopt;
    Camera* camera = g.rig.cam();
    const LevelMenu& menu = g.levelMenu;
    if (!camera || !menu.menu || !menu.menu_mesh || !menu.menu->activeInHierarchy())
        return std::nullopt;
    for (const auto& [n, p] : shownBoxes()) {
        if (n != name) continue;
        const Vec3 mesh = menu.menu_mesh->object().position();
        const Vec3 a = camera->worldToScreenPoint({mesh.x + p.left, mesh.y + p.top, 0});
        const Vec3 b = camera->worldToScreenPoint({mesh.x + p.right, mesh.y + p.bottom, 0});
        const float scale = g.hud.guiScale();
        const auto h = static_cast<float>(g.host.services().screen.height);
        const Rect r{a.x / scale, (h - a.y) / scale, (b.x - a.x) / scale, (a.y - b.y) / scale};
        if (r.y < g.band.depth()) return std::nullopt;
        return r;
    }
    return std::nullopt;
}

std::optional<Rect> MenuRow::touchRect(const std::string& name) const {
    if (!rect(name)) return std::nullopt;
    return g.touch.rect(name);
}

bool MenuRow::open(const std::string& name) {
    for (const RowEntry& e : kRow) {
        if (name != e.name || !rect(name)) continue;
        g.flow.guiClicked();
        g.levelMenu.stopScrolling();
        e.open(*this, g);
        return true;
    }
    return false;
}

void MenuRow::guiPass() {
    if (g.flow.gameState != States::MENU) return;
    Gui& gui = g.host.services().gui;
    const GuiSkin* before = gui.skin();
    const float scale = g.hud.guiScale();
    // One size for the row's words: the largest that fits on every plate.
    float words = kWords;
    for (const RowEntry& e : kRow)
        if (const std::optional<Rect> r = rect(e.name))
            words = std::min(words, rowWordsSize(wordsOf(e, g), {0, 0, r->width * kWordsShare,
                                                                 r->height * kWordsShare}));
    for (std::size_t i = 0; i < std::size(kRow); ++i) {
        const RowEntry& e = kRow[i];
        const std::optional<Rect> r = rect(e.name);
        if (!r) continue;
        // The menu's tap test opens it (a drag from it scrolls the menu), and the sharing
        // overlay takes the code entry's press.
        gui.nameNext(e.name);
        gui.imageButton(
            *r, plates_.of(e.action ? kActionPlate : kPlate, r->width * scale, r->height * scale),
            touchRect(e.name).value_or(*r));
        GuiSkin& skin = skins_[i];
        skin = g.hud.guiskin ? *g.hud.guiskin : GuiSkin{};
        skin.labelAlignment = {0.5f, 0.5f};
        if (e.action) skin.labelColor = kDarkWords;
        skin.labelFontSize = words;
        gui.setSkin(&skin);
        gui.label(*r, wordsOf(e, g));
    }
    gui.setSkin(before);
}
