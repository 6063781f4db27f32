/*
 * Handles how a coroutine routine ends, fails and waits. Waits and results are recorded in a
 * RoutineState, tying the coroutine to its scheduler. A finished inner routine hands control
 * straight to the one awaiting it.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    // After a failure the awaiting routine is not resumed, since the whole chain is stopped.
    if (promise.continuation && !promise.failed)
        return promise.continuation;
    if (promise.state)
        promise.state->finished = true;
    // Gives control back to whoever resumed the coroutine.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    failed = true;
    try {
        // Rethrowing the current exception is how its type is found out.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an exception");
    }
    // An inner routine's failure ends the whole routine.
    if (state)
        state->stopped = true;
}

namespace detail {
void BeginWait(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
               std::function<bool()> until) {
    if (!state)
        return;  // not started through a scheduler: stays suspended
    const Clock& clock = state->scheduler->clock();
    // h is the innermost suspended coroutine, the one to resume, not necessarily the outermost
    // routine.
    state->current = h;
    state->wait = kind;
    state->resumeAt = clock.time + seconds;
    state->setFrame = clock.frameCount;
    state->setFixedStep = clock.fixedStepCount;
    state->until = std::move(until);
}
}  // namespace detail

}  // namespace engine
