// The layer check: which source folders may include which, and where the platform headers may
// appear. Run over src/ by scripts/test through ctest.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct LayerTable {
    // A layer: its folders and the layers it may include besides itself. A folder name ending
    // in "/*" stands for each folder inside it ("platform/*": platform/gl, platform/web...).
    struct Layer {
        std::string name;  // "backends"
        std::vector<std::string> folders;
        std::vector<std::string> uses;  // names of other layers; none: it stands alone
        // Whether its folders may include one another (the game's rooms may; one backend may
        // not include another).
        bool sharedWithin = true;
    };
    std::vector<Layer> layers;
    // A system header prefix ("GLFW/") and the only folders that may include it.
    struct Confined {
        std::string prefix;
        std::vector<std::string> folders;
    };
    std::vector<Confined> confined;
    // A folder whose rooms ("game/ui", "game/play") of its own layer may include one another:
    // the cycle check sees them as the one folder.
    std::vector<std::string> sharedRooms;
};

// The project's own layers.
const LayerTable& projectLayers();

struct LayerViolation {
    std::string file;  // relative to the checked root
    int line = 0;      // 0 for a cycle
    std::string message;
};

// Every include under `root` that breaks the table, and every cycle in the folder graph.
std::vector<LayerViolation> checkLayers(const std::filesystem::path& root, const LayerTable& table);
