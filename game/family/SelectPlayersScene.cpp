/*
 * Turns the filled player slots into a new family game. The continue button refuses an empty
 * selection with a message; otherwise the slots are copied into FamilyPlayer records, passed to
 * GameData with the puzzle count and the game mode, and the game scene is loaded.
 */
#include "family/SelectPlayersScene.h"

#include "core/GameKeys.h"
#include "engine/ui/Slider.h"
#include "family/FamilyGameData.h"
#include "profiles/AvatarPanel.h"
#include "puzzles/PuzzleSelector.h"

namespace Vortanas {

void SelectPlayersScene::Start() {
    if (PuzzleSelector != nullptr)
        PuzzleSelector->LoadAndSaveChanges();
    PlayersSelectionScene::Start();
}

void SelectPlayersScene::OnContinueButton_Clicked() {
    if (!HasSelectedPlayers()) {
        ShowMessage(MessageKeys::SelectOneUpToFourPlayer, MessageResult::None,
                    MessageButtons::Close);
        return;
    }
    ContinueGameOfflineMode();
}

// The first human found settles the result; empty slots do not count, so with no filled slot at
// all it is Automatic.
GameMode SelectPlayersScene::GetGameMode() const {
    for (const AvatarPanel* slot : GamePlayers) {
        if (slot != nullptr && !slot->IsEmpty() && !slot->IsVirtual())
            return GameMode::Offline;
    }
    return GameMode::Automatic;
}

void SelectPlayersScene::ContinueGameOfflineMode() {
    std::vector<FamilyPlayer> players;
    for (const AvatarPanel* slot : GamePlayers) {
        if (slot == nullptr || slot->IsEmpty())
            continue;
        FamilyPlayer player;
        // Only name, id and type are set; scores stay 0, boosters Disabled and the letter plans
        // empty by default.
        player.Avatar = Avatar{slot->PlayerName(), slot->AvatarId()};
        player.Type = slot->IsVirtual() ? PlayerType::Automatic : PlayerType::Human;
        players.push_back(std::move(player));
    }
    // Without a selector or slider the count is 0.
    const int puzzles = PuzzleSelector != nullptr && PuzzleSelector->Slider != nullptr
                            ? static_cast<int>(PuzzleSelector->Slider->value())
                            : 0;
    if (GameData != nullptr)
        GameData->StartNewGame(std::move(players), puzzles, GetGameMode());
    runtime().LoadScene(GameKeys::FAMILY_MODE_SCENE);
}

}  // namespace Vortanas
