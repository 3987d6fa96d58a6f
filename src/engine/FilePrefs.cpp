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

// Keeps integer preferences in memory and in step with a text file that other processes may write
// too. Reads first look, at most once per interval, whether the file has changed, and merge a new
// version into memory. Sets mark their keys as pending and save at once: the save follows
// symlinks, takes a lock beside the target, reads the file again, merges and renames a new file
// over it. The lock has to span that whole read-to-rename stretch, or another process's save could
// be lost. An unreadable or read-only file ends saving for the rest of the run.
constexpr auto kLookEvery = std::chrono::milliseconds(500);

// A bare "prefs" gives ".", "/prefs" gives "/" and "/a/prefs" gives "/a".
std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// The file a write must replace: `path` itself, or the end of its chain of symlinks, so the
// links stay links. Empty (errno set) when the chain does not end.
std::string linkTarget(const std::string& path) {
    std::string at = path;
    // The hop limit ends a chain of links that runs in a circle.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        // A path that lstat cannot find is returned as well, so a link to a file not yet made
        // leads to the place where it is to be created.
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        char link[4096];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link);
        // readlink cuts a long target without an error, so a completely filled buffer may hold
        // only part of it and is not followed.
        if (n <= 0 || n == static_cast<ssize_t>(sizeof link)) return at;
        const std::string target(link, static_cast<std::size_t>(n));
        if (target[0] == '/') {
            at = target;
        } else {
            // A relative target counts from the link's own folder: "/a/b" pointing to "c/d"
            // becomes "/a/c/d".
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

// A file as a card names it: its own name, which the card can wrap around (the log has the
// whole path).
std::string shownName(const std::string& file) {
    std::string name = file;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos || name.size() == 1 ? name : name.substr(slash + 1);
}

// Governs no key, which leaves each one to the pending-or-file choice in combinedWith.
class NewestWins : public PrefsMerge {
public:
    bool governs(const std::string&) const override { return false; }
    void takeIn(std::map<std::string, int>&, const std::map<std::string, int>&) const override {}
};

}  // namespace

const PrefsMerge& PrefsMerge::newestWins() {
    // Being static, the rule outlives the call, so stores can keep a reference to it.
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
int PrefsFileCalls::link(const char* from, const char* to) { return ::link(from, to); }

PrefsFileCalls& PrefsFileCalls::system() {
    static PrefsFileCalls calls;
    return calls;
}

// The inode is compared too, so a replacement with the same size and time but another inode still
// counts as new.
bool FilePrefs::Stamp::operator==(const Stamp& other) const {
    return there == other.there && device == other.device && inode == other.inode &&
           size == other.size && modifiedSeconds == other.modifiedSeconds &&
           modifiedNanoseconds == other.modifiedNanoseconds;
}

FilePrefs::FilePrefs(std::string path, Log& log, PrefsFileCalls& calls)
    : FilePrefs(std::move(path), log, PrefsMerge::newestWins(), calls) {}

// The log, the calls and the rule are held by reference and must outlive the store.
FilePrefs::FilePrefs(std::string path, Log& log, const PrefsMerge& merge, PrefsFileCalls& calls)
    : path_(std::move(path)), log_(log), calls_(calls), merge_(merge) {
    load();
}

bool FilePrefs::has(const std::string& key) const {
    // Although the method is const, this may replace the values from the file, so two calls in a
    // row can answer differently.
    refreshIfDue();
    return values_.count(key) != 0;
}

int FilePrefs::get(const std::string& key) const {
    refreshIfDue();
    auto it = values_.find(key);
    // A missing key reads as 0, the same as a stored 0; has() tells them apart.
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
        return {N_("The progress file %s cannot be read (%s), so progress made now is not kept."),
                {shownName(path_), unreadableReason()},
                {}};
    if (writable_ != Writable::Yes)
        return {N_("The progress file %s is read-only, so progress made now is not kept."),
                {shownName(path_)},
                {}};
    if (saveError_ != 0)
        return {N_("Progress could not be saved to %s (%s), so it is kept only until the game "
                   "closes."),
                {shownName(saveErrorFile_), reasonText(saveError_)},
                {}};
    return {};
}

std::string FilePrefs::notKeptReason() const { return notKept().english(); }

PrefsTrouble FilePrefs::setAsideNotice() const {
    if (!damage_.keptAside) return {};
    if (!damage_.tooLarge)
        return {N_("The progress file was damaged: what could be read is kept, and the file as "
                   "found is kept aside as %s."),
                {shownName(damage_.keptAs)},
                {}};
    const long megabytes = static_cast<long>((damage_.stamp.size + (1 << 19)) >> 20);
    return {N_("The progress file was too large (%d MB) to be the game's: it is kept aside as "
               "%s, and the game goes on from what could be read."),
            {shownName(damage_.keptAs)},
            {megabytes}};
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
    if (isDamage(file, text)) {
        damage_ = {file.tooLarge ? "" : file.text, file.stamp, file.tooLarge, false, ""};
        warnDamaged(file, text.unreadableLines, values_.size());
    }
}

bool FilePrefs::isDamage(const OnDisk& file, const PrefsText& text) const {
    return file.tooLarge || text.unreadableLines > 0;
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
    // No more than one byte past the most the game keeps: a larger file is damage, and what
    // lies beyond is not read at all.
    const auto most = static_cast<std::size_t>(kMaxBytes);
    char buffer[4096];
    while (out.error == 0 && out.text.size() <= most) {
        const std::size_t want = std::min(sizeof buffer, most + 1 - out.text.size());
        const ssize_t n = calls_.read(fd, buffer, want);
        if (n > 0)
            out.text.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            out.error = errno;
    }
    calls_.close(fd);
    if (out.error != 0) out.text.clear();
    if (out.text.size() > most) {
        out.tooLarge = true;
        const std::size_t lastLine = out.text.rfind('\n', most - 1);
        out.text.resize(lastLine == std::string::npos ? 0 : lastLine + 1);
    }
    return out;
}

void FilePrefs::refreshIfDue() const {
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) return;
    // Moved on before looking, so a failed look also waits its turn. After a look at 0 ms, a call
    // at 499 ms is answered from memory and one at 500 ms looks again.
    nextLook_ = now + kLookEvery;
    takeInSaved();
}

void FilePrefs::takeInSaved() const {
    if (!unreadableReason().empty()) return;  // never read again in this run
    struct stat st;
    // If the file has vanished or cannot be checked, the values in memory stay as they are.
    if (::stat(path_.c_str(), &st) != 0 || stampOf(st) == seen_) return;
    const OnDisk file = readFile(path_);
    if (file.error != 0) return;  // the next save says why
    values_ = combinedWith(readPrefsText(file.text).values);
    // The stamp is the one from the read, not from the earlier stat, since the file may have been
    // replaced between the two.
    seen_ = file.stamp;
}

// Starts from the file, lets the rule settle its keys, then adds from memory the other keys that
// are pending or absent from the file. With no governed keys, file a=1 b=2, memory a=5 b=7 c=3 and
// only a pending, the result is a=5 b=2 c=3. A key that another process removed therefore comes
// back.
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

void FilePrefs::warnDamaged(const OnDisk& file, int unreadableLines, std::size_t kept) {
    const std::string what =
        file.tooLarge ? "is far too large (" + std::to_string(file.stamp.size) +
                            " bytes): only its first " + std::to_string(kMaxBytes) + " read, "
                      : "is damaged: ";
    log_.warning("Preferences file " + path_ + " " + what + std::to_string(unreadableLines) +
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
        return saved(errno, "", path_);
    }
    const int lock = lockBeside(target);
    if (lock < 0) {
        inMemory();
        return saved(errno, "could not lock " + target + ".lock", target + ".lock");
    }
    std::string failure, failedFile;
    const int error = saveLocked(target, failure, failedFile, decide);
    calls_.close(lock);  // lets the next writer in
    return saved(error, failure, failedFile);
}

// Under the lock: the file as it is now, with this store's changes applied, replaces it. Returns
// 0, an errno, or -1 when the file turned out to be one that is never written (warned).
int FilePrefs::saveLocked(const std::string& target, std::string& failure, std::string& failedFile,
                          const Decision* decide) {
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
    if (isDamage(file, onDisk)) {
        const bool known = file.tooLarge ? damage_.tooLarge && damage_.stamp == file.stamp
                                         : !damage_.tooLarge && file.text == damage_.bytes;
        if (!known) {
            damage_ = {file.tooLarge ? "" : file.text, file.stamp, file.tooLarge, false, ""};
            warnDamaged(file, onDisk.unreadableLines, onDisk.values.size());
        }
        if (!damage_.keptAside) {
            const int error = setAside(target);
            if (error != 0) {
                failure = "could not keep the damaged file as " + path_ + ".corrupt";
                failedFile = path_ + ".corrupt";
                return error;
            }
        }
    }
    const std::map<std::string, int> merged = combinedWith(onDisk.values);
    Stamp written;
    const int error = writeFile(target, writePrefsText(merged),
                                file.error == 0 ? std::optional<mode_t>(file.mode) : std::nullopt,
                                written, failedFile);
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

bool FilePrefs::saved(int error, const std::string& failure, const std::string& failedFile) {
    if (error < 0) return false;
    saveErrorFile_ = error != 0 ? failedFile : std::string();
    if (error != 0 && saveError_ == 0)
        log_.warning("Could not save preferences to " + path_ + ": " +
                     (failure.empty() ? "" : failure + ": ") + std::strerror(error) +
                     "; progress is kept in memory and saved again on the next change");
    saveError_ = error;
    return error == 0;
}

int FilePrefs::lockBeside(const std::string& target) {
    const std::string name = target + ".lock";
    // The lock file stays after use: if it were removed, one process could hold a lock on the old
    // file while another locked a new one.
    const int fd = calls_.open(name.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    while (calls_.flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        calls_.close(fd);
        // close may change errno, which the caller reads for the reason.
        errno = error;
        return -1;
    }
    return fd;
}

// The damaged bytes go under the first name not yet taken, so no older copy is overwritten. A
// file too large to read is linked under that name, or copied a piece at a time.
int FilePrefs::setAside(const std::string& target) {
    for (int n = 0;; ++n) {
        // Built by appending: GCC 12 at -O2 warns falsely (-Wrestrict) on "literal" + string.
        std::string name = path_ + ".corrupt";
        if (n > 0) {
            name += '.';
            name += std::to_string(n);
        }
        if (damage_.tooLarge && calls_.link(target.c_str(), name.c_str()) == 0) {
            const int error = syncFolderOf(name);
            if (error != 0) return error;
            damage_.keptAside = true;
            damage_.keptAs = name;
            log_.info("The far too large preferences file was kept as " + name);
            return 0;
        }
        if (damage_.tooLarge && errno == EEXIST) continue;
        const int fd =
            calls_.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        int error = damage_.tooLarge ? copyInto(fd, target) : writeAll(fd, damage_.bytes);
        if (error == 0 && calls_.fsync(fd) != 0) error = errno;
        if (calls_.close(fd) != 0 && error == 0) error = errno;
        if (error == 0) error = syncFolderOf(name);
        if (error != 0) {
            ::unlink(name.c_str());
            return error;
        }
        damage_.keptAside = true;
        damage_.keptAs = name;
        log_.info("The damaged preferences were kept as " + name);
        return 0;
    }
}

// The whole of the file `from`, a piece at a time, so a huge one is never held in memory.
int FilePrefs::copyInto(int fd, const std::string& from) {
    const int in = calls_.open(from.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (in < 0) return errno;
    std::string piece(1 << 16, '\0');
    int error = 0;
    while (error == 0) {
        const ssize_t n = calls_.read(in, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        error = writeAll(fd, piece.substr(0, static_cast<std::size_t>(n)));
    }
    calls_.close(in);
    return error;
}

// The new text goes to "<target>.tmp", which takes the old file's mode, is synced, renamed over
// the target, and the folder synced so the rename itself survives a power cut.
int FilePrefs::writeFile(const std::string& target, const std::string& text,
                         std::optional<mode_t> keepMode, Stamp& written, std::string& failedFile) {
    const std::string temp = target + ".tmp";
    failedFile = temp;
    const mode_t mode = keepMode ? *keepMode & 0777 : 0666;
    const int fd = calls_.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return errno;
    int error = keepMode && calls_.fchmod(fd, *keepMode) != 0 ? errno : 0;
    if (error == 0) error = writeAll(fd, text);
    if (error == 0 && calls_.fsync(fd) != 0) error = errno;
    struct stat st {};
    if (error == 0 && calls_.fstat(fd, &st) != 0) error = errno;
    if (calls_.close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls_.rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        failedFile = target;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    written = stampOf(st);
    failedFile = folderOf(target);
    return syncFolderOf(target);
}

int FilePrefs::writeAll(int fd, const std::string& text) {
    // write may accept only part: if it takes 4 of 10 bytes, the next round starts at offset 4
    // with 6 left.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = calls_.write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing becomes EIO, so the loop cannot spin forever.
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
