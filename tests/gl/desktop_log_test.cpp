// The desktop log: what reaches the terminal, and the file that never grows past its limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/local/DesktopLog.h"

namespace {

namespace fs = std::filesystem;

// Writes through the desktop log, then compares what was captured from stderr with what is on
// disk. Each test works in its own emptied folder, because files left by an earlier run would
// change when the log rotates and what the backup holds. Where the contents matter, the log lives
// in an inner scope, so it is destroyed before its file is read back. Stderr capture starts before
// the log is made, so messages from opening the file are caught as well.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder for one test.
fs::path freshFolder(const std::string& name) {
    fs::path folder = fs::path(STRIPEMIX_GL_TEST_OUT) / "desktop-log" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}  // namespace

TEST(DesktopLog, InfoReachesTheTerminalOnlyWhenVerboseAndEveryLineTheFile) {
    for (bool verbose : {false, true}) {
        const fs::path file = freshFolder(verbose ? "verbose" : "quiet") / "stripemix.log";
        testing::internal::CaptureStderr();
        {
            DesktopLog log(verbose);
            ASSERT_TRUE(log.openFile(file.string()));
            log.info("LEVEL COMPLETED!");
            log.warning("no audio device; sound off");
            log.error("Cannot open a window");
        }
        const std::string terminal = testing::internal::GetCapturedStderr();
        // Compared with the flag itself, so this checks both that a verbose log shows the line and
        // that a quiet one hides it.
        EXPECT_EQ(terminal.find("LEVEL COMPLETED!") != std::string::npos, verbose) << terminal;
        EXPECT_NE(terminal.find("warning: no audio device; sound off\n"), std::string::npos)
            << terminal;
        EXPECT_NE(terminal.find("error: Cannot open a window\n"), std::string::npos) << terminal;
        const std::string written = readText(file);
        EXPECT_NE(written.find("--- stripemix started"), std::string::npos) << written;
        // The leading newline requires the three lines to start right after an earlier line, in
        // order and with nothing between them; info lines carry no prefix.
        EXPECT_NE(written.find("\nLEVEL COMPLETED!\nwarning: no audio device; sound off\nerror: "
                               "Cannot open a window\n"),
                  std::string::npos)
            << written;
    }
}

TEST(DesktopLog, PastItsLimitTheFileBecomesTheOneBackupAndANewOneStarts) {
    const fs::path folder = freshFolder("rotate");
    const fs::path file = folder / "stripemix.log";
    constexpr long kLimit = 300;
    testing::internal::CaptureStderr();
    {
        DesktopLog log(false, kLimit);
        ASSERT_TRUE(log.openFile(file.string()));
        // Each line takes 20 or 21 bytes, about 2090 in all, while the file and its backup may
        // hold 600 together, so the file has to rotate repeatedly and drop old lines.
        for (int i = 0; i < 100; ++i) log.info("Color difference: " + std::to_string(i));
    }
    // Info lines stay off the terminal when not verbose, and rotating must not print anything
    // either.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::string current = readText(file), backup = readText(folder / "stripemix.log.1");
    EXPECT_LE(fs::file_size(file), static_cast<std::uintmax_t>(kLimit));
    EXPECT_LE(fs::file_size(folder / "stripemix.log.1"), static_cast<std::uintmax_t>(kLimit));
    EXPECT_FALSE(fs::exists(folder / "stripemix.log.2"));
    // The newest lines in the file, the ones just before them in the backup.
    EXPECT_NE(current.find("Color difference: 99\n"), std::string::npos) << current;
    EXPECT_EQ(current.find("Color difference: 1\n"), std::string::npos) << current;
    EXPECT_NE(backup.find("Color difference: "), std::string::npos) << backup;
    EXPECT_EQ(backup.find("Color difference: 99\n"), std::string::npos) << backup;
}

TEST(DesktopLog, AFileAlreadyPastTheLimitIsSetAsideBeforeTheRunWrites) {
    const fs::path folder = freshFolder("old-big-file");
    const fs::path file = folder / "stripemix.log";
    // 401 bytes against a limit of 300. The unnamed stream closes at the end of the statement, so
    // the text is on disk before the log opens the file.
    std::ofstream(file) << std::string(400, 'x') << "\n";
    std::ofstream(folder / "stripemix.log.1") << "the oldest run\n";
    {
        DesktopLog log(false, 300);
        ASSERT_TRUE(log.openFile(file.string()));
        log.info("this run");
    }
    // The old file replaces the earlier backup whole, so the text of the oldest run is gone.
    EXPECT_EQ(readText(folder / "stripemix.log.1"), std::string(400, 'x') + "\n");
    const std::string current = readText(file);
    // rfind from position 0 can only match at the very start, so this proves the new file begins
    // with the start line and carries over none of the old text.
    EXPECT_EQ(current.rfind("--- stripemix started", 0), 0u) << current;
    EXPECT_NE(current.find("this run\n"), std::string::npos) << current;
}

TEST(DesktopLog, AFileThatCannotBeOpenedLeavesTheLogOnTheTerminal) {
    // Only the outer folder is created, so opening fails on the missing one; the last check shows
    // that the log does not create it.
    const fs::path file = freshFolder("unopenable") / "no-such-folder" / "stripemix.log";
    testing::internal::CaptureStderr();
    DesktopLog log(false);
    EXPECT_FALSE(log.openFile(file.string()));
    EXPECT_FALSE(log.writesFile());
    log.warning("still shown");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("Cannot write the log file " + file.string()), std::string::npos)
        << terminal;
    EXPECT_NE(terminal.find("warning: still shown\n"), std::string::npos) << terminal;
    EXPECT_FALSE(fs::exists(file));
}

TEST(DesktopLog, TheFileLivesBesideThePreferences) {
    EXPECT_EQ(logPathBeside("/home/a/.local/share/stripemix/prefs.txt"),
              "/home/a/.local/share/stripemix/stripemix.log");
    // The whole file name is replaced, not just an extension, so a preferences file of any name
    // gives the same log name.
    EXPECT_EQ(logPathBeside("/tmp/run/my-prefs"), "/tmp/run/stripemix.log");
}
