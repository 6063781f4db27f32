// Offscreen pictures of the tournament's screens (saved in the build directory and
// in $VORTANA_SCREENSHOT_DIR), with the checks that the screens were built.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Offscreen.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TurnamentWheelScene.h"
#include "wheels/VortanaScript.h"

namespace {

using Vortanas::GameKeys;

class TournamentRender : public testing_support::OffscreenTest {
protected:
    TournamentRender() : OffscreenTest("vortana-render-tournament-") {
        engine::Random::Seed(21);
        runtime->drawEveryFrame = false;
        game = std::make_unique<Vortanas::Game>(*runtime);
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (condition())
                return true;
            runtime->Frame(1.0f / 60);
        }
        return condition();
    }
    /// A tournament in Athens with one human, its match current.
    void StartTournament() {
        std::array<Vortanas::FamilyPlayerData, 4> slots{};
        slots[0].IsActive = true;
        slots[0].Avatar = {"Μαρία", 3};
        Vortanas::TournamentGameData& data = game->TournamentGameData();
        ASSERT_TRUE(data.StartNewTournament(Vortanas::TournamentCity::Athens, slots,
                                            runtime->preferences()));
        for (std::size_t i = 0; i < data.Matches.size(); ++i)
            if (!data.Matches[i].IsMatchAutomatic())
                data.CurrentMatchIndex = static_cast<int>(i);
    }

    std::unique_ptr<Vortanas::Game> game;
};

TEST_F(TournamentRender, TheMatchScreen) {
    ASSERT_TRUE(runtime->renderer().Draws());
    StartTournament();
    Vortanas::TournamentMatchData& match = *game->TournamentGameData().CurrentMatch();
    match.Player1.Wins = 1;
    match.Player2.Wins = 1;
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_WHEEL_SCENE));
    engine::GameObject* object = runtime->Find("TurnamentWheelScene");
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponent<Vortanas::TurnamentWheelScene>();
    ASSERT_TRUE(
        RunUntil([&] { return screen->match != nullptr && !screen->Wheel->isAnimating; }, 10));
    RunFor(3);
    EXPECT_TRUE(Save("tournament_match.png"));
}

}  // namespace
