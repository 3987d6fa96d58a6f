// Where the painted images hold text, and how a text is fitted there: a paragraph takes the
// largest of its place's line heights at which it fits, a line is drawn smaller until it does.
// The help screens and the notice card paint with these, and the layout test checks every
// translation against them.
#pragma once

#include <string>
#include <vector>

#include "engine/GlyphSource.h"

enum class TextPlace {
    HelpCaption,               // a help screen's text under its picture
    HelpCaptionAboveControls,  // the same where the play buttons' row lies under it
    HelpHint,                  // "Tap to continue" at a help screen's foot
    HelpControl,               // a play button's name and key, beside its badge
    NoticeText,                // a notice card's message
    NoticeHint,                // how to go on, at the notice card's foot
};

struct TextFit {
    float lineHeight = 0;
    std::vector<std::string> lines;
    // False when even the smallest line height leaves a word wider than the place or the
    // lines taller than it: the text would be cut.
    bool fits = false;
};

// `text` (UTF-8) broken into lines no wider than `maxWidth` at `lineHeight`, at spaces and where
// a script without spaces lets a line end (LineBreaks.h); a piece wider than that stands on a
// line of its own.
std::vector<std::string> breakLines(const GlyphSource& font, const std::string& text,
                                    float lineHeight, float maxWidth);
float lineWidth(const GlyphSource& font, const std::string& text, float lineHeight);
TextFit fitText(const GlyphSource& font, TextPlace place, const std::string& text);
