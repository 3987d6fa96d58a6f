// What keeps the open menu clear of what sits over the top of the screen: the sound and marks
// toggles, and a page's own controls. There only the background shows, so discs, plates and
// words scroll out of sight beneath them: across the whole width where the menu at rest lies
// wholly below that band, otherwise over those corners alone (each out to the gap beside a
// column of discs it would cut, where that hides nothing of the menu at rest).
#pragma once

#include <optional>
#include <vector>

#include "engine/Gui.h"

class CameraRig;
class Component;
class Hud;
class LevelMenu;
class MenuEntries;

class MenuBand {
public:
    // `host` gives the services once the game is on the scene; the band is handed to the
    // rig's camera.
    MenuBand(const Component& host, CameraRig& rig, const Hud& hud, const LevelMenu& levelMenu,
             const MenuEntries& entries)
        : host_(host), rig_(rig), hud_(hud), levelMenu_(levelMenu), entries_(entries) {}

    // The page's own controls over the screen's top left, in screen pixels from the top left;
    // none on the desktop.
    std::optional<Rect> pageControls;

    // The parts of the screen where only the background shows while the menu is open, in GUI
    // units from the top left.
    std::vector<Rect> areas() const;
    // How far down from the top the lowest of them reaches, in GUI units.
    float depth() const;
    // Hands those parts to the camera while the menu shows, and none otherwise; when the
    // page's controls came or went, the menu's camera is sized again (LevelMenu keeps the menu
    // at rest clear of them).
    void apply();
    // Whether the page's controls would hide any of the menu at rest with the camera at `size`.
    bool pageControlsCoverTheMenuAt(float size) const;

private:
    // The corners the toggles and the page's controls take, margins included: worked out once
    // a frame (the row asks for the band's depth for each of its plates).
    const std::vector<Rect>& corners() const;
    // A corner whose inner edge would cut down through a column of discs, widened to the gap
    // beyond that column, so that the discs leave it by its lower edge as they leave the band.
    Rect widenedToAGap(const Rect& corner) const;
    // Whether a part of the screen would hide any of the menu as it shows at rest (with the
    // camera at `size`, or as it is).
    bool coversTheMenuAtRest(const Rect& area, float size = 0) const;
    float worldPerGui(float size = 0) const;
    // The page's controls' corner, margin included, in GUI units; empty without them.
    std::optional<Rect> pageCorner() const;

    const Component& host_;
    CameraRig& rig_;
    const Hud& hud_;
    const LevelMenu& levelMenu_;
    const MenuEntries& entries_;
    std::optional<Rect> sizedFor_;  // the page's controls the menu's camera was last sized for
    struct CornersFor {
        long frame = -1;
        int width = 0, height = 0;
        float size = 0;  // the camera's
        std::optional<Rect> page;
    };
    mutable CornersFor cornersFor_;
    mutable std::vector<Rect> corners_;
};
