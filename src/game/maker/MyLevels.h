// "My levels": the levels a player made and saved, each a name and its level code, kept in the
// preferences store beside the progress. The store holds whole numbers only, so each text is
// kept as its length ("my_level_N_code" / "my_level_N_name") and three bytes a number
// ("my_level_N_code_K" / "my_level_N_name_K"); "my_levels" counts the levels.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Prefs;

struct SavedLevel {
    std::string name;
    std::string code;
};

class MyLevels {
public:
    explicit MyLevels(Prefs& prefs) : prefs_(prefs) {}

    static constexpr int kMaxLevels = 50;
    static constexpr std::size_t kMaxNameBytes = 40;
    static constexpr std::size_t kMaxCodeBytes = 400;

    // The saved levels in the order saved, one for each place; a damaged entry (a length out of
    // range) has an empty code.
    std::vector<SavedLevel> list() const;
    int count() const;
    // Saves a new level; none when the list is full, the code is empty or too long. Returns
    // its place in the list.
    std::optional<int> save(const SavedLevel& level);
    // False when there is no level `i` or the name is empty or too long.
    bool rename(int i, const std::string& name);
    // The later levels move up one place.
    bool remove(int i);
    // "level 3" for the third level saved: the name a new level gets.
    static std::string defaultName(int number);

private:
    std::optional<std::string> readText(const std::string& key, std::size_t maxBytes) const;
    void writeText(const std::string& key, const std::string& text);
    void write(int i, const SavedLevel& level);

    Prefs& prefs_;
};
