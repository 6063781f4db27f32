#pragma once
// The choice of a tournament's human players ("TournamentSelectPlayersScene"): the
// shared flow of PlayersSelectionScene with the profiles only (the computer players
// hidden) and the slot files "0AvatarTM.txt" … "3AvatarTM.txt"; continuing opens
// the choice of city.

#include "profiles/PlayersSelectionScene.h"

namespace Vortanas {

class TournamentSelectPlayersScene : public PlayersSelectionScene {
public:
    /// With no player chosen, the message SelectOneUpToFourPlayer; otherwise the
    /// choice of city.
    void OnContinueButton_Clicked();
};

}  // namespace Vortanas
