/*
 * Fills each about label that is present in Start; the two totals are fixed figures, so they do
 * not change when the catalogue does.
 */
#include "puzzles/AboutGame.h"

#include <string>

#include "engine/ui/Text.h"
#include "puzzles/PuzzleCategoryId.h"

namespace Vortanas {

void AboutGame::Start() {
    if (GameTitle)
        GameTitle->text = "ΒΟΡΤΑΝΑ";
    if (TotalPuzzles) {
        TotalPuzzles->text = std::to_string(PuzzleCategoryId::TotalPuzzles()) + " Γρίφοι";
        // Enabled after the text is set, so a disabled label appears with its figure.
        TotalPuzzles->SetEnabled(true);
    }
    if (TotalCategories) {
        TotalCategories->text = std::to_string(PuzzleCategoryId::TotalGategories()) + " Κατηγορίες";
        TotalCategories->SetEnabled(true);
    }
}

}  // namespace Vortanas
