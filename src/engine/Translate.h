// The player's language: every text a player reads goes through tr() (or trn() where it holds a
// count), which gives it in the language chosen, English when none is or a text has no
// translation. Log lines and reports are for developers and stay English. The texts are
// gathered into po/stripemix.pot by scripts/po-extract, which looks for these names.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The text in the language chosen.
const char* tr(const char* english);
// The form of `singular` / `plural` for `n` in the language chosen, "%d" in it replaced by n.
std::string trn(const char* singular, const char* plural, long n);
// Marks a text for the catalogue where it is stored (a table of words) to be given to tr() later.
constexpr const char* N_(const char* english) { return english; }
// "%d" in `pattern` replaced by the numbers in turn.
std::string withNumbers(const std::string& pattern, std::initializer_list<long> numbers);
// "%s" in `pattern` replaced by the texts in turn (a date, a level code): after withNumbers where
// a message holds both.
std::string withTexts(const std::string& pattern, std::initializer_list<std::string> texts);
std::string withNumbers(const std::string& pattern, const std::vector<long>& numbers);
std::string withTexts(const std::string& pattern, const std::vector<std::string>& texts);
// `fixed`, a number as "%.*f" writes it, with the decimal sign of the language shown ("0,50").
std::string withDecimalSign(std::string fixed);
// "Jan 5": a day of the year with the month's short name, in the order the language writes a
// date; `month` 1 to 12.
std::string dayOfYearText(int month, int day);

namespace Language {

// The languages, in the order the stored setting numbers them from 1 (0 is "as the system
// says"): English, then po/LINGUAS in its order. The numbers travel in progress codes, so a
// new language is added at the end of that list.
struct Choice {
    const char* code;  // "en", "de", "pt_BR"
    const char* name;  // as its speakers write it
};
const std::vector<Choice>& choices();

// The language a locale name ("de_DE.UTF-8", "pt-BR", "ru") asks for: its code, or "" when the
// game has no such language. A region is kept only where the game has it ("pt_BR").
std::string fromLocale(std::string_view locale);
// The first of the system's locales the game has, else English (the browser's list, or the
// environment's LC_ALL, LC_MESSAGES and LANG in that order; empty ones are skipped).
std::string fromLocales(const std::vector<std::string>& locales);

// What the program found the system asks for; English until it says.
void setSystem(const std::string& code);
const std::string& system();

// The stored setting's number into the language shown: 0 (or a number of no language) is the
// system's.
void applySetting(int setting);
// The setting for the language after the one last asked for (the one shown, unless another
// waits for its file or could not be had), English again after the last: what a tap on the
// menu's language plate stores.
int nextSetting();
// The language shown now, and its own name.
const std::string& current();

// The page keeps each language's messages in a file of their own, fetched when the language is
// chosen (the desktop has them all built in). A language chosen before its file is in is asked
// for but not shown: the one shown before stays until the file comes, or for good when it
// cannot be had.
// The language asked for whose file is not in yet, or "" when none waits for one (none, or it
// could not be had).
std::string waiting();
// Takes in the file of the language `code` (made by stripemix-pocompile --apart): "" when taken,
// and the language shows if it is the one asked for; otherwise what is wrong with the bytes, and
// nothing changes.
std::string loadFile(const std::string& code, std::string bytes);
// The file of the language `code` could not be had: it waits no more, the language shown stays.
// Choosing it again asks for it again.
void fileFailed(const std::string& code);
// Counts the changes of the language shown: an image painted with words is painted again when
// this is not what it was when it was painted.
int generation();

// The pseudo-language the tests read the screens in (never offered to players): every message
// between « and », each word 40% longer, so that a text that did not come through the
// catalogue shows as bare and one without room to grow shows as not fitting. On until turned
// off; applySetting() does not leave it.
void showPseudo(bool on);
bool pseudo();
// `english` as the pseudo-language writes it.
std::string pseudoText(const std::string& english);
const char* currentName();

}  // namespace Language
