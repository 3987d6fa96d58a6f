// A text for the player built from pieces: a catalogue message (its English text) with what
// fills its %d and %s places, each %s itself a phrase. It is kept as pieces so that it can be
// logged in English and shown in the player's language at the time it is drawn. The rules make
// them (why a code cannot be played) without knowing the languages; the game translates them.
#pragma once

#include <string>
#include <vector>

struct Phrase {
    enum class Kind {
        Message,   // `text` is a catalogue message's English text
        Verbatim,  // `text` is shown as it is in every language: a code, a name the player gave
        Decimal,   // `value` with `places` decimals, with the language's decimal sign
    };
    Kind kind = Kind::Verbatim;
    std::string text;
    std::string plural;         // a message with plural forms: its English plural; the count is
                                // numbers[0]
    std::vector<long> numbers;  // for %d in turn
    std::vector<Phrase> texts;  // for %s in turn, after the numbers
    double value = 0;
    int places = 0;

    bool empty() const { return kind != Kind::Decimal && text.empty(); }
    bool operator==(const Phrase& o) const {
        return kind == o.kind && text == o.text && plural == o.plural && numbers == o.numbers &&
               texts == o.texts && value == o.value && places == o.places;
    }
    bool operator!=(const Phrase& o) const { return !(*this == o); }
};

// A catalogue message; scripts/po-extract gathers the first argument of every call.
Phrase phrase(const char* english, std::vector<Phrase> texts = {}, std::vector<long> numbers = {});
// A message whose form follows `count` (put in for its first %d), as trn() chooses.
Phrase phraseN(const char* singular, const char* plural, long count,
               std::vector<Phrase> texts = {});
Phrase verbatim(std::string text);
Phrase decimal(double value, int places);

// The phrase in English, as the log says it.
std::string englishText(const Phrase& p);
