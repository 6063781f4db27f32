#pragma once
// The family round played through the harness, on the single round's packaged
// puzzles and dialog helpers: a game of the test's players is started on
// FamilyGameData, the round is loaded and the wheel is steered to a sector through
// its own body, as the single round's tests do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "e2e/single_fixture.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeScene.h"
#include "family/LeaderboardUI.h"
#include "round/MyMysteryCards.h"
#include "ui/PopUpUIScript.h"

namespace family_round {

using Vortanas::AI_NextAction;
using Vortanas::BoosterStatus;
using Vortanas::FamilyGameData;
using Vortanas::FamilyModeScene;
using Vortanas::FamilyPlayer;
using Vortanas::GameKeys;
using Vortanas::GameMode;
using Vortanas::MessageKeys;
using Vortanas::PlayerType;
using Vortanas::SectorType;

inline FamilyPlayer MakePlayer(const std::string& name, int id, PlayerType type) {
    FamilyPlayer player;
    player.Avatar = {name, id};
    player.Type = type;
    return player;
}

inline FamilyPlayer Human(int id = 3) {
    return MakePlayer("Μαρία", id, PlayerType::Human);
}

inline FamilyPlayer Computer(int id) {
    return MakePlayer("Υπολογιστής " + std::to_string(id), id, PlayerType::Automatic);
}

class FamilyRound : public single_testing::SingleRound {
protected:
    FamilyRound() { StandIns(); }

    /// Packaged puzzles as the single round's Use, with the final round stood in.
    void UsePuzzle(const std::string& puzzle, std::uint64_t seed = 12345) {
        Use(puzzle, seed);
        StandIns();
    }

    FamilyGameData& fg() { return game().FamilyGameData(); }
    FamilyModeScene* Round() { return h().Find<FamilyModeScene>("FamilyModeScene"); }
    Vortanas::VortanaScript* FamilyWheel() { return Round()->Wheel; }
    Vortanas::Keyboard* FamilyKeys() { return Round()->Keyboard; }

    /// A new game of `players` (turn order drawn as the game draws it).
    void NewGame(std::vector<FamilyPlayer> players, int puzzles = 3,
                 GameMode mode = GameMode::Offline) {
        fg().ResetGame();
        fg().StartNewGame(std::move(players), puzzles, mode);
    }

    /// Loads the round and waits until a human may spin.
    void StartRound() {
        ASSERT_TRUE(runtime().LoadSceneNow(GameKeys::FAMILY_MODE_SCENE));
        ASSERT_TRUE(WaitForHumanWheel()) << "the wheel was never given to the player";
    }

    bool WaitForHumanWheel(double timeout = 15) {
        return h().RunUntil(
            [this] {
                return SceneName() == GameKeys::FAMILY_MODE_SCENE && Round() != nullptr &&
                       FamilyWheel()->CanRotate() && !FamilyWheel()->isAnimating &&
                       !FamilyKeys()->IsShown() && !Round()->IsPassingTurn();
            },
            timeout);
    }

    int FindFamilySector(SectorType wanted, int amount = 0) {
        for (int i = 0; i < 24; ++i) {
            const SectorType special = FamilyWheel()->SpecialLayer()->TypeOfSector(i);
            const SectorType type =
                special == SectorType::None ? FamilyWheel()->MainLayer()->TypeOfSector(i) : special;
            if (type == wanted &&
                (amount == 0 || FamilyWheel()->MainLayer()->AmountOfSector(i) == amount))
                return i;
        }
        return -1;
    }

    /// Lets the wheel stop on the first sector of `type` (of `amount`, when given).
    void StopFamilyOn(SectorType type, int amount = 0) {
        const int index = FindFamilySector(type, amount);
        ASSERT_GE(index, 0) << "no such sector";
        engine::Rigidbody2D* body = FamilyWheel()->Body();
        for (int k = 0; k < 24; ++k) {
            if (Vortanas::VortanaScript::GetSectorIndex(-15.0f * static_cast<float>(k)) == index) {
                body->SetRotation(-15.0f * static_cast<float>(k));
                break;
            }
        }
        FamilyWheel()->CanRotate(false);
        FamilyWheel()->Spin(0, 3);
        h().RunFor(0.3);
    }

    /// Lets the wheel stop on an amount sector; returns its amount.
    int StopOnFamilyAmount() {
        const int index = FindFamilySector(SectorType::Default);
        const int amount = index >= 0 ? FamilyWheel()->MainLayer()->AmountOfSector(index) : 0;
        StopFamilyOn(SectorType::Default);
        return amount;
    }

    /// Presses the key of `letter` once the family keyboard has slid in.
    bool PressKey(const std::string& letter) {
        if (!h().RunUntil([this] { return FamilyKeys()->IsShown(); }, 5))
            return false;
        h().RunFor(0.6);
        return h().Tap("Canvas/Keyboard/Key_" + letter);
    }

    /// Types `letters` as a solution (solving mode must be on).
    bool Type(const std::vector<std::string>& letters) {
        if (!h().RunUntil([this] { return FamilyKeys()->IsShown(); }, 5))
            return false;
        h().RunFor(0.6);
        for (const std::string& letter : letters) {
            if (!h().Tap("Canvas/Keyboard/Key_" + letter))
                return false;
            h().Step();
        }
        return true;
    }

    /// The card the panel would report, as it reports it.
    void SelectCard(MysteryCardType card) {
        MyTools::NotificationCenter::instance().PostNotification(
            MyMysteryCards::OnMysteryCardSelectedNotificaton, nullptr, MyTools::Box(card));
        h().Step();
    }

    engine::GameObject* Leaderboard() { return runtime().Find("Canvas/Leaderboard"); }

    /// The round the data holds for the player at `id`.
    FamilyPlayer& PlayerWithId(int id) {
        for (FamilyPlayer& player : fg().Players) {
            if (player.Avatar.AvatarId == id)
                return player;
        }
        ADD_FAILURE() << "no player " << id;
        return fg().Players.front();
    }

private:
    void StandIns() {
        if (!runtime().HasScene(GameKeys::FAMILY_FINAL_WHEEL_SCENE))
            runtime().RegisterScene(GameKeys::FAMILY_FINAL_WHEEL_SCENE,
                                    [](engine::Scene& scene) { scene.CreateObject("StandIn"); });
    }
};

}  // namespace family_round
