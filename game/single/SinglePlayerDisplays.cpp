/*
 * Copies values from the bound game, rules and preferences to the scene's displays, one refresh
 * per display. Data flows one way: nothing here changes the game, so code that changes a score,
 * the spins or a booster has to call the matching refresh afterwards. A display left null is
 * skipped.
 */
#include "single/SinglePlayerDisplays.h"

#include "core/RoundRules.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "single/BoosterLamps.h"
#include "single/SingleModeStats.h"
#include "single/SinglePlayerData.h"
#include "ui/DisplayUI.h"
#include "ui/Style.h"

namespace Vortanas {
namespace {

void SetText(DisplayUI* display, int value) {
    if (display != nullptr)
        display->SetText(std::to_string(value));
}

}  // namespace

void SinglePlayerDisplays::Bind(const SinglePlayerData* playerSM, const RoundRules* rules,
                                engine::Preferences* preferences) {
    playerSM_ = playerSM;
    rules_ = rules;
    preferences_ = preferences;
}

// Rounds are grouped in fives and both numbers count from 1. Round 7 gives r = 6, so 6 / 5 + 1 = 2
// and 6 % 5 + 1 = 2, which reads "2 - 2". Round 0 would read "1 - 0".
std::string SinglePlayerDisplays::RoundLabel(int round) {
    const int r = round - 1;
    return std::to_string(r / 5 + 1) + " - " + std::to_string(r % 5 + 1);
}

void SinglePlayerDisplays::UpdateRoundUI() {
    if (roundUI != nullptr && playerSM_ != nullptr)
        roundUI->SetText(RoundLabel(playerSM_->Round));
}

void SinglePlayerDisplays::UpdateRoundScoreUI() {
    if (playerSM_ == nullptr)
        return;
    // Whether a vowel can be bought depends on the player's round state, so the button is judged
    // again whenever the round score is refreshed.
    if (BuyVowelButton != nullptr && rules_ != nullptr)
        ui_style::SetGreyed(*BuyVowelButton, !rules_->CanBuyVowel(playerSM_->GetRoundPlayer()));
    if (BuyVowelPrice != nullptr && rules_ != nullptr)
        BuyVowelPrice->text = std::to_string(rules_->Values.VowelPrice);
    SetText(roundScoreUI, playerSM_->RoundScore);
}

void SinglePlayerDisplays::UpdateBestScoreUI() {
    if (preferences_ != nullptr)
        SetText(bestScoreUI, SingleModeStats::Best(*preferences_));
}

void SinglePlayerDisplays::UpdateGameScoreUI() {
    if (playerSM_ != nullptr)
        SetText(gameScoreUI, playerSM_->GameScore);
}

void SinglePlayerDisplays::UpdateSpinsUI() {
    if (playerSM_ != nullptr)
        SetText(spinsUI, playerSM_->Spins);
}

void SinglePlayerDisplays::UpdateBoostersUI() {
    if (playerSM_ != nullptr && BoosterLamps != nullptr)
        BoosterLamps->UpdateBoostersUI(*playerSM_);
}

void SinglePlayerDisplays::UpdateAllUI() {
    UpdateRoundUI();
    UpdateRoundScoreUI();
    UpdateBestScoreUI();
    UpdateGameScoreUI();
    UpdateSpinsUI();
    UpdateBoostersUI();
}

}  // namespace Vortanas
