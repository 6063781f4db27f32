#pragma once
// The choice of city ("TurnamentSelectionScene"): Athens is always open, the other
// cities by their keys (missing trophies repaired first); a city starts a
// tournament there with the active player slots and opens the programme. A closed
// city shows its lock ("Lock", a button over the city's own), which says how the
// city opens.

#include <array>

#include <string>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "profiles/FamilyPlayerData.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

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
    engine::GameObject* CanvasTransform = nullptr;  ///< where the message opens
    engine::Template MessagePanelTemplate;

    void OnAthensButton_Clicked() { StartNewTournament(TournamentCity::Athens); }
    void OnParisButton_Clicked() { StartNewTournament(TournamentCity::Paris); }
    void OnKairoButton_Clicked() { StartNewTournament(TournamentCity::Kairo); }
    void OnSydneyButton_Clicked() { StartNewTournament(TournamentCity::Sydney); }
    void OnLondonButton_Clicked() { StartNewTournament(TournamentCity::London); }
    void OnExitButton_Clicked();
    /// The lock of a closed city: says which city's tournament opens it.
    void OnLockedCity_Clicked(TournamentCity city);
    /// "Το Παρίσι …": how `city` opens; empty for Athens.
    static std::string LockedText(TournamentCity city);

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
