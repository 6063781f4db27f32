#pragma once
// The choice of city ("TurnamentSelectionScene"): Athens is always open, the other
// cities by their keys (missing trophies repaired first); a city starts a
// tournament there with the active player slots and opens the programme.

#include <array>

#include "engine/Component.h"
#include "profiles/FamilyPlayerData.h"

namespace engine {
class Button;
}

namespace Vortanas {

class TournamentGameData;

class TurnamentSelectionScene : public engine::Component {
public:
    TournamentGameData* GameData = nullptr;
    std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>* HumanPlayers = nullptr;
    engine::Button* AthensButton = nullptr;
    engine::Button* ParisButton = nullptr;
    engine::Button* KairoButton = nullptr;
    engine::Button* SydneyButton = nullptr;
    engine::Button* LondonButton = nullptr;

    void OnAthensButton_Clicked() { StartNewTournament(TournamentCity::Athens); }
    void OnParisButton_Clicked() { StartNewTournament(TournamentCity::Paris); }
    void OnKairoButton_Clicked() { StartNewTournament(TournamentCity::Kairo); }
    void OnSydneyButton_Clicked() { StartNewTournament(TournamentCity::Sydney); }
    void OnLondonButton_Clicked() { StartNewTournament(TournamentCity::London); }
    void OnExitButton_Clicked();

    void SetCurrentTournament(TournamentCity city);
    bool IsTournamentUnlocked(const char* key) const;
    void UnlockTrophy(const char* key);
    /// Starts the tournament of `city` with the active slots and opens the programme.
    void StartNewTournament(TournamentCity city);
    /// Re-reads the open cities.
    void NewGame();
    /// Reads "PlayerTM.txt" and makes its city's button interactable.
    void ContinueGame();

protected:
    void Start() override;

private:
    engine::Button* ButtonOf(TournamentCity city) const;
};

}  // namespace Vortanas
