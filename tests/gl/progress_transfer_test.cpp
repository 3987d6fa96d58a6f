// `stripemix --export-progress` / `--import-progress`: the options, and the transfer on a real
// progress file: a round trip, a refused code, and imports and exports that must fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/game/Options.h"
#include "app/game/ProgressTransfer.h"
#include "engine/FilePrefs.h"
#include "game/store/Progress.h"
#include "game/store/ProgressMerge.h"

namespace fs = std::filesystem;

namespace {

// A disk that is full: every write fails.
class FullDisk : public PrefsFileCalls {
public:
    // Only this call is replaced, so the others keep what the base class does and the failure
    // comes at the moment of saving. errno is set before -1 is returned because the reason shown
    // to the player, "no space left on device", depends on it.
    ssize_t write(int, const void*, size_t) override {
        errno = ENOSPC;
        return -1;
    }
};

// The store's own warnings are checked in its own tests.
class QuietLog : public Log {
public:
    void info(const std::string&) override {}
    void warning(const std::string&) override {}
    void error(const std::string&) override {}
};

// What one run left behind, copied to plain strings so that it can be checked after the run's
// streams and store are gone.
struct Transfer {
    int exitCode = 0;
    std::string out, err;
};

class ProgressTransferFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the running test's name, so different tests never share files.
        // Anything an aborted earlier run left there is removed first.
        dir = fs::temp_directory_path() /
              ("stripemix-transfer-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Only the name is set here; no file exists until a test writes one, which the test of a
        // missing file relies on.
        path = (dir / "prefs.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the text is in the file before a store opens it.
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Each call makes its own store, so what a later run sees can only have come through the file.
    // `input` stands in for stdin and is used when the code is "-".
    Transfer run(GameOptions options, const std::string& file, const std::string& input = "",
                 PrefsFileCalls& calls = PrefsFileCalls::system()) {
        FilePrefs store(file, log, ProgressMerge::rule(), calls);
        std::istringstream in(input);
        std::ostringstream out, err;
        Transfer t;
        t.exitCode = transferProgress(options, store, in, out, err);
        t.out = out.str();
        t.err = err.str();
        return t;
    }
    static GameOptions exporting() {
        GameOptions o;
        o.exportProgress = true;
        return o;
    }
    static GameOptions importing(const std::string& code) {
        GameOptions o;
        o.importProgress = code;
        return o;
    }

    fs::path dir;
    std::string path;
    // Handed to the store in each run; as a member of the fixture it outlives them all.
    QuietLog log;
};

}  // namespace

TEST(ProgressTransfer, OptionsAreCheckedTogether) {
    const struct {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    } cases[] = {
        {{"--export-progress"}, ""},
        {{"--prefs", "p.txt", "--import-progress", "-"}, ""},
        {{"--import-progress"}, "needs a progress code"},
        {{"--import-progress", ""}, ""},  // said to be empty when it is read
        {{"--export-progress", "--import-progress", "x"}, "one at a time"},
        {{"--export-progress", "--frames", "3"}, "without --replay"},
    };
    for (const auto& c : cases) {
        OptionsParse parsed = parseGameOptions(c.args);
        // The empty case needs its own check: find("") matches at 0 in any text, so a refusal of
        // accepted options would go unnoticed.
        if (*c.error == '\0')
            EXPECT_EQ(parsed.error, "") << c.args[0];
        else
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST_F(ProgressTransferFile, ExportThenImportFromStdinGivesTheSameLevels) {
    const std::string from = (dir / "from.txt").string();
    write(from, "level_completed_0 1\nlevel_completed_3 1\naudio 0\nstart-count 4\n");
    const Transfer exported = run(exporting(), from);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err, "");

    const Transfer imported = run(importing("-"), path, exported.out);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out.find("Progress imported: 2 of"), 0u) << imported.out;
    EXPECT_EQ(imported.err, "");
    // The whole file is compared: audio comes across with the two levels, start-count does not,
    // and audio now stands first although the source had it last.
    EXPECT_EQ(read(path), "audio 0\nlevel_completed_0 1\nlevel_completed_3 1\n");
}

TEST_F(ProgressTransferFile, ARefusedCodeSaysWhyExitsWithOneAndLeavesTheFileAsItWas) {
    const std::string stored = "level_completed_1 1\nstart-count 2\n";
    const struct {
        const char *code, *stdinText, *says;
    } cases[] = {
        {"SMX1.ff..12345678", "", "it was changed or cut short"},
        {"", "", "it is empty"},
        {"-", "", "it is empty"},
        {"-", " \n", "it is empty"},
        {"SMX1Xf3..12345678", "", "it is damaged"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so a file spoilt by one code cannot affect the next.
        write(path, stored);
        const Transfer t = run(importing(c.code), path, c.stdinText);
        EXPECT_EQ(t.exitCode, 1) << c.code;
        EXPECT_EQ(t.out, "");
        EXPECT_NE(t.err.find("stripemix: This is not a good progress code: " + std::string(c.says)),
                  std::string::npos)
            << t.err;
        EXPECT_EQ(read(path), stored);
    }
}

TEST_F(ProgressTransferFile, AnImportThatIsNotStoredSaysNothingWasSavedAndExitsWithOne) {
    // The failures a player can meet as root too; a file without read permission and a
    // read-only folder are tried as another user by tests/progress/permissions.sh.
    FullDisk fullDisk;
    const std::string stored = "level_completed_1 1\n";
    struct Case {
        const char* name;
        // Puts `path` into the state the case needs, run after whatever the case before left there
        // is gone.
        std::function<void()> arrange;
        PrefsFileCalls* calls;
        const char* says;
    };
    const Case cases[] = {
        {"the disk is full", [&] { write(path, stored); }, &fullDisk, "no space left on device"},
        {"the file is read-only",
         [&] {
             // The text has to be written first, since once the mode is read-only an ordinary user
             // could no longer write it.
             write(path, stored);
             fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
         },
         &PrefsFileCalls::system(), "read-only"},
        {"a folder in the file's place",
         [&] {
             fs::create_directory(path);
             write(path + "/keep", "mine");
         },
         &PrefsFileCalls::system(), "cannot be read (is a directory)"},
    };
    const std::string from = (dir / "code-source.txt").string();
    // Neither level is in `stored`, so the import has something new to save and really meets the
    // obstacle.
    write(from, "level_completed_0 1\nlevel_completed_2 1\n");
    const std::string code = run(exporting(), from).out;
    // A good code is made sure of first; otherwise the imports below could fail for the code and
    // not for the file.
    ASSERT_EQ(code.rfind("SMX1.5..", 0), 0u) << code;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all because a case may leave a folder with a file in it, which a plain remove
        // would refuse.
        fs::remove_all(path);
        c.arrange();
        // A folder has no text to compare, so a fixed word stands for it; the check after the run
        // then notices if a file has taken its place.
        const auto before = fs::is_directory(path) ? std::string("<folder>") : read(path);
        // Kept apart from the text, as a file replaced by a copy could read the same and still
        // have lost its mode.
        const auto modeBefore = fs::status(path).permissions();
        const Transfer t = run(importing("-"), path, code, *c.calls);
        EXPECT_EQ(t.exitCode, 1);
        EXPECT_EQ(t.out, "") << "no word of an import";
        EXPECT_NE(t.err.find("stripemix: Nothing was saved to " + path), std::string::npos)
            << t.err;
        EXPECT_NE(t.err.find(c.says), std::string::npos) << t.err;
        EXPECT_EQ(fs::is_directory(path) ? std::string("<folder>") : read(path), before);
        EXPECT_EQ(fs::status(path).permissions(), modeBefore);
        // A save that fails must not leave its half-made file beside the real one.
        EXPECT_FALSE(fs::exists(path + ".tmp"));
    }
}

TEST_F(ProgressTransferFile, AnExportFailsFromAFileThatCannotBeReadAndNotesAMissingOne) {
    const Transfer missing = run(exporting(), path);
    // A missing file is a player without progress, not an error: the code still goes to stdout and
    // the note to stderr, so a piped code stays whole.
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_EQ(missing.out.rfind("SMX1.0..", 0), 0u) << missing.out;
    EXPECT_NE(missing.err.find("note: there is no progress file at " + path), std::string::npos)
        << missing.err;
    EXPECT_FALSE(fs::exists(path)) << "an export writes nothing";

    // Possible only because the export above left nothing at `path`.
    fs::create_directory(path);
    const Transfer unreadable = run(exporting(), path);
    EXPECT_EQ(unreadable.exitCode, 1);
    // A code for no progress here would pass for a good export and hide that the real progress was
    // never read.
    EXPECT_EQ(unreadable.out, "") << "not the empty code";
    EXPECT_NE(unreadable.err.find("cannot be read (is a directory); no code was made"),
              std::string::npos)
        << unreadable.err;
}
