// The file-backed preferences: round trip, durable rewrite, missing, unreadable, read-only,
// symlinked and corrupt files, several stores on one file, and what a player is told.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "engine/FilePrefs.h"
#include "game/store/ProgressCode.h"
#include "game/store/ProgressMerge.h"
#include "platform/headless/HeadlessServices.h"

namespace fs = std::filesystem;

namespace {

// The system calls of the store written down in order, as "call name" with the file's name
// relative to the test folder ("." is the folder), and one kind of call made to fail.
class WatchedCalls : public PrefsFileCalls {
public:
    // The fields are filled by position, so {"read", "prefs.txt", EIO, 1} lets one read of that
    // file through and fails the next with EIO. An empty name matches whatever the call is made
    // on.
    struct Failure {
        std::string call, name;  // an empty call fails nothing
        int error = EIO;
        int after = 0;  // matching calls that succeed first
    };

    // The default failure has an empty call name, which no recorded call equals, so a watcher made
    // this way records and passes everything on.
    explicit WatchedCalls(fs::path folder) : folder_(std::move(folder)) {}
    WatchedCalls(fs::path folder, Failure failure)
        : folder_(std::move(folder)), failure_(std::move(failure)) {}

    // Tests clear this after building the store, so that what is left belongs to the save alone
    // and not to the first load.
    std::vector<std::string> calls;

    // The name is tied to the descriptor here because later calls carry just the number. A failed
    // open gets no entry, and a descriptor number that the system hands out again takes the newer
    // name.
    int open(const char* path, int flags, mode_t mode) override {
        const std::string name = fs::path(path).lexically_relative(folder_).string();
        if (fails("open", name)) return -1;
        const int fd = PrefsFileCalls::open(path, flags, mode);
        if (fd >= 0) names_[fd] = name;
        return fd;
    }
    // Asking fails() also records the call, so it has to run exactly once per call. When it says
    // yes, the real read is skipped and -1 is returned with errno already set, as the system call
    // would do.
    ssize_t read(int fd, void* buffer, size_t size) override {
        return fails("read", names_[fd]) ? -1 : PrefsFileCalls::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* buffer, size_t size) override {
        return fails("write", names_[fd]) ? -1 : PrefsFileCalls::write(fd, buffer, size);
    }
    int fstat(int fd, struct stat* status) override {
        return fails("fstat", names_[fd]) ? -1 : PrefsFileCalls::fstat(fd, status);
    }
    int fchmod(int fd, mode_t mode) override {
        return fails("fchmod", names_[fd]) ? -1 : PrefsFileCalls::fchmod(fd, mode);
    }
    int flock(int fd, int operation) override {
        return fails("flock", names_[fd]) ? -1 : PrefsFileCalls::flock(fd, operation);
    }
    int fsync(int fd) override {
        return fails("fsync", names_[fd]) ? -1 : PrefsFileCalls::fsync(fd);
    }
    // A close is recorded but cannot be made to fail. The name stays in the map until the number
    // is opened again.
    int close(int fd) override {
        calls.push_back("close " + names_[fd]);
        return PrefsFileCalls::close(fd);
    }
    // Both names are joined with a space, as in "prefs.txt.tmp prefs.txt". A failure aimed at a
    // rename must therefore give both names or leave the name empty.
    int rename(const char* from, const char* to) override {
        const std::string names = fs::path(from).lexically_relative(folder_).string() + " " +
                                  fs::path(to).lexically_relative(folder_).string();
        return fails("rename", names) ? -1 : PrefsFileCalls::rename(from, to);
    }

private:
    // Records before it decides, so a call that is made to fail shows up in the list as well.
    bool fails(const std::string& call, const std::string& name) {
        calls.push_back(call + " " + name);
        if (call != failure_.call || (!failure_.name.empty() && name != failure_.name))
            return false;
        // With after = 1 the first match sees 1 > 0 and passes, leaving 0. The second sees 0 and
        // fails, and so does each later match, because the counter just goes further below zero.
        // That is what makes a failing streak possible.
        if (failure_.after-- > 0) return false;
        // The overrides return a bare -1, so the reason has to travel in errno, from which the
        // expected texts such as "Permission denied" follow.
        errno = failure_.error;
        return true;
    }

    fs::path folder_;
    // Changed while the test runs, since fails() counts its after field down in place.
    Failure failure_;
    // Looking up a descriptor that was not opened through this object gives an empty name rather
    // than an error.
    std::map<int, std::string> names_;
};

// Every entry under a folder with what it holds: a file's bytes, "<folder>", or "-> target".
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // A sorted map keyed by relative name makes two snapshots comparable with ==, whatever order
    // the folder is walked in.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        // Links have to be tested first, because is_directory() follows them: a link to a folder
        // would pass for a folder, and a loop of links could not be resolved at all.
        if (entry.is_symlink()) {
            out[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            out[name] = "<folder>";
        } else {
            // Binary mode keeps the bytes as they are, which matters for comparing damaged text
            // and line ends.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            out[name] = s.str();
        }
    }
    return out;
}

class FilePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the folder name, so tests of this fixture do not share
        // files.
        dir = fs::temp_directory_path() /
              ("stripemix-prefs-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same name can come up again in a later run, so what an interrupted run left behind
        // is removed before the folder is made.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // A file that cannot be opened gives an empty string, so comparing with a text that is not
    // empty also proves that the file exists.
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Truncates and rewrites the file in place. The stream is a temporary, closed at the end of
    // the statement, so the text is there for whoever opens the file next.
    static void write(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // Counts over the whole test, so tests that loop over cases clear the recorder's events at the
    // start of a case when they expect an exact number.
    std::vector<Event> warnings() const {
        std::vector<Event> out;
        for (const Event& e : recorder.events)
            if (e.level == "warning") out.push_back(e);
        return out;
    }

    // A fresh folder of its own for each case of a table.
    fs::path caseFolder(const std::string& name) {
        // The case name becomes a folder name, so it must not contain a slash. A name used twice
        // gives the same folder with its contents, since an existing folder is accepted.
        fs::path folder = dir / name;
        fs::create_directories(folder);
        return folder;
    }

    fs::path dir;
    std::string path;
    // The order of these three matters: members are built in the order they are declared, and the
    // recorder is built from the time, the log from the recorder.
    Time time;
    Recorder recorder{time};
    RecordingLog log{recorder};
};

TEST_F(FilePrefsTest, MissingFileIsEmptyAndEverySetIsWrittenAtOnce) {
    FilePrefs prefs(path, log);
    EXPECT_FALSE(prefs.has("audio"));
    // A missing key reads as 0, the same as a stored 0, so has() is what tells them apart. That is
    // why the stored "audio 0" is checked with has() further down.
    EXPECT_EQ(prefs.get("audio"), 0);
    prefs.set("level_completed_0", 1);
    prefs.set("audio", 0);
    prefs.set("start-count", -3);
    // The second store is opened while the first is still alive, so the entries must already be on
    // disk and not wait for a destructor.
    FilePrefs again(path, log);
    EXPECT_EQ(again.entries(), prefs.entries());
    EXPECT_TRUE(again.has("audio"));
    EXPECT_EQ(again.get("start-count"), -3);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(FilePrefsTest, RewriteReplacesTheWholeFile) {
    write(path, "start-count 7\n");
    FilePrefs prefs(path, log);
    prefs.set("start-count", 8);
    EXPECT_EQ(read(path), "start-count 8\n");
}

TEST_F(FilePrefsTest, CorruptFileKeepsReadableEntriesWarnsOnceAndSetsTheOriginalAside) {
    // Three of the six lines are no entries: "garbage here now" has too many words, "audio x" has
    // no number, and the third is raw bytes. That gives the "3 unreadable" in the warning, while
    // the entry after them must still be found.
    const std::string damaged =
        "start-count 3\nlevel_completed_0 1\ngarbage here now\naudio "
        "x\n\x01\x02\xff\nlevel_completed_1 1\n";
    write(path, damaged);
    FilePrefs prefs(path, log);
    EXPECT_EQ(prefs.get("start-count"), 3);
    EXPECT_TRUE(prefs.has("level_completed_0"));
    EXPECT_TRUE(prefs.has("level_completed_1"));
    EXPECT_FALSE(prefs.has("audio"));
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].text.find("3 unreadable"), std::string::npos) << warnings()[0].text;

    EXPECT_FALSE(fs::exists(path + ".corrupt"));  // nothing touched before the first write
    prefs.set("start-count", 4);
    EXPECT_EQ(read(path + ".corrupt"), damaged);
    FilePrefs reread(path, log);
    EXPECT_EQ(reread.get("start-count"), 4);
    EXPECT_TRUE(reread.has("level_completed_1"));
    EXPECT_EQ(warnings().size(), 1u);  // the rewritten file is clean

    prefs.set("audio", 1);  // later writes leave the kept original alone
    EXPECT_EQ(read(path + ".corrupt"), damaged);
    // The notice belongs to the store that did the setting aside. The one opened afterwards found
    // a sound file and has nothing to tell.
    EXPECT_NE(prefs.setAsideNotice().english().find("damaged"), std::string::npos);
    EXPECT_EQ(reread.setAsideNotice().english(), "");
}

// A file larger than any play makes: only its first kMaxBytes are read, it is set aside whole
// (linked, not copied into memory) before the first save, and the card says so.
TEST_F(FilePrefsTest, AFarTooLargeFileIsReadOnlyInPartAndSetAsideWhole) {
    // Adds up the bytes that really reach the store. Results of 0 (end of file) and -1 (error) are
    // left out, as a cast of -1 to size_t would wreck the sum.
    class CountedReads : public WatchedCalls {
    public:
        using WatchedCalls::WatchedCalls;
        std::size_t bytesRead = 0;
        ssize_t read(int fd, void* buffer, size_t size) override {
            const ssize_t n = WatchedCalls::read(fd, buffer, size);
            if (n > 0) bytesRead += static_cast<std::size_t>(n);
            return n;
        }
    };
    // The two entries that are checked later stand at the front, so they lie within the part that
    // is still read.
    std::string big = "level_completed_0 1\nstart-count 5\n";
    // Each filler key holds the length of the text so far, which grows every time, so the keys
    // differ and the lines are well formed. Size is the one thing wrong with this file.
    while (big.size() < 3 * static_cast<std::size_t>(FilePrefs::kMaxBytes))
        big += "filler_" + std::to_string(big.size()) + " 1\n";
    write(path, big);
    CountedReads calls(dir);
    FilePrefs prefs(path, log, calls);
    EXPECT_LE(calls.bytesRead, static_cast<std::size_t>(FilePrefs::kMaxBytes) + 4096);
    EXPECT_EQ(prefs.get("start-count"), 5);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].text.find("far too large"), std::string::npos) << warnings()[0].text;
    EXPECT_EQ(prefs.setAsideNotice().english(), "");  // nothing set aside before the first save

    prefs.set("start-count", 6);
    // The counter runs on from the load, so the doubled bound leaves room for one more partial
    // read during the save. Setting the file aside must not read its contents through these calls.
    EXPECT_LE(calls.bytesRead, 2 * (static_cast<std::size_t>(FilePrefs::kMaxBytes) + 4096));
    EXPECT_EQ(read(path + ".corrupt"), big);
    // The rewritten file has to fit the limit, or the next start would find it too large again and
    // set it aside a second time.
    EXPECT_LE(fs::file_size(path), static_cast<std::uintmax_t>(FilePrefs::kMaxBytes));
    EXPECT_NE(prefs.setAsideNotice().english().find("too large (3 MB)"), std::string::npos)
        << prefs.setAsideNotice().english();
    EXPECT_NE(prefs.setAsideNotice().english().find("prefs.txt.corrupt"), std::string::npos);
    FilePrefs reread(path, log);
    EXPECT_EQ(reread.get("start-count"), 6);
    EXPECT_TRUE(reread.has("level_completed_0"));
    EXPECT_EQ(warnings().size(), 1u);  // the new file is the game's own
    EXPECT_EQ(reread.setAsideNotice().english(), "");
}

TEST_F(FilePrefsTest, FailedWriteIsReportedAndTheValueStaysInMemory) {
    FilePrefs prefs(path, log);
    prefs.set("start-count", 1);
    fs::create_directory(path + ".tmp");  // the temporary file cannot be made, even by root
    prefs.set("start-count", 2);
    prefs.set("audio", 0);
    EXPECT_EQ(prefs.get("start-count"), 2);
    EXPECT_EQ(warnings().size(), 1u);  // one warning per failing streak
    // The disk still holds the 1 from before the obstacle, as neither of the two failed saves
    // touched the file.
    EXPECT_EQ(FilePrefs(path, log).get("start-count"), 1);
    fs::remove(path + ".tmp");
    // Sets another key on purpose: a save that works also carries the start-count of 2 that could
    // not be written earlier.
    prefs.set("audio", 1);
    EXPECT_EQ(FilePrefs(path, log).get("start-count"), 2);
}

const char* const kSixSolved =
    "level_completed_0 1\nlevel_completed_1 1\nlevel_completed_2 1\nlevel_completed_3 1\n"
    "level_completed_4 1\nlevel_completed_5 1\nstart-count 9\n";

TEST_F(FilePrefsTest, AFileThatIsThereButCannotBeReadIsWarnedOnceAndNeverWrittenOver) {
    using Failure = WatchedCalls::Failure;
    // Each case puts something at the file's place, optionally makes a call fail, and names the
    // system's error text that the warning must contain.
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> arrange;
        Failure failure;
        const char* reason;
    };
    auto progress = [](const fs::path& file) {
        std::ofstream(file, std::ios::binary) << kSixSolved;
    };
    // In the read case the first read succeeds and the second one fails. The text is short, so the
    // store may already hold it whole, yet without a proper end of file it must not use any of it.
    const Case cases[] = {
        {"no read permission", progress, {"open", "prefs.txt", EACCES}, "Permission denied"},
        {"an I/O error after the first block",
         progress,
         {"read", "prefs.txt", EIO, 1},
         "Input/output error"},
        {"a folder in its place",
         [](const fs::path& file) {
             // The file inside shows up in the snapshot, so the comparison also proves that the
             // folder's contents were left alone.
             fs::create_directory(file);
             std::ofstream(file / "keep") << "mine";
         },
         {},
         "Is a directory"},
        {"a loop of symlinks",
         [](const fs::path& file) {
             // Relative targets resolve from the link's own folder, so prefs.txt leads to
             // other.txt and that leads back to prefs.txt.
             fs::create_symlink("other.txt", file);
             fs::create_symlink("prefs.txt", file.parent_path() / "other.txt");
         },
         {},
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        const fs::path folder = caseFolder(c.name);
        const fs::path file = folder / "prefs.txt";
        c.arrange(file);
        // Taken after the arranging and before the store exists. Comparing the whole folder also
        // rules out a new lock file, temporary file or set-aside copy.
        const auto before = snapshot(folder);
        recorder.events.clear();
        WatchedCalls calls(folder, c.failure);
        FilePrefs prefs(file.string(), log, calls);
        EXPECT_TRUE(prefs.entries().empty()) << c.name;  // a cut-off read is not trusted
        // Two sets, so that the single warning checked below shows that the second one stays
        // quiet.
        prefs.set("start-count", 1);
        prefs.set("level_completed_0", 1);
        EXPECT_EQ(prefs.get("start-count"), 1) << c.name;  // the run goes on from memory
        EXPECT_EQ(snapshot(folder), before) << c.name;
        ASSERT_EQ(warnings().size(), 1u) << c.name;
        EXPECT_NE(warnings()[0].text.find(file.string()), std::string::npos) << warnings()[0].text;
        EXPECT_NE(warnings()[0].text.find(c.reason), std::string::npos) << warnings()[0].text;
    }
}

TEST_F(FilePrefsTest, OnlyAFileThatIsNotThereIsCreated) {
    fs::create_symlink("elsewhere/prefs.txt", path);  // a dangling link counts as not there
    // The link's folder exists by the time of the save but the file in it does not, so the save
    // has to create the target and not replace the link.
    fs::create_directory(dir / "elsewhere");
    FilePrefs prefs(path, log);
    prefs.set("start-count", 1);
    EXPECT_EQ(read((dir / "elsewhere" / "prefs.txt").string()), "start-count 1\n");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(FilePrefsTest, ASymlinkedFileIsWrittenThroughToItsTargetAndStaysALink) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, target (in order)
        std::string target;                                      // where the text lands
    };
    const Case cases[] = {
        {"relative, same folder", {{"prefs.txt", "real.txt"}}, "real.txt"},
        {"relative, another folder", {{"prefs.txt", "../shared/real.txt"}}, "../shared/real.txt"},
        {"a chain of two", {{"prefs.txt", "hop.txt"}, {"hop.txt", "sub/real.txt"}}, "sub/real.txt"},
        {"absolute", {{"prefs.txt", "{folder}/sub/real.txt"}}, "sub/real.txt"},
    };
    for (const Case& c : cases) {
        // One level deeper than the case's folder, so that "../shared" still lies inside it and
        // cases do not meet in a common folder.
        const fs::path folder = caseFolder(c.name) / "top";
        fs::create_directories(folder / "sub");
        fs::create_directories(folder / ".." / "shared");
        // The pair is copied, not referenced, because the target may be rewritten and the table is
        // constant.
        for (auto [link, target] : c.links) {
            // "{folder}" is 8 characters long, so "{folder}/sub/real.txt" becomes the folder's
            // path followed by "/sub/real.txt". The absolute path is not known when the table is
            // written.
            if (target.rfind("{folder}", 0) == 0) target = folder.string() + target.substr(8);
            fs::create_symlink(target, folder / link);
        }
        const fs::path real = folder / c.target;
        std::ofstream(real, std::ios::binary) << "start-count 4\n";
        {
            FilePrefs prefs((folder / "prefs.txt").string(), log);
            EXPECT_EQ(prefs.get("start-count"), 4) << c.name;
            prefs.set("start-count", 5);
        }
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(fs::is_symlink(folder / link)) << c.name << ": " << link;
        EXPECT_EQ(read(real.string()), "start-count 5\n") << c.name;
        // Checked at both ends of the link. A rename has to land on the real file, since renaming
        // onto prefs.txt would replace the link itself.
        EXPECT_FALSE(fs::exists(real.string() + ".tmp")) << c.name;
        EXPECT_FALSE(fs::exists(folder / "prefs.txt.tmp")) << c.name;
    }
    EXPECT_TRUE(warnings().empty());
}

TEST_F(FilePrefsTest, TheseFilesReadCleanly) {
    const std::map<std::string, int> wanted{{"level_completed_0", 1}, {"start-count", 3}};
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "level_completed_0 1\nstart-count 3\n"},
        {"CRLF line ends", "level_completed_0 1\r\nstart-count 3\r\n"},
        {"CR line ends", "level_completed_0 1\rstart-count 3\r"},
        {"CR, then LF", "level_completed_0 1\r\rstart-count 3\n"},
        {"no final line end", "level_completed_0 1\nstart-count 3"},
        {"blank lines and blanks around", "\n  level_completed_0   1 \n\t\nstart-count 3\n\n"},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBFlevel_completed_0 1\nstart-count 3\n"},
        {"a byte-order mark and CRLF", "\xEF\xBB\xBFlevel_completed_0 1\r\nstart-count 3\r\n"},
    };
    for (const Case& c : cases) {
        write(path, c.text);
        FilePrefs prefs(path, log);
        EXPECT_EQ(prefs.entries(), wanted) << c.name;
        // Looks at events of any level, so these forms must not even be mentioned in the log.
        EXPECT_TRUE(recorder.events.empty()) << c.name;
        // The value is the one already stored, and the file is rewritten all the same, which is
        // what brings each form back to plain lines.
        prefs.set("start-count", 3);  // rewritten in the usual form, without the mark
        EXPECT_EQ(read(path), "level_completed_0 1\nstart-count 3\n") << c.name;
    }
    // The mark is skipped at the very start of the file but not at the start of a later line, so
    // here it spoils the entry behind it.
    write(path, "start-count 3\n\xEF\xBB\xBFlevel_completed_0 1\n");  // a mark inside is damage
    EXPECT_FALSE(FilePrefs(path, log).has("level_completed_0"));
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(FilePrefsTest, EachNewDamageIsKeptInACopyOfItsOwn) {
    const std::string damage[] = {"start-count 1\nfirst damage\n", "start-count 2\nsecond\n",
                                  "start-count 3\nthird\n"};
    // Each round puts new damage over the file that the previous round saved, then lets a fresh
    // store load and save once. The copies go to .corrupt, .corrupt.1 and .corrupt.2 in turn.
    for (const std::string& text : damage) {
        write(path, text);
        FilePrefs(path, log).set("audio", 1);
    }
    EXPECT_EQ(read(path + ".corrupt"), damage[0]);  // the oldest copy is never replaced
    EXPECT_EQ(read(path + ".corrupt.1"), damage[1]);
    EXPECT_EQ(read(path + ".corrupt.2"), damage[2]);
    // The start-count comes from the last damaged text, whose readable line was kept. Entries are
    // written in key order, so audio stands first.
    EXPECT_EQ(read(path), "audio 1\nstart-count 3\n");
}

TEST_F(FilePrefsTest, ASaveSyncsTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
    write(path, "start-count 1\n");
    WatchedCalls calls(dir);
    FilePrefs prefs(path, log, calls);
    calls.calls.clear();
    prefs.set("start-count", 2);
    // The whole list is compared, so an extra or moved call fails the test. Syncing the data
    // before the rename keeps a power cut from leaving the name on an incomplete file, and syncing
    // the folder afterwards makes the rename itself last. The second read is the one that finds
    // the end of the file. Closing the lock file gives up the lock, so it has to come last.
    const std::vector<std::string> wanted{
        // Under the lock, the file is read as it is now ...
        "open prefs.txt.lock",
        "flock prefs.txt.lock",
        "open prefs.txt",
        "fstat prefs.txt",
        "read prefs.txt",
        "read prefs.txt",
        "close prefs.txt",
        // ... and replaced by a whole new file with its mode,
        "open prefs.txt.tmp",
        "fchmod prefs.txt.tmp",
        "write prefs.txt.tmp",
        "fsync prefs.txt.tmp",
        "fstat prefs.txt.tmp",
        "close prefs.txt.tmp",
        "rename prefs.txt.tmp prefs.txt",
        "open .",
        "fsync .",
        "close .",
        // ... before the next writer may start.
        "close prefs.txt.lock",
    };
    EXPECT_EQ(calls.calls, wanted);
    EXPECT_EQ(read(path), "start-count 2\n");
}

TEST_F(FilePrefsTest, ASetAsideCopyIsSyncedBeforeTheFileIsReplaced) {
    write(path, "start-count 1\nbroken\n");
    WatchedCalls calls(dir);
    FilePrefs prefs(path, log, calls);
    calls.calls.clear();
    prefs.set("start-count", 2);
    const auto& c = calls.calls;
    // Gives the position of the first such call, or the length of the list if there is none. A
    // sync that was left out thus counts as later than the rename and fails the check.
    auto at = [&](const std::string& call) {
        return std::find(c.begin(), c.end(), call) - c.begin();
    };
    EXPECT_LT(at("fsync prefs.txt.corrupt"), at("rename prefs.txt.tmp prefs.txt"));
    // The folder is synced again after the rename, but the search stops at the first sync, which
    // is the one that secures the copy's name.
    EXPECT_LT(at("fsync ."), at("rename prefs.txt.tmp prefs.txt"));  // its name too
}

TEST_F(FilePrefsTest, AFailingStepOfASaveLeavesAWholeFileAndOneWarning) {
    using Failure = WatchedCalls::Failure;
    struct Case {
        Failure failure;
        std::string onDisk;  // after the failed save
        const char* reason;  // empty: no warning
    };
    const std::string oldText = "start-count 1\n", newText = "start-count 2\n";
    // The outcome turns on the rename: a failure up to and including it leaves the old text, one
    // after it leaves the new. The empty name is needed for the rename, which is recorded under
    // two names.
    const Case cases[] = {
        {{"write", "prefs.txt.tmp", ENOSPC}, oldText, "No space left on device"},
        {{"fsync", "prefs.txt.tmp", EIO}, oldText, "Input/output error"},
        {{"rename", "", EXDEV}, oldText, "Invalid cross-device link"},
        // The new file is in place, but its name may not survive a power cut.
        {{"fsync", ".", EIO}, newText, "Input/output error"},
        // A file system that cannot sync folders at all.
        {{"fsync", ".", EINVAL}, newText, ""},
    };
    for (const Case& c : cases) {
        const std::string label = c.failure.call + " " + c.failure.name;
        const fs::path folder = caseFolder(label);
        const std::string file = (folder / "prefs.txt").string();
        // Both folder-sync cases have the label "fsync ." and so share a folder. Writing the old
        // text again gives the second one the same start as the first.
        write(file, oldText);
        recorder.events.clear();
        WatchedCalls calls(folder, c.failure);
        FilePrefs prefs(file, log, calls);
        prefs.set("start-count", 2);
        prefs.set("start-count", 2);  // a failing streak warns once
        EXPECT_EQ(read(file), c.onDisk) << label;
        // A failed save has to remove its temporary file, and a successful one has renamed it
        // away.
        EXPECT_FALSE(fs::exists(file + ".tmp")) << label;
        if (*c.reason == 0) {
            EXPECT_TRUE(warnings().empty()) << label;
            continue;
        }
        ASSERT_EQ(warnings().size(), 1u) << label;
        EXPECT_NE(warnings()[0].text.find(c.reason), std::string::npos) << warnings()[0].text;
    }
}

TEST_F(FilePrefsTest, TwoStoresOnOneFileLoseNothingOfEachOtherAndTakeInTheNewerState) {
    // Two windows of the game, each opened on the same file before the other saved anything.
    const ProgressMerge& progress = ProgressMerge::rule();
    write(path, "start-count 4\n");
    // Both stores load the file here, so each later save starts from a view that lacks what the
    // other one wrote.
    FilePrefs first(path, log, progress), second(path, log, progress);
    first.setMany({{"level_completed_0", 1}, {"level_completed_1", 1}, {"audio", 0}});
    second.set("level_completed_5", 1);  // from its own, older view of the file
    EXPECT_EQ(read(path),
              "audio 0\nlevel_completed_0 1\nlevel_completed_1 1\nlevel_completed_5 1\n"
              "start-count 4\n");
    EXPECT_EQ(second.get("audio"), 0) << "a save takes in what it finds";
    EXPECT_FALSE(first.has("level_completed_5"));  // not looked at yet

    second.set("audio", 1);       // a setting changed here and now is the newest
    // The first store still remembers audio 0 from its setMany. Saving another key must not bring
    // that back over the 1 just written, and its 3 must give way to the 4 in the file.
    first.set("start-count", 3);  // an older count never lowers the file's
    first.refresh();
    EXPECT_EQ(first.get("audio"), 1);
    EXPECT_TRUE(first.has("level_completed_5"));
    EXPECT_EQ(first.get("start-count"), 4);

    // Without being asked, a store looks at the file again within half a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // Written after the first store's last look, so it can learn of this entry just by reading the
    // file again on its own. The 600 ms on either side outlast the half second between looks.
    second.set("level_completed_9", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(first.has("level_completed_9"));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(FilePrefsTest, ASaveWaitsForTheLockBesideTheFile) {
    write(path, "start-count 1\n");
    FilePrefs prefs(path, log);
    // An flock belongs to the opened file and not to the process, so a second open in this same
    // process holds off the store just as another program would.
    const int held = ::open((path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // another process is saving
    // The save blocks until the lock is free, so it needs its own thread, or the test would wait
    // for itself.
    std::thread saving([&] { prefs.set("start-count", 2); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(read(path), "start-count 1\n") << "the save did not wait";
    // Written while the save is waiting. The store has not seen level_completed_3, so it can end
    // up in the final text only if the file is read after the lock is gained.
    write(path, "level_completed_3 1\nstart-count 1\n");  // what that process saved
    ::close(held);
    saving.join();
    EXPECT_EQ(read(path), "level_completed_3 1\nstart-count 2\n");
}

TEST_F(FilePrefsTest, ManyKeysSetAtOnceAreOneWrite) {
    write(path, "start-count 1\n");
    WatchedCalls calls(dir);
    FilePrefs prefs(path, log, ProgressMerge::rule(), calls);
    calls.calls.clear();
    MemoryPrefs source;  // another device's progress: every level and three settings
    for (int i = 0; i < 90; ++i) source.set("level_completed_" + std::to_string(i), 1);
    source.setMany({{"audio", 0}, {"paint-marks", 1}, {"endless_size", 7}});
    ASSERT_EQ(ProgressCode::apply(prefs, ProgressCode::make(source, 90), 90), "");
    // The rename ends a save, so the number of renames is the number of times the file was
    // replaced. Setting the keys one by one would give a rename for each.
    EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "rename prefs.txt.tmp prefs.txt"),
              1);
    // 90 levels, 3 settings and the start-count that was in the file already make 94.
    EXPECT_EQ(FilePrefs(path, log).entries().size(), 94u);
}

TEST_F(FilePrefsTest, ASaveKeepsTheFileModeAndAFileItsOwnerMayNotWriteIsNeverWritten) {
    struct Case {
        fs::perms mode;
        bool written;
    };
    using P = fs::perms;
    // The owner's write bit decides: 0600, 0640 and 0646 are written, 0444 and 0422 are not, even
    // though 0422 lets others write. The write bit for others in 0646 is one that a usual umask
    // takes from new files, so the mode has to be set explicitly on the replacement.
    const Case cases[] = {
        {P::owner_read | P::owner_write, true},
        {P::owner_read | P::owner_write | P::group_read, true},
        {P::owner_read | P::owner_write | P::group_read | P::others_read | P::others_write, true},
        {P::owner_read | P::group_read | P::others_read, false},
        {P::owner_read | P::group_write | P::others_write, false},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(static_cast<int>(c.mode));
        const fs::path folder = caseFolder(label);
        const std::string file = (folder / "prefs.txt").string();
        write(file, "start-count 1\n");
        fs::permissions(file, c.mode);
        recorder.events.clear();
        FilePrefs prefs(file, log);
        prefs.set("start-count", 2);
        prefs.set("audio", 0);
        EXPECT_EQ(fs::status(file).permissions(), c.mode) << label;
        EXPECT_EQ(read(file), c.written ? "audio 0\nstart-count 2\n" : "start-count 1\n") << label;
        EXPECT_EQ(prefs.get("start-count"), 2) << label;  // the run goes on from memory
        // Replacing a file by rename needs write access to its folder, not to the file, so the
        // system would not refuse the save. The store has to notice the missing bit itself and say
        // so once.
        EXPECT_EQ(warnings().size(), c.written ? 0u : 1u) << label;
        if (!c.written) {
            EXPECT_NE(warnings()[0].text.find("read-only"), std::string::npos) << label;
            // The one entry is prefs.txt, so not even the lock file may be made.
            EXPECT_EQ(snapshot(folder).size(), 1u) << label << ": nothing beside it either";
        }
    }

    // A file made read-only while the game runs is left alone from then on.
    write(path, "start-count 1\n");
    recorder.events.clear();
    FilePrefs prefs(path, log);
    // The load found a writable file, so the change can be noticed only if the mode is looked at
    // again when saving.
    fs::permissions(path, P::owner_read);
    prefs.set("start-count", 2);
    prefs.set("start-count", 3);
    EXPECT_EQ(read(path), "start-count 1\n");
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(FilePrefsTest, DamageWrittenByAnotherProcessIsKeptAsideBeforeTheFileIsReplaced) {
    write(path, "start-count 1\n");
    FilePrefs prefs(path, log);
    const std::string damaged = "start-count 5\nthis is no entry\n";
    // The store loaded a sound file, so this damage first comes to light when the save reads the
    // file again. The 5 in it must be taken over along with the new audio entry.
    write(path, damaged);
    prefs.set("audio", 1);
    EXPECT_EQ(read(path + ".corrupt"), damaged);
    EXPECT_EQ(read(path), "audio 1\nstart-count 5\n");
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].text.find("is damaged"), std::string::npos) << warnings()[0].text;
}

TEST_F(FilePrefsTest, ThePlayerIsToldWhyProgressWillNotBeKeptAndOnlyThen) {
    using Failure = WatchedCalls::Failure;
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> arrange;
        Failure failure;
        // In these texts "{}" stands for the case's folder, which is not known when the table is
        // written.
        const char* says;  // empty: all is well
    };
    const auto plain = [](const std::string& file) { write(file, "start-count 1\n"); };
    const Case cases[] = {
        {"a file that is kept", plain, {}, ""},
        {"no file yet", [](const std::string&) {}, {}, ""},
        {"cannot be read",
         plain,
         {"open", "prefs.txt", EACCES},
         "The progress file {}/prefs.txt cannot be read (permission denied), so progress made "
         "now is not kept."},
        {"read-only",
         [](const std::string& file) {
             write(file, "start-count 1\n");
             fs::permissions(file, fs::perms::owner_read);
         },
         {},
         "The progress file {}/prefs.txt is read-only, so progress made now is not kept."},
        {"the disk is full",
         plain,
         {"write", "prefs.txt.tmp", ENOSPC},
         "Progress could not be saved to {}/prefs.txt.tmp (no space left on device), so it is "
         "kept only until the game closes."},
        {"the folder cannot be written",
         plain,
         {"open", "prefs.txt.lock", EACCES},
         "Progress could not be saved to {}/prefs.txt.lock (permission denied), so it is kept "
         "only until the game closes."},
        {"the lock is a folder",
         [](const std::string& file) {
             write(file, "start-count 1\n");
             fs::create_directory(file + ".lock");
         },
         {},
         "Progress could not be saved to {}/prefs.txt.lock (is a directory), so it is kept only "
         "until the game closes."},
        {"the folder cannot be synced",
         plain,
         {"fsync", ".", EIO},
         "Progress could not be saved to {} (input/output error), so it is kept only until the "
         "game closes."},
    };
    for (const Case& c : cases) {
        const fs::path folder = caseFolder(c.name);
        const std::string file = (folder / "prefs.txt").string();
        c.arrange(file);
        WatchedCalls calls(folder, c.failure);
        FilePrefs prefs(file, log, calls);
        // Most of the reasons come up while saving, so one set is needed before asking.
        prefs.set("start-count", 2);
        // The card names the file it could not use by its own name.
        std::string says = c.says;
        // "{}/prefs.txt.tmp" is cut down to "prefs.txt.tmp", as the sentence gives no path. A "{}"
        // without a slash means the folder itself is at fault, and it becomes the last part of the
        // folder's path.
        const std::size_t at = says.find("{}/");
        if (at != std::string::npos) says.erase(at, 3);
        if (says.find("{}") != std::string::npos)
            says.replace(says.find("{}"), 2, folder.filename().string());
        // Compared as a whole sentence, so the system's error text must appear in lower case here,
        // unlike in the log warnings.
        EXPECT_EQ(prefs.notKeptReason(), says) << c.name;
    }

    // A save that works again takes the sentence away.
    FilePrefs prefs(path, log);
    fs::create_directory(path + ".tmp");  // the temporary file cannot be made, even by root
    prefs.set("audio", 1);
    EXPECT_NE(prefs.notKeptReason(), "");
    fs::remove(path + ".tmp");
    // The obstacle is gone, so this save succeeds and clears the reason that the failed one left.
    prefs.set("audio", 0);
    EXPECT_EQ(prefs.notKeptReason(), "");
    EXPECT_EQ(FilePrefs(path, log).get("audio"), 0);
}

}  // namespace
