#pragma once
// Base class of everything attached to a GameObject.
//
// Hook order, called by the runtime:
//   Awake      once, when the object is first active in the hierarchy (after the
//              scene builder or template that created it has returned);
//   OnEnable   after Awake, and whenever the component becomes enabled while the
//              object is active;
//   Start      once, before the component's first Update (in the next update phase);
//   FixedUpdate every fixed step (0.02 s), before the physics step;
//   Update     every frame while enabled and active;
//   OnDisable  when it stops being enabled and active (also before OnDestroy);
//   OnDestroy  when its object is destroyed (only if Awake ran).
// Deactivating the object ends the component's routines (as a destroyed component's do).
// A component must not delete objects itself: use Runtime::Destroy, which is deferred
// to the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// Awake has run.
    bool awoken() const { return awoken_; }

    /// Runs the routine at once up to its first wait. Ignored (with a warning) when
    /// the object is not active or is being destroyed (OnDisable, OnDestroy).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    /// Calls `call` after `delay` seconds of game time, unless the component's
    /// routines are stopped first.
    void Invoke(std::function<void()> call, float delay);

    /// Ties `call` to this component: the returned callable runs `call` with its
    /// arguments while the component exists and does nothing from the moment its
    /// object is torn down (before any OnDestroy of that object runs); a result, if
    /// any, is then value-initialised. Every callback handed to
    /// something that outlives the component (the puzzle generator, the ads code)
    /// is made this way: `generator->Generate(true, Bind([this](auto e) { ... }));`
    template <class F>
    auto Bind(F call) const {
        return [alive = std::weak_ptr<const int>(liveness_),
                call = std::move(call)](auto&&... args) mutable {
            using Result = std::invoke_result_t<F&, decltype(args)...>;
            if (alive.expired()) {
                if constexpr (std::is_void_v<Result>) {
                    return;
                } else {
                    return Result{};
                }
            }
            return std::invoke(call, std::forward<decltype(args)>(args)...);
        };
    }

    /// Game time, frame time and screen size, for convenience.
    double time() const;
    float deltaTime() const;
    int ScreenWidth() const;
    int ScreenHeight() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application is interrupted (hidden, sent to the background, closing:
    /// true) or comes back (false). Called between frames on started, active and
    /// enabled components; it must finish its work at once (no later frame may come).
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
    /// Held only here; Bind's callables watch it. Released when the component is
    /// destroyed (before OnDestroy, so nothing bound runs from then on).
    std::shared_ptr<const int> liveness_ = std::make_shared<const int>(0);
};

}  // namespace engine
