#pragma once
// The automation driver: plays the game from JSON lines, one command per line,
// answering each with one JSON line ({"ok":true,...} or {"ok":false,"error":...}).
// Commands are documented in docs/automation.md. The clock runs only while a
// command asks it to (advance, until, tap, pointer, text, key).

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

class AutomationDriver {
public:
    /// Longest `advance`, and longest `timeout` of a waiting command, in game seconds.
    static constexpr double kMaxRunSeconds = 3600;
    /// Longest `pointer` swipe, in seconds.
    static constexpr double kMaxSwipeSeconds = 60;
    /// Longest command line, in bytes.
    static constexpr std::size_t kMaxLineBytes = 1 << 16;

    explicit AutomationDriver(Runtime& runtime, float frameTime = 1.0f / 60.0f);

    /// Handles one command line and returns the answer (one line, no newline).
    std::string Handle(std::string_view line);
    /// True after a quit command or when the game asked to quit.
    bool done() const { return done_; }
    /// Reads commands until quit or end of input; returns 0, or 1 when a command failed.
    int Run(std::istream& in, std::ostream& out);

private:
    Runtime& runtime_;
    float frameTime_;
    bool done_ = false;
};

}  // namespace engine
