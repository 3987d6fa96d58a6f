// The paint aid: the marks that show a dot's red, yellow and blue parts (a setting, off by
// default), the match ring on the finish dot while a stripe is drawn, the marks on the stripe's
// tip, and what a refused stripe brought to its finish. It draws into two meshes of its own in
// front of the board's, so with the marks off and nothing being drawn they are empty and the
// board looks as it always has.
#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"
#include "rules/Board.h"

class CameraRig;
class Component;
class Gui;
struct Texture;
class Mesh;
class PlayFlow;
class Progress;
class Scene;
struct Shader;

class PaintAid {
public:
    // `host` gives the services (and the stored setting) once the game is on the scene.
    PaintAid(const Component& host, const PlayFlow& flow, CameraRig& rig)
        : host_(host), flow_(flow), rig_(rig) {}

    // A stripe refused at its finish: the paint it brought, the paint wanted, and the line that
    // says what was off.
    struct Refusal {
        Int2 finish;
        RYB arriving, wanted;
        std::string text;
    };

    Mesh* marks = nullptr;                  // each dot's marks, over the laid stripes
    Mesh* signal = nullptr;                 // the match ring, the tip's marks, the refused paint
    const Texture* plateTexture = nullptr;  // under the refusal line
    std::optional<Refusal> refusal;
    // The preview's arriving paint is close enough to its finish dot's.
    bool matching = false;

    void createMeshes(Scene& scene, const Shader* shader);
    bool marksOn() const;
    // The setting flipped and kept; the board's marks follow at once.
    void toggleMarks();
    // The marks of every dot of the board in play, or none with the setting off.
    void drawDots();
    // The stripe being drawn now previews `preview`: the ring and the tip follow it.
    void previewChanged(const StripePreview& preview);
    // The tip of the stripe being drawn is at `tip` (world units).
    void moveTip(Vec3 tip);
    // Nothing is being drawn any more.
    void endPreview();
    // The stripe reaching `finish` with `arriving` was refused; shown until clearRefusal.
    void refused(Int2 finish, const RYB& arriving, const RYB& wanted);
    void clearRefusal();
    // A new level: nothing the last one showed (a ring, a tip, a refusal) is kept.
    void levelLoaded();
    // The meshes move, show and hide with the board's.
    void follow(Vec3 offset, bool shown, bool active);
    // What a refused stripe's paint was off by, under its finish dot, in the GUI pass.
    void refusalLine(Gui& gui) const;

private:
    void drawSignal();

    Progress progress() const;

    const Component& host_;
    const PlayFlow& flow_;
    CameraRig& rig_;
    std::optional<StripePreview> preview_;
    Vec3 tip_;
};
