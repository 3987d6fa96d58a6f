// Loading, corrupt-file handling and durable saving of the file-backed preferences.
#include "engine/FilePrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/Words.h"

namespace {

bool validKey(const std::string& key) {
    if (key.empty() || key.size() > 200) return false;
    for (unsigned char ch : key)
        if (ch <= ' ' || ch >= 127) return false;
    return true;
}

// "key value" with a decimal int, surrounding blanks allowed.
bool parseLine(const std::string& line, std::string& key, int& value) {
    const std::vector<std::string> parts = words(line);
    if (parts.size() != 2 || !validKey(parts[0])) return false;
    key = parts[0];
    const std::string& number = parts[1];
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// The file a write must replace: `path` itself, or the end of its chain of symlinks, so the
// links stay links. Empty (errno set) when the chain does not end.
std::string linkTarget(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char link[4096];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link);
        if (n <= 0 || n == static_cast<ssize_t>(sizeof link)) return at;
        const std::string target(link, static_cast<std::size_t>(n));
        if (target[0] == '/') {
            at = target;
        } else {
            at = folderOf(at);
            at += '/';
            at += target;
        }
    }
    errno = ELOOP;
    return "";
}

}  // namespace

int PrefsFileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t PrefsFileCalls::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t PrefsFileCalls::write(int fd, const void* buffer, size_t size) {
    return ::write(fd, buffer, size);
}
int PrefsFileCalls::fsync(int fd) { return ::fsync(fd); }
int PrefsFileCalls::close(int fd) { return ::close(fd); }
int PrefsFileCalls::rename(const char* from, const char* to) { return std::rename(from, to); }

PrefsFileCalls& PrefsFileCalls::system() {
    static PrefsFileCalls calls;
    return calls;
}

FilePrefs::FilePrefs(std::string path, Log& log, PrefsFileCalls& calls)
    : path_(std::move(path)), log_(log), calls_(calls) {
    load();
}

void FilePrefs::load() {
    int error = 0;
    std::string text;
    const int fd = calls_.open(path_.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        if (errno == ENOENT) return;  // not there yet: an empty store, created on the first set
        error = errno;
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t n = calls_.read(fd, buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                error = errno;
                break;
            }
        }
        calls_.close(fd);
    }
    if (error != 0) {
        // Whatever was read may be cut short: none of it is trusted, and nothing is written.
        unreadable_ = true;
        log_.warning("Could not read the preferences file " + path_ + ": " + std::strerror(error) +
                     "; it is left as it is, and progress made now is kept only until the game "
                     "closes");
        return;
    }
    parse(std::move(text));
}

void FilePrefs::parse(std::string text) {
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";  // some editors start with one
    std::size_t at =
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    int unreadable = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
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
        damaged_ = std::move(text);
        log_.warning("Preferences file " + path_ + " is damaged: " + std::to_string(unreadable) +
                     " unreadable line(s) skipped, " + std::to_string(values_.size()) +
                     " entries kept; the original will be kept beside it as " + path_ +
                     ".corrupt (or .corrupt.N when that name is taken)");
    }
}

void FilePrefs::set(const std::string& key, int value) {
    MemoryPrefs::set(key, value);
    save();
}

bool FilePrefs::save() {
    if (unreadable_) return false;  // warned once when it was read
    int error = 0;
    std::string failure;
    if (corrupt_) {
        error = setAside();
        if (error != 0) failure = "could not keep the damaged file as " + path_ + ".corrupt";
        corrupt_ = error != 0;
    }
    if (error == 0) {
        std::string text;
        for (const auto& [k, v] : values_) text += k + " " + std::to_string(v) + "\n";
        const std::string target = linkTarget(path_);
        error = target.empty() ? errno : writeFile(target, text);
    }
    if (error != 0 && !saveFailing_)
        log_.warning("Could not save preferences to " + path_ + ": " +
                     (failure.empty() ? "" : failure + ": ") + std::strerror(error) +
                     "; progress is kept in memory and saved again on the next change");
    saveFailing_ = error != 0;
    return error == 0;
}

// The damaged bytes go under the first name not yet taken, so no older copy is overwritten.
int FilePrefs::setAside() {
    for (int n = 0;; ++n) {
        // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "literal" + string.
        std::string name = path_ + ".corrupt";
        if (n > 0) {
            name += '.';
            name += std::to_string(n);
        }
        const int fd =
            calls_.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        int error = writeAll(fd, damaged_);
        if (error == 0 && calls_.fsync(fd) != 0) error = errno;
        if (calls_.close(fd) != 0 && error == 0) error = errno;
        if (error == 0) error = syncFolderOf(name);
        if (error != 0) {
            ::unlink(name.c_str());
            return error;
        }
        damaged_.clear();
        log_.info("The damaged preferences were kept as " + name);
        return 0;
    }
}

// The new text goes to "<target>.tmp", which is synced, renamed over the target, and the
// folder synced so the rename itself survives a power cut.
int FilePrefs::writeFile(const std::string& target, const std::string& text) {
    const std::string temp = target + ".tmp";
    const int fd = calls_.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = writeAll(fd, text);
    if (error == 0 && calls_.fsync(fd) != 0) error = errno;
    if (calls_.close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls_.rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    return syncFolderOf(target);
}

int FilePrefs::writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = calls_.write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int FilePrefs::syncFolderOf(const std::string& file) {
    const int fd = calls_.open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return errno;
    int error = calls_.fsync(fd) == 0 ? 0 : errno;
    calls_.close(fd);
    // Some file systems cannot sync a folder at all; the rename is then as safe as they allow.
    return error == EINVAL || error == ENOTSUP ? 0 : error;
}
