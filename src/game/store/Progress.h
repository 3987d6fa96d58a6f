// What the game keeps between runs: the levels solved, the start count and the sound setting,
// under the stored keys "level_completed_N", "start-count" and "audio".
#pragma once

#include <string>

class Prefs;

class Progress {
public:
    explicit Progress(Prefs& prefs) : prefs_(prefs) {}

    static const std::string& completionKey(int levelI);
    bool isSolved(int levelI) const;
    void markSolved(int levelI);
    // Counts this start; the count stops at the largest int. Returns the new count.
    int countStart();
    bool soundOff() const;
    void setSound(bool on);
    // The paint marks, under "paint-marks"; off until turned on.
    bool paintMarksOn() const;
    void setPaintMarks(bool on);

private:
    Prefs& prefs_;
};
