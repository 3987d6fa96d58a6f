// The translations the game is built with: one catalogue per language, made from po/*.po at
// build time (tools/pocompile), its messages sorted by their English text.
#pragma once

#include <cstddef>

struct CatalogueMessage {
    const char* id;        // the English text (the singular, for a message with plural forms)
    const char* forms[4];  // the translation; one form per plural form of the language
    std::size_t formCount;
};

struct Catalogue {
    const char* code;                          // "de", "pt_BR"
    const char* name;                          // the language's own name for itself
    unsigned long (*plural)(unsigned long n);  // the form for a count
    const CatalogueMessage* messages;  // null when they are in a file of their own (the page's)
    std::size_t count;
    const char* decimalSign;  // between a number's whole part and its decimals: "." or ","
    const char32_t* letters;  // its translations' letters beyond ASCII, in code point order
    std::size_t letterCount;
};

extern const Catalogue kCatalogues[];
extern const std::size_t kCatalogueCount;

// Every letter of the translations beyond ASCII, in code point order (the font is cut to them).
extern const char32_t kCatalogueLetters[];
extern const std::size_t kCatalogueLetterCount;
