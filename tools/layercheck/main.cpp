// stripemix-layercheck [ROOT]: checks the source tree's layers; exit 1 on a violation.
#include <iostream>

#include "LayerCheck.h"

// Takes the root folder from the first argument, or src, runs checkLayers on it with the project's
// own table, and turns the violations into printed lines and an exit status: 0 for none, 1 for
// some, 2 when the root is no folder.
int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : "src";
    if (!std::filesystem::is_directory(root)) {
        std::cerr << "stripemix-layercheck: no folder " << root << "\n";
        return 2;
    }
    const auto violations = checkLayers(root, projectLayers());
    for (const auto& v : violations) {
        if (v.file.empty())
            std::cout << v.message << "\n";
        else
            std::cout << v.file << ":" << v.line << ": " << v.message << "\n";
    }
    if (!violations.empty()) {
        std::cout << violations.size() << " layer violation(s)\n";
        return 1;
    }
    std::cout << "layers: clean\n";
    return 0;
}
