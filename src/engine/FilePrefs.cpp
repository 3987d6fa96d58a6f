// Loading, sharing, corrupt-file handling and durable saving of the file-backed preferences.
#include "engine/FilePrefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "engine/PrefsText.h"
#include "engine/Translate.h"

namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(500);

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

FilePrefs::Stamp stampOf(const struct stat& st) {
    FilePrefs::Stamp stamp;
    stamp.there = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedSeconds = st.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = st.st_mtim.tv_nsec;
    return stamp;
}

// A system message as part of a sentence: "permission denied".
std::string reasonText(int error) {
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] + 32);
    return text;
}

class NewestWins : public PrefsMerge {
public:
    bool governs(const std::string&) const override { return false; }
    void takeIn(std::map<std::string, int>&, const std::map<std::string, int>&) const override {}
};

}  // namespace

const PrefsMerge& PrefsMerge::newestWins() {
    static const NewestWins rule;
    return rule;
}

int PrefsFileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t PrefsFileCalls::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t PrefsFileCalls::write(int fd, const void* buffer, size_t size) {
    return ::write(fd, buffer, size);
}
int PrefsFileCalls::fstat(int fd, struct stat* status) { return ::fstat(fd, status); }
int PrefsFileCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int PrefsFileCalls::flock(int fd, int operation) { return ::flock(fd, operation); }
int PrefsFileCalls::fsync(int fd) { return ::fsync(fd); }
int PrefsFileCalls::close(int fd) { return ::close(fd); }
int PrefsFileCalls::rename(const char* from, const char* to) { return std::rename(from, to); }

PrefsFileCalls& PrefsFileCalls::system() {
    static PrefsFileCalls calls;
    return calls;
}

bool FilePrefs::Stamp::operator==(const Stamp& other) const {
    return there == other.there && device == other.device && inode == other.inode &&
           size == other.size && modifiedSeconds == other.modifiedSeconds &&
           modifiedNanoseconds == other.modifiedNanoseconds;
}

FilePrefs::FilePrefs(std::string path, Log& log, PrefsFileCalls& calls)
    : FilePrefs(std::move(path), log, PrefsMerge::newestWins(), calls) {}

FilePrefs::FilePrefs(std::string path, Log& log, const PrefsMerge& merge, PrefsFileCalls& calls)
    : path_(std::move(path)), log_(log), calls_(calls), merge_(merge) {
    load();
}

bool FilePrefs::has(const std::string& key) const {
    refreshIfDue();
    return values_.count(key) != 0;
}

int FilePrefs::get(const std::string& key) const {
    refreshIfDue();
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

std::map<std::string, int> FilePrefs::entries() const {
    refreshIfDue();
    return values_;
}

void FilePrefs::set(const std::string& key, int value) { setMany({{key, value}}); }

void FilePrefs::setMany(const std::map<std::string, int>& values) {
    if (values.empty()) return;
    take(values);
    save();
}

void FilePrefs::update(const Decision& decide) { save(&decide); }

void FilePrefs::take(const std::map<std::string, int>& changes) {
    for (const auto& [key, value] : changes) {
        values_[key] = value;
        pending_.insert(key);
    }
}

void FilePrefs::refresh() { takeInSaved(); }

std::string FilePrefs::unreadableReason() const {
    return openError_ == 0 || openError_ == ENOENT ? std::string() : reasonText(openError_);
}

PrefsTrouble FilePrefs::notKept() const {
    if (!unreadableReason().empty())
        return {N_("The progress file cannot be read (%s), so progress made now is not kept."),
                unreadableReason()};
    if (writable_ != Writable::Yes)
        return {N_("The progress file is read-only, so progress made now is not kept."), {}};
    if (saveError_ != 0)
        return {N_("Progress could not be saved (%s), so it is kept only until the game closes."),
                reasonText(saveError_)};
    return {};
}

std::string FilePrefs::notKeptReason() const {
    const PrefsTrouble trouble = notKept();
    return withTexts(trouble.message, {trouble.detail});
}

void FilePrefs::load() {
    nextLook_ = std::chrono::steady_clock::now() + kLookEvery;
    const OnDisk file = readFile(path_);
    openError_ = file.error;
    if (file.error == ENOENT) return;  // not there yet: an empty store, created on the first set
    if (file.error != 0) {
        warnUnreadable(file.error);
        return;
    }
    seen_ = file.stamp;
    if ((file.mode & S_IWUSR) == 0) writable_ = Writable::No;  // warned at the first save
    PrefsText text = readPrefsText(file.text);
    values_ = std::move(text.values);
    if (text.unreadableLines > 0) {
        damage_ = {file.text, false};
        warnDamaged(text.unreadableLines, values_.size());
    }
}

// The whole file, its version and its mode; whatever was read of a file that fails part-way may
// be cut short, so none of it is trusted.
FilePrefs::OnDisk FilePrefs::readFile(const std::string& file) const {
    OnDisk out;
    const int fd = calls_.open(file.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        out.error = errno;
        return out;
    }
    struct stat st;
    if (calls_.fstat(fd, &st) != 0) {
        out.error = errno;
    } else {
        out.stamp = stampOf(st);
        out.mode = st.st_mode & 07777;
    }
    char buffer[4096];
    while (out.error == 0) {
        const ssize_t n = calls_.read(fd, buffer, sizeof buffer);
        if (n > 0)
            out.text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            out.error = errno;
    }
    calls_.close(fd);
    if (out.error != 0) out.text.clear();
    return out;
}

void FilePrefs::refreshIfDue() const {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) return;
    nextLook_ = now + kLookEvery;
    takeInSaved();
}

void FilePrefs::takeInSaved() const {
    if (!unreadableReason().empty()) return;  // never read again in this run
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0 || stampOf(st) == seen_) return;
    const OnDisk file = readFile(path_);
    if (file.error != 0) return;  // the next save says why
    values_ = combinedWith(readPrefsText(file.text).values);
    seen_ = file.stamp;
}

std::map<std::string, int> FilePrefs::combinedWith(const std::map<std::string, int>& onDisk) const {
    std::map<std::string, int> out = onDisk;
    merge_.takeIn(out, values_);
    for (const auto& [key, value] : values_) {
        if (merge_.governs(key)) continue;
        if (pending_.count(key) != 0 || out.count(key) == 0) out[key] = value;
    }
    return out;
}

void FilePrefs::warnUnreadable(int error) {
    log_.warning("Could not read the preferences file " + path_ + ": " + std::strerror(error) +
                 "; it is left as it is, and progress made now is kept only until the game "
                 "closes");
}

void FilePrefs::warnDamaged(int unreadableLines, std::size_t kept) {
    log_.warning("Preferences file " + path_ + " is damaged: " + std::to_string(unreadableLines) +
                 " unreadable line(s) skipped, " + std::to_string(kept) +
                 " entries kept; the original will be kept beside it as " + path_ +
                 ".corrupt (or .corrupt.N when that name is taken)");
}

bool FilePrefs::save(const Decision* decide) {
    // A store that cannot be saved still decides, from what it holds in memory.
    const auto inMemory = [&] {
        if (decide) take((*decide)(values_));
    };
    if (!unreadableReason().empty()) {  // warned once when it was read
        inMemory();
        return false;
    }
    if (refusedAsReadOnly()) {
        inMemory();
        return false;
    }
    const std::string target = linkTarget(path_);
    if (target.empty()) {
        inMemory();
        return saved(errno, "");
    }
    const int lock = lockBeside(target);
    if (lock < 0) {
        inMemory();
        return saved(errno, "could not lock " + target + ".lock");
    }
    std::string failure;
    const int error = saveLocked(target, failure, decide);
    calls_.close(lock);  // lets the next writer in
    return saved(error, failure);
}

// Under the lock: the file as it is now, with this store's changes applied, replaces it. Returns
// 0, an errno, or -1 when the file turned out to be one that is never written (warned).
int FilePrefs::saveLocked(const std::string& target, std::string& failure, const Decision* decide) {
    const OnDisk file = readFile(target);
    if (decide && file.error != 0 && file.error != ENOENT) take((*decide)(values_));
    if (decide && (file.error == 0 || file.error == ENOENT)) {
        const std::map<std::string, int> now = combinedWith(readPrefsText(file.text).values);
        const std::map<std::string, int> changes = (*decide)(now);
        if (changes.empty() && pending_.empty()) {  // nothing to write
            values_ = now;
            seen_ = file.stamp;
            return 0;
        }
        take(changes);
    }
    if (file.error != 0 && file.error != ENOENT) {
        openError_ = file.error;  // from now on it is left as it is, as if unreadable at open
        warnUnreadable(file.error);
        return -1;
    }
    if (file.error == 0 && (file.mode & S_IWUSR) == 0) {
        writable_ = Writable::No;
        refusedAsReadOnly();  // warns
        return -1;
    }
    const PrefsText onDisk = readPrefsText(file.text);
    if (onDisk.unreadableLines > 0) {
        if (file.text != damage_.bytes) {
            damage_ = {file.text, false};
            warnDamaged(onDisk.unreadableLines, onDisk.values.size());
        }
        if (!damage_.keptAside) {
            const int error = setAside();
            if (error != 0) {
                failure = "could not keep the damaged file as " + path_ + ".corrupt";
                return error;
            }
        }
    }
    const std::map<std::string, int> merged = combinedWith(onDisk.values);
    Stamp written;
    const int error =
        writeFile(target, writePrefsText(merged),
                  file.error == 0 ? std::optional<mode_t>(file.mode) : std::nullopt, written);
    if (written.there) {  // the new file is in place, even when its folder could not be synced
        values_ = merged;
        seen_ = written;
    }
    if (error == 0) pending_.clear();
    return error;
}

bool FilePrefs::refusedAsReadOnly() {
    if (writable_ == Writable::No) {
        writable_ = Writable::NoAndWarned;
        log_.warning("Could not save preferences to " + path_ +
                     ": the file is read-only; it is left as it is, and progress made now is kept "
                     "only until the game closes");
    }
    return writable_ != Writable::Yes;
}

bool FilePrefs::saved(int error, const std::string& failure) {
    if (error < 0) return false;
    if (error != 0 && saveError_ == 0)
        log_.warning("Could not save preferences to " + path_ + ": " +
                     (failure.empty() ? "" : failure + ": ") + std::strerror(error) +
                     "; progress is kept in memory and saved again on the next change");
    saveError_ = error;
    return error == 0;
}

int FilePrefs::lockBeside(const std::string& target) {
    const std::string name = target + ".lock";
    const int fd = calls_.open(name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    while (calls_.flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        calls_.close(fd);
        errno = error;
        return -1;
    }
    return fd;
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
        int error = writeAll(fd, damage_.bytes);
        if (error == 0 && calls_.fsync(fd) != 0) error = errno;
        if (calls_.close(fd) != 0 && error == 0) error = errno;
        if (error == 0) error = syncFolderOf(name);
        if (error != 0) {
            ::unlink(name.c_str());
            return error;
        }
        damage_.keptAside = true;
        log_.info("The damaged preferences were kept as " + name);
        return 0;
    }
}

// The new text goes to "<target>.tmp", which takes the old file's mode, is synced, renamed over
// the target, and the folder synced so the rename itself survives a power cut.
int FilePrefs::writeFile(const std::string& target, const std::string& text,
                         std::optional<mode_t> keepMode, Stamp& written) {
    const std::string temp = target + ".tmp";
    const mode_t mode = keepMode ? *keepMode & 0777 : 0666;
    const int fd = calls_.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    int error = keepMode && calls_.fchmod(fd, *keepMode) != 0 ? errno : 0;
    if (error == 0) error = writeAll(fd, text);
    if (error == 0 && calls_.fsync(fd) != 0) error = errno;
    struct stat st {};
    if (error == 0 && calls_.fstat(fd, &st) != 0) error = errno;
    if (calls_.close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls_.rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    written = stampOf(st);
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
