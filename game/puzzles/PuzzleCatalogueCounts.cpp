// The totals of the catalogue told to the player, counted from the packaged
// category files.

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/Assets.h"
#include "engine/Json.h"
#include "puzzles/PuzzleCategoryId.h"
#include "puzzles/PuzzleFiles.h"
#include "puzzles/PuzzlesList.h"

namespace Vortanas {
namespace {

struct Totals {
    int categories = 0;
    int puzzles = 0;
};

/// The totals of the files under `assets`, read once per assets directory.
Totals CountOnce(const engine::Assets& assets) {
    static std::mutex mutex;
    static std::map<std::string, Totals> counted;
    const std::lock_guard lock(mutex);
    const std::string root = assets.Root().string();
    if (const auto it = counted.find(root); it != counted.end())
        return it->second;
    Totals totals;
    for (const int id : PuzzleCategoryId::CategoryIds()) {
        std::string text;
        PuzzlesList list;
        if (!assets.ReadNow("puzzles/" + PuzzleFiles::GetFileForCategoryId(id) + ".json", text) ||
            !engine::json::Read(text, list).ok() || list.Puzzles.empty()) {
            continue;
        }
        ++totals.categories;
        totals.puzzles += static_cast<int>(
            std::set<std::string>(list.Puzzles.begin(), list.Puzzles.end()).size());
    }
    counted.emplace(root, totals);
    return totals;
}

}  // namespace

int PuzzleCategoryId::TotalGategories(const engine::Assets& assets) {
    return CountOnce(assets).categories;
}

int PuzzleCategoryId::TotalPuzzles(const engine::Assets& assets) {
    return CountOnce(assets).puzzles;
}

}  // namespace Vortanas
