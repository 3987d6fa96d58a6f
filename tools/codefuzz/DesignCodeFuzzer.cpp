// A libFuzzer target for the full-level code reader, built only with clang: whatever bytes come
// in, reading must not crash, and a code it takes must be the one its design encodes to, and a
// level the checks can look at.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rules/design/LevelDesign.h"
#include "rules/design/LevelDesignCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DesignCodeRead read = readDesignCode(text);
    if (!read.design) return 0;
    std::string symbols;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols += c;
    // A link is read by its query; anything else taken is the design's one code.
    const std::string code = encodeDesign(*read.design);
    if (text.find("level=") == std::string::npos && code != symbols) std::abort();
    if (!(readDesignCode(code).design == read.design)) std::abort();
    checkDesign(*read.design);
    return 0;
}
