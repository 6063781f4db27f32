#pragma once
// Timed steps as C++20 coroutines.
//
//     engine::Routine IBlink(Tile* self) {
//         while (true) {
//             self->Toggle();
//             co_await engine::WaitSeconds{0.5f};
//         }
//     }
//     StartCoroutine(IBlink(this));
//
// Inside a routine: `co_await WaitSeconds{s}` resumes in the first frame whose game
// time has reached the start of the wait plus s (never in the frame the wait began);
// `co_await NextFrame{}` resumes in the next frame; `co_await NextFixedStep{}` after
// the next physics step; `co_await WaitUntil{pred}` in the first later frame in which
// pred() holds; `co_await Other(...)` runs an inner routine to its end before the
// outer one goes on (the inner one starts at once).
//
// A Routine owns its coroutine frame: it is move-only and destroys the frame with it.
// GCC 12 destroys a temporary awaiter twice when it holds a lambda with captures
// (`co_await WaitUntil{[p] {...}}`): name the awaiter first
// (`const WaitUntil ready{[p] {...}}; co_await ready;`).
// Routine bodies must not capture by reference anything that dies before they end;
// pass what they need as parameters (the frame keeps copies) or use `this` of a
// component, whose routines end when the component is destroyed.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

namespace detail {
enum class WaitKind { None, Seconds, Frame, FixedStep, Until };

/// Bookkeeping of one started routine (the outermost one and every inner one share it).
struct RoutineState {
    Scheduler* scheduler = nullptr;
    const void* owner = nullptr;  ///< the component that started it
    std::uint64_t id = 0;
    std::coroutine_handle<> current;  ///< innermost suspended frame
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;             ///< game time, for Seconds
    std::uint64_t setFrame = 0;      ///< frame in which the wait began
    std::uint64_t setFixedStep = 0;  ///< fixed step in which the wait began
    std::function<bool()> until;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        bool failed = false;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another routine runs it to its end first.
    bool await_ready() const noexcept { return done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) noexcept {
        handle_.promise().continuation = outer;
        handle_.promise().state = outer.promise().state;
        return handle_;
    }
    void await_resume() const noexcept {}

    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
void BeginWait(RoutineState* state, std::coroutine_handle<> h, WaitKind kind, double seconds,
               std::function<bool()> until = {});
}

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::BeginWait(h.promise().state, h, detail::WaitKind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::BeginWait(h.promise().state, h, detail::WaitKind::Frame, 0);
    }
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::BeginWait(h.promise().state, h, detail::WaitKind::FixedStep, 0);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::BeginWait(h.promise().state, h, detail::WaitKind::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

/// Identifies a started routine, for StopCoroutine.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace engine
