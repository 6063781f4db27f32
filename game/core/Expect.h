#pragma once
// Contracts at the wiring. VORTANA_EXPECT(cond) checks what a scene builder must
// have set (a controller checks its references once, when it wakes). When `cond`
// is false, a debug or sanitizer build (NDEBUG not defined) logs the failure and
// stops; a release build logs it with the function, file and line and returns
// from the calling function, which must return void.

#include <string_view>

namespace Vortanas::contract {

/// Logs the broken contract `condition` at `function`, `file`:`line` as an error;
/// aborts unless NDEBUG is defined.
void Broken(std::string_view condition, std::string_view function, std::string_view file, int line);

}  // namespace Vortanas::contract

#define VORTANA_EXPECT(cond)                                                                  \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            ::Vortanas::contract::Broken(#cond, static_cast<const char*>(__func__), __FILE__, \
                                         __LINE__);                                           \
            return;                                                                           \
        }                                                                                     \
    } while (false)
