// The drawn-state fingerprint: FNV-1a over the values the renderers read.
#include "engine/DrawnState.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/Camera.h"
#include "engine/EngineMesh.h"
#include "engine/Gui.h"
#include "engine/ImageQuad.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/TextLabel.h"

namespace {

// Folds values one after another into a single 64-bit hash. The order of the adds matters, and
// because pointers go in as addresses, results can be compared only within one run of the program.
class Fingerprint {
public:
    template <class T>
    void add(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            add(reinterpret_cast<std::uintptr_t>(value));  // what it points at, not its bytes
        } else {
            // Copies the value's raw bytes, so a type with padding would bring in bytes that mean
            // nothing. Vectors and colours have overloads that add them field by field.
            unsigned char bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            addBytes(bytes, sizeof(T));
        }
    }
    void add(const std::string& text) {
        // The length goes in first, so "ab" then "c" does not feed the same bytes as "a" then
        // "bc".
        add(text.size());
        addBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    void add(Vec2 v) { add(v.x), add(v.y); }
    void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
    void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
    std::uint64_t value() const { return hash_; }

private:
    void addBytes(const unsigned char* bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

namespace {

// Also true for an object with no components, since the loop then finds nothing to refuse.
bool onlyAMesh(const SceneObject& object) {
    for (const auto& component : object.components())
        if (!component->as<MeshFilter>() && !component->as<MeshRenderer>()) return false;
    return true;
}

// With `besideMeshes`, mesh versions and the place and scale of mesh-only objects are left out,
// and a held pointer counts only by which buttons it is over.
std::uint64_t fingerprintOf(const Scene& scene, const Gui& gui, const Input& input,
                            const Screen& screen, bool besideMeshes) {
    Fingerprint f;
    f.add(screen.width), f.add(screen.height);
    // A button is drawn tinted while the pointer holds it down.
    f.add(input.isDown());
    if (input.isDown() && !besideMeshes) f.add(input.position());
    if (input.isDown() && besideMeshes) {
        // The pointer's y runs the opposite way to the buttons' rectangles: on a screen 800 high,
        // 700 becomes 100.
        const Vec2 p{input.position().x, static_cast<float>(screen.height) - input.position().y};
        for (const GuiCommand& c : gui.commands()) {
            if (c.kind != GuiCommand::Kind::Button) continue;
            // Position and size are both scaled: x 10 and width 50 at scale 2 span 20 up to, but
            // not including, 120.
            const float x0 = c.rect.x * c.scale.x, y0 = c.rect.y * c.scale.y;
            const float x1 = x0 + c.rect.width * c.scale.x, y1 = y0 + c.rect.height * c.scale.y;
            // One yes or no per button, so a move changes the hash only when it crosses a button's
            // edge.
            f.add(p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1);
        }
    }
    for (const auto& object : scene.objects()) {
        const bool active = object->activeInHierarchy();
        // Added before the skip, so hiding an object changes the hash, while changes inside a
        // hidden one do not.
        f.add(active);
        if (!active) continue;
        if (!besideMeshes || !onlyAMesh(*object))
            f.add(object->position()), f.add(object->localScale);
        for (const auto& component : object->components()) {
            f.add(component->enabled);
            if (const auto* camera = component->as<Camera>()) {
                f.add(camera->orthographicSize), f.add(camera->backgroundColor);
                f.add(camera->backgroundOnly.size());
                for (const ViewRect& r : camera->backgroundOnly)
                    f.add(r.x), f.add(r.y), f.add(r.width), f.add(r.height);
            } else if (const auto* filter = component->as<MeshFilter>()) {
                f.add(&filter->mesh);
                // The version stands for the mesh's contents, so an edit that leaves it as it was
                // goes unnoticed here.
                if (!besideMeshes) f.add(filter->mesh.version);
            } else if (const auto* label = component->as<TextLabel>()) {
                f.add(label->text), f.add(label->characterSize), f.add(label->color),
                    f.add(label->anchorOffset);
            } else if (const auto* quad = component->as<ImageQuad>()) {
                f.add(quad->texture);
            }
        }
    }
    for (const GuiCommand& c : gui.commands()) {
        f.add(c.kind), f.add(c.rect.x), f.add(c.rect.y), f.add(c.rect.width), f.add(c.rect.height);
        f.add(c.scale), f.add(c.texture), f.add(c.skin), f.add(c.text);
        // The skin's address stays the same when its fields are edited in place, so the label
        // fields are added too.
        if (c.skin)
            f.add(c.skin->labelFontSize), f.add(c.skin->labelColor), f.add(c.skin->labelAlignment);
    }
    return f.value();
}

}  // namespace

std::uint64_t drawnStateFingerprint(const Scene& scene, const Gui& gui, const Input& input,
                                    const Screen& screen) {
    return fingerprintOf(scene, gui, input, screen, false);
}

std::uint64_t drawnStateBesideMeshes(const Scene& scene, const Gui& gui, const Input& input,
                                     const Screen& screen) {
    return fingerprintOf(scene, gui, input, screen, true);
}
