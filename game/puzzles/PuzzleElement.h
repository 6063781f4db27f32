#pragma once
// The puzzle that the generator hands to a round controller: the category title
// shown above the board and the puzzle text laid out on it.

#include <string>
#include <utility>

namespace Vortanas {

struct PuzzleElement {
    std::string Category;
    std::string Puzzle;

    PuzzleElement() = default;
    PuzzleElement(std::string category, std::string puzzle)
        : Category(std::move(category)), Puzzle(std::move(puzzle)) {}

    template <class V>
    void Fields(V& v) {
        v("Category", Category);
        v("Puzzle", Puzzle);
    }
};

}  // namespace Vortanas
