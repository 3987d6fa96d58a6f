// Phrases put together in English.
#include "rules/Phrase.h"

#include <utility>

#include "rules/NumberText.h"

// Builds phrases as trees of pieces and flattens them into English on demand. The builders only
// fill in fields, so a pattern and its arguments stay apart until englishText joins them. That
// function calls itself for each nested phrase, and no state outlives a call.
Phrase phrase(const char* english, std::vector<Phrase> texts, std::vector<long> numbers) {
    Phrase p;
    p.kind = Phrase::Kind::Message;
    p.text = english;
    p.texts = std::move(texts);
    p.numbers = std::move(numbers);
    return p;
}

Phrase phraseN(const char* singular, const char* plural, long count, std::vector<Phrase> texts) {
    Phrase p = phrase(singular, std::move(texts), {count});
    p.plural = plural;
    return p;
}

// Leaves `kind` at its default, Verbatim, so a "%d" or "%s" inside the text is never filled.
Phrase verbatim(std::string text) {
    Phrase p;
    p.text = std::move(text);
    return p;
}

Phrase decimal(double value, int places) {
    Phrase p;
    p.kind = Phrase::Kind::Decimal;
    p.value = value;
    p.places = places;
    return p;
}

std::string englishText(const Phrase& p) {
    switch (p.kind) {
        case Phrase::Kind::Verbatim:
            return p.text;
        case Phrase::Kind::Decimal: {
            return fixedText(p.value, p.places);
        }
        case Phrase::Kind::Message:
            break;
    }
    // A lone count of 1 takes the singular; 0 or -1 takes the plural.
    const std::string& pattern =
        !p.plural.empty() && !(p.numbers.size() == 1 && p.numbers[0] == 1) ? p.plural : p.text;
    std::string out;
    auto number = p.numbers.begin();
    auto text = p.texts.begin();
    // Numbers first, then texts, as withNumbers and withTexts fill them.
    std::string numbered;
    // A "%d" with no number left stays as written.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd' &&
            number != p.numbers.end()) {
            numbered += std::to_string(*number++);
            ++i;
        } else {
            numbered += pattern[i];
        }
    }
    // Inserted texts go to `out`, which is not scanned again: "%d of %s" with 3 and verbatim "%s"
    // gives "3 of %s".
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        if (numbered[i] == '%' && i + 1 < numbered.size() && numbered[i + 1] == 's' &&
            text != p.texts.end()) {
            out += englishText(*text++);
            ++i;
        } else {
            out += numbered[i];
        }
    }
    return out;
}
