/*
 * Drives coroutines from the frame loop and the fixed-step loop. Start runs a routine at once up
 * to its first suspension, and the two Run methods resume it later when its recorded wait is due.
 * Stopping only sets a flag; Sweep destroys the frames once depth_ shows that no resume is in
 * progress. Each state lives on the heap, so pointers to it survive when entries_ reallocates.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::~Scheduler() {
    // Frames are destroyed with their Routine; the states outlive them by order of members.
    for (auto& e : entries_)
        e.routine = Routine();
}

RoutineId Scheduler::Start(const void* owner, Routine routine) {
    // An empty or completed routine is never stored, and the caller gets a default id.
    if (!routine.valid() || routine.done())
        return {};
    auto state = std::make_unique<detail::RoutineState>();
    state->scheduler = this;
    state->owner = owner;
    state->id = nextId_++;
    state->current = routine.handle();
    routine.handle().promise().state = state.get();
    const RoutineId id{state->id};
    entries_.push_back(Entry{std::move(state), std::move(routine)});
    // A raised depth keeps nested Start and Stop calls from sweeping entries while a routine is on
    // the stack.
    ++depth_;
    Resume(entries_.back());
    --depth_;
    if (depth_ == 0)
        Sweep();
    return id;
}

void Scheduler::Resume(Entry& entry) {
    detail::RoutineState* state = entry.state.get();
    if (state->finished || state->stopped)
        return;
    // The old wait is cleared before resuming, because the routine may record its next one during
    // the resume.
    state->wait = detail::WaitKind::None;
    state->until = nullptr;
    state->running = true;
    const std::coroutine_handle<> h = state->current;
    h.resume();
    // `entry` may have moved if routines were started meanwhile; use the state pointer only.
    state->running = false;
}

// Works from inside the routine being stopped too: its frame stays alive until the outermost call
// sweeps. An unknown id changes nothing.
void Scheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.state->id == id.value)
            e.state->stopped = true;
    }
    if (depth_ == 0)
        Sweep();
}

void Scheduler::StopAll(const void* owner) {
    for (auto& e : entries_) {
        if (e.state->owner == owner)
            e.state->stopped = true;
    }
    if (depth_ == 0)
        Sweep();
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.state->id == id.value && !e.state->finished && !e.state->stopped;
    });
}

void Scheduler::RunFrame() {
    ++depth_;
    // Routines started during the loop lie beyond this count and have already had their first run.
    // Indexing is needed since entries_ may reallocate.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState* s = entries_[i].state.get();
        if (s->finished || s->stopped || s->running)
            continue;
        bool due = false;
        switch (s->wait) {
            case detail::WaitKind::Seconds:
                // The frame test makes even a zero-second wait last until a later frame; the
                // epsilon absorbs rounding in the summed time.
                due =
                    s->setFrame < clock_.frameCount && clock_.time + Clock::kEpsilon >= s->resumeAt;
                break;
            case detail::WaitKind::Frame:
                due = s->setFrame < clock_.frameCount;
                break;
            case detail::WaitKind::Until:
                // Without a predicate this acts as a one-frame wait.
                due = s->setFrame < clock_.frameCount && (!s->until || s->until());
                break;
            // Fixed-step waits land here and are left to RunFixedStep.
            default:
                break;
        }
        if (due)
            Resume(entries_[i]);
    }
    --depth_;
    if (depth_ == 0)
        Sweep();
}

void Scheduler::RunFixedStep() {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState* s = entries_[i].state.get();
        if (s->finished || s->stopped || s->running)
            continue;
        if (s->wait == detail::WaitKind::FixedStep && s->setFixedStep < clock_.fixedStepCount) {
            Resume(entries_[i]);
        }
    }
    --depth_;
    if (depth_ == 0)
        Sweep();
}

void Scheduler::Sweep() {
    // Destroying a frame can run destructors that stop or start routines; collect first.
    std::vector<Entry> dead;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((it->state->finished || it->state->stopped) && !it->state->running) {
            dead.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& e : dead)
        e.routine = Routine();
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& e) { return !e.state->finished && !e.state->stopped; }));
}

}  // namespace engine
