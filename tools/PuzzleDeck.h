#pragma once
// Puzzles drawn from a directory of category files the way the game's generator
// hands them out: a category from the pool of the cycle, then the category's own
// draw that avoids its recently played entries (a dynamic category joins its
// entries into one puzzle). The used lists live in memory for the deck's life.

#include <map>
#include <optional>
#include <string>

#include "puzzles/CategoryPool.h"
#include "puzzles/PuzzleElement.h"
#include "puzzles/PuzzlesList.h"
#include "puzzles/UsedPuzzlesList.h"

namespace Vortanas {

class PuzzleDeck {
public:
    /// The catalogue's category files in `dir`; a missing or unreadable one is
    /// left out (logged), and its draws are retried as the game retries them.
    /// With `savePuzzle` a played category withdraws its TeamID from the cycle,
    /// as in a round; without it the pool stays whole, as in the tournament
    /// programme's matches of two computer players.
    static PuzzleDeck Read(const std::string& dir, bool savePuzzle);

    /// Number of category files read.
    std::size_t Categories() const { return lists_.size(); }

    /// The next puzzle; nothing when no category gives one.
    std::optional<PuzzleElement> Next();

private:
    std::map<int, PuzzlesList> lists_;
    std::map<int, UsedPuzzlesList> used_;
    CategoryPool pool_;
    bool savePuzzle_ = false;
};

}  // namespace Vortanas
