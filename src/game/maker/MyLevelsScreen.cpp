// My levels' layout, taps and keys, and playing a saved level.
#include "game/maker/MyLevelsScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/art/Assets.h"
#include "game/art/PhraseText.h"
#include "game/play/GeneratedPlay.h"
#include "game/play/PlayFlow.h"
#include "game/ui/Announcer.h"
#include "game/ui/ScreenStack.h"
#include "rules/design/LevelDesignCode.h"

namespace {

// Shows the saved levels on a stacked screen and turns taps and keys into changes to the list or
// into play. opened() reloads the list from the prefs, and layOut() fits it into the safe area. A
// tap or key lets list_ work out an action, and done() then closes the screen, starts a level
// through playSaved(), or calls changed() with the sentences that are new. Those are found by
// comparison, so the old sentences must be gathered before list_ acts. comeBack_ links a started
// play to update(), which reopens the screen once the game is in the menu again.
constexpr float kTopBar = 96;  // the HUD's button side
// Upper limits: a low screen gets smaller rows, keys and message line, though a row does not go
// under the touch size.
constexpr float kRow = 70, kKey = 70, kLine = 40;
constexpr float kWordsShare = 0.6f;   // of a row's height
constexpr float kShortShare = 0.25f;  // of a short screen's height, for the top bar
// Wider than this many times its height, the list stands left of its buttons.
constexpr float kSideBySide = 2.5f;

// The side of `count` square keys in `r`, and how many go in a row: the largest that fit.
std::pair<float, int> keyGrid(const Rect& r, int count, float gap) {
    // Tries each column count, with the rows rounded up and the side set by the tighter of width
    // and height. For 30 keys with gaps of 10 in 700 by 200, 10 columns need 3 rows and give
    // min(61, 60) = 60, while 9 columns need 4 rows and give 42.5. Where nothing fits, the side
    // stays 0 in one column.
    float best = 0;
    int columns = 1;
    for (int c = 1; c <= count; ++c) {
        const int rows = (count + c - 1) / c;
        const float side =
            std::min((r.width - gap * static_cast<float>(c - 1)) / static_cast<float>(c),
                     (r.height - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
        // Strictly greater, so between equal fits the one with fewer columns is kept.
        if (side > best) {
            best = side;
            columns = c;
        }
    }
    // The limit is applied after the search, so it does not affect the column count; in a roomy
    // area the keys stop at 70 and leave space over.
    return {std::min(best, kKey), columns};
}

}  // namespace

void MyLevelsScreen::open() { screens_.push(*this); }

void MyLevelsScreen::leave() {
    host_.services().log.info("My levels: close");
    // Without this, update() would reopen the screen the player has just closed.
    comeBack_ = false;
    screens_.remove(*this);
}

bool MyLevelsScreen::showing() const { return screens_.showing(*this); }

void MyLevelsScreen::opened() {
    Services& s = host_.services();
    s.log.info("My levels: open");
    message_ = {};
    list_.refresh(MyLevels(s.prefs));
    std::string names;
    for (const SavedLevel& l : list_.levels()) names += (names.empty() ? "" : ", ") + l.name;
    s.log.info("My levels: " + std::to_string(list_.levels().size()) +
               (names.empty() ? "" : " (" + names + ")"));
    changed();
    // While content() still equals this value, announcement() reads out the whole list; once it
    // differs, just the last action's changes.
    openedAs_ = content();
}

void MyLevelsScreen::update() {
    // Waits for the play to reach the menu, and does nothing if the screen is already up by other
    // means.
    if (!comeBack_ || showing() || flow_.gameState != States::MENU) return;
    comeBack_ = false;
    open();
}

void MyLevelsScreen::placeKeys(Layout& layout, Rect keys, const LayoutUnits& u) const {
    const std::vector<std::string> letters = renameKeys();
    const int count = static_cast<int>(letters.size()) + 1;  // and the erasing key
    const auto [side, columns] = keyGrid(keys, count, u.gap);
    const float font = side * kWordsShare;
    for (int k = 0; k < count; ++k) {
        // Keys fill row by row: with 7 columns, key 9 stands in row 1, column 2, counting from 0.
        const int column = k % columns;
        const int row = k / columns;
        const Rect r{keys.x + static_cast<float>(column) * (side + u.gap),
                     keys.y + static_cast<float>(row) * (side + u.gap), side, side};
        if (k == count - 1) {
            layout.plate("my-level-key-erase", "<", r, font);
        } else {
            // The space key shows "_" so that it can be seen, but its element name keeps the real
            // space.
            const std::string& c = letters[static_cast<std::size_t>(k)];
            layout.plate("my-level-key-" + c, c == " " ? "_" : c, r, font);
        }
    }
}

void MyLevelsScreen::layOut(Layout& layout, const LayoutUnits& u) {
    Rect body = u.safe;
    // A quarter of the height up to 96, but at least the touch size: a body 300 high gives 75, one
    // 800 high gives 96.
    const float bar = std::max(u.touch, std::min(kTopBar, body.height * kShortShare));
    const std::vector<SavedLevel>& levels = list_.levels();
    layout.topBar(body, bar, u.gap, "my-level-back", assets ? &assets->menuTexture : nullptr,
                  levels.empty() ? tr("My levels: none saved yet") : tr("My levels"),
                  bar * kWordsShare);
    const float line = std::min(kLine, body.height * 0.2f);
    // Taken off the body before the list is laid out, so the rows cannot run over the message.
    const Rect message = takeBottom(body, line, u.gap);
    layOutList(layout, body, u);
    // Last, as the line under the list is read after it.
    layout.label("message", shownText(message_), message, line * 0.8f);
}

void MyLevelsScreen::layOutList(Layout& layout, Rect body, const LayoutUnits& u) const {
    const std::vector<SavedLevel>& levels = list_.levels();
    if (levels.empty()) return;

    // A body 300 high gives rows of 60; from 350 up they stay at 70, unless the touch size is
    // larger.
    const float row = std::max(u.touch, std::min(kRow, body.height / 5));
    const float font = row * kWordsShare;
    const bool side = body.width > body.height * kSideBySide;
    Rect list = body, actions = body;
    if (side) {
        // takeRight() shrinks `list` to the left part, so both halves are the same width with the
        // margin between them.
        actions = takeRight(list, (body.width - u.margin) / 2, u.margin);
    }

    if (list_.renaming()) {
        // The name being typed and Done over the keys; on a short wide screen the keys stand
        // right of them.
        Rect keys = side ? actions : list;
        // A reference, because the takeTop() calls below cut the name and Done out of it. Stacked,
        // that leaves the keys the rest of the same area; side by side, the keys keep their full
        // height.
        Rect& head = side ? list : keys;
        layout.label("my-level-name", list_.draft() + "_", takeTop(head, row, u.gap), font);
        layout.plate("my-level-rename", tr("Done"), takeTop(head, row, u.gap), font);
        placeKeys(layout, keys, u);
        return;
    }

    // The action buttons: a row under the list, or two by two beside it.
    std::vector<std::pair<const char*, std::string>> buttons = {{"my-level-play", tr("Play")},
                                                                {"my-level-rename", tr("Rename")},
                                                                {"my-level-delete", tr("Delete")}};
    if (list_.undoable()) buttons.push_back({"my-level-undo", tr("Undo")});
    std::vector<Rect> places;
    if (side) {
        // Rounded up: three buttons and four both make two rows, and with three the last place
        // stays empty.
        const int rows = static_cast<int>(buttons.size() + 1) / 2;
        const Rect block = takeTop(
            actions, row * static_cast<float>(rows) + u.gap * static_cast<float>(rows - 1), 0);
        for (const Rect& r : rowsOf(block, rows, u.gap))
            for (const Rect& c : columnsOf(r, 2, u.gap)) places.push_back(c);
    } else {
        // The buttons take their row from the bottom of `list` first, so the count of level rows
        // below uses what is left.
        places = columnsOf(takeBottom(list, row, u.gap), static_cast<int>(buttons.size()), u.gap);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        LayoutElement& e = layout.plate(buttons[i].first, buttons[i].second, places[i], font);
        e.action = i == 0;
    }

    // As many rows as there is room for, the chosen one among them.
    const int room = std::clamp(static_cast<int>((list.height + u.gap) / (row + u.gap)), 1,
                                MyLevelsList::kRowsShown);
    // Scrolls just far enough to keep the chosen level at the bottom: with room for 5 and level 7
    // chosen (from 0), rows 3 to 7 show. With level 2 chosen, the list starts at 0.
    const int first = std::max(0, list_.chosen() - room + 1);
    for (int i = first; i < static_cast<int>(levels.size()) && i < first + room; ++i) {
        const std::string mark = i == list_.chosen() ? "> " : "";
        // The name carries the level's place in the whole list, not on the screen, so a tap means
        // the same level however far the list has scrolled.
        layout.plate("my-level-row-" + std::to_string(i + 1),
                     mark + levels[static_cast<std::size_t>(i)].name, takeTop(list, row, u.gap),
                     font);
    }
}

void MyLevelsScreen::done(MyLevelsAction action, const std::string& said,
                          const std::vector<std::string>& before) {
    bool told = !said.empty();
    if (told) message_ = verbatim(said);  // already in the player's language
    // Logged before the action is carried out, so this line stands ahead of those that closing or
    // playing writes.
    const std::string line = list_.takeLogLine();
    if (!line.empty()) host_.services().log.info("My levels: " + line);
    if (action == MyLevelsAction::Back) return leave();
    if (action == MyLevelsAction::Play && !list_.levels().empty()) {
        // On success this screen is off the stack, so there is nothing to announce. On failure
        // playSaved() has set message_, and the code goes on to announce it.
        if (playSaved(list_.levels()[static_cast<std::size_t>(list_.chosen())])) return;
        told = true;  // why it cannot be played
    }
    // What the action told (the message, last) is said again, even in the same words.
    changes_ = newSentences(before, sentences(), told);
    changed();
}

bool MyLevelsScreen::tap(const std::string& name) {
    MyLevels store(host_.services().prefs);
    // Must come before press(), which can change the list that the sentences are built from.
    const std::vector<std::string> before = sentences();
    std::string said;
    const MyLevelsAction a = list_.press(name, store, said);
    done(a, said, before);
    return true;
}

bool MyLevelsScreen::key(GameKey key) {
    // Goes through the back button's own tap, so list_ decides what going back means in its
    // present state.
    if (key == GameKey::Menu || key == GameKey::Cancel) return tap("my-level-back");
    MyLevels store(host_.services().prefs);
    const std::vector<std::string> before = sentences();
    std::string said;
    const MyLevelsAction a = list_.key(key, store, said);
    done(a, said, before);
    return true;  // no key reaches the menu under it
}

std::vector<std::string> MyLevelsScreen::sentences() const {
    const std::vector<SavedLevel>& levels = list_.levels();
    std::vector<std::string> said;
    if (levels.empty()) {
        said.push_back(std::string(tr("My levels: none saved yet")) + ".");
    } else {
        said.push_back(std::string(tr("My levels")) + ".");
        said.push_back(
            trn("%d level saved.", "%d levels saved.", static_cast<long>(levels.size())));
    }
    for (std::size_t i = 0; i < levels.size(); ++i)
        said.push_back(fillIn(tr("Level {1}: {2}."), {std::to_string(i + 1), levels[i].name}));
    // chosen() is used as an index unchecked, so it must lie within the list whenever the list is
    // not empty.
    if (!levels.empty())
        said.push_back(
            fillIn(tr("Chosen: {1}."), {levels[static_cast<std::size_t>(list_.chosen())].name}));
    if (list_.renaming())
        said.push_back(
            fillIn(tr("Its new name: {1}."), {list_.draft().empty() ? "-" : list_.draft()}));
    // Kept last, because done() relies on the message being the final sentence when it has it said
    // again.
    if (!message_.empty()) said.push_back(shownText(message_) + ".");
    return said;
}

std::string MyLevelsScreen::announcement(const Layout&) const {
    if (content() != openedAs_) return changes_;
    std::string whole;
    for (const std::string& s : sentences()) whole.append(whole.empty() ? "" : " ").append(s);
    return whole;
}

bool MyLevelsScreen::playSaved(const SavedLevel& level) {
    Services& s = host_.services();
    const DesignCodeRead read = readDesignCode(level.code);
    if (!read.design) {
        message_ = phrase("\"%s\" cannot be read: %s", {verbatim(level.name), read.why});
        s.log.error("My levels: " + englishText(message_));
        return false;
    }
    if (const std::optional<DesignCheck> failed = firstFailure(checkDesign(*read.design))) {
        message_ = phrase("\"%s\" fails %s: %s",
                          {verbatim(level.name), checkNamePhrase(failed->name), failed->why});
        s.log.error("My levels: " + englishText(message_));
        return false;
    }
    s.log.info("My levels: play \"" + level.name + "\"");
    // Removed directly rather than through leave(), which would clear the wish to come back.
    screens_.remove(*this);
    comeBack_ = true;
    flow_.arriveFromMenu();
    // Plays from the design as read and checked, and passes on a code encoded afresh from it
    // instead of the saved text.
    generated_.playMade(levelFromDesign(*read.design), level.name, encodeDesign(*read.design),
                        GeneratedPlay::MadeFrom::Saved);
    return true;
}
