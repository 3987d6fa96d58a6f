// The saved levels' list: choosing, renaming, deleting.
#include "game/maker/MyLevelsList.h"

#include <algorithm>

#include "engine/CodePoints.h"
#include "engine/Translate.h"

namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    // `at` is moved on by nextCodePoint, so the bytes from `start` to `at` are one character.
    // Bytes that decode to U+FFFD, the replacement character, are left out.
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (nextCodePoint(text, at) != 0xFFFD) out.push_back(text.substr(start, at - start));
    }
    return out;
}

}  // namespace

// The untranslated letters give 37 keys: 26 letters, 10 digits and the space.
std::vector<std::string> renameKeys() {
    // TRANSLATORS: the letters of the keyboard that renames a saved level, as small letters in
    // the alphabet's order; digits and a space are added after them.
    std::vector<std::string> keys = characters(tr("abcdefghijklmnopqrstuvwxyz"));
    for (const std::string& c : characters("0123456789 ")) keys.push_back(c);
    return keys;
}

// Keeps the place chosen, not the level: with the last of five rows chosen and one level gone,
// index 4 becomes 3. The inner max keeps the upper bound at 0 for an empty list, as clamp needs
// bounds in order.
void MyLevelsList::refresh(const MyLevels& store) {
    levels_ = store.list();
    chosen_ = std::clamp(chosen_, 0, std::max(0, static_cast<int>(levels_.size()) - 1));
}

// Undo is handled before the reset below, which would drop the level it brings back.
MyLevelsAction MyLevelsList::press(const std::string& name, MyLevels& store, std::string& said) {
    if (name == "my-level-undo") {
        undo(store, said);
        return MyLevelsAction::None;
    }
    undo_.reset();  // the Undo lasts until the next action
    return act(name, store, said);
}

MyLevelsAction MyLevelsList::act(const std::string& name, MyLevels& store, std::string& said) {
    const std::string row = "my-level-row-", typed = "my-level-key-";
    if (name.rfind(row, 0) == 0) {
        // Rows are named from 1, so "my-level-row-3" is index 2. A name without a number reads as
        // 0 and fails the range check as -1.
        const int i = std::atoi(name.c_str() + row.size()) - 1;
        if (i >= 0 && i < static_cast<int>(levels_.size()) && !renaming()) chosen_ = i;
        return MyLevelsAction::None;
    }
    // While renaming, Back drops the draft and stays on the list; otherwise it leaves. It comes
    // before the empty check so that an empty list can be left too.
    if (name == "my-level-back") {
        if (!renaming()) return MyLevelsAction::Back;
        draft_.reset();
        return MyLevelsAction::None;
    }
    // Everything below may index `levels_` with `chosen_`, which needs at least one level.
    if (levels_.empty()) return MyLevelsAction::None;
    // This branch takes every name that gets here during a renaming, so Play and Delete do nothing
    // until it ends.
    if (renaming()) {
        const std::string key = name.rfind(typed, 0) == 0 ? name.substr(typed.size()) : "";
        // Tested before the typed keys, as "my-level-key-erase" has their prefix as well.
        if (name == "my-level-key-erase") {
            // The whole last character, whatever its bytes.
            while (!draft_->empty() && (static_cast<unsigned char>(draft_->back()) & 0xC0) == 0x80)
                draft_->pop_back();
            // The loop took the continuation bytes; this takes the lead byte. For "é", bytes C3
            // A9, the loop removes A9 and this line C3.
            if (!draft_->empty()) draft_->pop_back();
        } else if (!key.empty() && characters(key).size() == 1) {
            // A key that would pass the byte limit is left out whole, so no character is cut in
            // half.
            if (draft_->size() + key.size() <= MyLevels::kMaxNameBytes) *draft_ += key;
        } else if (name == "my-level-rename") {
            finishRenaming(store, said);  // the key that began the renaming ends it
        }
        return MyLevelsAction::None;
    }
    if (name == "my-level-play") return MyLevelsAction::Play;
    // Giving the draft a value is what turns renaming on; it starts from the name as listed.
    if (name == "my-level-rename") draft_ = levels_[static_cast<std::size_t>(chosen_)].name;
    if (name == "my-level-delete") remove(store, said);
    return MyLevelsAction::None;
}

void MyLevelsList::finishRenaming(MyLevels& store, std::string& said) {
    // A copy, because refresh() replaces `levels_` while the old name is still wanted for the
    // messages.
    const SavedLevel level = levels_[static_cast<std::size_t>(chosen_)];
    switch (store.rename(level, *draft_)) {
        case MyLevels::Outcome::Done:
            said = withTexts(tr("Renamed to \"%s\""), {*draft_});
            logLine_ = "renamed \"" + level.name + "\" to \"" + *draft_ + "\"";
            draft_.reset();
            break;
        case MyLevels::Outcome::Gone:
            said = withTexts(tr("\"%s\" was deleted in another window"), {level.name});
            logLine_ = "not renamed: \"" + level.name + "\" was deleted meanwhile";
            draft_.reset();
            break;
        default:
            // A refused name, such as one erased to nothing, keeps the draft open so that the
            // player can go on typing.
            said = tr("A name has 1 to 40 letters");
            return;
    }
    refresh(store);
}

void MyLevelsList::remove(MyLevels& store, std::string& said) {
    const SavedLevel level = levels_[static_cast<std::size_t>(chosen_)];
    switch (store.remove(level)) {
        case MyLevels::Outcome::Done:
            said = withTexts(tr("Deleted \"%s\""), {level.name});
            logLine_ = "deleted \"" + level.name + "\" " + level.id;
            // press() has already cleared any earlier Undo, so this one lasts until the next press
            // or key.
            undo_ = level;
            break;
        case MyLevels::Outcome::Gone:
            said = withTexts(tr("\"%s\" was deleted in another window"), {level.name});
            logLine_ = "not deleted: \"" + level.name + "\" was deleted meanwhile";
            break;
        default:
            said = withTexts(tr("Kept \"%s\": another window changed it"), {level.name});
            logLine_ = "not deleted: \"" + level.name + "\" was changed meanwhile";
            break;
    }
    refresh(store);
    // After a deletion the id is no longer listed, so the choice stays at the same place, now the
    // following level, or the new last one. A level that was kept is found again even if its row
    // moved.
    choose(level.id);
}

void MyLevelsList::undo(MyLevels& store, std::string& said) {
    if (!undo_) return;
    const SavedLevel level = *undo_;
    // The offer is used up whatever restore() answers, also when the list is full.
    undo_.reset();
    if (store.restore(level) == MyLevels::Outcome::Full) {
        said = tr("My levels is full: delete a level to save another");
        logLine_ = "not brought back: My levels is full";
        return;
    }
    said = withTexts(tr("\"%s\" is back"), {level.name});
    logLine_ = "brought back \"" + level.name + "\" " + level.id;
    refresh(store);
    choose(level.id);
}

// The choice goes to the level `id` when it is on the list.
void MyLevelsList::choose(const std::string& id) {
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].id == id) chosen_ = static_cast<int>(i);
}

MyLevelsAction MyLevelsList::key(GameKey key, MyLevels& store, std::string& said) {
    // Select goes through press() like a tap, so it ends the Undo there and confirms the name
    // during a renaming.
    if (key == GameKey::Select)
        return press(renaming() ? "my-level-rename" : "my-level-play", store, said);
    undo_.reset();
    const int n = static_cast<int>(levels_.size());
    switch (key) {
        case GameKey::Up:
            // Adding n first keeps the remainder from going negative: from row 0 of 5, (0 + 5 - 1)
            // % 5 wraps to 4.
            if (!renaming() && n > 0) chosen_ = (chosen_ + n - 1) % n;
            return MyLevelsAction::None;
        case GameKey::Down:
            if (!renaming() && n > 0) chosen_ = (chosen_ + 1) % n;
            return MyLevelsAction::None;
        default:
            return MyLevelsAction::None;
    }
}
