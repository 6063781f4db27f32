#pragma once
// The choice of players of a family game ("SelectPlayersScene"): the shared flow
// of PlayersSelectionScene with the computer players among the candidates, the
// number of puzzles on a slider, and the continue button that starts the game.

#include "core/GameEnums.h"
#include "profiles/PlayersSelectionScene.h"

namespace Vortanas {

class FamilyGameData;
class PuzzleSelector;

class SelectPlayersScene : public PlayersSelectionScene {
public:
    FamilyGameData* GameData = nullptr;
    Vortanas::PuzzleSelector* PuzzleSelector = nullptr;

    /// With no player chosen, the message SelectOneUpToFourPlayer; otherwise the game starts.
    void OnContinueButton_Clicked();
    /// Offline when some slot holds a human, Automatic when all are computer players.
    GameMode GetGameMode() const;
    /// Starts the game of the filled slots (in slot order) with the slider's number
    /// of puzzles, truncated, and opens "FamilyModeScene".
    void ContinueGameOfflineMode();

protected:
    void Start() override;
};

}  // namespace Vortanas
