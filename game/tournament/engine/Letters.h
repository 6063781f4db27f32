#pragma once
// Exact comparison of two short letters without a library call: the simulator
// compares letters (one or two UTF-8 bytes) thousands of times per game.

#include <cstddef>
#include <string_view>

namespace VortanasEngine {

inline bool SameLetter(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

}  // namespace VortanasEngine
