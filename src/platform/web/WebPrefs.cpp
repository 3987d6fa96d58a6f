// Reading and writing the preferences through localStorage.
#include "platform/web/WebPrefs.h"

#include <emscripten.h>

#include <charconv>
#include <vector>

#include "engine/Translate.h"

namespace {

// Our items as "key\nvalue\n" pairs, the prefix taken off; keys with blanks or controls are
// someone else's and skipped. Returns the bytes needed (with the final NUL), or -1 when the
// storage cannot be reached at all.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(int, stripemix_storage_read, (const char* prefix, char* out, int capacity), {
    // No backslash escapes in here: this Emscripten passes EM_JS bodies on unescaped.
    var newline = String.fromCharCode(10);
    function ours(name) {
        if (name.length < 1 || name.length > 200) return false;
        for (var i = 0; i < name.length; i++) {
            var code = name.charCodeAt(i);
            if (code <= 32 || code >= 127) return false;
        }
        return true;
    }
    var p = UTF8ToString(prefix);
    var text = "";
    try {
        var s = window.localStorage;
        for (var i = 0; i < s.length; i++) {
            var k = s.key(i);
            if (k === null || k.indexOf(p) !== 0 || !ours(k.substring(p.length))) continue;
            text += k.substring(p.length) + newline +
                    String(s.getItem(k)).split(newline).join(" ") + newline;
        }
    } catch (e) {
        return -1;
    }
    var need = lengthBytesUTF8(text) + 1;
    if (out && capacity >= need) stringToUTF8(text, out, capacity);
    return need;
});
// clang-format on

// 0 when written, 1 when the storage is full, 2 when it refused otherwise.
// (JavaScript below: the formatter would split its === and !==.)
// clang-format off
EM_JS(int, stripemix_storage_write, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 0;
    } catch (e) {
        return (e && (e.name === "QuotaExceededError" || e.code === 22)) ? 1 : 2;
    }
});
// clang-format on

bool parseValue(const std::string& text, int& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end;
}

}  // namespace

WebPrefs::WebPrefs(Log& log, std::string prefix) : log_(log), prefix_(std::move(prefix)) { load(); }

void WebPrefs::load() {
    std::vector<char> buffer(1024);
    int need = 0;
    while ((need = stripemix_storage_read(prefix_.c_str(), buffer.data(),
                                          static_cast<int>(buffer.size()))) >
           static_cast<int>(buffer.size()))
        buffer.resize(static_cast<std::size_t>(need));
    if (need < 0) {
        // What is stored is unknown, so any write could replace a value with a default.
        unreadable_ = true;
        log_.warning(
            "The browser refuses its storage: progress is kept only while this page is open, "
            "and what is stored is left as it is");
        return;
    }
    const std::string text(buffer.data());
    int unreadable = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t keyEnd = text.find('\n', at);
        const std::size_t valueEnd =
            keyEnd == std::string::npos ? keyEnd : text.find('\n', keyEnd + 1);
        if (valueEnd == std::string::npos) break;
        const std::string key = text.substr(at, keyEnd - at);
        int value = 0;
        if (parseValue(text.substr(keyEnd + 1, valueEnd - keyEnd - 1), value))
            values_[key] = value;
        else
            ++unreadable;
        at = valueEnd + 1;
    }
    if (unreadable > 0)
        log_.warning("Stored preferences are damaged: " + std::to_string(unreadable) +
                     " unreadable item(s) skipped, " + std::to_string(values_.size()) + " kept");
}

int WebPrefs::write(const std::string& key, int value) {
    return stripemix_storage_write((prefix_ + key).c_str(), std::to_string(value).c_str());
}

void WebPrefs::set(const std::string& key, int value) {
    MemoryPrefs::set(key, value);
    if (unreadable_) return;  // warned once when it was read
    int result = write(key, value);
    // After a failure the other changes made meanwhile exist only in memory: write them all.
    if (result == 0 && failedWrite_ != 0)
        for (const auto& [k, v] : values_)
            if ((result = write(k, v)) != 0) break;
    if (result != 0 && failedWrite_ == 0)
        log_.warning(std::string("Could not save preferences in the browser's storage (") +
                     (result == 1 ? "it is full" : "it was refused") +
                     "); progress is kept in memory and saved again on the next change");
    failedWrite_ = result;
}

std::string WebPrefs::notKeptReason() const {
    if (unreadable_)
        return N_(
            "This browser keeps its storage from the game: progress made now lasts only "
            "while this page is open.");
    if (failedWrite_ == 1)
        return N_(
            "The browser's storage is full: progress made now lasts only while this page "
            "is open, until there is room again.");
    if (failedWrite_ != 0)
        return N_(
            "The browser refused to store progress: what you do now lasts only while this "
            "page is open.");
    return {};
}
