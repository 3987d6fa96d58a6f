// stripemix-icons OUT.png SIZE [--rounded]: writes the game's app icon, painted by its own art
// code: the icons of the web manifest (run under node by the web build) and of the desktop's icon
// theme; --rounded paints it on a rounded square, transparent around it.
#include <charconv>
#include <cstdio>
#include <string>

#include "game/art/GameArt.h"
#include "platform/gl/PngFile.h"

int main(int argc, char** argv) {
    int size = 0;
    const bool rounded = argc == 4 && std::string(argv[3]) == "--rounded";
    const std::string sizeText = argc == 3 || rounded ? argv[2] : "";
    auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if ((argc != 3 && !rounded) || ec != std::errc() || end != sizeText.data() + sizeText.size() ||
        size < 16 || size > 1024) {
        std::fputs("usage: stripemix-icons OUT.png SIZE [--rounded] (SIZE 16 to 1024)\n", stderr);
        return 2;
    }
    Texture icon;
    if (rounded)
        paintRoundedAppIcon(icon, size);
    else
        paintAppIcon(icon, size);
    if (!writePng(argv[1], icon.width, icon.height, icon.rgba)) {
        std::fprintf(stderr, "stripemix-icons: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
