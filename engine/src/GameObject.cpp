/*
 * Maintains the tree of objects, where the owner of an object is its parent's child list or, for a
 * root, its scene's root list. Changes to the tree or to the active flags are made first and then
 * reported to the Runtime, which runs the component hooks. What counts for hooks is the effective
 * state, the object's own flag combined with those of its ancestors, so they fire only when that
 * state changes.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <functional>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string objectName)
    : name(std::move(objectName)), runtime_(runtime) {}

GameObject::~GameObject() {
    // Children before components, so that no child sees a half-gone parent.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active)
        return;
    // Under an inactive parent the effective state stays off whatever this flag says, so only the
    // flag is stored and no hook runs.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    // Set before propagating, because Runtime::Enable asks activeInHierarchy and would otherwise
    // still see the old state.
    active_ = active;
    if (parentActive && !destroyed_)
        PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
    runtime_.NotifyActivation(*this, nowActive);
    // Hooks may add children, so the size is read again on each pass and no iterator is held.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject& child = *children_[i];
        // A child that is switched off itself was inactive before and remains so; its whole
        // subtree is skipped.
        if (child.active_)
            child.PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner and the list entry must be in place before NotifyAdded, which reads the owner and
    // may run Awake at once.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    runtime_.NotifyAdded(ref);
}

GameObject& GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(runtime_, std::move(childName));
    child->parent_ = this;
    child->scene_ = scene_;
    GameObject& ref = *child;
    children_.push_back(std::move(child));
    return ref;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this)
        return;
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this)
            return;  // would make a cycle
    }
    const bool wasActive = activeInHierarchy();
    // Bound before parent_ and scene_ change, so it still refers to the list that owns this object
    // now.
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    if (it == from.end())
        return;
    // Ownership is taken out before the erase; erasing a filled entry would delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    if (newParent) {
        parent_ = newParent;
        scene_ = newParent->scene_;
        newParent->children_.push_back(std::move(self));
    } else {
        // A null parent makes the object a root of the scene it is already in.
        parent_ = nullptr;
        scene_->roots_.push_back(std::move(self));
    }
    const std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        for (auto& child : o.children_) {
            child->scene_ = scene_;
            setScene(*child);
        }
    };
    setScene(*this);
    const bool nowActive = activeInHierarchy();
    // Hooks run last, when the lists, parents and scenes agree again.
    if (wasActive != nowActive && !destroyed_)
        PropagateActivation(nowActive);
}

std::size_t GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return i;
    }
    // An object missing from its list also gives 0, the same as the first sibling.
    return 0;
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it == list.end())
        return;
    // Moves this object to the end and keeps the order of the rest: for B, [A, B, C, D] becomes
    // [A, C, D, B].
    std::rotate(it, it + 1, list.end());
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives this object. Inactive
// children are found too. Among siblings of one name only the first is followed, without
// backtracking.
GameObject* GameObject::Find(std::string_view path) const {
    const auto parts = utf8::Split(path, "/");
    const GameObject* at = this;
    for (const auto& part : parts) {
        if (part.empty())
            continue;
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name == part && !child->destroyed_) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

}  // namespace engine
