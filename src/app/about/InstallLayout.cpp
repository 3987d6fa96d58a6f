// The installed files, as the README lists them and as the install check expects them.
#include "app/about/InstallLayout.h"

#include <algorithm>

namespace {

// Describes the install tree twice, as rows of prose for a table and as a plain list of paths.
// Both take the application id and the icon sizes from here, so a new size reaches both. The other
// paths are spelled out in each function and have to be changed in step.
const std::string kAppId = "org.stripemix.Stripemix";

}  // namespace

const std::vector<int>& installedIconSizes() {
    static const std::vector<int> sizes = {48, 64, 128, 256, 512};
    return sizes;
}

ManSection installLayout() {
    std::string sizes;
    const std::vector<int>& all = installedIconSizes();
    // Commas between the sizes and "and" before the last: "48, 64, 128, 256 and 512".
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) sizes += i + 1 == all.size() ? " and " : ", ";
        sizes += std::to_string(all[i]);
    }
    ManSection s;
    s.title = "INSTALLED FILES";
    s.rows = {
        {"`games/stripemix`, `games/stripemix-sim`",
         "the programs, in `games/` as Debian keeps games (`-DSTRIPEMIX_GAMES_DIR=bin` puts them "
         "in `bin/`)"},
        {"`share/applications/" + kAppId + ".desktop`", "the menu entry"},
        {"`share/icons/hicolor/SIZExSIZE/apps/" + kAppId + ".png`",
         "the icon at " + sizes + " pixels, painted by the game's own art code at build time"},
        {"`share/metainfo/" + kAppId + ".metainfo.xml`",
         "the AppStream entry (its releases from [CHANGELOG.md](CHANGELOG.md))"},
        {"`share/man/man6/stripemix.6.gz`, `stripemix-sim.6.gz`",
         "the manual pages, made from the same option tables as `--help`"},
        {"`share/doc/stripemix/`",
         "the copyright (the game's MIT licence and the fonts' licences) and the changelog"},
    };
    return s;
}

std::vector<std::string> installedFiles(const std::string& gamesDir) {
    // gamesDir is joined with a slash, so it is given without one at its end: "bin" gives
    // "bin/stripemix".
    std::vector<std::string> files = {
        gamesDir + "/stripemix",
        gamesDir + "/stripemix-sim",
        "share/applications/" + kAppId + ".desktop",
        "share/metainfo/" + kAppId + ".metainfo.xml",
        "share/man/man6/stripemix.6.gz",
        "share/man/man6/stripemix-sim.6.gz",
        "share/doc/stripemix/copyright",
        "share/doc/stripemix/changelog.gz",
    };
    for (int size : installedIconSizes()) {
        const std::string s = std::to_string(size);
        std::string icon = "share/icons/hicolor/";
        icon.append(s).append("x").append(s).append("/apps/").append(kAppId).append(".png");
        files.push_back(icon);
    }
    // The order is by character value whatever the order above, so a list compared with this one
    // has to be sorted the same way.
    std::sort(files.begin(), files.end());
    return files;
}
