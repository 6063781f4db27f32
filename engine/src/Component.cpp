/*
 * Gives components short access to their owner's transform and to the runtime's clock, screen size
 * and scheduler. Routines are started under the component's own pointer, which is how
 * StopAllCoroutines finds them again.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform;
}

Runtime& Component::runtime() const {
    return owner_->runtime();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // enabled_ is not written here; the change is left to the runtime, and a repeated value never
    // reaches it.
    runtime().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->IsDestroyed();
}

RoutineId Component::StartCoroutine(Routine routine) {
    // A destroyed object's routines have ended; a new one would outlive its component.
    if (!owner_ || !owner_->activeInHierarchy() || owner_->IsDestroyed()) {
        Log::Warning("Coroutine couldn't be started because the game object '" +
                     (owner_ ? owner_->name : std::string("?")) + "' is inactive!");
        return {};
    }
    return runtime().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    runtime().scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    runtime().scheduler().StopAll(this);
}

namespace {
// Both parameters are taken by value, so they live in the coroutine frame across the wait.
Routine DelayedCall(std::function<void()> call, float delay) {
    co_await WaitSeconds{delay};
    call();
}
}  // namespace

// Runs as a coroutine, so on an inactive or destroyed object the call is dropped with a warning,
// and StopAllCoroutines also cancels calls still waiting.
void Component::Invoke(std::function<void()> call, float delay) {
    StartCoroutine(DelayedCall(std::move(call), delay));
}

double Component::time() const {
    return runtime().clock().time;
}
float Component::deltaTime() const {
    return runtime().clock().deltaTime;
}
int Component::ScreenWidth() const {
    return runtime().ScreenWidth();
}
int Component::ScreenHeight() const {
    return runtime().ScreenHeight();
}

}  // namespace engine
