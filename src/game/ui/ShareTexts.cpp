// Filling in the share texts.
#include "game/ui/ShareTexts.h"

#include <cmath>

namespace ShareTexts {

std::string fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search goes on after the value just put in, so a value holding its own mark is not
        // expanded again and the loop ends.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

std::string dayText(CalendarDate date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 reads as "Jan", which keeps the index inside the table.
    const int m = date.month >= 1 && date.month <= 12 ? date.month - 1 : 0;
    return std::string(kMonths[m]) + " " + std::to_string(date.day);
}

std::string clockText(double seconds) {
    // Negative, infinite and NaN times count as 0, and fractions are dropped: 3723.9 gives 3723,
    // shown as "1:02:03".
    const long whole = seconds > 0 && std::isfinite(seconds) ? static_cast<long>(seconds) : 0;
    const long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    auto two = [](long v) {
        std::string out(v < 10 ? "0" : "");
        return out.append(std::to_string(v));
    };
    if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(s);
    return std::to_string(m) + ":" + two(s);
}

}  // namespace ShareTexts
