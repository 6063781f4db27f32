#pragma once
// Bounds of the numbers a game keeps and saves: arithmetic on them saturates at
// the bounds, and a save file holding a value outside them is damaged.

#include <algorithm>

namespace Vortanas::Bounded {

/// Highest score (round or game money) kept.
constexpr int MAX_SCORE = 999'999'999;
/// Most spins a player can hold.
constexpr int MAX_SPINS = 9'999;
/// Highest round number of a game.
constexpr int MAX_ROUND = 999'999;

/// `value` + `amount` held within [0, max].
constexpr int Add(int value, long long amount, int max) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + amount, 0, max));
}
constexpr int AddScore(int value, long long amount) {
    return Add(value, amount, MAX_SCORE);
}

}  // namespace Vortanas::Bounded
