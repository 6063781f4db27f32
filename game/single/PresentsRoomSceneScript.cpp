/*
 * Gives each cell its sprite, then reveals those marked as won in the preferences; sprites, cells
 * and won flags share one index.
 */
#include "single/PresentsRoomSceneScript.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "single/BoxUIScript.h"
#include "single/GiftCell.h"

namespace Vortanas {

void PresentsRoomSceneScript::Start() {
    for (std::size_t i = 0; i < GiftCells.size(); ++i) {
        if (GiftCells[i] != nullptr)
            GiftCells[i]->Init(GiftSprites[i]);
    }
    // Has to follow the loop, since a cell without a stored sprite shows nothing.
    UpdatePresents();
}

void PresentsRoomSceneScript::UpdatePresents() {
    const auto won = BoxUIScript::WonPresents(runtime().preferences());
    for (std::size_t i = 0; i < GiftCells.size(); ++i) {
        if (won[i] && GiftCells[i] != nullptr)
            GiftCells[i]->Show();
    }
}

void PresentsRoomSceneScript::OnExitClicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
