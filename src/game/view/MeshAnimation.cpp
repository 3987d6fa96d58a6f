// The reveal, clearing and pulse animations, and the per-frame animation step.
#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "game/view/Easing.h"
#include "game/view/Mesh.h"

namespace {

// Share of the remaining gap the reveal point covers per 60th of a second.
constexpr float kRevealSmoothing = 0.3f;
// The pulse rewrites circles drawn with 64 sides: two rim vertices per 11.25-degree step.
constexpr float kPulseStepDegrees = -11.25f;

float& axis(Vec3& v, bool yAxis) { return yAxis ? v.y : v.x; }
float& axis(Vec2& v, bool yAxis) { return yAxis ? v.y : v.x; }

// Each vertex as saved, with its coordinate along the axis passed through `limit`. (Written
// field by field: a vertex changed through a reference to one of its coordinates and then
// copied whole stalls the processor on every vertex.)
template <typename Limit>
void limitAlong(bool yAxis, const std::vector<Vec3>& saved, std::vector<Vec3>& out, std::size_t n,
                Limit limit) {
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& from = saved[i];
        out[i] = yAxis ? Vec3{from.x, limit(from.y), from.z} : Vec3{limit(from.x), from.y, from.z};
    }
}

}  // namespace

void Mesh::saveVerticesForAnimation(Int2 dragDirection) {
    animation.animateHorizontally = dragDirection.y != 0;
    animation.animateVerticesTo = vertices;
}

void Mesh::startAnimation(Vec3 from, Vec3 to) {
    animation.animationFrom = from;
    animation.animationTo = to;
    if (!isDragged) {
        animation.animationToSmoothed = {to.x, to.y};
        isDragged = true;
    }
}

void Mesh::stopAnimation() {
    const std::size_t n = std::min(animation.animateVerticesTo.size(), vertices.size());
    std::copy_n(animation.animateVerticesTo.begin(), n, vertices.begin());
    isDragged = false;
    render();
}

void Mesh::animateClear(Vec3 to, bool flip) {
    if (isClearing || vertices.empty()) return;
    isClearing = true;
    const Vec3 last = vertices.back();
    animation.animationFrom = flip ? to : last;
    animation.animationTo = flip ? last : to;
    animation.animationOffset = animation.animationTo - animation.animationFrom;
    animation.animationSpeedDelta = 0;
    const bool alongX =
        std::abs(animation.animationOffset.x) > std::abs(animation.animationOffset.y);
    saveVerticesForAnimation(alongX ? Int2(1, 0) : Int2(0, 1));
}

void Mesh::update() {
    const bool yAxis = animation.animateHorizontally;
    const std::size_t n = std::min(animation.animateVerticesTo.size(), vertices.size());
    if (isClearing) {
        animation.animationSpeedDelta += services().time.deltaTime;
        if (animation.animationSpeedDelta > animation.animateSpeed) {
            animation.animationSpeedDelta = 0;
            clear();
            return;
        }
        const float t = animation.animationSpeedDelta / animation.animateSpeed;
        const float px =
            Easing::easeInOutCubic(t, animation.animationFrom.x, animation.animationOffset.x, 1);
        const float py =
            Easing::easeInOutCubic(t, animation.animationFrom.y, animation.animationOffset.y, 1);
        animation.animationTo = {px, py, 0};
        const float point = axis(animation.animationTo, yAxis);
        // The clearing eats the shape from the animationFrom end towards the moving point.
        const bool towardsLower = axis(animation.animationFrom, yAxis) > point;
        limitAlong(yAxis, animation.animateVerticesTo, vertices, n, [point, towardsLower](float s) {
            return towardsLower ? std::min(point, s) : std::max(point, s);
        });
        render();
    } else if (isDragged) {
        float& smoothed = axis(animation.animationToSmoothed, yAxis);
        smoothed += (axis(animation.animationTo, yAxis) - smoothed) *
                    Easing::shareFor(kRevealSmoothing, services().time.deltaTime);
        // The reveal keeps what lies between the drag's start and the smoothed point.
        const bool towardsLower =
            axis(animation.animationFrom, yAxis) > axis(animation.animationTo, yAxis);
        const float reached = smoothed;
        limitAlong(yAxis, animation.animateVerticesTo, vertices, n,
                   [reached, towardsLower](float s) {
                       return towardsLower ? std::max(reached, s) : std::min(reached, s);
                   });
        render();
    }
}

void Mesh::animateCirle(int vFrom, int vCount, Vec3 pos, float size) {
    if (vFrom < 0) return;
    Vec3 r{0, size / 2, 0};
    const int end = std::min(vFrom + vCount, verticesCount() - 1);
    for (int i = vFrom + 1; i < end; i += 2) {
        vertices[static_cast<std::size_t>(i)] = pos + r;
        r = rotateZ(r, kPulseStepDegrees);
        vertices[static_cast<std::size_t>(i) + 1] = pos + r;
    }
    render();
}
