/*
 * Shows which cities can host a tournament and starts one in the city picked. Start repairs the
 * trophy keys first and only then lets NewGame read them, so the buttons reflect the repaired
 * state. Whether a city is open comes from the preferences, while GameData carries the chosen
 * tournament on to the programme scene. A press on a closed city leads to LockedText, which works
 * out the city to win first.
 */
#include "tournament/TurnamentSelectionScene.h"

#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "ui/MessagePanel.h"

namespace Vortanas {

void TurnamentSelectionScene::Start() {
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
        // Any value without its own case gets the Athens button, so a new city needs a case here
        // and an entry in NewGame's list.
        default:
            return AthensButton;
    }
}

void TurnamentSelectionScene::NewGame() {
    for (const TournamentCity city :
         {TournamentCity::Athens, TournamentCity::Paris, TournamentCity::Kairo,
          TournamentCity::Sydney, TournamentCity::London})
        if (engine::Button* button = ButtonOf(city)) {
            const bool open = TournamentCities::IsOpen(runtime().preferences(), city);
            button->interactable = open;
            if (engine::GameObject* lock = button->gameObject().Find("Lock"))
                lock->SetActive(!open);
        }
}

// Only the saved tournament's city changes; the other buttons keep what NewGame gave them. With no
// GameData or a failed load the buttons stay as they were.
void TurnamentSelectionScene::ContinueGame() {
    if (GameData != nullptr && GameData->LoadFromFile())
        if (engine::Button* button = ButtonOf(GameData->TournamentCity)) {
            button->interactable = true;
            if (engine::GameObject* lock = button->gameObject().Find("Lock"))
                lock->SetActive(false);
        }
}

std::string TurnamentSelectionScene::LockedText(TournamentCity city) {
    for (const TournamentCity before : {TournamentCity::Athens, TournamentCity::Paris,
                                        TournamentCity::Kairo, TournamentCity::Sydney}) {
        const char* opens = TournamentCities::TournamentKey(city);
        // The city before is the one whose next key is this city's own. A null key matches
        // nothing, and the empty text returned then tells OnLockedCity_Clicked to show no message.
        if (opens != nullptr && std::string(opens) == TournamentCities::NextTournamentKey(before))
            return "Η πόλη «" + TournamentCities::CityLabel(city) +
                   "» ανοίγει όταν κερδίσεις το τουρνουά της πόλης «" +
                   TournamentCities::CityLabel(before) + "».";
    }
    return "";
}

void TurnamentSelectionScene::OnLockedCity_Clicked(TournamentCity city) {
    const std::string text = LockedText(city);
    if (text.empty() || !MessagePanelTemplate || CanvasTransform == nullptr)
        return;
    ShowMessage(runtime(), MessagePanelTemplate, CanvasTransform, text, MessageResult::Close,
                MessageButtons::Close);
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
    // IsOpen is asked again here, so a button that ContinueGame made interactable does not by
    // itself start a new tournament in a closed city. The checks precede Clear, so a refused press
    // leaves GameData untouched.
    if (GameData == nullptr || HumanPlayers == nullptr ||
        !TournamentCities::IsOpen(runtime().preferences(), city))
        return;
    GameData->Clear();
    if (!GameData->StartNewTournament(city, *HumanPlayers, runtime().preferences()))
        return;
    runtime().LoadScene(GameKeys::TOURNAMENT_PROGRAM_SCENE);
}

void TurnamentSelectionScene::OnExitButton_Clicked() {
    runtime().LoadScene(GameKeys::MAIN_SCENE);
}

}  // namespace Vortanas
