// Reads every source file's includes, maps files to folders and folders to layers, and
// reports the includes a layer may not make, confined headers out of place and cycles between
// folders.
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <utility>

namespace fs = std::filesystem;

const LayerTable& projectLayers() {
    static const LayerTable table{
        {
            {"engine", {"engine"}, {}},
            // The rules are plain values that any front end, tool or test can use alone.
            {"rules", {"rules"}, {}},
            // A backend builds on the engine alone; the program wires it to the game.
            {"backends", {"platform/*"}, {"engine"}, false},
            // The paintings and sounds know nothing of the running game.
            {"art", {"game/art"}, {"engine", "rules"}},
            {"game", {"game", "game/*"}, {"engine", "rules", "art"}},
            {"programs", {"app/*"}, {"engine", "rules", "backends", "art", "game"}},
        },
        {
            {"GLES2/", {"platform/gl"}},
            {"GLES3/", {"platform/gl"}},
            {"EGL/", {"platform/gl"}},
            {"GL/", {"platform/gl"}},
            {"GLFW/", {"platform/glfw"}},
            {"AL/", {"platform/openal"}},
            // The web program exports its page queries itself.
            {"emscripten", {"platform/web", "app/web"}},
        },
        // The game's rooms (play, ui, view, store, maker) share the game's parts among them.
        {"game"},
    };
    return table;
}

namespace {

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The folder a path inside the root belongs to: its first component, or its first two where
// the first is a grouping ("platform/*").
std::string folderOf(const std::string& relative, const LayerTable& table) {
    const auto slash = relative.find('/');
    if (slash == std::string::npos) return "";
    std::string top = relative.substr(0, slash);
    for (const auto& layer : table.layers)
        for (const std::string& name : layer.folders)
            if (name == top + "/*") {
                const auto second = relative.find('/', slash + 1);
                if (second == std::string::npos) return top;
                return relative.substr(0, second);
            }
    return top;
}

std::optional<int> layerOf(const std::string& folder, const LayerTable& table) {
    for (std::size_t i = 0; i < table.layers.size(); ++i)
        for (const std::string& name : table.layers[i].folders) {
            if (name == folder) return static_cast<int>(i);
            if (name.size() > 2 && name.compare(name.size() - 2, 2, "/*") == 0 &&
                folder.rfind(name.substr(0, name.size() - 1), 0) == 0)
                return static_cast<int>(i);
        }
    return std::nullopt;
}

// The node a folder is in the cycle check: a room of a shared set counts as the set.
std::string cycleNode(const std::string& folder, const LayerTable& table) {
    for (const std::string& set : table.sharedRooms) {
        if (folder != set && folder.rfind(set + "/", 0) != 0) continue;
        if (layerOf(folder, table) == layerOf(set, table)) return set;
    }
    return folder;
}

// "the engine, the rules and the art": what a layer may include besides itself.
std::string listOf(const LayerTable::Layer& layer) {
    std::string text;
    for (std::size_t k = 0; k < layer.uses.size(); ++k) {
        if (k > 0) text += k + 1 == layer.uses.size() ? " and " : ", ";
        text += "the " + layer.uses[k];
    }
    return text;
}

struct Include {
    int line;
    bool system;
    std::string target;
};

std::vector<Include> includesOf(const fs::path& file) {
    static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, pattern)) out.push_back({line, m[1] == "<", m[2]});
    }
    return out;
}

// One cycle through the folder graph, as "a -> b -> a", when there is one.
std::optional<std::string> findCycle(const std::map<std::string, std::set<std::string>>& edges) {
    std::map<std::string, int> mark;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::optional<std::string> found;
    auto visit = [&](auto&& self, const std::string& node) -> void {
        mark[node] = 1;
        path.push_back(node);
        auto it = edges.find(node);
        if (it != edges.end())
            for (const std::string& next : it->second) {
                if (found) break;
                if (mark[next] == 1) {
                    std::string text;
                    for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p)
                        text += *p + " -> ";
                    found = text + next;
                } else if (mark[next] == 0) {
                    self(self, next);
                }
            }
        path.pop_back();
        mark[node] = 2;
    };
    for (const auto& [node, next] : edges)
        if (!found && mark[node] == 0) visit(visit, node);
    return found;
}

}  // namespace

std::vector<LayerViolation> checkLayers(const fs::path& root, const LayerTable& table) {
    std::vector<LayerViolation> out;
    std::map<std::string, std::set<std::string>> edges;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string from = folderOf(relative, table);
        const std::optional<int> fromLayer = layerOf(from, table);
        if (!fromLayer) {
            out.push_back({relative, 0, "folder '" + from + "' belongs to no layer"});
            continue;
        }
        for (const Include& inc : includesOf(file)) {
            if (inc.system) {
                for (const auto& rule : table.confined)
                    if (inc.target.rfind(rule.prefix, 0) == 0 &&
                        std::find(rule.folders.begin(), rule.folders.end(), from) ==
                            rule.folders.end())
                        out.push_back({relative, inc.line,
                                       "<" + inc.target + "> belongs in " + rule.folders.front()});
                continue;
            }
            if (inc.target.find('/') == std::string::npos) continue;  // beside the including file
            const std::string to = folderOf(inc.target, table);
            if (to == from) continue;
            const std::optional<int> toLayer = layerOf(to, table);
            if (!toLayer) {
                if (fs::exists(root / to))
                    out.push_back({relative, inc.line,
                                   "includes folder '" + to + "', which belongs to no layer"});
                continue;
            }
            const LayerTable::Layer& fromL = table.layers[static_cast<std::size_t>(*fromLayer)];
            const LayerTable::Layer& toL = table.layers[static_cast<std::size_t>(*toLayer)];
            if (*toLayer == *fromLayer) {
                if (!fromL.sharedWithin) {
                    std::string message = from;
                    message.append(" includes ").append(inc.target).append(", of another of the ");
                    message.append(fromL.name).append(" (").append(to).append("); the ");
                    message.append(fromL.name).append(" may include only ").append(listOf(fromL));
                    out.push_back({relative, inc.line, std::move(message)});
                }
            } else if (std::find(fromL.uses.begin(), fromL.uses.end(), toL.name) ==
                       fromL.uses.end()) {
                std::string message = from;
                if (fromL.uses.empty()) {
                    message.append(" stands alone but includes ").append(inc.target);
                } else {
                    message.append(" includes ").append(inc.target).append(", of the ");
                    message.append(toL.name).append("; the ").append(fromL.name);
                    message.append(" may include only ").append(listOf(fromL));
                }
                out.push_back({relative, inc.line, std::move(message)});
            }
            const std::string fromNode = cycleNode(from, table), toNode = cycleNode(to, table);
            if (fromNode != toNode) edges[fromNode].insert(toNode);
        }
    }
    if (auto cycle = findCycle(edges))
        out.push_back({"", 0, "folders include each other: " + *cycle});
    return out;
}
