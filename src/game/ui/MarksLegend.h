// The card that says what the paint marks are, shown once: the first time the player turns the
// marks on, stored under "marks_legend_shown" so that it never comes again.
#pragma once

class Notices;
class Prefs;

class MarksLegend {
public:
    MarksLegend(Prefs& prefs, Notices& notices) : prefs_(prefs), notices_(notices) {}

    static constexpr const char* kShownKey = "marks_legend_shown";
    static const char* text();

    // After each frame, with whether the marks are on now: the card when they have just been
    // turned on and it was never shown. Marks already on when the game starts show none.
    void afterFrame(bool marksOn);

private:
    Prefs& prefs_;
    Notices& notices_;
    bool known_ = false, wasOn_ = false;
};
