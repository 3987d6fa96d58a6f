// What the level menu carries above its first row: the title, the progress ("23 / 90 solved"),
// the puzzle of the day with its streak, and endless play with its size and difficulty. They
// are drawn in the menu mesh's frame, so they scroll with the discs.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Gui.h"
#include "engine/Math.h"

class BoardView;
class CameraRig;
class Component;
class GeneratedPlay;
class Hud;
class LevelMenu;
class Mesh;
class PlayFlow;
class Scene;
class Sounds;
class TextLabel;

enum class MenuEntry { Daily, Endless, EndlessSize, EndlessDifficulty, Language };

// A box in the world, by its edges.
struct WorldBox {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class MenuEntries {
public:
    // `host` gives the scene and the services once the game is on the scene; `sounds` is the
    // game's own pointer to its sounds, set when it wakes.
    MenuEntries(const Component& host, PlayFlow& flow, GeneratedPlay& generated,
                const LevelMenu& levelMenu, const BoardView& view, CameraRig& rig, const Hud& hud,
                Sounds* const& sounds)
        : host_(host),
          flow_(flow),
          generated_(generated),
          levelMenu_(levelMenu),
          view_(view),
          rig_(rig),
          hud_(hud),
          sounds_(sounds) {}

    // Makes the plates' mesh under the menu mesh; once, after the menu mesh exists.
    void createMesh(Scene& scene);
    // The texts and plates as the stored progress stands; each time the menu opens.
    void refresh();
    void activate(MenuEntry entry);
    // The same by the entry's name ("daily", ...); false for no entry of that name.
    bool activate(const std::string& name);
    // The entry's middle in the world, as the menu stands now.
    Vec3 position(MenuEntry entry) const;
    // Where an entry is in GUI units, while the menu shows: "daily", "endless",
    // "endless-size", "endless-difficulty" or "language".
    std::optional<Rect> rect(const std::string& name) const;

    // How high the title reaches in the menu mesh's frame.
    static float topInMeshFrame();
    // The plates as drawn in the menu mesh's frame, by name.
    static std::vector<std::pair<const char*, WorldBox>> plateBoxes();
    // Where the words and plates are in the world with the menu at rest (its root at 0), the
    // words as wide as their letters can be.
    std::vector<WorldBox> boxesAtRest() const;

    // The words on the entries, as last refreshed.
    std::string title() const;
    std::string progressLine() const;
    std::string streakLine() const;
    std::string sizeLine() const;
    std::string difficultyLine() const;
    std::string languageLine() const;

private:
    TextLabel& addLabel(const std::string& name, Vec3 at, float size);

    const Component& host_;
    PlayFlow& flow_;
    GeneratedPlay& generated_;
    const LevelMenu& levelMenu_;
    const BoardView& view_;
    CameraRig& rig_;
    const Hud& hud_;
    Sounds* const& sounds_;
    Mesh* plates_ = nullptr;
    // title, progress, daily, streak, endless, size, difficulty, language
    std::vector<TextLabel*> labels_;
};
