// The orthographic camera: its object's position, half the visible height, the clear colour,
// and the conversion from screen pixels (origin bottom-left) to world points.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

struct Screen;

// A part of the camera's view, in shares of its width and height from the bottom left.
struct ViewRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Parts of the view where the background alone shows: nothing of the world is drawn there,
    // so whatever lies over them (buttons in a corner) stays clear of it.
    std::vector<ViewRect> backgroundOnly;

    Vec3 position() const { return object().position(); }
    void setPosition(Vec3 p) { object().setPosition(p); }

    // z of the result is the camera's own z, as an orthographic engine camera gives it.
    Vec3 screenToWorldPoint(Vec3 screenPoint) const;
    Vec3 worldToScreenPoint(Vec3 worldPoint) const;
    static Vec3 screenToWorld(Vec3 cameraPos, float orthoSize, const Screen& screen, Vec3 p);
    static Vec3 worldToScreen(Vec3 cameraPos, float orthoSize, const Screen& screen, Vec3 p);
};
