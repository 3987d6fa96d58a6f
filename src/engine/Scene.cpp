// The scene model's frame loop, hierarchy and routines.
#include "engine/Scene.h"

#include "engine/Services.h"

// Carries components through their lifecycle: the scene owns the objects, each object owns its
// components, and plain back pointers lead the other way. Scene::start awakens and starts what
// exists, and frame then calls the hooks in a fixed order. Those walks go through forEachActive,
// which also starts components that came later.
Scene& Component::scene() const { return object_->scene(); }
Services& Component::services() const { return object_->scene().services(); }

void SceneObject::setParent(SceneObject* parent) {
    // The world position must be read before the parent changes. An object at x 5 moved under a
    // parent at 3 gets local x 2.
    Vec3 world = position();
    parent_ = parent;
    setPosition(world);
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->position() + localPosition : localPosition;
}

void SceneObject::setPosition(Vec3 world) {
    localPosition = parent_ ? world - parent_->position() : world;
}

bool SceneObject::activeInHierarchy() const {
    return active_ && (!parent_ || parent_->activeInHierarchy());
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    // Set before componentAdded, because awake may call scene() or services(), which go through
    // this pointer. A component's constructor runs earlier and cannot use them.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_.componentAdded(ref);
}

SceneObject& Scene::createObject(const std::string& name) {
    objects_.push_back(std::make_unique<SceneObject>(*this, name));
    return *objects_.back();
}

SceneObject* Scene::find(const std::string& name) const {
    for (const auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Scene::componentAdded(Component& component) {
    // Before the scene starts, awakening is left to Scene::start. Afterwards awake runs inside
    // addComponent, while start waits for the next forEachActive walk that reaches the component.
    if (!started_) return;
    component.awoken_ = true;
    component.awake();
}

void Scene::startRoutine(RoutineStep step) {
    if (step()) routines_.push_back(std::move(step));
}

void Scene::start() {
    started_ = true;
    // Index loops: awake and start may create further objects and components.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j) {
            Component& c = *objects_[i]->components_[j];
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
        }
    // A second pass, so that a start hook finds the components of the first pass already awake.
    // Neither pass looks at hidden objects or `enabled`.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t j = 0; j < objects_[i]->components_.size(); ++j) {
            Component& c = *objects_[i]->components_[j];
            if (!c.started_) {
                c.started_ = true;
                c.start();
            }
        }
}

// Objects and components appended during the walk are still reached, and the references hold while
// the vectors grow because the elements are separate allocations. Hidden or disabled components
// are skipped, for onQuit and onPause too.
template <class F>
void Scene::forEachActive(F f) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& o = *objects_[i];
        if (!o.activeInHierarchy()) continue;
        for (std::size_t j = 0; j < o.components_.size(); ++j) {
            Component& c = *o.components_[j];
            if (!c.enabled) continue;
            if (!c.started_) {
                c.started_ = true;
                c.start();
            }
            f(c);
        }
    }
}

void Scene::frame() {
    forEachActive([](Component& c) { c.update(); });
    // Routines started while these run wait for the next frame.
    std::vector<RoutineStep> running = std::move(routines_);
    // A moved-from vector has no guaranteed content, so it is emptied before new routines join it.
    routines_.clear();
    std::vector<RoutineStep> kept;
    for (auto& routine : running)
        if (routine()) kept.push_back(std::move(routine));
    // Routines started meanwhile have had their first step and queue behind the older ones.
    for (auto& routine : routines_) kept.push_back(std::move(routine));
    routines_ = std::move(kept);
    forEachActive([](Component& c) { c.lateUpdate(); });
    services_.gui.beginPass(services_.input, services_.screen);
    forEachActive([](Component& c) { c.onGui(); });
}

void Scene::quit() {
    forEachActive([](Component& c) { c.onQuit(); });
}

void Scene::pause(bool paused) {
    forEachActive([paused](Component& c) { c.onPause(paused); });
}
