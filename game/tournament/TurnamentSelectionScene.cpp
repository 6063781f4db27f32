/*
 * Sets the city buttons from the preferences and starts a tournament in the chosen city. Start
 * lets the trophies be repaired and then has NewGame set each button. A click goes through
 * StartNewTournament, which fills GameData from the human players and loads the programme scene.
 */
#include "tournament/TurnamentSelectionScene.h"

#include "core/GameKeys.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"

namespace Vortanas {

void TurnamentSelectionScene::Start() {
    // Comes first, so that NewGame reads the preferences as the repair leaves them.
    TournamentCities::RepairTrophies(runtime().preferences());
    NewGame();
}

engine::Button* TurnamentSelectionScene::ButtonOf(TournamentCity city) const {
    switch (city) {
        case TournamentCity::Paris:
            return ParisButton;
        case TournamentCity::Kairo:
            return KairoButton;
        case TournamentCity::Sydney:
            return SydneyButton;
        case TournamentCity::London:
            return LondonButton;
        // Athens has no case of its own; it shares this branch with None, so the result is null
        // only when the button itself is not set.
        default:
            return AthensButton;
    }
}

void TurnamentSelectionScene::NewGame() {
    for (const TournamentCity city :
         {TournamentCity::Athens, TournamentCity::Paris, TournamentCity::Kairo,
          TournamentCity::Sydney, TournamentCity::London})
        if (engine::Button* button = ButtonOf(city))
            button->interactable = TournamentCities::IsOpen(runtime().preferences(), city);
}

void TurnamentSelectionScene::ContinueGame() {
    if (GameData != nullptr && GameData->LoadFromFile())
        if (engine::Button* button = ButtonOf(GameData->TournamentCity))
            button->interactable = true;
}

void TurnamentSelectionScene::SetCurrentTournament(TournamentCity city) {
    runtime().preferences().SetInt(GameKeys::CURRENT_TOURNAMENT, static_cast<int>(city));
    runtime().preferences().Save();
}

bool TurnamentSelectionScene::IsTournamentUnlocked(const char* key) const {
    return key != nullptr && runtime().preferences().HasKey(key);
}

void TurnamentSelectionScene::UnlockTrophy(const char* key) {
    TournamentCities::Unlock(runtime().preferences(), key);
}

void TurnamentSelectionScene::StartNewTournament(TournamentCity city) {
    // The city is checked here too, so a closed one is refused whatever the state of its button.
    if (GameData == nullptr || HumanPlayers == nullptr ||
        !TournamentCities::IsOpen(runtime().preferences(), city))
        return;
    // The previous tournament is cleared before the new one is tried, so it is gone even when the
    // start is refused and this scene stays open.
    GameData->Clear();
    if (!GameData->StartNewTournament(city, *HumanPlayers, runtime().preferences()))
        return;
    runtime().LoadScene(GameKeys::TOURNAMENT_PROGRAM_SCENE);
}

void TurnamentSelectionScene::OnExitButton_Clicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
