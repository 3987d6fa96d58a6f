// The typed code entry.
#include "game/ui/CodeEntry.h"

#include <algorithm>
#include <cctype>

#include "engine/Services.h"
#include "game/ui/Announcer.h"
#include "game/ui/Hud.h"
#include "game/ui/PanelPlace.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/ShareTexts.h"

namespace {

// Keeps the symbols typed so far and shows them on a card. type and erase change typed_, and
// repaint then makes a new image, which layOut places at rect(). asLevelCode decides at each
// reading whether the text is a level code or a longer one, so the picture and code() agree.
// Opening a level or closing on a key is left to the caller, which gets an Action from keyChord or
// a button's name through tap.
constexpr float kWidthShare = 0.9f;   // of the screen's width at most
constexpr float kHeightShare = 0.5f;  // of its height at most
constexpr const char* kButtons[] = {"entry-open", "entry-cancel"};
constexpr int kButtonCount = 2;
constexpr std::size_t kDashAfter = 4;  // codes read "1NB4-KABP"
constexpr std::size_t kLevelCodeSymbols = 8;

// A symbol of either kind of code: the URL-safe alphabet of the full-level codes holds the
// level codes' letters and digits.
bool codeSymbol(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// The symbols of a level code, capitals without dashes; none when `typed` is longer than one
// or holds a symbol no level code has ('_').
std::optional<std::string> asLevelCode(const std::string& typed) {
    std::string symbols;
    for (char c : typed) {
        if (c == '-') continue;
        // Tested before adding, so eight symbols pass and a ninth makes it no level code. Dashes
        // are already passed over: "1nb4-kabp" gives "1NB4KABP", and nothing typed gives an empty
        // code, not nullopt.
        if (c == '_' || symbols.size() == kLevelCodeSymbols) return std::nullopt;
        symbols += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return symbols;
}

}  // namespace

void CodeEntry::attach(ScreenStack& screens, std::function<void(const std::string&)> pressButton) {
    screens_ = &screens;
    pressButton_ = std::move(pressButton);
}

void CodeEntry::open() {
    if (open_) return;
    open_ = true;
    typed_.clear();
    services_.log.info("Code entry opened");
    repaint();
    // Taken after repaint, which calls changed(): announcement() reads out the whole card as long
    // as content() still equals this, and after that only the typing.
    openedAs_ = content();
    if (screens_) screens_->push(*this);
}

void CodeEntry::leave() {
    if (!open_) return;
    open_ = false;
    if (screens_) screens_->remove(*this);
    services_.log.info("Code entry closed");
}

void CodeEntry::type(const std::string& text) {
    const std::size_t before = typed_.size();
    for (char c : text)
        if (codeSymbol(static_cast<unsigned char>(c)) && typed_.size() < kMaxTyped) typed_ += c;
    if (typed_.size() != before) repaint();
}

void CodeEntry::erase() {
    if (typed_.empty()) return;
    typed_.pop_back();
    repaint();
}

CodeEntry::Action CodeEntry::keyChord(const KeyChord& chord) {
    // Comes before the test for modifiers, which would drop it with the other Ctrl chords. Shift
    // is not dropped there, as it makes capitals and '_'.
    if (chord.ctrl && chord.name == "v") return Action::Paste;
    if (chord.ctrl || chord.alt || chord.meta) return Action::None;
    if (chord.name == "enter") return Action::Open;
    if (chord.name == "escape") return Action::Close;
    if (chord.name == "backspace") {
        erase();
    } else if (chord.name == "minus") {
        type(chord.shift ? "_" : "-");
    } else if (chord.name.size() == 1) {
        const auto c = static_cast<unsigned char>(chord.name[0]);
        type(std::string(1, static_cast<char>(chord.shift ? std::toupper(c) : c)));
    }
    return Action::None;
}

std::string CodeEntry::code() const {
    // A code still too short passes as well: "1nb4-k" gives "1NB4K", so an answer here does not
    // mean that all eight symbols are there.
    if (std::optional<std::string> level = asLevelCode(typed_)) return *level;
    return typed_;
}

PanelText CodeEntry::text(const std::string& field) const {
    PanelText t;
    t.title = tr(ShareTexts::kEntryTitle);
    t.hasField = true;
    t.field = field;
    t.lines = {tr(ShareTexts::kEntryHint)};
    t.buttons = {tr(ShareTexts::kOpen), tr(ShareTexts::kCancel)};
    return t;
}

void CodeEntry::repaint() {
    changed();
    std::string shown;
    if (std::optional<std::string> level = asLevelCode(typed_)) {
        // The dash shows once there is a fifth symbol: "1nb4" reads "1NB4", and "1nb4k" reads
        // "1NB4-K".
        shown = level->substr(0, kDashAfter);
        if (level->size() > kDashAfter) shown.append("-").append(level->substr(kDashAfter));
    } else if (typed_.size() > kShownTail) {
        shown = "..." + typed_.substr(typed_.size() - kShownTail);
    } else {
        shown = typed_;
    }
    // The words are made when painted, so a change of language repaints them in the new one.
    auto text = [this, field = shown + "_"] { return this->text(field); };
    // images_ is a deque, so adding an image leaves references to the earlier ones valid; layOut
    // uses the last.
    Texture& image = images_.emplace_back();
    image.name = "code-entry";
    image.width = kPanelWidth;
    image.height = kPanelHeight;
    image.letGoWhenHidden = true;
    // The painter is copied into the image, so it has to be set before open(); one set later
    // serves only the images made after it.
    if (painter) image.paint = [paint = painter, text](Texture& into) { paint(into, text()); };
    image.words = [text] { return panelWords(text()); };
    services_.log.info("Code entry: " + (asLevelCode(typed_) ? shown : typed_));
}

std::optional<Rect> CodeEntry::rect() const {
    const Screen& screen = services_.screen;
    if (!open_ || screen.width <= 0 || screen.height <= 0) return std::nullopt;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    const float guiHeight = static_cast<float>(screen.height) / scale;
    const float aspect = static_cast<float>(kPanelHeight) / static_cast<float>(kPanelWidth);
    // The smaller of two limits wins: 0.9 of the GUI's width, or the width at which the card is
    // half the GUI's height. Were the GUI 100 by 200 and the panel half as high as wide, min(90,
    // 200) would give a card of 90 by 45.
    const float width = std::min(Hud::kGuiWidth * kWidthShare, guiHeight * kHeightShare / aspect);
    const float height = width * aspect;
    return Rect{(Hud::kGuiWidth - width) * 0.5f, (guiHeight - height) * 0.5f, width, height};
}

std::optional<Rect> CodeEntry::buttonRect(const std::string& name) const {
    for (int i = 0; i < kButtonCount; ++i)
        if (name == kButtons[i]) return panelButtonRect(rect(), i, kButtonCount);
    return std::nullopt;
}

void CodeEntry::layOut(Layout& layout, const LayoutUnits& units) {
    const std::optional<Rect> card = rect();
    if (!card || images_.empty()) return;
    layOutPanel(layout, units, "code-entry", *card, images_.back(),
                {std::begin(kButtons), std::end(kButtons)});
}

bool CodeEntry::pressed(const std::string& on) {
    if (on.empty()) leave();
    return true;  // the menu under it sees none of it
}

bool CodeEntry::tap(const std::string& name) {
    if (!pressButton_ || !buttonRect(name)) return false;
    pressButton_(name);
    return true;
}

std::string CodeEntry::announcement(const Layout& /*layout*/) const {
    // "-" is said once everything has been erased, so that the sentence does not end without a
    // value.
    if (content() != openedAs_) return fillIn(tr("Typed: {1}"), {typed_.empty() ? "-" : typed_});
    const PanelText t = text(typed_);
    std::string out = t.title;
    for (const std::string& line : t.lines) out.append(". ").append(line);
    for (const std::string& b : t.buttons) out.append(". ").append(b);
    out.append(".");
    if (!typed_.empty()) out.append(" ").append(fillIn(tr("Typed: {1}"), {typed_}));
    return out;
}
