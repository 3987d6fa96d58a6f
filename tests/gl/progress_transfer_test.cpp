// `stripemix --export-progress` / `--import-progress`: the options, and the transfer on a store.
#include <gtest/gtest.h>

#include <sstream>

#include "app/game/Options.h"
#include "app/game/ProgressTransfer.h"
#include "engine/Prefs.h"
#include "game/Progress.h"

TEST(ProgressTransfer, OptionsAreCheckedTogether) {
    const struct {
        std::vector<std::string> args;
        const char* error;  // empty: accepted
    } cases[] = {
        {{"--export-progress"}, ""},
        {{"--prefs", "p.txt", "--import-progress", "-"}, ""},
        {{"--import-progress"}, "needs a progress code"},
        {{"--export-progress", "--import-progress", "x"}, "one at a time"},
        {{"--export-progress", "--frames", "3"}, "without --replay"},
    };
    for (const auto& c : cases) {
        OptionsParse parsed = parseGameOptions(c.args);
        if (*c.error == '\0')
            EXPECT_EQ(parsed.error, "") << c.args[0];
        else
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

TEST(ProgressTransfer, ExportThenImportFromStdinGivesTheSameLevels) {
    MemoryPrefs from;
    Progress(from).markSolved(0);
    Progress(from).markSolved(3);
    GameOptions exporting;
    exporting.exportProgress = true;
    std::istringstream noInput;
    std::ostringstream code, err;
    ASSERT_EQ(transferProgress(exporting, from, noInput, code, err), 0);

    MemoryPrefs to;
    GameOptions importing;
    importing.importProgress = "-";
    std::istringstream in(code.str());
    std::ostringstream out;
    ASSERT_EQ(transferProgress(importing, to, in, out, err), 0) << err.str();
    EXPECT_EQ(out.str().find("Progress imported: 2 of"), 0u) << out.str();
    EXPECT_EQ(to.entries(), from.entries());
    EXPECT_EQ(err.str(), "");
}

TEST(ProgressTransfer, ARefusedCodeSaysWhyAndExitsWithOne) {
    MemoryPrefs prefs;
    Progress(prefs).markSolved(1);
    const auto before = prefs.entries();
    GameOptions importing;
    importing.importProgress = "SMX1.ff..12345678";
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(transferProgress(importing, prefs, in, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("stripemix: This is not a good progress code"), std::string::npos)
        << err.str();
    EXPECT_EQ(prefs.entries(), before);
}
