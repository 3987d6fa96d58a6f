// The saved levels' list: choosing, renaming, deleting, and where its buttons sit.
#include "game/maker/MyLevelsScreen.h"

#include <algorithm>

#include "engine/CodePoints.h"
#include "engine/Translate.h"

namespace {

constexpr float kMargin = 20, kTop = 136, kRow = 70, kGap = 10, kKey = 70;
constexpr int kKeysPerRow = 10;

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (nextCodePoint(text, at) != 0xFFFD) out.push_back(text.substr(start, at - start));
    }
    return out;
}

}  // namespace

std::vector<std::string> renameKeys() {
    // TRANSLATORS: the letters of the keyboard that renames a saved level, as small letters in
    // the alphabet's order; digits and a space are added after them.
    std::vector<std::string> keys = characters(tr("abcdefghijklmnopqrstuvwxyz"));
    for (const std::string& c : characters("0123456789 ")) keys.push_back(c);
    return keys;
}

void MyLevelsScreen::refresh(const MyLevels& store) {
    levels_ = store.list();
    chosen_ = std::clamp(chosen_, 0, std::max(0, static_cast<int>(levels_.size()) - 1));
}

MyLevelsAction MyLevelsScreen::press(const std::string& name, MyLevels& store, std::string& said) {
    if (name == "my-level-undo") {
        undo(store, said);
        return MyLevelsAction::None;
    }
    undo_.reset();  // the Undo lasts until the next action
    return act(name, store, said);
}

MyLevelsAction MyLevelsScreen::act(const std::string& name, MyLevels& store, std::string& said) {
    const std::string row = "my-level-row-", typed = "my-level-key-";
    if (name.rfind(row, 0) == 0) {
        const int i = std::atoi(name.c_str() + row.size()) - 1;
        if (i >= 0 && i < static_cast<int>(levels_.size()) && !renaming()) chosen_ = i;
        return MyLevelsAction::None;
    }
    if (name == "my-level-back") {
        if (!renaming()) return MyLevelsAction::Back;
        draft_.reset();
        return MyLevelsAction::None;
    }
    if (levels_.empty()) return MyLevelsAction::None;
    if (renaming()) {
        const std::string key = name.rfind(typed, 0) == 0 ? name.substr(typed.size()) : "";
        if (name == "my-level-key-erase") {
            // The whole last character, whatever its bytes.
            while (!draft_->empty() && (static_cast<unsigned char>(draft_->back()) & 0xC0) == 0x80)
                draft_->pop_back();
            if (!draft_->empty()) draft_->pop_back();
        } else if (!key.empty() && characters(key).size() == 1) {
            if (draft_->size() + key.size() <= MyLevels::kMaxNameBytes) *draft_ += key;
        } else if (name == "my-level-rename") {
            finishRenaming(store, said);  // the key that began the renaming ends it
        }
        return MyLevelsAction::None;
    }
    if (name == "my-level-play") return MyLevelsAction::Play;
    if (name == "my-level-rename") draft_ = levels_[static_cast<std::size_t>(chosen_)].name;
    if (name == "my-level-delete") remove(store, said);
    return MyLevelsAction::None;
}

void MyLevelsScreen::finishRenaming(MyLevels& store, std::string& said) {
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
            said = tr("A name has 1 to 40 letters");
            return;
    }
    refresh(store);
}

void MyLevelsScreen::remove(MyLevels& store, std::string& said) {
    const SavedLevel level = levels_[static_cast<std::size_t>(chosen_)];
    switch (store.remove(level)) {
        case MyLevels::Outcome::Done:
            said = withTexts(tr("Deleted \"%s\""), {level.name});
            logLine_ = "deleted \"" + level.name + "\" " + level.id;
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
    choose(level.id);
}

void MyLevelsScreen::undo(MyLevels& store, std::string& said) {
    if (!undo_) return;
    const SavedLevel level = *undo_;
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
void MyLevelsScreen::choose(const std::string& id) {
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].id == id) chosen_ = static_cast<int>(i);
}

MyLevelsAction MyLevelsScreen::key(GameKey key, MyLevels& store, std::string& said) {
    if (key == GameKey::Select)
        return press(renaming() ? "my-level-rename" : "my-level-play", store, said);
    undo_.reset();
    const int n = static_cast<int>(levels_.size());
    switch (key) {
        case GameKey::Up:
            if (!renaming() && n > 0) chosen_ = (chosen_ + n - 1) % n;
            return MyLevelsAction::None;
        case GameKey::Down:
            if (!renaming() && n > 0) chosen_ = (chosen_ + 1) % n;
            return MyLevelsAction::None;
        default:
            return MyLevelsAction::None;
    }
}

std::vector<MyLevelsScreen::Button> MyLevelsScreen::buttons(float width, float height) const {
    std::vector<Button> out;
    out.push_back({"my-level-back", "", Rect{30, kMargin, 96, 96}});
    const float rowWidth = width - 2 * kMargin;
    float y = kTop;
    const int first = std::max(0, chosen_ - kRowsShown + 1);
    for (int i = first; i < static_cast<int>(levels_.size()) && i < first + kRowsShown; ++i) {
        const std::string mark = i == chosen_ ? "> " : "";
        out.push_back({"my-level-row-" + std::to_string(i + 1),
                       mark + levels_[static_cast<std::size_t>(i)].name,
                       Rect{kMargin, y, rowWidth, kRow}});
        y += kRow + kGap;
    }
    y = std::max(y, kTop + 2 * (kRow + kGap));
    const float third = (rowWidth - 2 * kGap) / 3;
    if (undo_)
        out.push_back({"my-level-undo", tr("Undo"), Rect{kMargin, y + kRow + kGap, third, kRow}});
    if (levels_.empty()) return out;
    out.push_back({"my-level-play", tr("Play"), Rect{kMargin, y, third, kRow}});
    out.push_back({"my-level-rename", renaming() ? tr("Done") : tr("Rename"),
                   Rect{kMargin + third + kGap, y, third, kRow}});
    out.push_back(
        {"my-level-delete", tr("Delete"), Rect{kMargin + 2 * (third + kGap), y, third, kRow}});
    if (!renaming()) return out;
    y += kRow + kGap;
    out.push_back({"my-level-name", *draft_ + "_", Rect{kMargin, y, rowWidth, kRow}});
    y += kRow + kGap;
    const float side = std::min(kKey, (rowWidth - (kKeysPerRow - 1) * kGap) / kKeysPerRow);
    const std::vector<std::string> keys = renameKeys();
    const std::size_t count = keys.size();
    for (std::size_t k = 0; k <= count; ++k) {
        const std::size_t row = k / kKeysPerRow, column = k % kKeysPerRow;
        const float x = kMargin + static_cast<float>(column) * (side + kGap);
        const float ky = y + static_cast<float>(row) * (side + kGap);
        if (ky + side > height) break;
        if (k == count) {
            out.push_back({"my-level-key-erase", "<", Rect{x, ky, side, side}});
        } else {
            const std::string& c = keys[k];
            out.push_back({"my-level-key-" + c, c == " " ? "_" : c, Rect{x, ky, side, side}});
        }
    }
    return out;
}
