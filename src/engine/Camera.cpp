// Screen-to-world conversion of the orthographic camera.
#include "engine/Camera.h"

#include "engine/Screen.h"
#include "engine/Services.h"

// Pixels become -1..1 across the view, then scale by the half extents: at 800x600, orthoSize 5,
// camera at the origin, pixel (600, 300) gives (3.33, 0). Width and height must be nonzero.
Vec3 Camera::screenToWorld(Vec3 cameraPos, float orthoSize, const Screen& screen, Vec3 p) {
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    float halfWidth = orthoSize * w / h;
    return {cameraPos.x + (p.x / w * 2 - 1) * halfWidth,
            cameraPos.y + (p.y / h * 2 - 1) * orthoSize, cameraPos.z + p.z};
}

// Undoes screenToWorld, z included, so the two must change together; orthoSize must be nonzero
// here.
Vec3 Camera::worldToScreen(Vec3 cameraPos, float orthoSize, const Screen& screen, Vec3 p) {
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    float halfWidth = orthoSize * w / h;
    return {((p.x - cameraPos.x) / halfWidth + 1) * 0.5f * w,
            ((p.y - cameraPos.y) / orthoSize + 1) * 0.5f * h, p.z - cameraPos.z};
}

// The result's z is the camera's own only when p.z is 0, since p.z is added to it.
Vec3 Camera::screenToWorldPoint(Vec3 p) const {
    return screenToWorld(position(), orthographicSize, services().screen, p);
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
    return worldToScreen(position(), orthographicSize, services().screen, p);
}
