// The solved card: its text, its place and its buttons. The difficulty words are the menu's.
#include "game/ui/SolvedCard.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "game/ui/Hud.h"
#include "game/ui/PanelPlace.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/ShareTexts.h"
#include "rules/Utf8.h"
#include "rules/generator/LevelGenerator.h"

namespace {

// Whether `text` already ends as a sentence does ("Solved!", "クリア！"): no stop goes after it.
bool endsSentence(const std::string& text) {
    // Lengths are in bytes, as the marks outside ASCII take several each.
    for (const char* mark : {".", "!", "?", "\u2026", "\u3002", "\uFF01", "\uFF1F"}) {
        const std::size_t n = std::char_traits<char>::length(mark);
        if (text.size() >= n && text.compare(text.size() - n, n, mark) == 0) return true;
    }
    return false;
}

// `piece` as the next sentence of `out`.
void appendSentence(std::string& out, const std::string& piece) {
    if (piece.empty()) return;
    // "Solved!" then "Share" gives "Solved! Share"; "Streak 2, best 5" then "Share" gives "Streak
    // 2, best 5. Share".
    if (!out.empty()) out.append(endsSentence(out) ? " " : ". ");
    out.append(piece);
}

constexpr float kWidthShare = 0.9f;   // of the screen's width at most
constexpr float kHeightShare = 0.5f;  // of its height at most
constexpr float kBottomMargin = 20;   // GUI units above the screen's foot
// The order must match the texts in textFor's buttons, as a button's place is found from its index
// here.
constexpr const char* kButtons[] = {"solved-share", "solved-next"};
constexpr int kButtonCount = 2;
// A made level's name on the card: its first characters, as many as fit the card's line.
constexpr std::size_t kNameShown = 14;

// Counts characters rather than bytes, so a cut never splits one. A name of exactly 14 comes back
// whole, as the loop ends first; a 15th character brings the cut and the dots.
std::string shortName(const std::string& name) {
    std::size_t at = 0;
    for (std::size_t shown = 0; at < name.size(); ++shown) {
        if (shown == kNameShown) return name.substr(0, at) + "...";
        at += std::max<std::size_t>(1, utf8CharLength(name, at));  // a stray byte: one
    }
    return name;
}

// Gives the marked English word, which textFor translates; a difficulty out of range takes the
// nearest end's word.
const char* difficultyName(int difficulty) {
    static const char* const kNames[] = {N_("easy"), N_("fair"), N_("medium"), N_("hard"),
                                         N_("expert")};
    const int i = std::clamp(difficulty, kMinDifficulty, kMaxDifficulty) - kMinDifficulty;
    return kNames[i];
}

}  // namespace

// Builds the words for the painted image, the announcement and the log alike. A daily result gets
// four lines (day, tally, streak, code), an endless one three and a made one two, as it has
// neither streak nor code. `daily` is tested first and wins over `made`.
PanelText SolvedCard::textFor(const SolvedResult& r, bool inEnglish) {
    using namespace ShareTexts;
    // Stands in for the global tr in this function, so every text below follows inEnglish; the ::
    // keeps it from naming itself.
    auto tr = [inEnglish](const char* english) { return inEnglish ? english : ::tr(english); };
    PanelText text;
    text.title = tr(kSolvedTitle);
    if (r.daily)
        text.lines.push_back(
            withTexts(tr(kDailyLine),
                      {inEnglish ? dayText(r.date) : dayOfYearText(r.date.month, r.date.day)}));
    else if (r.made)
        text.lines.push_back(r.name.empty() ? tr(kSharedLine)
                                            : withTexts(tr(kMadeLine), {shortName(r.name)}));
    else
        text.lines.push_back(
            withTexts(withNumbers(tr(kEndlessLine), {r.size, r.size, r.solvedCount}),
                      {tr(difficultyName(r.difficulty))}));
    // 65 seconds, 2 mistakes and 1 hint give "Time 1:05   Mistakes 2   Hints 1".
    text.lines.push_back(withTexts(withNumbers(tr(kTallyLine), {r.tally.mistakes, r.tally.hints}),
                                   {clockText(r.tally.seconds)}));
    if (r.daily) text.lines.push_back(withNumbers(tr(kStreakLine), {r.streak, r.bestStreak}));
    if (!r.made) text.lines.push_back(withTexts(tr(kCodeLine), {r.code}));
    text.buttons = {tr(kShare), tr(kNext)};
    return text;
}

void SolvedCard::attach(ScreenStack& screens, std::function<void(const std::string&)> pressButton) {
    screens_ = &screens;
    pressButton_ = std::move(pressButton);
}

void SolvedCard::show(const SolvedResult& result) {
    // Set before the push, because showing() and rect() depend on it. A second show without a hide
    // replaces the result and moves the card back to the top of its layer.
    result_ = result;
    changed();
    if (screens_) screens_->push(*this);
    Texture& image = images_.emplace_back();
    image.name = "solved-card";
    image.width = kPanelWidth;
    image.height = kPanelHeight;
    image.letGoWhenHidden = true;
    // The words are made when painted, so a change of language repaints them in the new one.
    if (painter)
        image.paint = [paint = painter, result](Texture& into) { paint(into, textFor(result)); };
    image.words = [result] { return panelWords(textFor(result)); };
    std::string said;
    // The log keeps English whatever the screen shows.
    for (const std::string& line : textFor(result, true).lines)
        said += (said.empty() ? "" : " | ") + line;
    services_.log.info("Solved card: " + said);
}

void SolvedCard::hide() {
    // Lets hide() be called at any time: a card already gone is neither removed nor logged again.
    if (!result_) return;
    result_.reset();
    if (screens_) screens_->remove(*this);
    services_.log.info("Solved card closed");
}

// Works in GUI units, where the screen is always Hud::kGuiWidth wide. The width is the smaller of
// the width share and the width at which the height share is reached: 800 units high with an
// aspect of 0.8 allows 800 * 0.5 / 0.8 = 500 wide, so 400 high, with its top at 800 - 400 - 20 =
// 380.
std::optional<Rect> SolvedCard::rect() const {
    const Screen& screen = services_.screen;
    if (!showing() || screen.width <= 0 || screen.height <= 0) return std::nullopt;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    const float guiHeight = static_cast<float>(screen.height) / scale;
    const float aspect = static_cast<float>(kPanelHeight) / static_cast<float>(kPanelWidth);
    const float width = std::min(Hud::kGuiWidth * kWidthShare, guiHeight * kHeightShare / aspect);
    const float height = width * aspect;
    return Rect{(Hud::kGuiWidth - width) * 0.5f, guiHeight - height - kBottomMargin, width, height};
}

std::optional<Rect> SolvedCard::buttonRect(const std::string& name) const {
    for (int i = 0; i < kButtonCount; ++i)
        if (name == kButtons[i]) return panelButtonRect(rect(), i, kButtonCount);
    return std::nullopt;
}

void SolvedCard::layOut(Layout& layout, const LayoutUnits& units) {
    const std::optional<Rect> card = rect();
    // show() pushes the card before it adds the image, and back() on an empty deque is undefined.
    if (!card || images_.empty()) return;
    layOutPanel(layout, units, "solved-card", *card, images_.back(),
                {std::begin(kButtons), std::end(kButtons)});
}

// An empty name means pressCard found the point outside the card. hide() then takes the card off
// the stack before the false goes back, so the same press can go on to the game.
bool SolvedCard::pressed(const std::string& on) {
    if (!on.empty()) return true;
    hide();
    return false;
}

bool SolvedCard::tap(const std::string& name) {
    // buttonRect is empty for other names and also while the card is hidden, so a late tap does
    // nothing.
    if (!pressButton_ || !buttonRect(name)) return false;
    pressButton_(name);
    return true;
}

// Made from textFor, the same words the image is painted with, and not from the layout.
std::string SolvedCard::announcement(const Layout& /*layout*/) const {
    if (!result_) return "";
    const PanelText t = textFor(*result_);
    std::string out;
    appendSentence(out, t.title);
    for (const std::string& line : t.lines) appendSentence(out, line);
    for (const std::string& b : t.buttons) appendSentence(out, b);
    if (!endsSentence(out)) out.append(".");
    return out;
}
