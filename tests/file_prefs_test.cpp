// The file-backed preferences: round trip, atomic rewrite, missing and corrupt files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FilePrefs.h"
#include "platform/headless/HeadlessServices.h"

namespace fs = std::filesystem;

namespace {

class FilePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("stripemix-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    std::vector<Event> warnings() const {
        std::vector<Event> out;
        for (const Event& e : recorder.events)
            if (e.level == "warning") out.push_back(e);
        return out;
    }

    fs::path dir;
    std::string path;
    Time time;
    Recorder recorder{time};
    RecordingLog log{recorder};
};

TEST_F(FilePrefsTest, MissingFileIsEmptyAndEverySetIsWrittenAtOnce) {
    FilePrefs prefs(path, log);
    EXPECT_FALSE(prefs.has("audio"));
    EXPECT_EQ(prefs.get("audio"), 0);
    prefs.set("level_completed_0", 1);
    prefs.set("audio", 0);
    prefs.set("start-count", -3);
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
    const std::string damaged = "start-count 3\nlevel_completed_0 1\ngarbage here now\naudio x\n\x01\x02\xff\nlevel_completed_1 1\n";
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
}

TEST_F(FilePrefsTest, FailedWriteIsReportedAndTheValueStaysInMemory) {
    FilePrefs prefs(path, log);
    prefs.set("start-count", 1);
    fs::create_directory(path + ".tmp");  // the temporary file cannot be made, even by root
    prefs.set("start-count", 2);
    prefs.set("audio", 0);
    EXPECT_EQ(prefs.get("start-count"), 2);
    EXPECT_EQ(warnings().size(), 1u);  // one warning per failing streak
    EXPECT_EQ(FilePrefs(path, log).get("start-count"), 1);
    fs::remove(path + ".tmp");
    prefs.set("audio", 1);
    EXPECT_EQ(FilePrefs(path, log).get("start-count"), 2);
}

}  // namespace
