#pragma once
// A named node of a scene: an active flag, a transform, child objects and
// components. A scene owns its root objects; an object owns its children and its
// components. Pointers to objects and components are non-owning and stay valid
// until the end of the frame in which the object is destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Runtime;
class Scene;

class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    engine::Transform transform{*this};

    Runtime& runtime() const { return runtime_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Activating runs Awake/OnEnable of components that become active;
    /// deactivating runs OnDisable and ends their routines.
    void SetActive(bool active);

    /// Adds a component; its Awake/OnEnable run at once when the object is active and
    /// no scene or template is being built, otherwise when the build ends.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    /// First component of type T on this object or a descendant (depth first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (auto* t = GetComponent<T>())
            return t;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf())
                continue;
            if (auto* t = child->template GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        for (const auto& child : children_)
            child->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Creates a child object (active, at the parent's origin).
    GameObject& CreateChild(std::string childName);
    /// Moves this object under `newParent` (nullptr: a root of its scene), keeping
    /// its local values.
    void SetParent(GameObject* newParent);
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Index among the parent's children (or the scene's roots).
    std::size_t SiblingIndex() const;
    void SetAsLastSibling();

    /// Descendant by a path of names separated by "/" ("Panel/ButtonA").
    GameObject* Find(std::string_view path) const;
    /// Names from the root down, separated by "/".
    std::string Path() const;

    Scene* scene() const { return scene_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Runtime;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);

    Runtime& runtime_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;  ///< Destroy was requested and is due
    bool dontDestroyOnLoad_ = false;
};

}  // namespace engine
