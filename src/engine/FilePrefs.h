// Preferences kept in one small text file, one "key value" line per entry, saved on every set.
// A save goes to a synced temporary file renamed over the old one, then the folder is synced,
// so a power cut leaves the old file or the new one. A symlinked file is written through to
// its target, and a save keeps the file's mode.
//
// Several processes may share the file (two windows, an import from the command line). A save
// holds an flock on "<file>.lock" beside it while it reads the file as it is at that moment,
// applies this store's changes to that and replaces it; reads take in what another process
// saved, looking at most twice a second. Keys the merge rule governs combine by it (so progress
// is never lowered); any other key takes a value set here and not yet saved, else the file's.
//
// Only a file that is not there yet is created. A file that is there but cannot be read (no
// permission, an I/O error, a folder in its place), or that its owner may not write, is never
// written over: one warning, and the values live in memory for the rest of the run. A corrupt
// file keeps what can still be read; before it is first rewritten the original is set aside as
// "<file>.corrupt", or the first free "<file>.corrupt.N" when an older copy is already there.
// A file larger than kMaxBytes, which no play makes, is damage too: only its first kMaxBytes are
// read, and it is set aside whole without being read into memory.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/PrefsMerge.h"

struct PrefsText;

// The system calls the store makes, so tests can watch their order and make one fail. The
// defaults call the system.
class PrefsFileCalls {
public:
    virtual ~PrefsFileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* buffer, size_t size);
    virtual int fstat(int fd, struct stat* status);
    virtual int fchmod(int fd, mode_t mode);
    virtual int flock(int fd, int operation);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int link(const char* from, const char* to);

    static PrefsFileCalls& system();
};

class FilePrefs : public Prefs {
public:
    static constexpr off_t kMaxBytes = 1 << 20;

    FilePrefs(std::string path, Log& log, PrefsFileCalls& calls = PrefsFileCalls::system());
    FilePrefs(std::string path, Log& log, const PrefsMerge& merge,
              PrefsFileCalls& calls = PrefsFileCalls::system());

    bool has(const std::string& key) const override;
    int get(const std::string& key) const override;
    void set(const std::string& key, int value) override;
    void setMany(const std::map<std::string, int>& values) override;
    // Under the file's lock: `decide` sees the file as it is now, combined with this store.
    void update(const Decision& decide) override;
    std::map<std::string, int> entries() const override;
    std::string notKeptReason() const override;
    PrefsTrouble notKept() const override;
    PrefsTrouble setAsideNotice() const override;

    // Takes in at once what another process saved since this store last read or wrote the file.
    void refresh();
    const std::string& path() const { return path_; }
    // There was no file when the store opened (it is made on the first set).
    bool wasMissing() const { return openError_ == ENOENT; }
    // Why the file could not be read when the store opened; empty when it was read or missing.
    std::string unreadableReason() const;

    // What identifies one version of the file: every save makes a new one.
    struct Stamp {
        bool there = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const Stamp& other) const;
    };

private:
    struct OnDisk {
        int error = 0;     // errno of a failed read; ENOENT when the file is not there
        std::string text;  // cut after its last whole line when the file is too large
        bool tooLarge = false;
        Stamp stamp;
        mode_t mode = 0;
    };
    enum class Writable { Yes, No, NoAndWarned };

    void load();
    OnDisk readFile(const std::string& file) const;
    void refreshIfDue() const;
    void takeInSaved() const;
    std::map<std::string, int> combinedWith(const std::map<std::string, int>& onDisk) const;
    bool save(const Decision* decide = nullptr);
    int saveLocked(const std::string& target, std::string& failure, std::string& failedFile,
                   const Decision* decide);
    void take(const std::map<std::string, int>& changes);
    bool refusedAsReadOnly();  // warns once
    bool saved(int error, const std::string& failure, const std::string& failedFile);
    void warnUnreadable(int error);
    void warnDamaged(const OnDisk& file, int unreadableLines, std::size_t kept);
    bool isDamage(const OnDisk& file, const PrefsText& text) const;
    int lockBeside(const std::string& target);  // the lock's descriptor, or -1 (errno set)
    int setAside(const std::string& target);    // 0, or the errno of the failure
    int copyInto(int fd, const std::string& from);
    int writeFile(const std::string& target, const std::string& text,
                  std::optional<mode_t> keepMode, Stamp& written, std::string& failedFile);
    int writeAll(int fd, const std::string& text);
    int syncFolderOf(const std::string& file);

    std::string path_;
    Log& log_;
    PrefsFileCalls& calls_;
    const PrefsMerge& merge_;
    mutable std::map<std::string, int> values_;
    std::set<std::string> pending_;  // set here, not yet in the file
    mutable Stamp seen_;             // the version of the file the values were last read from
    mutable std::chrono::steady_clock::time_point nextLook_;
    struct Damage {
        std::string bytes;  // a corrupt file as it was found (not kept for one too large)
        Stamp stamp;        // its version
        bool tooLarge = false;
        bool keptAside = false;
        std::string keptAs;  // the name it was set aside under
    } damage_;
    int openError_ = 0;                  // errno of a failed read at open: ENOENT, or unreadable
    Writable writable_ = Writable::Yes;  // No: the owner may not write the file
    int saveError_ = 0;                  // errno of the last failed save (warned once)
    std::string saveErrorFile_;          // the file that save could not use
};
