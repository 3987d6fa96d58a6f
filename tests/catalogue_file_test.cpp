// A language's messages as a file of their own (the page's, fetched when the language is
// chosen): every language's file reads back to the messages built into the desktop, and a
// damaged file is refused, whatever part of it is wrong, without reading past its end.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/CatalogueFile.h"
#include "engine/CatalogueTable.h"

namespace {

std::string fileOf(const std::string& code) {
    std::ifstream in(std::string(STRIPEMIX_APART_CATALOGUES) + "/" + code + ".cat",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fields each ending in a NUL, after the file's first line.
std::string file(std::initializer_list<std::string> fields) {
    std::string out = "stripemix-catalogue 1\n";
    for (const std::string& f : fields) out.append(f).push_back('\0');
    return out;
}

// A small file whole: two messages, the second with three plural forms.
const std::string kSmall = file({"pl", "2", "1", "Endless", "Bez końca", "3", "streak %d day",
                                 "seria %d dzień", "seria %d dni", "seria %d dni"});

}  // namespace

TEST(CatalogueFile, EveryLanguagesFileReadsBackToItsBuiltInMessages) {
    ASSERT_GT(kCatalogueCount, 0u);
    for (std::size_t c = 0; c < kCatalogueCount; ++c) {
        const Catalogue& built = kCatalogues[c];
        CatalogueFile read;
        read.bytes = fileOf(built.code);
        ASSERT_EQ(readCatalogueFile(built.code, read), "") << built.code;
        ASSERT_EQ(read.messages.size(), built.count) << built.code;
        for (std::size_t i = 0; i < built.count; ++i) {
            const CatalogueMessage& a = read.messages[i];
            const CatalogueMessage& b = built.messages[i];
            EXPECT_STREQ(a.id, b.id) << built.code;
            ASSERT_EQ(a.formCount, b.formCount) << built.code << ": " << b.id;
            for (std::size_t f = 0; f < b.formCount; ++f) EXPECT_STREQ(a.forms[f], b.forms[f]);
        }
    }
}

TEST(CatalogueFile, ASmallFileReadsWithItsPluralForms) {
    CatalogueFile read;
    read.bytes = kSmall;
    ASSERT_EQ(readCatalogueFile("pl", read), "");
    ASSERT_EQ(read.messages.size(), 2u);
    EXPECT_STREQ(read.messages[0].forms[0], "Bez końca");
    ASSERT_EQ(read.messages[1].formCount, 3u);
    EXPECT_STREQ(read.messages[1].forms[2], "seria %d dni");
}

TEST(CatalogueFile, DamagedFilesAreRefusedWithWhatIsWrong) {
    const struct {
        const char* what;
        std::string bytes;
        const char* code;
        const char* fault;
    } cases[] = {
        {"another format", "msgid \"Endless\"\nmsgstr \"Bez końca\"\n", "pl",
         "it is not a language file of this game"},
        {"an empty answer", "", "pl", "it is not a language file of this game"},
        {"another language's file", kSmall, "de", "it is the file of another language"},
        {"a count that is no number", file({"pl", "2x"}), "pl", "its count of messages is damaged"},
        {"a count the bytes cannot hold", file({"pl", "999999"}), "pl",
         "its count of messages is damaged"},
        {"no forms", file({"pl", "1", "0", "Endless"}), "pl",
         "a message's count of forms is damaged"},
        {"five forms", file({"pl", "1", "5", "a", "b", "c", "d", "e", "f"}), "pl",
         "a message's count of forms is damaged"},
        {"fewer forms than it says", file({"pl", "1", "2", "Endless", "Bez końca"}), "pl",
         "it ends in the middle of a message"},
        {"messages out of order",
         file({"pl", "2", "1", "Undo", "Cofnij", "1", "Endless", "Bez końca"}), "pl",
         "its messages are out of order"},
        {"one message twice", file({"pl", "2", "1", "Undo", "Cofnij", "1", "Undo", "Cofnij"}), "pl",
         "its messages are out of order"},
        {"more after the last message", kSmall + "extra", "pl",
         "it goes on after its last message"},
    };
    for (const auto& c : cases) {
        CatalogueFile read;
        read.bytes = c.bytes;
        EXPECT_EQ(readCatalogueFile(c.code, read), c.fault) << c.what;
    }
}

TEST(CatalogueFile, EveryCutShortFileIsRefused) {
    // A download that stopped part way: every shorter length of a whole file.
    for (std::size_t length = 0; length < kSmall.size(); ++length) {
        CatalogueFile read;
        read.bytes = kSmall.substr(0, length);
        EXPECT_NE(readCatalogueFile("pl", read), "") << length << " bytes";
    }
}
