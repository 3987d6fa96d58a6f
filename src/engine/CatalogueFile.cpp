// Reading a language's file of messages: a first line naming the format, the language's code,
// the count of messages, then each message's number of forms, its English text and its forms,
// every field ending in a NUL.
#include "engine/CatalogueFile.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kHeading = "stripemix-catalogue 1\n";

// The fields of the file in turn.
class Fields {
public:
    Fields(const std::string& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    // The next field, or null when the bytes end before its NUL.
    const char* next() {
        const std::size_t end = bytes_.find('\0', at_);
        if (end == std::string::npos) return nullptr;
        const char* field = bytes_.c_str() + at_;
        at_ = end + 1;
        return field;
    }
    // The next field as a number below `limit`, or -1.
    long number(long limit) {
        const char* field = next();
        if (!field || !*field || std::strlen(field) > 9) return -1;
        long n = 0;
        for (const char* c = field; *c; ++c) {
            if (*c < '0' || *c > '9') return -1;
            n = n * 10 + (*c - '0');
        }
        return n < limit ? n : -1;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    std::size_t at_;
};

}  // namespace

std::string readCatalogueFile(const std::string& code, CatalogueFile& file) {
    file.messages.clear();
    const std::string& bytes = file.bytes;
    if (bytes.compare(0, kHeading.size(), kHeading) != 0)
        return "it is not a language file of this game";
    Fields fields(bytes, kHeading.size());
    const char* fileCode = fields.next();
    if (!fileCode || code != fileCode) return "it is the file of another language";
    // Every message takes at least four bytes, so a larger count is a damaged file.
    const long count = fields.number(static_cast<long>(bytes.size() / 4 + 1));
    if (count < 0) return "its count of messages is damaged";
    file.messages.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        CatalogueMessage m{};
        const long forms = fields.number(5);
        if (forms < 1) return "a message's count of forms is damaged";
        m.id = fields.next();
        if (!m.id) return "it ends in the middle of a message";
        m.formCount = static_cast<std::size_t>(forms);
        for (std::size_t f = 0; f < m.formCount; ++f) {
            m.forms[f] = fields.next();
            if (!m.forms[f]) return "it ends in the middle of a message";
        }
        // Looked up by halving, so each English text comes after the one before.
        if (!file.messages.empty() && std::strcmp(file.messages.back().id, m.id) >= 0)
            return "its messages are out of order";
        file.messages.push_back(m);
    }
    if (!fields.atEnd()) return "it goes on after its last message";
    return "";
}
