#pragma once
// Test seam of the atomic writer, for the test programs only (not part of the
// runtime's public headers): the next atomic writes fail after `bytes` bytes of the
// temporary file were written, as a full disk or a killed process would. A
// negative value turns the fault off.

namespace engine::testing {

void SetWriteFault(long bytes);

/// Turns the fault on for its lifetime.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(long bytes) { SetWriteFault(bytes); }
    ~ScopedWriteFault() { SetWriteFault(-1); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace engine::testing
