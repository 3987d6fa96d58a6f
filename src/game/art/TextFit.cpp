// The text places of the help screens and the notice card, and fitting text into them.
#include "game/art/TextFit.h"

#include "engine/CodePoints.h"
#include "game/art/GameArt.h"
#include "game/art/LineBreaks.h"

namespace {

constexpr float kSpacing = 1.15f;  // line pitch, in line heights

struct Place {
    float maxWidth;
    float room;  // from the first line's top to below the last, for a paragraph; 0 for one line
    std::vector<float> lineHeights;  // largest first; a line takes the first and shrinks
};

Place placeOf(TextPlace place) {
    constexpr float kHelp = kHelpImageSize, kHelpMargin = 36;
    constexpr float kNoticeMargin = 36, kNoticeSide = 80;
    switch (place) {
        case TextPlace::HelpCaption:
            // Under the picture, down to the hint line.
            return {kHelp - 2 * kHelpMargin - 110, kHelpHintY - kHelpCaptionTop - 40, {56, 50, 44}};
        case TextPlace::HelpCaptionAboveControls:
            return {kHelp - 2 * kHelpMargin - 110,
                    kHelpControlsTop - kHelpCaptionTop - 8,
                    {56, 50, 44, 40}};
        case TextPlace::HelpHint:
            return {kHelp - 2 * kHelpMargin - 60, 0, {38}};
        case TextPlace::HelpControl:
            return {kHelpControlLabelWidth, 0, {38}};
        case TextPlace::NoticeText:
            return {kNoticeCardWidth - 2 * (kNoticeMargin + kNoticeSide),
                    kNoticeHintY - 36 - kNoticeTextTop,
                    {50, 43, 37, 32}};
        case TextPlace::NoticeHint:
            return {kNoticeCardWidth - 2 * kNoticeMargin - 60, 0, {36}};
    }
    return {0, 0, {1}};
}

}  // namespace

float lineWidth(const GlyphSource& font, const std::string& text, float lineHeight) {
    float w = 0;
    for (std::size_t at = 0; at < text.size();)
        w += font.advance(static_cast<int>(nextCodePoint(text, at)), lineHeight);
    return w;
}

std::vector<std::string> breakLines(const GlyphSource& font, const std::string& text,
                                    float lineHeight, float maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    for (const TextPiece& piece : unbreakablePieces(text)) {
        std::string longer = line;
        if (!longer.empty() && piece.spaceBefore) longer += ' ';
        longer += piece.text;
        if (!line.empty() && lineWidth(font, longer, lineHeight) > maxWidth) {
            lines.push_back(line);
            line = piece.text;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

TextFit fitText(const GlyphSource& font, TextPlace place, const std::string& text) {
    const Place p = placeOf(place);
    TextFit fit;
    if (p.room == 0) {
        fit.lineHeight = p.lineHeights.front();
        const float width = lineWidth(font, text, fit.lineHeight);
        if (width > p.maxWidth) fit.lineHeight *= p.maxWidth / width;
        fit.lines = {text};
        // Smaller than half its size, a line is no longer read.
        fit.fits = fit.lineHeight >= p.lineHeights.front() * 0.5f;
        return fit;
    }
    for (float height : p.lineHeights) {
        fit.lineHeight = height;
        fit.lines = breakLines(font, text, height, p.maxWidth);
        bool narrow = true;
        for (const std::string& l : fit.lines)
            if (lineWidth(font, l, height) > p.maxWidth) narrow = false;
        fit.fits = narrow && static_cast<float>(fit.lines.size()) * height * kSpacing <= p.room;
        if (fit.fits) break;
    }
    return fit;
}
