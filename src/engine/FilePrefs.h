// Preferences kept in one small text file, one "key value" line per entry, rewritten on every
// set. A rewrite goes to a synced temporary file renamed over the old one, then the folder is
// synced, so a power cut leaves the old file or the new one. A symlinked file is written
// through to its target.
//
// Only a file that is not there yet is created. A file that is there but cannot be read (no
// permission, an I/O error, a folder in its place) is never written over: one warning, and
// the values live in memory for the rest of the run. A corrupt file keeps what can still be
// read; before it is first rewritten the original is set aside as "<file>.corrupt", or the
// first free "<file>.corrupt.N" when an older copy is already there.
#pragma once

#include <sys/types.h>

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

// The system calls the store makes, so tests can watch their order and make one fail. The
// defaults call the system.
class PrefsFileCalls {
public:
    virtual ~PrefsFileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* buffer, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);

    static PrefsFileCalls& system();
};

class FilePrefs : public MemoryPrefs {
public:
    FilePrefs(std::string path, Log& log, PrefsFileCalls& calls = PrefsFileCalls::system());

    void set(const std::string& key, int value) override;
    const std::string& path() const { return path_; }

private:
    void load();
    void parse(std::string text);
    bool save();
    int setAside();  // 0, or the errno of the failure
    int writeFile(const std::string& target, const std::string& text);
    int writeAll(int fd, const std::string& text);
    int syncFolderOf(const std::string& file);

    std::string path_;
    Log& log_;
    PrefsFileCalls& calls_;
    std::string damaged_;       // the bytes of a corrupt file, until they are set aside
    bool corrupt_ = false;      // the file on disk still holds unreadable lines
    bool unreadable_ = false;   // the file is there but could not be read: it is never written
    bool saveFailing_ = false;  // the last save failed (warned once until one succeeds)
};
