/*
 * Appends played entries in order, with a linear search first so that none is added twice.
 */
#include "puzzles/UsedPuzzlesList.h"

#include <algorithm>

namespace Vortanas {

void UsedPuzzlesList::Add(const std::string& puzzle) {
    if (!Contains(puzzle))
        Puzzles.push_back(puzzle);
}

bool UsedPuzzlesList::Contains(const std::string& puzzle) const {
    return std::find(Puzzles.begin(), Puzzles.end(), puzzle) != Puzzles.end();
}

}  // namespace Vortanas
