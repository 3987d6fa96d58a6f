// The paint marks, the match ring, the tip's marks and the refused paint.
#include "game/play/PaintAid.h"

#include <cmath>

#include "engine/Gui.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/Translate.h"
#include "game/art/Colours.h"
#include "game/play/PlayFlow.h"
#include "game/store/Progress.h"
#include "game/ui/Hud.h"
#include "game/view/CameraRig.h"
#include "game/view/Mesh.h"
#include "rules/PaintMarks.h"

namespace {

constexpr float kPi = 3.14159265f;
// In front of every laid stripe (they step back from the board by 0.02 each).
constexpr float kMarksZ = -2;
constexpr float kSignalZ = -2.5f;
constexpr int kDiscSides = 64;
// With the marks on, the middle of a dot is drawn again over any stripe end that reaches it.
constexpr float kInnerDiscSize = 0.86f;
constexpr float kDotSize = 1;
constexpr float kTipSize = 0.8f;
constexpr float kRingRadius = 0.68f;
constexpr float kRingWidth = 0.12f;
// The lines refusalText gives, named here for the catalogue: each is looked up whole when drawn.
[[maybe_unused]] constexpr const char* kRefusalLines[] = {
    N_("needs more red"), N_("needs more yellow"), N_("needs more blue"),
    N_("too much red"),   N_("too much yellow"),   N_("too much blue")};
constexpr int kRingSegments = 48;
constexpr Color kRingColour{1, 1, 1, 1};
constexpr Color kRingEdge{0, 0, 0, 1};
// The refused paint sits beside the finish dot, above it and to one side.
constexpr Vec3 kRefusedOffset{0.75f, 0.55f, 0};
constexpr float kRefusedSize = 0.8f;
constexpr float kStripeGap = 0.05f;
// The plate under the refusal line, in the line's font sizes.
constexpr float kPlateLines = 1.35f;

// Dark bars on light paint, light bars on dark paint.
Color inkFor(const RYB& paint) {
    const Rgba c = Pixel::rybToColor(paint);
    const float light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    return light > 0.45f ? Color{0.08f, 0.08f, 0.08f, 1} : Color{0.96f, 0.96f, 0.96f, 1};
}

void ring(Mesh& mesh, Vec3 centre, float radius, float width, Color colour) {
    for (int k = 0; k < kRingSegments; ++k) {
        const float a0 = 2 * kPi * static_cast<float>(k) / kRingSegments;
        const float a1 = 2 * kPi * static_cast<float>(k + 1) / kRingSegments;
        // Each piece a little longer than its chord so that the joins have no gaps.
        const Vec3 p0{centre.x + radius * std::cos(a0 - 0.02f),
                      centre.y + radius * std::sin(a0 - 0.02f), centre.z};
        const Vec3 p1{centre.x + radius * std::cos(a1 + 0.02f),
                      centre.y + radius * std::sin(a1 + 0.02f), centre.z};
        mesh.drawStripe(p0, p1, colour, width);
    }
}

// The three bars inside a disc of `size` at `centre`: red solid, yellow as an outline, blue
// as a ladder of rungs, so that each reads by its pattern as well as by its place.
void drawMarks(Mesh& mesh, Vec3 centre, float size, const RYB& paint) {
    const std::array<float, 3> bars = markBars(paint);
    const Color ink = inkFor(paint);
    const float w = kMarkBarWidth * size;
    const float full = kMarkBarHeight * size;
    const float foot = centre.y - full / 2;
    const float pitch = w + kMarkBarGap * size;
    const float line = w * 0.28f;
    // A thin base line shows where an empty bar stands.
    mesh.drawStripe({centre.x - 1.5f * pitch, foot, centre.z},
                    {centre.x + 1.5f * pitch, foot, centre.z}, ink, line * 0.6f);
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = centre.x + (static_cast<float>(i) - 1) * pitch;
        const float h = bars[i] * full;
        if (h <= 0) continue;
        const Vec3 bottom{x, foot, centre.z}, top{x, foot + h, centre.z};
        if (i == 0) {
            mesh.drawStripe(bottom, top, ink, w);
        } else if (i == 1) {
            mesh.drawStripe({x - (w - line) / 2, foot, centre.z},
                            {x - (w - line) / 2, foot + h, centre.z}, ink, line);
            mesh.drawStripe({x + (w - line) / 2, foot, centre.z},
                            {x + (w - line) / 2, foot + h, centre.z}, ink, line);
            mesh.drawStripe({x - w / 2, foot + h - line / 2, centre.z},
                            {x + w / 2, foot + h - line / 2, centre.z}, ink, line);
        } else {
            // Rungs from the foot up, the last one at the bar's top.
            const float rung = line;
            const float step = rung * 2.2f;
            for (float y = foot + rung / 2; y < foot + h - rung / 2; y += step)
                mesh.drawStripe({x - w / 2, y, centre.z}, {x + w / 2, y, centre.z}, ink, rung);
            mesh.drawStripe({x - w / 2, foot + h - rung / 2, centre.z},
                            {x + w / 2, foot + h - rung / 2, centre.z}, ink, rung);
        }
    }
}

}  // namespace

void PaintAid::createMeshes(Scene& scene, const Shader* shader) {
    marks = &scene.createObject("paint_marks").addComponent<Mesh>();
    marks->shader = shader;
    signal = &scene.createObject("paint_signal").addComponent<Mesh>();
    signal->shader = shader;
}

Progress PaintAid::progress() const { return Progress(host_.services().prefs); }

bool PaintAid::marksOn() const { return progress().paintMarksOn(); }

void PaintAid::toggleMarks() {
    progress().setPaintMarks(!marksOn());
    drawDots();
    drawSignal();
}

void PaintAid::drawDots() {
    if (!marks) return;
    marks->clear();
    if (marksOn() && flow_.board) {
        const PixelGrid& grid = flow_.board->cells();
        for (int i = 0; i < grid.rows(); ++i)
            for (int j = 0; j < grid.cols(); ++j) {
                const Pixel& p = grid(i, j);
                if (p.isDisabled || !p.isStartColor) continue;
                Vec3 c = rig_.cellCentre(Int2(j, i));
                c.z = kMarksZ;
                marks->drawCircle(c, kInnerDiscSize * kDotSize, paintColor(p.getRYB()), kDiscSides);
                c.z = kMarksZ - kStripeGap;
                drawMarks(*marks, c, kDotSize, p.getRYB());
            }
    }
    marks->render();
}

void PaintAid::previewChanged(const StripePreview& preview) {
    preview_ = preview;
    matching = !preview.cells.empty() && flow_.board && flow_.board->accepts(preview);
    drawSignal();
}

void PaintAid::moveTip(Vec3 tip) {
    tip_ = tip;
    if (preview_ && marksOn()) drawSignal();
}

void PaintAid::endPreview() {
    preview_.reset();
    matching = false;
    drawSignal();
}

void PaintAid::refused(Int2 finish, const RYB& arriving, const RYB& wanted) {
    refusal = Refusal{finish, arriving, wanted, refusalText(arriving, wanted)};
    preview_.reset();
    matching = false;
    drawSignal();
}

void PaintAid::clearRefusal() {
    if (!refusal) return;
    refusal.reset();
    drawSignal();
}

void PaintAid::levelLoaded() {
    preview_.reset();
    refusal.reset();
    matching = false;
    drawSignal();
}

void PaintAid::follow(Vec3 offset, bool shown, bool active) {
    for (Mesh* m : {marks, signal}) {
        if (!m) continue;
        m->object().setPosition(offset);
        m->meshrenderer->enabled = shown;
        m->object().setActive(active);
    }
}

void PaintAid::drawSignal() {
    if (!signal) return;
    signal->clear();
    if (preview_ && preview_->finish && matching) {
        Vec3 c = rig_.cellCentre(*preview_->finish);
        c.z = kSignalZ;
        ring(*signal, c, kRingRadius, kRingWidth + 0.06f, kRingEdge);
        c.z = kSignalZ - kStripeGap;
        ring(*signal, c, kRingRadius, kRingWidth, kRingColour);
    }
    if (preview_ && !preview_->cells.empty() && marksOn()) {
        Vec3 t{tip_.x, tip_.y, kSignalZ};
        signal->drawCircle(t, kTipSize, paintColor(preview_->arriving), kDiscSides);
        t.z = kSignalZ - kStripeGap;
        drawMarks(*signal, t, kTipSize, preview_->arriving);
    }
    if (refusal) {
        // Towards the middle of the board, so that it never leaves the screen at an edge.
        Vec3 offset = kRefusedOffset;
        if (flow_.board && 2 * refusal->finish.x >= flow_.board->cells().cols() - 1)
            offset.x = -offset.x;
        Vec3 c = rig_.cellCentre(refusal->finish) + offset;
        c.z = kSignalZ;
        signal->drawCircle(c, kRefusedSize + 0.1f, kRingEdge, kDiscSides);
        c.z = kSignalZ - kStripeGap;
        signal->drawCircle(c, kRefusedSize, paintColor(refusal->arriving), kDiscSides);
        if (marksOn()) {
            c.z = kSignalZ - 2 * kStripeGap;
            drawMarks(*signal, c, kRefusedSize, refusal->arriving);
        }
    }
    signal->render();
}

void PaintAid::refusalLine(Gui& gui) const {
    Camera* camera = rig_.cam();
    if (!refusal || refusal->text.empty() || !camera) return;
    const Screen& screen = host_.services().screen;
    const float scale = static_cast<float>(screen.width) / Hud::kGuiWidth;
    // Under the finish dot, the width of the screen.
    const Vec3 at = camera->worldToScreenPoint(rig_.cellCentre(refusal->finish));
    const float y = (static_cast<float>(screen.height) - at.y) / scale;
    constexpr float kBelowDot = 70;
    constexpr float kLineHeight = 160;
    const Rect line{0, y + kBelowDot, Hud::kGuiWidth, kLineHeight};
    // Over light stripes white text would fade: a dark plate across the screen behind the words.
    if (plateTexture && gui.skin()) {
        const GuiSkin& skin = *gui.skin();
        const float middle = line.y + line.height * skin.labelAlignment.y;
        const float height = skin.labelFontSize * kPlateLines;
        gui.drawTexture({0, middle - height / 2, Hud::kGuiWidth, height}, plateTexture);
    }
    gui.label(line, tr(refusal->text.c_str()));
}
