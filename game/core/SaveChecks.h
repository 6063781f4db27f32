#pragma once
// Checks of the fields a save file holds, shared by the readers of the modes'
// saves: numbers within their range, letter lists of single letters.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Utf8.h"

namespace Vortanas::save_checks {

/// Largest score a save may hold.
inline constexpr int kMaxScore = 1'000'000'000;
/// Most letters in a saved letter list.
inline constexpr std::size_t kMaxLetters = 40;
/// Longest saved text, in bytes.
inline constexpr std::size_t kMaxTextBytes = 400;

inline bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

/// An enumeration's value within [lo, hi].
template <class E>
bool InRange(E value, int lo, int hi) {
    return InRange(static_cast<int>(value), lo, hi);
}

/// At most kMaxLetters entries, each one code point.
inline bool AreLetters(const std::vector<std::string>& letters) {
    return letters.size() <= kMaxLetters &&
           std::all_of(letters.begin(), letters.end(),
                       [](const std::string& l) { return engine::utf8::Length(l) == 1; });
}

}  // namespace Vortanas::save_checks
