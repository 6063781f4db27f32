#pragma once
// The categories still to be played in a cycle, and the choice of the next one.
// A played category withdraws its TeamID (itself and its related categories);
// the pool is refilled with every catalogue id when it runs empty. Shared by the
// generator and by the tools that draw puzzles as the game does.

#include <vector>

namespace Vortanas {

class CategoryPool {
public:
    CategoryPool() { Refill(); }

    /// Every category id, in catalogue order.
    void Refill();
    /// The id of the category to play next, drawn with engine::Random; the pool is
    /// refilled first when empty. The category stays in the pool.
    int Next();
    /// Removes the ids of `team` from the pool.
    void Withdraw(const std::vector<int>& team);

    const std::vector<int>& Ids() const { return ids_; }

private:
    std::vector<int> ids_;
};

}  // namespace Vortanas
