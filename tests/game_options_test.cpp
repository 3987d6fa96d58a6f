// The game's option table against its parser: every row is an option the parser takes, and
// every option the parser spells out has a row, so --help, the manual page and the README
// (all made from the table) list exactly the options there are.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/game/GameManual.h"
#include "app/game/Options.h"

namespace {

TEST(GameOptionTable, EveryRowIsAnOptionTheParserTakes) {
    const std::map<std::string, std::string> samples{
        {"WxH", "720x1280"},    {"FILE", "p.txt"},     {"N", "3"},      {"CODE", "1F8Q-T922"},
        {"SCRIPT", "s.replay"}, {"FILE.png", "s.png"}, {"CODE|-", "-"},
    };
    for (const OptionRow& row : gameOptionTable().options) {
        for (const std::string& spelling : {row.name, row.alias}) {
            if (spelling.empty()) continue;
            std::vector<std::string> args{spelling};
            if (!row.value.empty()) {
                ASSERT_TRUE(samples.count(row.value))
                    << row.name << ": no sample for " << row.value;
                args.push_back(samples.at(row.value));
            }
            // A screenshot is of the last frame of a run that ends.
            if (row.name == "--screenshot") args.insert(args.end(), {"--frames", "1"});
            const OptionsParse parsed = parseGameOptions(args);
            EXPECT_TRUE(parsed.error.empty()) << spelling << ": " << parsed.error;
        }
    }
}

TEST(GameOptionTable, EveryOptionTheParserSpellsHasARow) {
    std::ifstream in(STRIPEMIX_OPTIONS_SOURCE);
    ASSERT_TRUE(in) << STRIPEMIX_OPTIONS_SOURCE;
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::set<std::string> inTable;
    for (const OptionRow& row : gameOptionTable().options) inTable.insert({row.name, row.alias});
    const std::regex spelled(R"(a == \"(-[-a-z]+)\")");
    int found = 0;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), spelled);
         it != std::sregex_iterator(); ++it, ++found)
        EXPECT_TRUE(inTable.count((*it)[1]))
            << (*it)[1] << " is parsed but has no row in the option table";
    EXPECT_GE(found, static_cast<int>(gameOptionTable().options.size()));
}

TEST(GameOptionTable, VersionAndHelpEndTheRun) {
    EXPECT_TRUE(parseGameOptions({"--version"}).options.version);
    EXPECT_TRUE(parseGameOptions({"-h"}).options.help);
}

TEST(GameHelp, ListsEveryOptionAndKeyWithinEightyColumns) {
    const std::string help = gameHelp();
    for (const OptionRow& o : gameOptionTable().options)
        EXPECT_NE(help.find(o.name + (o.value.empty() ? "" : " " + o.value)), std::string::npos)
            << o.name;
    for (const TermRow& key : gameManual().section("KEYS")->rows)
        EXPECT_NE(help.find("  " + key.term), std::string::npos) << key.term;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), 80u) << line;
    // The usage an error ends with is the forms alone.
    EXPECT_EQ(std::string(gameUsage()).rfind("usage: stripemix ", 0), 0u);
    EXPECT_EQ(std::string(gameUsage()).find("--window WxH  "), std::string::npos);
}

}  // namespace
