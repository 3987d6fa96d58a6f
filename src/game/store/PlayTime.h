// The time spent playing levels, stored under "time_played" in whole seconds: counted in memory
// as the frames pass, stored each whole minute and when the game ends or pauses.
#pragma once

class Prefs;

class PlayTime {
public:
    static constexpr const char* kKey = "time_played";

    void add(double seconds);
    // The seconds stored and those counted since.
    long total(const Prefs& prefs) const;
    // Stores the whole seconds counted, once a minute has gathered or, `now`, any.
    void store(Prefs& prefs, bool now);

private:
    double counted_ = 0;  // not yet stored
};
