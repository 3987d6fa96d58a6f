// Every screen walked in the pseudo-language, where each message comes out between « and » and
// 40% longer: a word on screen, a card's text or a sentence the screen reader hears without
// the marks did not come through the catalogue, and one drawn below 0.6 of its size has no room
// to grow in a translation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../ScreenTable.h"
#include "FailingLog.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayScript.h"
#include "app/sim/HeadlessGame.h"
#include "engine/CodePoints.h"
#include "engine/Log.h"
#include "engine/TextLabel.h"
#include "engine/Translate.h"
#include "game/Game.h"
#include "game/art/TextFit.h"
#include "game/play/FrameLayout.h"
#include "game/ui/Announcer.h"
#include "platform/gl/EmbeddedFont.h"
#include "platform/gl/FontAtlas.h"
#include "rules/generator/LevelCode.h"

namespace {

const FontAtlas& gameFont() {
    static const FontAtlas& font = []() -> const FontAtlas& {
        static FontAtlas f;
        FailingLog log;
        f.build(kEmbeddedFont, kEmbeddedFontSize, log);
        return f;
    }();
    return font;
}

// Words that are no message: the game's name, a generated level's code, and what the player or
// the level gave (cells, names typed), which the walk below keeps to letters no message has.
bool languageFree(const std::string& text) {
    if (text == "Stripemix") return true;
    if (readLevelCode(text).params) return true;  // the corner's code of a generated level
    std::size_t letters = 0, characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        ++characters;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0) ++letters;
    }
    // One character is a key or a mark (the padlock's "h", "+", "<").
    return letters == 0 || characters == 1;
}

// A language's own name, on the menu's plate, is the same in every language.
bool languageName(const std::string& text) {
    for (const Language::Choice& c : Language::choices())
        if (text == c.name) return true;
    return false;
}

bool throughTheCatalogue(const std::string& text) {
    return text.find("\u00ab") != std::string::npos || languageFree(text) || languageName(text);
}

// The walk: the menu with a card over it, the editor with a level made in it and saved, My
// levels and its renaming keys, the statistics, the code entry, level 1's help and its play
// with a wrong stripe, the menu again, and the day's puzzle solved, with its card over the menu.
constexpr const char* kWalk = R"(today 2024 5 17
wait 3
tap-button notice
frames 2
tap-button make-level
frames 2
tap-button editor-rows-less
tap-button editor-rows-less
tap-cell 0 1
tap-cell 0 1
tap-cell 2 0
tap-button editor-paint-5
tap-cell 2 0
drag-cells 0 1 4 1
key right
key right
key d
key down
key down
key d
frames 2
key ctrl+s
frames 2
tap-button editor-back
frames 2
tap-button my-levels
frames 2
tap-button my-level-rename
frames 2
tap-button my-level-back
tap-button my-level-back
frames 2
tap-button statistics
frames 2
tap-button statistics-back
frames 2
tap-button enter-code
frames 2
key escape
frames 2
tap-level 0
wait 3
tap 270 480
wait 2
drag-cells 0 0 0 2
wait 2
tap-button menu
wait 2
tap-button daily
wait 3
drag-cells 3 5 3 3
drag-cells 3 3 3 1
drag-cells 1 4 5 4
drag-cells 0 5 2 5
drag-cells 4 0 4 5
drag-cells 3 1 0 1
drag-cells 4 0 1 0
wait 5
)";

// The walk's game: a bad code at start (its card), the screen reader's announcer, and a look at
// every frame.
class WalkTarget : public ReplayTarget {
public:
    explicit WalkTarget(Screen screen) { g_.screen = screen; }
    void create() override {
        g_.create();
        g_.session().openCodeAtStart("1F8Q-T923");
        announcer_ = &addAnnouncer(g_.session().scene(), g_.game());
    }
    Game& game() override { return g_.game(); }
    Session& session() override { return g_.session(); }
    const Screen& screen() override { return g_.screen; }
    void setScreen(int width, int height) override { g_.screen = {width, height}; }
    Prefs& prefs() override { return *g_.prefs; }
    double clock() override { return g_.time.time; }
    void setFrameTime(float dt) override { g_.dt = dt; }

    void frame() {
        g_.frame();
        look();
    }

    std::set<std::string> bare, cramped;  // what was found, with where
    std::set<std::string> screens;        // the screens the walk saw

private:
    void look() {
        const FontAtlas& font = gameFont();
        // Words wrapped over several lines are read whole: the lines after the first named
        // as it is, "-2", "-3" and on after its name.
        std::vector<std::pair<std::string, std::string>> texts;  // a name, its words
        std::string head;
        int next = 0;
        for (const DrawnElement& e : drawnLayout(g_.session())) {
            screens.insert(e.screen);
            if (!texts.empty() && e.name == head + "-" + std::to_string(next)) {
                texts.back().second.append(" ").append(e.text);
                ++next;
                continue;
            }
            head = e.name;
            next = 2;
            texts.emplace_back(e.screen + " " + e.name, e.text);
        }
        // A card's words come a line each, each its own message.
        for (const auto& [name, text] : texts)
            for (std::size_t from = 0; from <= text.size();) {
                const std::size_t end = std::min(text.find('\n', from), text.size());
                const std::string line = text.substr(from, end - from);
                if (!throughTheCatalogue(line)) bare.insert(name + ": " + line);
                from = end + 1;
            }
        for (const GuiCommand& c : g_.gui.commands()) {
            if (c.kind != GuiCommand::Kind::Label || !c.skin || c.text.empty() || c.rect.width <= 0)
                continue;
            const float width = font.textWidth(c.text, c.skin->labelFontSize);
            if (width * 0.6f > c.rect.width)
                cramped.insert(std::string(c.screen) + " " + c.name + ": " + c.text);
        }
        for (const auto& object : g_.scene().objects()) {
            const TextLabel* label = object->getComponent<TextLabel>();
            if (!label || !object->activeInHierarchy() || label->text.empty()) continue;
            if (!throughTheCatalogue(label->text)) bare.insert(object->name() + ": " + label->text);
            const float width =
                font.textWidth(label->text, label->characterSize, label->hAsPadlock);
            if (label->maxWidth > 0 && width * 0.6f > label->maxWidth)
                cramped.insert(object->name() + ": " + label->text);
        }
        const std::string notice = g_.session().notices().text();
        if (!notice.empty()) {
            if (!throughTheCatalogue(notice)) bare.insert("notice: " + notice);
            if (!fitText(font, TextPlace::NoticeText, notice).fits)
                cramped.insert("notice: " + notice);
        }
        for (const Announcement& a : announcer_->take())
            if (!throughTheCatalogue(a.text)) bare.insert("said: " + a.text);
    }

    HeadlessGame g_;
    Announcer* announcer_ = nullptr;
};

class PseudoLanguage : public ::testing::Test {
protected:
    void SetUp() override { Language::showPseudo(true); }
    void TearDown() override { Language::showPseudo(false); }
};

// 40% longer, the marks counted: the rest as "~" after the words, in proportion to their
// letters; the places for values stay whole.
TEST(PseudoText, MarksEachMessageAndMakesItFortyPercentLongerLeavingItsPlaces) {
    const struct {
        const char* english;
        const char* pseudo;
    } cases[] = {
        {"Endless", "\u00abEndless~\u00bb"},
        {"%d / %d solved", "\u00ab%d / %d solved~~~\u00bb"},
        {"Level {1}", "\u00abLevel~ {1}\u00bb"},
        {"Stripes laid: {1} of {2}.", "\u00abStripes~~~ laid:~~~ {1} of~ {2}.\u00bb"},
        {"", "\u00ab\u00bb"},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::pseudoText(c.english), c.pseudo) << c.english;
}

TEST_F(PseudoLanguage, TrAndTrnGiveThePseudoTextWhateverTheStoredLanguage) {
    EXPECT_STREQ(tr("Endless"), "\u00abEndless~\u00bb");
    EXPECT_EQ(trn("streak %d day", "streak %d days", 2), "\u00abstreak~~ 2 days~~\u00bb");
    Language::applySetting(2);  // a stored language does not leave it
    EXPECT_STREQ(tr("Endless"), "\u00abEndless~\u00bb");
}

TEST_F(PseudoLanguage, EveryScreenSaysOnlyWhatCameThroughTheCatalogueAndItFits) {
    const ReplayParse parsed = parseReplayScript(kWalk);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    for (const TableScreen& t : kScreenTable) {
        SCOPED_TRACE(t.name());
        WalkTarget target(t.screen());
        ReplayPlayer player(parsed.commands, target);
        while (player.nextFrame()) target.frame();
        EXPECT_FALSE(player.failed()) << player.error();
        for (const char* screen :
             {"menu", "editor", "my-levels", "play", "code-entry", "solved-card"})
            EXPECT_TRUE(target.screens.count(screen)) << "the walk never reached " << screen;
        for (const std::string& b : target.bare) ADD_FAILURE() << "not from the catalogue: " << b;
        for (const std::string& c : target.cramped) ADD_FAILURE() << "no room to grow: " << c;
    }
}

}  // namespace
