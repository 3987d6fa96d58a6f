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
#include "game/ui/PlayControls.h"
#include "game/ui/StatisticsScreen.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"

namespace {

// The row in the menu mesh's frame: under the day's plate and endless play's, above the first
// row's discs (which reach up to 0.5).
constexpr float kLeft = 0.1f, kRight = 5.9f, kMiddleY = 1.1f, kHeight = 0.6f, kGap = 0.2f;
constexpr float kWords = 30;         // GUI units, before fitting
constexpr float kWordsShare = 0.8f;  // of a plate's width the words may take
constexpr Rgba kPlate{0.2f, 0.4f, 0.63f, 1}, kActionPlate{1, 0.72f, 0.1f, 1};
constexpr Color kDarkWords{0.1f, 0.1f, 0.1f, 1};

struct RowEntry {
    const char* name;
    const char* words;  // through the catalogue
    bool action;        // the action colour
    bool (*shows)(const MenuRowParts&);
    void (*open)(const MenuRowParts&);
    // Words that follow a state (the speech toggle's), in place of `words`.
    const char* (*wordsNow)(const MenuRowParts&) = nullptr;
};

bool always(const MenuRowParts&) { return true; }

const RowEntry kRow[] = {
    {"make-level", N_("Make a level"), true, always,
     [](const MenuRowParts& g) { g.maker.openEditor(); }},
    {"my-levels", N_("My levels"), false,
     [](const MenuRowParts& g) { return MyLevels(g.host.services().prefs).count() > 0; },
     [](const MenuRowParts& g) { g.myLevels.open(); }},
    {"statistics", N_("Statistics"), false, always,
     [](const MenuRowParts& g) { g.statistics.open(); }},
    {"speech", N_("Speech off"), false,
     [](const MenuRowParts& g) { return g.controls.speech.has_value(); },
     [](const MenuRowParts& g) { g.controls.speechToggles += 1; },
     [](const MenuRowParts& g) {
         return g.controls.speech.value_or(false) ? N_("Speech on") : N_("Speech off");
     }},
};

}  // namespace

static_assert(std::size(kRow) <= MenuRow::kMostEntries,
              "the row keeps the words' looks of six entries at most");

std::vector<std::string> MenuRow::shown() const {
    std::vector<std::string> names;
    for (const RowEntry& e : kRow)
        if (e.shows(g)) names.emplace_back(e.name);
    return names;
}

std::optional<Rect> MenuRow::rect(const std::string& name) const {
    if (g.flow.gameState != States::MENU) return std::nullopt;
    Camera* camera = g.rig.cam();
    const LevelMenu& menu = g.levelMenu;
    if (!camera || !menu.menu || !menu.menu_mesh || !menu.menu->activeInHierarchy())
        return std::nullopt;
    const std::vector<std::string> names = shown();
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return std::nullopt;
    const Vec3 mesh = menu.menu_mesh->object().position();
    const std::vector<Rect> places = columnsOf(Rect{mesh.x + kLeft, 0, kRight - kLeft, kHeight},
                                               static_cast<int>(names.size()), kGap);
    const Rect& p = places[static_cast<std::size_t>(at - names.begin())];
    const float y = mesh.y + kMiddleY;
    const Vec3 a = camera->worldToScreenPoint({p.x, y + kHeight / 2, 0});
    const Vec3 b = camera->worldToScreenPoint({p.x + p.width, y - kHeight / 2, 0});
    const float scale = g.hud.guiScale();
    const auto h = static_cast<float>(g.host.services().screen.height);
    const Rect r{a.x / scale, (h - a.y) / scale, (b.x - a.x) / scale, (a.y - b.y) / scale};
    if (r.y < g.band.depth()) return std::nullopt;
    return r;
}

bool MenuRow::open(const std::string& name) {
    for (const RowEntry& e : kRow) {
        if (name != e.name || !rect(name)) continue;
        g.flow.guiClicked();
        g.levelMenu.stopScrolling();
        e.open(g);
        return true;
    }
    return false;
}

void MenuRow::guiPass() {
    if (g.flow.gameState != States::MENU) return;
    Gui& gui = g.host.services().gui;
    const GuiSkin* before = gui.skin();
    const float scale = g.hud.guiScale();
    std::string tapped;
    for (std::size_t i = 0; i < std::size(kRow); ++i) {
        const RowEntry& e = kRow[i];
        const std::optional<Rect> r = rect(e.name);
        if (!r) continue;
        gui.nameNext(e.name);
        if (gui.imageButton(*r, plates_.of(e.action ? kActionPlate : kPlate, r->width * scale,
                                           r->height * scale)))
            tapped = e.name;
        GuiSkin& skin = skins_[i];
        skin = g.hud.guiskin ? *g.hud.guiskin : GuiSkin{};
        skin.labelAlignment = {0.5f, 0.5f};
        if (e.action) skin.labelColor = kDarkWords;
        const std::string words = tr(e.wordsNow ? e.wordsNow(g) : e.words);
        skin.labelFontSize =
            fittedFontSize(words, kWords, {0, 0, r->width * kWordsShare, r->height * kWordsShare});
        gui.setSkin(&skin);
        gui.label(*r, words);
    }
    gui.setSkin(before);
    if (!tapped.empty()) open(tapped);
}
