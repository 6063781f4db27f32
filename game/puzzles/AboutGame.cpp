/*
 * Writes the game's title and the catalogue totals into the labels of the about panel, leaving out
 * a label that is null.
 */
#include "puzzles/AboutGame.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleCategoryId.h"

namespace Vortanas {

void AboutGame::Start() {
    const engine::Assets& assets = runtime().assets();
    if (GameTitle)
        GameTitle->text = "ΒΟΡΤΑΝΑ";
    // Unless the totals were counted before, the first one asked for reads every category file on
    // the spot; the other then comes from the same stored count.
    if (TotalPuzzles) {
        TotalPuzzles->text = std::to_string(PuzzleCategoryId::TotalPuzzles(assets)) + " Γρίφοι";
        TotalPuzzles->SetEnabled(true);
    }
    if (TotalCategories) {
        TotalCategories->text =
            std::to_string(PuzzleCategoryId::TotalGategories(assets)) + " Κατηγορίες";
        TotalCategories->SetEnabled(true);
    }
}

}  // namespace Vortanas
