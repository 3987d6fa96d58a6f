// Translating a phrase piece by piece.
#include "game/art/PhraseText.h"

#include "engine/Translate.h"
#include "rules/NumberText.h"

std::string decimalText(double value, int places) {
    return withDecimalSign(fixedText(value, places));
}

std::string shownText(const Phrase& p) {
    switch (p.kind) {
        case Phrase::Kind::Verbatim:
            return p.text;
        case Phrase::Kind::Decimal:
            return decimalText(p.value, p.places);
        case Phrase::Kind::Message:
            break;
    }
    std::string out;
    if (!p.plural.empty() && !p.numbers.empty()) {
        // trn puts the count in; the other numbers follow it.
        out = withNumbers(trn(p.text.c_str(), p.plural.c_str(), p.numbers[0]),
                          std::vector<long>(p.numbers.begin() + 1, p.numbers.end()));
    } else {
        out = withNumbers(tr(p.text.c_str()), p.numbers);
    }
    std::vector<std::string> texts;
    for (const Phrase& t : p.texts) texts.push_back(shownText(t));
    return withTexts(out, texts);
}

Phrase checkNamePhrase(const std::string& name) {
    // TRANSLATORS: the names of the checks a level made in the editor goes through.
    static constexpr const char* kNames[] = {N_("shape"),        N_("solvable"),
                                             N_("order forced"), N_("wrong order shows"),
                                             N_("no shortcuts"), N_("dots apart")};
    for (const char* known : kNames)
        if (name == known) return phrase(known);
    return verbatim(name);
}
