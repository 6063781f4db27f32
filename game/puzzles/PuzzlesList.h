#pragma once
// One category file: a JSON record read from the packaged asset
// "puzzles/<base name>.json", and the draw of a puzzle from it that avoids the
// puzzles played recently.
//
// A PuzzlesList lives for one draw: read it, call GetPuzzle(data, filename) once,
// drop it. A draw picks any entry; when that one is excluded it draws again among
// the entries that are not, so an unplayed entry always comes first while there
// is one. `counter` counts those second draws (kept in the record's format).
//
// The played puzzles of a category are kept in the data file
// "<base name>Used.txt" (a UsedPuzzlesList as JSON, written atomically). It is
// deleted when only four or fewer unplayed entries are left, so the category
// starts afresh with its next draw. An unreadable used file counts as absent; a
// recorded text the category no longer holds is dropped at the next draw.

#include <limits>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "puzzles/UsedPuzzlesList.h"

namespace Vortanas {

class PuzzlesList {
public:
    /// The category's id; not read by the game.
    int CategoryID = 0;
    /// Ids withdrawn from the generator's pool when a puzzle of this file is played.
    std::vector<int> TeamID;
    /// Title shown above the board.
    std::string Category;
    std::vector<std::string> Puzzles;
    /// Dynamic category: number of distinct entries per puzzle, one per board line (2..4).
    int Amount = 0;
    /// 0: each entry is a whole puzzle; otherwise a puzzle joins Amount entries with "-".
    int IsDynamic = 0;
    /// Number of entries as written by the author; not read by the game.
    int Total = 0;
    int counter = 0;

    template <class V>
    void Fields(V& v) {
        v("CategoryID", CategoryID);
        v("TeamID", TeamID);
        v("Category", Category);
        v("Puzzles", Puzzles);
        v("Amount", Amount);
        v("IsDynamic", IsDynamic);
        v("Total", Total);
        v("counter", counter, engine::json::Range{0, std::numeric_limits<int>::max()});
    }

    /// Draws the next puzzle of the category whose base name is `filename`,
    /// records it in the used file in `data` and returns it. Returns "" when the
    /// file holds no puzzles, and for a dynamic category whose Amount is outside
    /// 2..4 or larger than its number of distinct entries (logged with `filename`);
    /// the used file is left as it was then.
    std::string GetPuzzle(const engine::DataDirectory& data, const std::string& filename);

    /// The draw of GetPuzzle(data, filename) on a used list held in memory: drops
    /// the texts of `used` that the category no longer holds, draws, records the
    /// puzzle in `used` and clears `used` when four or fewer unplayed entries are
    /// left. "" (and `used` untouched) when no puzzle can be drawn.
    std::string Draw(UsedPuzzlesList& used, const std::string& filename);

    /// A random entry not in `exclude` (any entry when all are excluded); "" when
    /// Puzzles is empty.
    std::string GetPuzzle(const std::vector<std::string>& exclude);

    /// Name of the used-puzzle file of the category `filename`.
    static std::string UsedFileName(const std::string& filename);
    /// The used list of the category, empty when its file is absent or unreadable.
    static UsedPuzzlesList LoadUsedPuzzles(const engine::DataDirectory& data,
                                           const std::string& filename);
    /// Writes the used list atomically; false when the write failed (logged).
    static bool SaveUsedPuzzles(const engine::DataDirectory& data, const std::string& filename,
                                const UsedPuzzlesList& used);
    static void DeleteUsedPuzzles(const engine::DataDirectory& data, const std::string& filename);

private:
    /// The entries of one dynamic puzzle, or none when Amount cannot be met.
    std::vector<std::string> DrawDynamic(const std::string& filename, const UsedPuzzlesList& used);
};

}  // namespace Vortanas
