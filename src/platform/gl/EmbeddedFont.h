// The game's font (DejaVu Sans) and the fonts of the languages it cannot write, compiled into
// the program from the system's font files, each cut to the characters it draws (the page's
// build keeps the languages' fonts apart, as files it fetches).
#pragma once

#include <cstddef>

extern const unsigned char kEmbeddedFont[];
extern const unsigned long kEmbeddedFontSize;

// A language's own font: its catalogue's letters that the game's font lacks.
struct LanguageFont {
    const char* code;  // as in po/LINGUAS: "ja", "zh_CN"
    const unsigned char* data;
    unsigned long size;
};
extern const LanguageFont kLanguageFonts[];
extern const std::size_t kLanguageFontCount;  // the entries of kLanguageFonts in use
// The languages whose own font is not compiled in but a file beside the page, <code>.ttf in its
// folder of language files, fetched with the language's messages (none on the desktop).
extern const char* const kLanguageFontFiles[];
extern const std::size_t kLanguageFontFileCount;  // the entries in use
