// Where a tap reaches each of the menu's plates (the day's, endless play's, its size and
// difficulty, the language and the row of screens): its drawing grown to a fingertip where
// nothing else lies, in the menu mesh's frame so that it scrolls with the plates. Worked out
// again only when the screen, the camera's size or the row's plates change.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Gui.h"
#include "engine/Screen.h"
#include "game/ui/MenuEntries.h"

class CameraRig;
class Component;
class Hud;
class LevelMenu;
class MenuRow;

// The boxes, in the order of `plates`, each holding its plate's drawing, none reaching into
// another's or into `keepOut`, each grown towards `side` (all in one frame's units).
std::vector<WorldBox> touchBoxes(const std::vector<WorldBox>& plates,
                                 const std::vector<WorldBox>& keepOut, const WorldBox& bounds,
                                 float side);

class MenuTouch {
public:
    MenuTouch(const Component& host, const CameraRig& rig, const LevelMenu& levelMenu,
              const MenuRow& row, const Hud& hud)
        : host_(host), rig_(rig), levelMenu_(levelMenu), row_(row), hud_(hud) {}

    // Where a tap reaches the plate `name`, in the menu mesh's frame.
    std::optional<WorldBox> box(const std::string& name) const;
    // The same in GUI units from the top left, as the menu stands now.
    std::optional<Rect> rect(const std::string& name) const;
    // The plate whose area holds `p` (the menu mesh's frame); empty for none.
    std::string at(Vec3 p) const;

private:
    struct Key {
        Screen screen;
        float size = 0;
        std::vector<std::string> row;
        bool same(const Screen& s, float sz, const std::vector<std::string>& r) const {
            return screen.width == s.width && screen.height == s.height &&
                   screen.touchPixels == s.touchPixels && size == sz && row == r;
        }
    };
    const std::vector<std::pair<std::string, WorldBox>>& boxes() const;

    const Component& host_;
    const CameraRig& rig_;
    const LevelMenu& levelMenu_;
    const MenuRow& row_;
    const Hud& hud_;
    mutable std::optional<Key> key_;
    mutable std::vector<std::pair<std::string, WorldBox>> boxes_;
};
