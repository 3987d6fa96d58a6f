// The letters beyond ASCII that a name a player gives may hold, kept in the game's font and
// packed in its atlas beside the translations' own.
#pragma once

#include <utility>

// Latin-1 and Latin Extended-A, Romanian's comma letters, the Greek alphabet, Cyrillic, the
// dashes and quotes, the euro sign, and the replacement mark that stands for any letter no font
// has; first and last code point of each range. The font is cut to them at build time
// (CMakeLists.txt reads the numbers off this line).
// clang-format off
inline constexpr std::pair<int, int> kNameLetters[] = {{160, 383}, {536, 539}, {902, 974}, {1024, 1119}, {8208, 8231}, {8364, 8364}, {65533, 65533}};
// clang-format on
inline constexpr int kReplacementMark = 0xFFFD;
