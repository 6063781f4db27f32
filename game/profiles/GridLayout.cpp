/*
 * Lays out active children in centred rows. Update counts them and calls Arrange when the count
 * differs from the one last arranged; Arrange can also be called directly.
 */
#include "profiles/GridLayout.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Vortanas {

void GridLayout::Arrange() {
    // At least one column, since the divisions below would fail with 0.
    const int perRow = std::max(columns, 1);
    std::size_t count = 0;
    for (const auto& child : gameObject().children()) {
        if (child->activeSelf() && !child->IsDestroyed())
            ++count;
    }
    std::size_t index = 0;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->IsDestroyed())
            continue;
        const int row = static_cast<int>(index) / perRow;
        const int column = static_cast<int>(index) % perRow;
        // A short last row is centred by its own length: 5 children in 2 columns of width 230 put
        // full rows at -115 and 115, while row 2 has inRow 1 and left 0.
        const std::size_t rowStart = static_cast<std::size_t>(row * perRow);
        const int inRow = static_cast<int>(std::min<std::size_t>(count - rowStart, perRow));
        const float left = -static_cast<float>(inRow - 1) * cell.x / 2;
        child->transform.localPosition = {left + static_cast<float>(column) * cell.x,
                                          -static_cast<float>(row) * cell.y, 0};
        ++index;
    }
    arranged_ = count;
}

void GridLayout::Update() {
    std::size_t count = 0;
    for (const auto& child : gameObject().children()) {
        if (child->activeSelf() && !child->IsDestroyed())
            ++count;
    }
    // arranged_ starts at the largest size_t, so the first Update arranges.
    if (count != arranged_)
        Arrange();
}

}  // namespace Vortanas
