// Loading, corrupt-file handling and atomic saving of the file-backed preferences.
#include "engine/FilePrefs.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

bool validKey(const std::string& key) {
    if (key.empty() || key.size() > 200) return false;
    for (unsigned char ch : key)
        if (ch <= ' ' || ch >= 127) return false;
    return true;
}

// "key value" with a decimal int, surrounding blanks allowed.
bool parseLine(const std::string& line, std::string& key, int& value) {
    std::istringstream in(line);
    std::string number, extra;
    if (!(in >> key >> number) || (in >> extra) || !validKey(key)) return false;
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

FilePrefs::FilePrefs(std::string path, Log& log) : path_(std::move(path)), log_(log) { load(); }

void FilePrefs::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // a missing file is an empty store
    std::string line;
    int unreadable = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string key;
        int value = 0;
        if (parseLine(line, key, value))
            values_[key] = value;
        else
            ++unreadable;
    }
    if (unreadable > 0) {
        corrupt_ = true;
        log_.warning("Preferences file " + path_ + " is damaged: " + std::to_string(unreadable) +
                     " unreadable line(s) skipped, " + std::to_string(values_.size()) +
                     " entries kept; the original will be kept as " + path_ + ".corrupt");
    }
}

void FilePrefs::set(const std::string& key, int value) {
    MemoryPrefs::set(key, value);
    save();
}

bool FilePrefs::save() {
    if (corrupt_) {
        std::ifstream original(path_, std::ios::binary);
        std::ofstream aside(path_ + ".corrupt", std::ios::binary | std::ios::trunc);
        if (original && aside) aside << original.rdbuf();
        aside.flush();
        if (!aside) {
            log_.warning("Could not keep the damaged preferences as " + path_ + ".corrupt");
            return false;
        }
        corrupt_ = false;
    }
    const std::string temp = path_ + ".tmp";
    bool ok = false;
    if (std::FILE* f = std::fopen(temp.c_str(), "wb")) {
        ok = true;
        for (const auto& [k, v] : values_)
            ok = ok && std::fprintf(f, "%s %d\n", k.c_str(), v) > 0;
        ok = (std::fflush(f) == 0) && ok;
        ok = (std::fclose(f) == 0) && ok;
        ok = ok && std::rename(temp.c_str(), path_.c_str()) == 0;
        if (!ok) std::remove(temp.c_str());
    }
    if (!ok && !saveFailing_)
        log_.warning("Could not save preferences to " + path_ + ": " + std::strerror(errno) +
                     "; progress is kept in memory and saved again on the next change");
    saveFailing_ = !ok;
    return ok;
}
