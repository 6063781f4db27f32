#pragma once
// The puzzles already played from one category since its record was last
// cleared. Kept as JSON in the category's used-puzzle file (see PuzzlesList).

#include <string>
#include <vector>

namespace Vortanas {

struct UsedPuzzlesList {
    std::vector<std::string> Puzzles;

    /// Appends `puzzle` unless the list already holds it.
    void Add(const std::string& puzzle);
    bool Contains(const std::string& puzzle) const;

    template <class V>
    void Fields(V& v) {
        v("Puzzles", Puzzles);
    }
};

}  // namespace Vortanas
