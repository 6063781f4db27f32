// Offscreen pictures of the profiles screen with its editor, the choice of
// players with filled slots and with the candidate list, and a leaderboard. The
// PNGs go to the build directory, and also to $VORTANA_SCREENSHOT_DIR when it is
// set (docs/profiles.png, docs/select-players.png, docs/select-candidates.png,
// docs/leaderboard.png, docs/family-round.png, docs/family-computer.png and
// docs/family-final.png are made that way). A family round is drawn at a person's
// turn and with a computer calling its letter; the family final round with a human
// winner picking consonants and with a computer winner during its countdown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "board/Keyboard.h"
#include "core/GameKeys.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "family/FamilyFinalWheelScene.h"
#include "family/FamilyGameData.h"
#include "family/FamilyModeScene.h"
#include "family/LeaderboardUI.h"
#include "family/Player.h"
#include "profiles/AvatarPanel.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/GameProfiles.h"
#include "profiles/ScreenCanvas.h"
#include "profiles/SimpleAvatarButton.h"
#include "support/Offscreen.h"
#include "ui/PopUpUIScript.h"
#include "ui/Timer.h"
#include "wheels/FinalWheelScript.h"
#include "wheels/VortanaScript.h"

namespace {

using Vortanas::GameKeys;

// Draws the family screens offscreen and saves them as pictures; a test checks that its steps are
// reached and that Save succeeds, and compares no pixels. The fixture puts a game on the inherited
// runtime and writes a set of profiles before a scene is loaded. A test then loads its scene,
// presses buttons by object path, lets time run with RunFor or RunUntil, and saves the frame. The
// two derived fixtures fill FamilyGameData before loading, so the round and the final open on
// players, types and scores chosen by the test.
class FamilyRenderTest : public testing_support::OffscreenTest {
protected:
    FamilyRenderTest() : OffscreenTest("vortana-family-render-") {
        game = std::make_unique<Vortanas::Game>(*runtime);
        Vortanas::GameProfiles profiles;
        profiles.MainProfile = {"Μαρία", 3};
        profiles.Profiles = {{"Νίκος", 5}, {"Ελένη", 2}, {"Παππούς", 8}, {"Άννα", 14}};
        profiles.Save(runtime->dataDirectory());
    }
    // Checks the condition before each step of 0.05 and once more after the last, so one that
    // comes true in the final step still counts. With a timeout of 0 it is checked once and no
    // time passes.
    bool RunUntil(const std::function<bool()>& condition, double timeout) {
        for (double t = 0; t < timeout; t += 0.05) {
            if (condition())
                return true;
            RunFor(0.05);
        }
        return condition();
    }
    // Calls the button directly, with no pointer position involved, so the object at the path must
    // carry the Button itself. A missing path ends just this helper; the test runs on with the
    // failure recorded.
    void Click(const char* path) {
        engine::GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Invoke();
        RunFor(0.05);
    }

    // Destroyed before the inherited runtime it was built on, because the members of a derived
    // class go before those of its base.
    std::unique_ptr<Vortanas::Game> game;
};

TEST_F(FamilyRenderTest, ProfilesScreenWithTheEditor) {
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::CREATE_PROFILES_SCENE));
    RunFor(0.1);
    EXPECT_TRUE(Save("profiles-list.png"));
    Click("Canvas/CreateProfileButton");
    Click("Canvas/CreateProfilePanel/ImagesRow1/Avatar11");
    for (const char* key :
         {"Canvas/Keyboard/Key_Γ", "Canvas/Keyboard/Key_Ι", "Canvas/Keyboard/Key_Α",
          "Canvas/Keyboard/Key_Γ", "Canvas/Keyboard/Key_Ι", "Canvas/Keyboard/Key_Α"})
        Click(key);
    RunFor(0.6);
    EXPECT_TRUE(Save("profiles.png"));
}

// A slot is pressed first and then the candidate who is to fill it: the main profile, a virtual
// player and a family profile. The fourth slot is pressed with no choice after it, which leaves
// the candidates open for the second picture.
TEST_F(FamilyRenderTest, SelectionScreen) {
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::SELECT_PLAYERS_SCENE));
    RunFor(0.1);
    Click("Canvas/GamePlayers/AvatarPanel0");
    Click("Canvas/AllPlayersPanel/MainPlayer/MainButton");
    Click("Canvas/GamePlayers/AvatarPanel1");
    Click("Canvas/AllPlayersPanel/VirtualPlayers/VirtualPlayersList1/Candidate-BAvatar-18");
    Click("Canvas/GamePlayers/AvatarPanel2");
    // The 5 is the avatar id of Νίκος in the profiles saved by the fixture; the two have to change
    // together.
    Click("Canvas/AllPlayersPanel/FamilyPlayers/Candidate-BAvatar-5");
    RunFor(0.1);
    EXPECT_TRUE(Save("select-players.png"));
    Click("Canvas/GamePlayers/AvatarPanel3");
    RunFor(0.1);
    EXPECT_TRUE(Save("select-candidates.png"));
}

TEST_F(FamilyRenderTest, Leaderboard) {
    runtime->RegisterScene("LeaderboardBackdrop",
                           [](engine::Scene& scene) { Vortanas::AddScreenCanvas(scene); });
    ASSERT_TRUE(runtime->LoadSceneNow("LeaderboardBackdrop"));
    const float w = static_cast<float>(runtime->ScreenWidth());
    const float h = static_cast<float>(runtime->ScreenHeight());
    const Vortanas::AvatarsAtlas* atlas = &game->AvatarsAtlas();
    // The board starts five screen widths along x, outside the picture: at a width of 1000 that is
    // x = 5000. The 2.2 after Show gives it time to come into view.
    engine::GameObject& made = runtime->Instantiate(
        [atlas](engine::GameObject& root) { Vortanas::LeaderboardUI::BuildTemplate(root, atlas); },
        "Leaderboard", runtime->Find("Canvas"), {5 * w, h / 2, 0});
    std::vector<Vortanas::FamilyPlayer> players(4);
    // The scores are deliberately out of order, with the jackpot on the highest. The loop below
    // indexes rows by the size of players, so a fifth player needs a fifth row.
    const struct {
        const char* name;
        int id;
        int score;
        bool jackpot;
    } rows[] = {{"Μαρία", 3, 1200, false},
                {"Ευαγγελία", 20, 5000, true},
                {"Νίκος", 5, 300, false},
                {"Χρήστος", 25, 2750, false}};
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i].Avatar = {rows[i].name, rows[i].id};
        players[i].GameScore = rows[i].score;
        players[i].Jackpot =
            rows[i].jackpot ? Vortanas::BoosterStatus::Enabled : Vortanas::BoosterStatus::Disabled;
    }
    made.GetComponent<Vortanas::LeaderboardUI>()->Show(players, false);
    RunFor(2.2);
    EXPECT_TRUE(Save("leaderboard.png"));
}

class FamilyRoundRender : public FamilyRenderTest {
protected:
    // The seed is set before OpenRound starts a game, so the engine's random draws begin from the
    // same state in each run.
    FamilyRoundRender() {
        engine::Random::Seed(7);
        runtime->drawEveryFrame = false;
    }
    Vortanas::FamilyModeScene* Round() {
        return runtime->Find("FamilyModeScene")->GetComponent<Vortanas::FamilyModeScene>();
    }
    void OpenRound(std::vector<Vortanas::FamilyPlayer> players) {
        Vortanas::FamilyGameData& fm = game->FamilyGameData();
        fm.StartNewGame(std::move(players), 3, Vortanas::GameMode::Offline);
        fm.CurrentScene = GameKeys::FAMILY_MODE_SCENE;
        ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::FAMILY_MODE_SCENE));
    }
    static Vortanas::FamilyPlayer Player(const char* name, int id, Vortanas::PlayerType type) {
        Vortanas::FamilyPlayer player;
        player.Avatar = {name, id};
        player.Type = type;
        return player;
    }
};

TEST_F(FamilyRoundRender, AComputerCallingALetterAndAPersonsTurn) {
    using Vortanas::PlayerType;
    OpenRound({Player("Μαρία", 3, PlayerType::Human),
               Player("Ευαγγελία", 20, PlayerType::Automatic),
               Player("Νίκος", 5, PlayerType::Human)});
    // Nothing in this test plays for a person, so the computer has to come to its letter within
    // the 90 without a human move.
    Vortanas::PopUpUIScript* popUp = Round()->PopUpUI;
    ASSERT_TRUE(
        RunUntil([popUp] { return popUp->LetterGuess->gameObject().activeInHierarchy(); }, 90));
    RunFor(0.4);
    EXPECT_TRUE(Save("family-computer.png"));

    ASSERT_TRUE(RunUntil(
        [this] {
            // A human being current is not enough: the wheel must also be free to spin and at
            // rest, or the frame could catch a turn still changing hands.
            return game->FamilyGameData().GetCurrentPlayerType() == PlayerType::Human &&
                   Round()->Wheel->CanRotate() && !Round()->Wheel->isAnimating;
        },
        120));
    RunFor(0.5);
    EXPECT_TRUE(Save("family-round.png"));
}

class FamilyFinalRender : public FamilyRenderTest {
protected:
    /// Only the saved frames are drawn.
    FamilyFinalRender() { runtime->drawEveryFrame = false; }
    Vortanas::FamilyFinalWheelScene* Final() {
        return runtime->Find("FamilyFinalWheelScene")
            ->GetComponent<Vortanas::FamilyFinalWheelScene>();
    }
    /// The button `name` of the newest dialog showing `message`, pressed.
    bool Answer(const std::string& message) {
        // The text must equal the message exactly; while no dialog exists Find gives null, which
        // counts as not shown yet. Without a match in time, nothing is pressed.
        const bool shown = RunUntil(
            [&] {
                auto* text = runtime->Find("Canvas/Overlay/Dialog/Panel/MessageUI");
                return text != nullptr && text->GetComponent<engine::Text>()->text == message;
            },
            90);
        if (!shown)
            return false;
        RunFor(0.4);
        Click("Canvas/Overlay/Dialog/Panel/ButtonBar/ButtonB");
        RunFor(0.6);
        return true;
    }
    void OpenFinal(std::vector<Vortanas::FamilyPlayer> players) {
        Vortanas::FamilyGameData& fm = game->FamilyGameData();
        fm.StartNewGame(std::move(players), 5, Vortanas::GameMode::Offline);
        // With 5 puzzles, round 6 is the one after the last, where a played game would stand.
        // RepointCurrentPlayer follows once Round and CurrentScene hold the final's values, and
        // before the scene loads.
        fm.Round = 6;
        fm.CurrentScene = GameKeys::FAMILY_FINAL_WHEEL_SCENE;
        fm.RepointCurrentPlayer();
        ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::FAMILY_FINAL_WHEEL_SCENE));
    }
    static Vortanas::FamilyPlayer Player(const char* name, int id, Vortanas::PlayerType type,
                                         int score, Vortanas::BoosterStatus jackpot) {
        Vortanas::FamilyPlayer player;
        player.Avatar = {name, id};
        player.Type = type;
        player.GameScore = score;
        player.Jackpot = jackpot;
        return player;
    }
};

TEST_F(FamilyFinalRender, AHumanWinnerPicksConsonants) {
    using Vortanas::BoosterStatus;
    using Vortanas::PlayerType;
    OpenFinal({Player("Μαρία", 3, PlayerType::Human, 42000, BoosterStatus::Enabled),
               Player("Ευαγγελία", 20, PlayerType::Automatic, 15000, BoosterStatus::Disabled)});
    ASSERT_TRUE(RunUntil(
        [this] { return Final()->Wheel->CanRotate() && !Final()->Wheel->isAnimating; }, 20));
    Final()->OnTurnWheelButton_Clicked();
    ASSERT_TRUE(Answer(
        Vortanas::LanguageManager::GreekDictionary(Vortanas::MessageKeys::PickUpThreeConsonants)));
    ASSERT_TRUE(RunUntil([this] { return Final()->Keyboard->IsShown(); }, 5));
    RunFor(0.6);
    // Two of the three consonants asked for, so the choice is still open when the picture is
    // taken.
    Click("Canvas/Keyboard/Key_Κ");
    Click("Canvas/Keyboard/Key_Ν");
    RunFor(1.2);
    EXPECT_TRUE(Save("family-final.png"));
}

// With 52000 against 9000 the computer is the winner, so the test presses nothing and waits for
// the countdown.
TEST_F(FamilyFinalRender, AComputerWinnerTriesToSolve) {
    using Vortanas::BoosterStatus;
    using Vortanas::PlayerType;
    OpenFinal({Player("Νίκος", 5, PlayerType::Human, 9000, BoosterStatus::Disabled),
               Player("Ευαγγελία", 20, PlayerType::Automatic, 52000, BoosterStatus::Disabled)});
    ASSERT_TRUE(RunUntil([this] { return Final()->TimerUI->IsActivated; }, 90));
    // The two pictures fall about 2 and 3.1 (2 + 1.1) after the timer was seen running.
    RunFor(2);
    EXPECT_TRUE(Save("family-final-computer.png"));
    // The first try's pop-up over the wheel.
    RunFor(1.1);
    EXPECT_TRUE(Save("family-final-computer-try.png"));
}

}  // namespace
