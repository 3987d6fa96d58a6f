// The small scene model: named objects in a hierarchy, components with lifecycle hooks,
// frame-stepped routines, and the frame order every backend runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

class Scene;
class SceneObject;
struct Services;

// One key for each component class, so that finding a component by its class needs no run-time
// type information (the page is built without it). Components are found by their own class only.
template <class T>
const void* componentKey() {
    static const char key = 0;
    return &key;
}

class Component {
public:
    virtual ~Component() = default;
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onGui() {}
    virtual void onQuit() {}
    virtual void onPause(bool /*paused*/) {}

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    Services& services() const;

    bool enabled = true;

    // This component as a T when it was added as one, else nullptr.
    template <class T>
    T* as() {
        return key_ == componentKey<std::remove_cv_t<T>>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* as() const {
        return key_ == componentKey<std::remove_cv_t<T>>() ? static_cast<const T*>(this) : nullptr;
    }

private:
    friend class SceneObject;
    friend class Scene;
    const void* key_ = nullptr;
    SceneObject* object_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
};

// Positions are inherited down the hierarchy (a child's world position is its parent's plus its
// own local position); scale applies to the object alone. Hiding an object hides its children.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Scene& scene() const { return scene_; }

    SceneObject* parent() const { return parent_; }
    // Attaches under a new parent, keeping the world position.
    void setParent(SceneObject* parent);

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Vec3 position() const;
    void setPosition(Vec3 world);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active) { active_ = active; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->Component::key_ = componentKey<T>();
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = c->template as<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);

    Scene& scene_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    bool active_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

// A routine step returns true to be resumed next frame, false when it is done.
using RoutineStep = std::function<bool()>;

class Scene {
public:
    explicit Scene(Services& services) : services_(services) {}

    Services& services() const { return services_; }

    SceneObject& createObject(const std::string& name);
    // The first active object with that name, or nullptr.
    SceneObject* find(const std::string& name) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // Runs the first step at once, as the engine does, then once per frame.
    void startRoutine(RoutineStep step);
    std::size_t routineCount() const { return routines_.size(); }

    // Awakens and starts every component made so far; later ones awaken when added.
    void start();
    bool started() const { return started_; }

    // One frame: update (creation order) → routines → lateUpdate → GUI pass.
    void frame();
    void quit();
    void pause(bool paused);

private:
    friend class SceneObject;
    void componentAdded(Component& component);
    template <class F>
    void forEachActive(F f);

    Services& services_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<RoutineStep> routines_;
    bool started_ = false;
};
