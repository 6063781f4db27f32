#pragma once
// Runs started routines. Owned by the runtime; components reach it through
// Component::StartCoroutine. Routines are resumed in the order they were started.

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Routine.h"

namespace engine {

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `routine` at once up to its first wait and keeps it until it ends.
    /// An invalid routine is ignored (returns an empty id).
    RoutineId Start(const void* owner, Routine routine);
    /// Ends a routine; it never resumes. Safe to call from inside any routine.
    void Stop(RoutineId id);
    /// Ends every routine of `owner`.
    void StopAll(const void* owner);
    bool IsRunning(RoutineId id) const;

    /// Resumes the routines whose wait (seconds, frame, until) is over this frame.
    void RunFrame();
    /// Resumes the routines waiting for a fixed step.
    void RunFixedStep();
    /// Number of routines that have not ended.
    std::size_t Count() const;

    const Clock& clock() const { return clock_; }

private:
    struct Entry {
        std::unique_ptr<detail::RoutineState> state;
        Routine routine;
    };
    void Resume(Entry& entry);
    void Sweep();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  ///< nesting of RunFrame/RunFixedStep, to sweep only at the outer level
};

}  // namespace engine
