/*
 * Owns the root objects of a scene and its physics world, and looks objects up by slash-separated
 * path.
 */
#include "engine/Scene.h"

#include "engine/Utf8.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

// Objects go first, so that their destructors run while the physics world still exists.
Scene::~Scene() {
    roots_.clear();
    physics_.reset();
}

GameObject& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<GameObject>(runtime_, std::move(objectName));
    object->scene_ = this;
    // Taken before the move empties the pointer; the object itself stays put when roots_ grows.
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    return ref;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != first || root->IsDestroyed())
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // Roots may share a name, so a failed search below one moves on to the next.
        if (GameObject* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The world is created on first use.
PhysicsWorld& Scene::physics() {
    if (!physics_)
        physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

}  // namespace engine
