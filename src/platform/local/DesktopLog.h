// The desktop game's log. Every line goes to a small file beside the preferences: past a few
// hundred KB it becomes "<file>.1" (the one older copy kept) and a new file starts. On the
// terminal only warnings and errors show, unless the log is verbose.
#pragma once

#include <cstdio>
#include <string>

#include "engine/Log.h"

class DesktopLog : public Log {
public:
    static constexpr long kDefaultLimit = 256 * 1024;  // bytes in one file before it rotates

    explicit DesktopLog(bool verbose, long limit = kDefaultLimit);
    ~DesktopLog() override;
    DesktopLog(const DesktopLog&) = delete;
    DesktopLog& operator=(const DesktopLog&) = delete;

    // From now on every line is appended to `path` as well. False (one warning on the
    // terminal) when it cannot be opened; the log then stays on the terminal alone.
    bool openFile(const std::string& path);
    bool writesFile() const { return file_ != nullptr; }

    void info(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;

private:
    void write(const char* prefix, const std::string& text, bool onTerminal);
    bool open(bool rotateFirst);
    void stopFile(const std::string& why);

    bool verbose_;
    long limit_;
    std::string path_;
    std::FILE* file_ = nullptr;
    long size_ = 0;
};

// The log file kept beside a preferences file.
std::string logPathBeside(const std::string& prefsPath);
