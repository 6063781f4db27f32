// Offscreen pictures of the tournament's screens (saved in the build directory and
// in $VORTANA_SCREENSHOT_DIR), with the checks that the screens were built.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Game.h"
#include "ads/AdsManager.h"
#include "core/GameKeys.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Offscreen.h"
#include "tournament/TournamentCities.h"
#include "tournament/TournamentGameData.h"
#include "tournament/TournamentWinnerPanel.h"
#include "tournament/TurnamentProgramScene.h"
#include "tournament/TurnamentWheelScene.h"
#include "wheels/VortanaScript.h"

namespace {

using Vortanas::GameKeys;

// Loads the tournament's scenes, the cities, players and trophy screens, the menu and the games
// list, and saves a picture of each, failing when a scene does not load, an expected object is
// missing or a picture cannot be saved. The constructor seeds the random generator before it
// creates the game and turns per-frame drawing off. Tests that need a running tournament call
// StartTournament before they load a scene; the rest write preferences at most. Every test lets
// some time run between loading a scene and saving its picture.
class TournamentRender : public testing_support::OffscreenTest {
protected:
    TournamentRender() : OffscreenTest("vortana-render-tournament-") {
        engine::Random::Seed(21);
        runtime->drawEveryFrame = false;
        game = std::make_unique<Vortanas::Game>(*runtime);
    }
    /// A tournament in Athens with one human, its match current.
    void StartTournament() {
        std::array<Vortanas::FamilyPlayerData, 4> slots{};
        slots[0].IsActive = true;
        slots[0].Avatar = {"Μαρία", 3};
        Vortanas::TournamentGameData& data = game->TournamentGameData();
        // Gives up this helper only when it fails, not the test that called it.
        ASSERT_TRUE(data.StartNewTournament(Vortanas::TournamentCity::Athens, slots,
                                            runtime->preferences()));
        // There is no break, so the last match that is not automatic becomes the current one.
        for (std::size_t i = 0; i < data.Matches.size(); ++i)
            if (!data.Matches[i].IsMatchAutomatic())
                data.CurrentMatchIndex = static_cast<int>(i);
    }

    std::unique_ptr<Vortanas::Game> game;
};

TEST_F(TournamentRender, TheMatchScreen) {
    ASSERT_TRUE(runtime->renderer().Draws());
    StartTournament();
    // Taken by reference, so the wins go into the game's own data, and they are written before the
    // scene that shows them is loaded.
    Vortanas::TournamentMatchData& match = *game->TournamentGameData().CurrentMatch();
    match.Player1.Wins = 1;
    match.Player2.Wins = 1;
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_WHEEL_SCENE));
    engine::GameObject* object = runtime->Find("TurnamentWheelScene");
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponent<Vortanas::TurnamentWheelScene>();
    // The match is tested first, so the wheel is looked at only once the screen has its match.
    ASSERT_TRUE(
        RunUntil([&] { return screen->match != nullptr && !screen->Wheel->isAnimating; }, 10));
    RunFor(3);
    EXPECT_TRUE(Save("tournament_match.png"));
}

TEST_F(TournamentRender, TheProgrammeMidRound) {
    StartTournament();
    Vortanas::TournamentGameData& data = game->TournamentGameData();
    // Gives the matches different scores: 0-1, 1-2, 2-0 and 3-1 for the first four.
    for (std::size_t i = 0; i < data.Matches.size(); ++i) {
        data.Matches[i].Player1.Wins = static_cast<int>(i % 4);
        data.Matches[i].Player2.Wins = static_cast<int>((i + 1) % 3);
    }
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_PROGRAM_SCENE));
    RunFor(0.5);
    EXPECT_TRUE(Save("tournament_programme.png"));
}

TEST_F(TournamentRender, TheWinnerPanel) {
    StartTournament();
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_PROGRAM_SCENE));
    RunFor(0.2);
    auto* programme =
        runtime->Find("TurnamentProgramScene")->GetComponent<Vortanas::TurnamentProgramScene>();
    // The panel is filled directly, so no match has to be played, and it is filled before it is
    // made active.
    programme->WinnerPanel->Load("BAvatar-3", "Μαρία", true, Vortanas::TournamentCity::Athens);
    programme->WinnerPanel->gameObject().SetActive(true);
    RunFor(0.3);
    EXPECT_TRUE(Save("tournament_winner.png"));
}

TEST_F(TournamentRender, TheCitiesAndTheTrophyRoom) {
    // Written before the first load and left alone, so both pictures come from the same stored
    // values.
    runtime->preferences().SetInt(GameKeys::PARIS_TOURNAMENT, 1);
    runtime->preferences().SetInt(GameKeys::KAIRO_TOURNAMENT, 1);
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_SELECTION_SCENE));
    RunFor(0.3);
    EXPECT_TRUE(Save("tournament_cities.png"));
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TROPHY_ROOM_SCENE));
    RunFor(0.3);
    EXPECT_TRUE(Save("tournament_trophies.png"));
}

TEST_F(TournamentRender, TheChoiceOfPlayers) {
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::TOURNAMENT_SELECT_PLAYERS_SCENE));
    RunFor(0.5);
    EXPECT_TRUE(Save("tournament_players.png"));
}

TEST_F(TournamentRender, TheMenuWithTheTournamentAndMyGames) {
    // The consent and the tooltip key are stored before the menu loads, so the picture shows the
    // menu of a player who has already answered.
    MyUtilities::AdsManager::StoreUserConsent(runtime->preferences(),
                                              MyUtilities::UserConsent::Yes);
    runtime->preferences().SetInt("ToolTip01", 1);
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::MAIN_SCENE));
    RunFor(0.5);
    EXPECT_NE(runtime->Find("Canvas/Background/TournamentButton"), nullptr);
    EXPECT_TRUE(Save("menu_tournament.png"));
    ASSERT_TRUE(runtime->LoadSceneNow("MyGamesScene"));
    RunFor(0.5);
    EXPECT_TRUE(Save("my_games.png"));
}

}  // namespace
