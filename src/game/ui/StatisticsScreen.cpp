// The statistics screen's layout: a top bar, the totals, and endless play's table.
#include "game/ui/StatisticsScreen.h"

#include <algorithm>
#include <array>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/art/Assets.h"
#include "game/play/GeneratedPlay.h"
#include "game/store/DailyStreak.h"
#include "game/store/EndlessCounts.h"
#include "game/store/PlayTime.h"
#include "game/store/Progress.h"
#include "game/ui/ScreenStack.h"
#include "rules/Levels.h"
#include "rules/generator/DailySeed.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// Lays out a page of labels, the totals and a table of endless play, with a back button as its
// only control. The figures are read from the saved preferences and the play objects whenever
// layOut runs, so they are as fresh as the last layout. open() and leave() only push and remove
// the screen, and ScreenStack calls opened() back from the push. Rows are cut one after another
// from the top of a rectangle, so the order of the calls decides where each line lands.
constexpr float kTopBar = 96;  // the HUD's button side
constexpr float kRow = 56, kShortestRow = 22;
constexpr float kWordsShare = 0.6f;  // of a row's height
constexpr int kSummaryRows = 3;
// Both ends count: sizes 4 to 8 would make 5, and the table 7 rows.
constexpr int kSizes = kMaxGeneratedSize - kMinGeneratedSize + 1;
constexpr int kTableRows = 2 + kSizes;  // its title, the difficulties, a row a size

// The index is the difficulty less 1, so the clamped range must start at 1 and stay within the
// five words.
const char* difficultyWord(int d) {
    static constexpr std::array<const char*, 5> kWords{N_("easy"), N_("fair"), N_("medium"),
                                                       N_("hard"), N_("expert")};
    return tr(kWords[static_cast<std::size_t>(std::clamp(d, kMinDifficulty, kMaxDifficulty) - 1)]);
}

// TRANSLATORS: a board's size, its rows by its columns.
std::string sizeWords(int size) { return withNumbers(tr("%d x %d"), {size, size}); }

}  // namespace

void StatisticsScreen::open() { screens_.push(*this); }

void StatisticsScreen::leave() { screens_.remove(*this); }

void StatisticsScreen::opened() {
    host_.services().log.info("Statistics: open");
    changed();
}

void StatisticsScreen::layOut(Layout& layout, const LayoutUnits& u) {
    const Prefs& prefs = host_.services().prefs;
    Rect body = u.safe;
    // A quarter of the height up to 96, but never under the touch size, which is applied last: 320
    // high gives 80, 600 gives 96, if the touch size is smaller.
    const float bar = std::max(u.touch, std::min(kTopBar, body.height * 0.25f));
    layout.topBar(body, bar, u.gap, "statistics-back", assets ? &assets->menuTexture : nullptr,
                  tr("Statistics"), bar * kWordsShare);

    int solved = 0;
    const int levels = Levels::levelCount();
    for (int i = 0; i < levels; ++i)
        if (Progress(host_.services().prefs).isSolved(i)) ++solved;
    const long seconds = playTime_.total(prefs);
    // The current streak depends on today's day number; the best one does not.
    const std::int64_t today = dayNumber(generated_.today());
    DailyStreak streak(host_.services().prefs);
    // In the same order as `names` below, which pairs with it by index. Time is cut down to whole
    // minutes: 3725 seconds give 1 h and 62 % 60 = 2 min.
    const std::string summary[kSummaryRows] = {
        withNumbers(tr("Levels solved: %d / %d"), {solved, levels}),
        withNumbers(tr("Puzzle of the day: streak %d, best %d"),
                    {streak.current(today), streak.best()}),
        withNumbers(tr("Time played: %d h %d min"), {seconds / 3600, seconds / 60 % 60}),
    };

    // One column where the rows take their size; else the totals left of the table.
    const float oneColumn = body.height / (kSummaryRows + kTableRows);
    // The totals go to the side only when a shared row would be under 33 units and the body is
    // wider than tall. With 10 rows in all, a body 300 high gives 30 a row, so it splits if wider
    // than 300.
    const bool side = oneColumn < kShortestRow * 1.5f && body.width > body.height;
    Rect totals = body, table = body;
    if (side) {
        totals = takeLeft(table, body.width * 0.4f, u.margin);
    } else {
        const float row = std::min(kRow, oneColumn);
        totals = takeTop(table, row * kSummaryRows, 0);
    }
    // In one column this is the same row as above. At the side the totals have the full height to
    // themselves, so their rows can be taller than the table's: 300 / 3 = 100, held to 56.
    const float summaryRow = std::min(kRow, totals.height / kSummaryRows);
    const char* names[kSummaryRows] = {"catalogue", "daily", "time"};
    for (int i = 0; i < kSummaryRows; ++i)
        layout.label(names[i], summary[i], takeTop(totals, summaryRow, 0),
                     summaryRow * kWordsShare);

    // Worked out from what is left for the table; in one column it comes to the same height as the
    // totals' rows.
    const float row = std::min(kRow, table.height / kTableRows);
    layout.label("endless", tr("Endless levels, solved / skipped"), takeTop(table, row, 0),
                 row * kWordsShare);
    // The extra first column holds the sizes, hence the + 1 in the cell indexes; its place in the
    // heading row stays empty.
    const int columns = 1 + (kMaxDifficulty - kMinDifficulty + 1);
    const std::vector<Rect> heads = columnsOf(takeTop(table, row, 0), columns, u.gap);
    for (int d = kMinDifficulty; d <= kMaxDifficulty; ++d)
        layout.label("difficulty-" + std::to_string(d), difficultyWord(d),
                     heads[static_cast<std::size_t>(d - kMinDifficulty + 1)], row * kWordsShare);
    // One row for each size, which with the title and the headings uses up kTableRows; a row added
    // here must be counted there or the table runs past its rectangle.
    for (int size = kMinGeneratedSize; size <= kMaxGeneratedSize; ++size) {
        const std::vector<Rect> cells = columnsOf(takeTop(table, row, 0), columns, u.gap);
        layout.label("size-" + std::to_string(size), sizeWords(size), cells[0], row * kWordsShare);
        for (int d = kMinDifficulty; d <= kMaxDifficulty; ++d)
            layout.label("endless-" + std::to_string(size) + "-" + std::to_string(d),
                         std::to_string(EndlessCounts::solved(prefs, size, d)) + " / " +
                             std::to_string(EndlessCounts::skipped(prefs, size, d)),
                         cells[static_cast<std::size_t>(d - kMinDifficulty + 1)],
                         row * kWordsShare);
    }
}

bool StatisticsScreen::tap(const std::string& name) {
    if (name != "statistics-back") return false;
    leave();
    return true;
}

bool StatisticsScreen::key(GameKey key) {
    // Menu and Cancel do what the back button does. Other keys are refused, and ScreenStack::key
    // does not try a lower screen.
    if (key != GameKey::Menu && key != GameKey::Cancel) return false;
    leave();
    return true;
}
