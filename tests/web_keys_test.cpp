// The page's keys through the controls table: the desktop's keys for the game, the browser's
// shortcuts left to it.
#include <gtest/gtest.h>

#include "game/ui/Controls.h"
#include "platform/web/WebKeys.h"

namespace {

// `act` is false where the game claims the press but does nothing more with it, as for a held key
// that must work once.
struct KeyCase {
    const char* what;
    WebKeyPress press;
    std::optional<GameKey> key;  // nothing: the browser keeps the press
    bool act = true;
};

// `key` is the browser's name for the key, such as "ArrowLeft", or the character typed; the
// modifier and repeat flags keep their defaults.
WebKeyPress plain(const char* key) {
    WebKeyPress p;
    p.key = key;
    return p;
}
// `shift` sets only the flag and leaves the letter alone, so a case with Shift passes the capital
// the browser would report.
WebKeyPress ctrl(const char* key, bool shift = false) {
    WebKeyPress p = plain(key);
    p.ctrl = true;
    p.shift = shift;
    return p;
}
// The press is taken by value and the flag chosen by a member pointer, so calls can be stacked:
// with(ctrl("z"), &WebKeyPress::meta) holds both modifiers.
WebKeyPress with(WebKeyPress p, bool WebKeyPress::*flag) {
    p.*flag = true;
    return p;
}

// Letters match in either case, and Shift matters only with Ctrl: Shift+Z still undoes,
// Ctrl+Shift+Z redoes. Ctrl is accepted here with Z and Y alone, so Ctrl+R reloads the page
// although R restarts the level. Alt or Meta leaves the press to the browser, even on top of
// Ctrl+Z.
TEST(WebKeys, TheGameTakesItsKeysAndLeavesTheBrowserItsOwn) {
    const KeyCase cases[] = {
        {"z", plain("z"), GameKey::Undo},
        {"Shift+Z (key reads Z), as on the desktop", with(plain("Z"), &WebKeyPress::shift),
         GameKey::Undo},
        {"Ctrl+Z", ctrl("z"), GameKey::Undo},
        {"Ctrl+Shift+Z (key reads Z)", ctrl("Z", true), GameKey::Redo},
        {"Ctrl+Y", ctrl("y"), GameKey::Redo},
        {"y", plain("y"), GameKey::Redo},
        {"r", plain("r"), GameKey::Restart},
        {"Shift+R", with(plain("R"), &WebKeyPress::shift), GameKey::Restart},
        {"h", plain("h"), GameKey::Hint},
        {"c", plain("c"), GameKey::PaintMarksToggle},
        {"M", plain("M"), GameKey::SoundToggle},
        {"p", plain("p"), GameKey::Previous},
        {"n", plain("n"), GameKey::Next},
        {"Esc", plain("Escape"), GameKey::Menu},
        {"Space", plain(" "), GameKey::Select},
        {"Enter", plain("Enter"), GameKey::Select},
        {"left", plain("ArrowLeft"), GameKey::Left},
        {"right", plain("ArrowRight"), GameKey::Right},
        {"up", plain("ArrowUp"), GameKey::Up},
        {"down", plain("ArrowDown"), GameKey::Down},
        {"PageUp", plain("PageUp"), GameKey::PageUp},
        {"PageDown", plain("PageDown"), GameKey::PageDown},
        {"Home", plain("Home"), GameKey::Home},
        {"End", plain("End"), GameKey::End},
        {"a held arrow runs on", with(plain("ArrowLeft"), &WebKeyPress::repeat), GameKey::Left},
        {"a held Space is the game's but acts once", with(plain(" "), &WebKeyPress::repeat),
         GameKey::Select, false},
        {"a held Ctrl+Z acts once", with(ctrl("z"), &WebKeyPress::repeat), GameKey::Undo, false},
        // The browser's.
        {"Ctrl+R reload", ctrl("r"), std::nullopt},
        {"Ctrl+Shift+R", ctrl("R", true), std::nullopt},
        {"Ctrl+W", ctrl("w"), std::nullopt},
        {"Ctrl+H history", ctrl("h"), std::nullopt},
        {"Ctrl+N", ctrl("n"), std::nullopt},
        {"Ctrl+ArrowLeft", ctrl("ArrowLeft"), std::nullopt},
        {"Ctrl+Enter", ctrl("Enter"), std::nullopt},
        {"Alt+ArrowLeft back", with(plain("ArrowLeft"), &WebKeyPress::alt), std::nullopt},
        {"Alt+H", with(plain("h"), &WebKeyPress::alt), std::nullopt},
        {"Meta+Z", with(plain("z"), &WebKeyPress::meta), std::nullopt},
        {"Ctrl+Meta+Z", with(ctrl("z"), &WebKeyPress::meta), std::nullopt},
        {"F5", plain("F5"), std::nullopt},
        {"F11", plain("F11"), std::nullopt},
        {"Tab", plain("Tab"), std::nullopt},
        {"Shift+Tab", with(plain("Tab"), &WebKeyPress::shift), std::nullopt},
        {"Backspace", plain("Backspace"), std::nullopt},
        {"a letter of no game key", plain("q"), std::nullopt},
        {"an empty key value", plain(""), std::nullopt},
        {"a dead key", plain("Dead"), std::nullopt},
    };
    for (const KeyCase& c : cases) {
        // The press becomes a chord, and the chord is looked up among the page's keys; a null
        // result means the browser keeps it.
        const KeyChord chord = webKeyChord(c.press);
        const Control* got = controlForChord(chord, kPageKeys);
        // Checks both directions, a key wrongly taken and one wrongly left. After it, a null `got`
        // can only be an expected one, which the next line skips before the pointer is used.
        ASSERT_EQ(got != nullptr, c.key.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->action, *c.key) << c.what;
        // A first press acts whatever the control says; a held one acts only if the control
        // repeats. For a held Space both halves are false, matching `act` = false, while a held
        // arrow passes through `repeats`.
        EXPECT_EQ(!chord.repeat || got->repeats, c.act) << c.what;
    }
}

}  // namespace
