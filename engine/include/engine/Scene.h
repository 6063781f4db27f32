#pragma once
// A loaded scene: its root objects and its physics world. Built by the function
// registered under its name; destroyed whole when the next scene is loaded
// (objects marked DontDestroyOnLoad move to the runtime's persistent scene first).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class PhysicsWorld;
class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }

    /// Creates a root object.
    GameObject& CreateObject(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    /// Object by path from a root ("Canvas/Dialog/ButtonA"), active or not.
    GameObject* Find(std::string_view path) const;

    /// The scene's physics world (created on first use; no gravity).
    PhysicsWorld& physics();
    bool HasPhysics() const { return physics_ != nullptr; }

private:
    friend class GameObject;
    friend class Runtime;
    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
