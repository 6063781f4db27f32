/*
 * Handles the continue button by asking the inherited HasSelectedPlayers first, so the city choice
 * is loaded only once somebody has been selected.
 */
#include "tournament/TournamentSelectPlayersScene.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"

namespace Vortanas {

void TournamentSelectPlayersScene::OnContinueButton_Clicked() {
    if (!HasSelectedPlayers()) {
        ShowMessage(MessageKeys::SelectOneUpToFourPlayer, MessageResult::None,
                    MessageButtons::Close);
        return;
    }
    runtime().LoadScene(GameKeys::TOURNAMENT_SELECTION_SCENE);
}

}  // namespace Vortanas
