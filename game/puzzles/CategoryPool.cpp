/*
 * Keeps the ids left in a cycle: Next only picks one and leaves the list alone, Withdraw shortens
 * it, and a list emptied that way is filled again by the following Next.
 */
#include "puzzles/CategoryPool.h"

#include <algorithm>

#include "engine/Random.h"
#include "puzzles/PuzzleCategoryId.h"

namespace Vortanas {

void CategoryPool::Refill() {
    ids_ = PuzzleCategoryId::CategoryIds();
}

int CategoryPool::Next() {
    if (ids_.empty())
        Refill();
    const int count = static_cast<int>(ids_.size());
    int index = 0;
    // With two ids left the second is taken without a draw; a single id keeps index 0.
    if (count == 2) {
        index = 1;
    } else if (count > 2) {
        // count is one past the last index, so the upper bound has to be exclusive.
        index = engine::Random::Range(0, count);
    }
    return ids_[static_cast<std::size_t>(index)];
}

void CategoryPool::Withdraw(const std::vector<int>& team) {
    std::erase_if(ids_,
                  [&](int id) { return std::find(team.begin(), team.end(), id) != team.end(); });
}

}  // namespace Vortanas
