// The title, the progress and the generated-play entries above the menu's first row.
#include "game/ui/MenuEntries.h"

#include <array>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/TextLabel.h"
#include "engine/Translate.h"
#include "game/art/Contrast.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/play/Sounds.h"
#include "game/store/DailyStreak.h"
#include "game/store/Progress.h"
#include "game/store/StoredKeys.h"
#include "game/ui/Hud.h"
#include "game/ui/LevelMenu.h"
#include "game/ui/ShareTexts.h"
#include "game/view/BoardView.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"
#include "rules/Levels.h"
#include "rules/generator/DailySeed.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// Places in the menu mesh's frame, where disc 1's middle is the origin and the five columns
// run from x 0 to 6; the first row's discs reach up to y 0.5. The tallest screens show only x
// 0.1 to 5.9. The rows of plates lie far enough apart that each plate's touch area is a
// fingertip high on the smallest phones (a fingertip is then almost a world unit): the row of
// screens at 1, the size and difficulty at 1.97, the day's and endless play's at 2.99, the
// language at 3.765.
constexpr float kMiddleX = 3;
constexpr Vec3 kTitleAt{kMiddleX, 4.39f, -0.1f};
constexpr float kTitleSize = 0.6f;
constexpr Vec3 kProgressAt{kMiddleX, 3.765f, -0.1f};
constexpr float kProgressSize = 0.3f;
constexpr float kStreakDrop = 1.02f;  // the streak, under the day's plate, beside the size
constexpr float kEntrySize = 0.3f, kStreakSize = 0.28f;
// Plates lie at z 0, so this offset keeps the words from sharing a depth with the plate under
// them.
constexpr float kLabelNearer = -0.1f;
constexpr int kPlateSides = 32;
// No letter of the font is wider than this share of its line.
constexpr float kWidestGlyph = 0.7f;

// One row drives drawing, tapping and lookup alike, so moving a plate here moves its tap area too.
// The centre is in the menu mesh's frame. The width includes the round ends and must not be less
// than the height, or the straight part would come out negative.
struct Plate {
    MenuEntry entry;
    const char* name;
    Vec3 centre;
    float width, height;
};

// The day's plate on the left with its streak under it; endless on the right with its size
// and difficulty under it, across the same width. The size says a few digits in every language;
// the difficulty takes the rest, for words as long as "abbordabile" and "przystępny".
constexpr std::array<Plate, 5> kPlates{{
    {MenuEntry::Daily, "daily", {1.55f, 2.99f, 0}, 2.9f, 0.7f},
    {MenuEntry::Endless, "endless", {4.55f, 2.99f, 0}, 2.7f, 0.7f},
    {MenuEntry::EndlessSize, "endless-size", {3.725f, 1.97f, 0}, 1.05f, 0.6f},
    {MenuEntry::EndlessDifficulty, "endless-difficulty", {5.175f, 1.97f, 0}, 1.45f, 0.6f},
    // The language, to the right of the progress line.
    {MenuEntry::Language, "language", {5.2f, 3.765f, 0}, 1.3f, 0.45f},
}};
constexpr float kLanguageSize = 0.22f;
// A plate's words are made smaller where they would reach nearer its ends than this.
constexpr float kPlateInset = 0.2f;

constexpr Color kOpenColor{1, 184 / 255.0f, 20 / 255.0f, 1};   // as an open disc
constexpr Color kSolvedColor{1, 72 / 255.0f, 10 / 255.0f, 1};  // as a solved disc
constexpr Color kSettingColor{0.2f, 0.42f, 0.62f, 1};

// Each MenuEntry needs a row in kPlates: a value without one falls back to the first row, the
// day's plate.
const Plate& plateOf(MenuEntry e) {
    for (const Plate& p : kPlates)
        if (p.entry == e) return p;
    return kPlates[0];
}

// The value is clamped and then shifted down by one to index the words, so difficulty 3 gives
// "medium". A higher kMaxDifficulty would need more words here. N_ only marks the words; tr() runs
// on each call, so the result follows the current language.
const char* difficultyWord(int d) {
    static constexpr std::array<const char*, 5> kWords{N_("easy"), N_("fair"), N_("medium"),
                                                       N_("hard"), N_("expert")};
    return tr(kWords[static_cast<std::size_t>(std::clamp(d, kMinDifficulty, kMaxDifficulty) - 1)]);
}

// These are indices into labels_, so their order must match the order in which refresh() adds the
// labels.
enum LabelIndex {
    kTitle,
    kProgress,
    kDaily,
    kStreak,
    kEndless,
    kSize,
    kDifficulty,
    kLanguage,
    kLabelCount
};

// Difficulty leaves the switch and takes the final return, which also serves as the function's
// fallback.
LabelIndex labelOf(MenuEntry e) {
    switch (e) {
        case MenuEntry::Daily:
            return kDaily;
        case MenuEntry::Endless:
            return kEndless;
        case MenuEntry::EndlessSize:
            return kSize;
        case MenuEntry::EndlessDifficulty:
            break;
        case MenuEntry::Language:
            return kLanguage;
    }
    return kDifficulty;
}

}  // namespace

// Without a menu mesh plates_ stays null, and refresh() then does nothing.
void MenuEntries::createMesh(Scene& scene) {
    if (!levelMenu_.menu_mesh) return;
    SceneObject& object = scene.createObject("menu_entries_mesh");
    plates_ = &object.addComponent<Mesh>();
    plates_->shader = view_.meshShader;
    object.setParent(&levelMenu_.menu_mesh->object());
    object.localPosition = {0, 0, 0};
}

// Appends to labels_, so the order of calls fixes each label's index. The position is set after
// the parent because it is relative to the menu mesh, which also makes the label scroll with it.
TextLabel& MenuEntries::addLabel(const std::string& name, Vec3 at, float size) {
    SceneObject& object = host_.scene().createObject("menu_" + name);
    TextLabel& label = object.addComponent<TextLabel>();
    label.characterSize = size;
    label.hAsPadlock = false;
    object.setParent(&levelMenu_.menu_mesh->object());
    object.localPosition = at;
    labels_.push_back(&label);
    return label;
}

void MenuEntries::refresh() {
    if (!plates_) return;
    if (labels_.empty()) {
        const Vec3 daily = plateOf(MenuEntry::Daily).centre;
        addLabel("title", kTitleAt, kTitleSize);
        addLabel("progress", kProgressAt, kProgressSize);
        addLabel("daily", {daily.x, daily.y, kLabelNearer}, kEntrySize);
        addLabel("streak", {daily.x, daily.y - kStreakDrop, kLabelNearer}, kStreakSize);
        for (MenuEntry e : {MenuEntry::Endless, MenuEntry::EndlessSize,
                            MenuEntry::EndlessDifficulty, MenuEntry::Language}) {
            const Plate& p = plateOf(e);
            addLabel(p.name, {p.centre.x, p.centre.y, kLabelNearer},
                     e == MenuEntry::Language ? kLanguageSize : kEntrySize);
        }
        const std::pair<LabelIndex, MenuEntry> onPlates[] = {
            {kDaily, MenuEntry::Daily},
            {kEndless, MenuEntry::Endless},
            {kSize, MenuEntry::EndlessSize},
            {kDifficulty, MenuEntry::EndlessDifficulty},
            {kLanguage, MenuEntry::Language}};
        for (const auto& [label, entry] : onPlates)
            labels_[label]->maxWidth = plateOf(entry).width - 2 * kPlateInset;
        // The progress line keeps clear of the language plate; the streak is as wide as the
        // day's plate above it.
        labels_[kProgress]->maxWidth = 2 * (plateOf(MenuEntry::Language).centre.x -
                                            plateOf(MenuEntry::Language).width / 2 - kMiddleX) -
                                       kPlateInset;
        labels_[kStreak]->maxWidth = plateOf(MenuEntry::Daily).width;
    }
    labels_[kTitle]->text = title();
    labels_[kProgress]->text = progressLine();
    const CalendarDate today = generated_.today();
    labels_[kDaily]->text =
        withTexts(tr(ShareTexts::kDailyEntry), {dayOfYearText(today.month, today.day)});
    labels_[kStreak]->text = streakLine();
    labels_[kEndless]->text = tr("Endless");
    labels_[kSize]->text = sizeLine();
    labels_[kDifficulty]->text = difficultyLine();
    labels_[kLanguage]->text = languageLine();

    const bool solvedToday =
        DailyStreak(host_.services().prefs).solved(dayNumber(generated_.today()));
    plates_->clear();
    for (const Plate& p : kPlates) {
        Color c = kSettingColor;
        if (p.entry == MenuEntry::Daily) c = solvedToday ? kSolvedColor : kOpenColor;
        if (p.entry == MenuEntry::Endless) c = kOpenColor;
        labels_[labelOf(p.entry)]->color = textColourOn(c);
        // A pill: a quad between two round ends.
        const float reach = (p.width - p.height) / 2;
        const Vec3 left{p.centre.x - reach, p.centre.y, 0},
            right{p.centre.x + reach, p.centre.y, 0};
        plates_->drawStripe(left, right, c, p.height);
        plates_->drawCircle(left, p.height, c, kPlateSides);
        plates_->drawCircle(right, p.height, c, kPlateSides);
    }
    plates_->render();
}

float MenuEntries::topInMeshFrame() { return kTitleAt.y + kTitleSize / 2; }

// Uses the fixed mesh offset instead of the mesh's current position, so the result does not depend
// on scrolling. It also works before the first refresh, when there are no labels yet.
std::vector<WorldBox> MenuEntries::boxesAtRest() const {
    const Vec3 mesh = LevelMenu::kMenuMeshOffset;  // the menu root at 0
    auto words = [&](Vec3 at, float size, const std::string& text) {
        // An upper bound on half the width: "Stripemix" has 9 letters, so 0.7 * 0.6 * 9 / 2 = 1.89
        // to each side. size() counts bytes, so letters stored in several bytes only make the box
        // wider. The labels' maxWidth is not considered.
        const float half = kWidestGlyph * size * static_cast<float>(text.size()) / 2;
        return WorldBox{mesh.x + at.x - half, mesh.y + at.y - size / 2, mesh.x + at.x + half,
                        mesh.y + at.y + size / 2};
    };
    const Vec3 daily = plateOf(MenuEntry::Daily).centre;
    // The progress line as the menu shows it: counting the solved levels again on every frame
    // that asks costs a store lookup a level.
    const std::string progress = labels_.size() > kProgress && !labels_[kProgress]->text.empty()
                                     ? labels_[kProgress]->text
                                     : progressLine();
    std::vector<WorldBox> out{
        words(kTitleAt, kTitleSize, title()), words(kProgressAt, kProgressSize, progress),
        words({daily.x, daily.y - kStreakDrop, 0}, kStreakSize, streakLine())};
    for (const Plate& p : kPlates)
        out.push_back(
            WorldBox{mesh.x + p.centre.x - p.width / 2, mesh.y + p.centre.y - p.height / 2,
                     mesh.x + p.centre.x + p.width / 2, mesh.y + p.centre.y + p.height / 2});
    return out;
}

std::string MenuEntries::title() const { return "Stripemix"; }

// Looks up each level in the store, so the cost grows with the number of levels.
std::string MenuEntries::progressLine() const {
    const int n = Levels::levelCount();
    int solved = 0;
    for (int i = 0; i < n; ++i)
        if (Progress(host_.services().prefs).isSolved(i)) ++solved;
    return withNumbers(tr("%d / %d solved"), {solved, n});
}

std::string MenuEntries::streakLine() const {
    return trn("streak %d day", "streak %d days", generated_.streak());
}

std::string MenuEntries::sizeLine() const {
    // TRANSLATORS: a board's size, its rows by its columns.
    return withNumbers(tr("%d x %d"), {generated_.endlessSize(), generated_.endlessSize()});
}

std::string MenuEntries::difficultyLine() const {
    return difficultyWord(generated_.endlessDifficulty());
}

std::string MenuEntries::languageLine() const { return Language::currentName(); }

std::vector<std::pair<const char*, WorldBox>> MenuEntries::plateBoxes() {
    std::vector<std::pair<const char*, WorldBox>> out;
    out.reserve(kPlates.size());
    for (const Plate& p : kPlates)
        out.emplace_back(p.name, WorldBox{p.centre.x - p.width / 2, p.centre.y - p.height / 2,
                                          p.centre.x + p.width / 2, p.centre.y + p.height / 2});
    return out;
}

// Daily and endless start play and return at once. The other entries change a setting, stay in the
// menu and fall through to refresh(), which shows the new value.
void MenuEntries::activate(MenuEntry entry) {
    host_.services().log.info(std::string("CLICK: ") + plateOf(entry).name);
    // The pointer is null until the game wakes.
    if (sounds_) sounds_->playClick();
    GeneratedPlay& play = generated_;
    switch (entry) {
        case MenuEntry::Daily:
            flow_.arriveFromMenu();
            play.playDaily();
            return;
        case MenuEntry::Endless:
            flow_.arriveFromMenu();
            play.playEndless();
            return;
        case MenuEntry::EndlessSize: {
            // Steps through the sizes in a ring: after kMaxGeneratedSize comes kMinGeneratedSize.
            // setEndless() takes both settings, so the current difficulty is passed along
            // unchanged.
            const int next = play.endlessSize() + 1;
            play.setEndless(next > kMaxGeneratedSize ? kMinGeneratedSize : next,
                            play.endlessDifficulty());
            break;
        }
        case MenuEntry::EndlessDifficulty: {
            const int next = play.endlessDifficulty() + 1;
            play.setEndless(play.endlessSize(), next > kMaxDifficulty ? kMinDifficulty : next);
            break;
        }
        case MenuEntry::Language: {
            // The same value is stored and applied, so the saved choice matches the one in use.
            // The refresh after the switch then fetches the entries' texts again in the new
            // language.
            const int next = Language::nextSetting();
            host_.services().prefs.set(StoredKeys::kLanguage, next);
            Language::applySetting(next);
            host_.services().log.info(std::string("Language: ") + Language::current());
            break;
        }
    }
    refresh();
}

// Needs an exact match with a name in kPlates; the entry then acts just as it does on a tap, click
// sound included.
bool MenuEntries::activate(const std::string& name) {
    for (const Plate& p : kPlates)
        if (name == p.name) {
            activate(p.entry);
            return true;
        }
    return false;
}

// Reads the mesh's current position, so scrolling is included, unlike in boxesAtRest(). The menu
// mesh must exist.
Vec3 MenuEntries::position(MenuEntry entry) const {
    const Vec3 mesh = levelMenu_.menu_mesh->object().position();
    const Vec3 c = plateOf(entry).centre;
    return {mesh.x + c.x, mesh.y + c.y, 0};
}

// Empty when there is no camera, when the menu is missing or hidden, or when no plate has that
// name.
std::optional<Rect> MenuEntries::rect(const std::string& name) const {
    Camera* camera = rig_.cam();
    if (!camera || !levelMenu_.menu || !levelMenu_.menu->activeInHierarchy()) return std::nullopt;
    for (const Plate& p : kPlates) {
        if (name != p.name) continue;
        const Vec3 c = position(p.entry);
        // a is the plate's top left and b its bottom right. Screen y runs upwards, hence the flip
        // below: with a height of 800, a.y 600, b.y 560 and scale 2, the rectangle starts 100 from
        // the top and is 20 high.
        const Vec3 a = camera->worldToScreenPoint({c.x - p.width / 2, c.y + p.height / 2, 0});
        const Vec3 b = camera->worldToScreenPoint({c.x + p.width / 2, c.y - p.height / 2, 0});
        const float scale = hud_.guiScale();
        const auto h = static_cast<float>(host_.services().screen.height);
        return Rect{a.x / scale, (h - a.y) / scale, (b.x - a.x) / scale, (a.y - b.y) / scale};
    }
    return std::nullopt;
}
