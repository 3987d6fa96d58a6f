// A language's messages in a file of their own, as stripemix-pocompile --apart writes them for
// the page (which fetches a language's file when it is chosen), read back into the table's form.
#pragma once

#include <string>
#include <vector>

#include "engine/CatalogueTable.h"

struct CatalogueFile {
    std::string bytes;                       // the file, kept: the messages point into it
    std::vector<CatalogueMessage> messages;  // sorted by their English text
};

// Reads `file.bytes`, the file of the language `code`, into `file.messages`: "" when they are
// such a file whole, else what is wrong with them (and the messages are not to be used).
std::string readCatalogueFile(const std::string& code, CatalogueFile& file);
