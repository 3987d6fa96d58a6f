// The log file, its rotation, and what reaches the terminal.
#include "platform/local/DesktopLog.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// Log lines pass through write, which echoes them to the terminal when asked and appends them to
// file_ while it is open. open measures the file once and write adds each line's length to size_,
// so the limit is checked without asking the file system. If opening or writing fails, file_ stays
// null and later lines can only reach the terminal.
constexpr const char* kLogFileName = "stripemix.log";

void toTerminal(const char* prefix, const std::string& text) {
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

std::string startLine() {
    char stamp[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    return std::string("--- stripemix started ") + stamp;
}

}  // namespace

DesktopLog::DesktopLog(bool verbose, long limit) : verbose_(verbose), limit_(limit) {}

DesktopLog::~DesktopLog() {
    if (file_) std::fclose(file_);
}

bool DesktopLog::openFile(const std::string& path) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    path_ = path;
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path_, ec);
    // file_size returns a huge value on error, so a missing file must be ruled out first or it
    // would look full.
    if (!open(!ec && existing >= static_cast<std::uintmax_t>(limit_))) return false;
    write("", startLine(), false);
    // Writing the start line can itself rotate or lose the file, so file_ decides the result.
    return file_ != nullptr;
}

bool DesktopLog::open(bool rotateFirst) {
    if (rotateFirst) {
        std::error_code ec;
        std::filesystem::rename(path_, path_ + ".1", ec);  // replaces the older copy
        if (ec) std::filesystem::remove(path_, ec);        // the file stays small either way
    }
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        toTerminal("warning: ", "Cannot write the log file " + path_ + " (" + std::strerror(errno) +
                                    "): the log shows on the terminal only");
        return false;
    }
    // The position after opening for append is not reliably the end until something is written.
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    if (size_ < 0) size_ = 0;
    return true;
}

void DesktopLog::stopFile(const std::string& why) {
    std::fclose(file_);
    file_ = nullptr;
    // Goes straight to the terminal: warning would lead back into write.
    toTerminal("warning: ",
               "The log file " + path_ + " " + why + ": the log shows on the terminal only");
}

void DesktopLog::write(const char* prefix, const std::string& text, bool onTerminal) {
    if (onTerminal) toTerminal(prefix, text);
    if (!file_) return;
    const long length = static_cast<long>(std::strlen(prefix) + text.size() + 1);
    // At a limit of 262144, size 262140 plus a 13-byte line rotates. An empty file takes even an
    // oversized line, which rotating could not help.
    if (size_ > 0 && size_ + length > limit_) {
        std::fclose(file_);
        file_ = nullptr;
        if (!open(true)) return;
    }
    // Flushed line by line: what led up to a crash is in the file.
    if (std::fprintf(file_, "%s%s\n", prefix, text.c_str()) < 0 || std::fflush(file_) != 0) {
        stopFile("cannot be written");
        return;
    }
    size_ += length;
}

void DesktopLog::info(const std::string& text) { write("", text, verbose_); }
void DesktopLog::warning(const std::string& text) { write("warning: ", text, true); }
void DesktopLog::error(const std::string& text) { write("error: ", text, true); }

std::string logPathBeside(const std::string& prefsPath) {
    return (std::filesystem::path(prefsPath).parent_path() / kLogFileName).string();
}
