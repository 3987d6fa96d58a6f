// The drag gesture: a pointer pressed on a dot, locked to a row or column, turned into a move
// on the board value (a stripe previewed, then handed to the flow as a StripeMove on release,
// or a laid stripe taken back).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "rules/Board.h"

class BoardView;
class CameraRig;
class Component;
class History;
class PaintAid;
class PlayFlow;

class DragGesture {
public:
    // `host` gives the services once the game is on the scene.
    DragGesture(const Component& host, PlayFlow& flow, BoardView& view, CameraRig& rig,
                PaintAid& aid, History& history)
        : g{host, flow, view, rig, aid, history} {}

    Vec3 dragStartPos;
    Int2 dragStart, dragCurrent, dragDirection, dragDirectionPrev;
    std::optional<Int2> dragFinish;
    bool dragFinished = false;
    bool dragStarted = false;
    RYB dragCurrentColor{0, 0, 0}, dragPreviousColor{0, 0, 0};
    std::vector<Int2> dragList;
    std::vector<RYB> calculatedColors;
    bool stripeDeleted = false;

    // A press at `screenPoint`: on a colour dot the gesture begins and the state is DRAGGING.
    void startDrag(Vec3 screenPoint);
    // The pointer moved (or stayed) at `screenPoint` this frame.
    void drag(Vec3 screenPoint);
    bool isValidDirection(Int2 start, Int2 direction) const;
    void cancelDrag(Vec3 animationTo, bool flip);
    // The stripe the gesture is drawing, once it has reached out to a dot: from the pressed dot
    // to the dot its layout found.
    std::optional<StripeMove> move() const;
    // After a stripe was laid: nothing is being drawn any more.
    void forgetStripe();

    // Where the stripe's tip is drawn with the pointer at `pointer` (world units).
    Vec3 tipAt(Vec3 pointer) const;

private:
    // The pointer's axis cell becomes `cell`: layout and finish detection for it. False when the
    // gesture ended there (a stripe was taken back).
    bool enterDragCell(Int2 cell);
    void layoutWalk();
    void applyRemovalRule(std::int32_t stripe);

    // The parts it asks, by the names the game gives them.
    struct Parts {
        const Component& host;
        PlayFlow& flow;
        BoardView& view;
        CameraRig& rig;
        PaintAid& aid;
        History& history;
    } g;
};
