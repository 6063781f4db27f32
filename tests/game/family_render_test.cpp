// Offscreen pictures of the profiles screen with its editor, the choice of
// players with filled slots and with the candidate list, and a leaderboard. The
// PNGs go to the build directory, and also to $VORTANA_SCREENSHOT_DIR when it is
// set (docs/profiles.png, docs/select-players.png, docs/select-candidates.png and
// docs/leaderboard.png are made that way).

#include <gtest/gtest.h>

#include <memory>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "family/LeaderboardUI.h"
#include "family/Player.h"
#include "profiles/AvatarPanel.h"
#include "profiles/CreateProfilePanel.h"
#include "profiles/GameProfiles.h"
#include "profiles/ScreenCanvas.h"
#include "profiles/SimpleAvatarButton.h"
#include "support/Offscreen.h"

namespace {

using Vortanas::GameKeys;

class FamilyRenderTest : public testing_support::OffscreenTest {
protected:
    FamilyRenderTest() : OffscreenTest("vortana-family-render-") {
        game = std::make_unique<Vortanas::Game>(*runtime);
        Vortanas::GameProfiles profiles;
        profiles.MainProfile = {"Μαρία", 3};
        profiles.Profiles = {{"Νίκος", 5}, {"Ελένη", 2}, {"Παππούς", 8}, {"Άννα", 14}};
        profiles.Save(runtime->dataDirectory());
    }
    void Click(const char* path) {
        engine::GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Invoke();
        RunFor(0.05);
    }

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

TEST_F(FamilyRenderTest, SelectionScreen) {
    ASSERT_TRUE(runtime->LoadSceneNow(GameKeys::SELECT_PLAYERS_SCENE));
    RunFor(0.1);
    Click("Canvas/GamePlayers/AvatarPanel0");
    Click("Canvas/AllPlayersPanel/MainPlayer/MainButton");
    Click("Canvas/GamePlayers/AvatarPanel1");
    Click("Canvas/AllPlayersPanel/VirtualPlayers/VirtualPlayersList1/Candidate-BAvatar-18");
    Click("Canvas/GamePlayers/AvatarPanel2");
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
    engine::GameObject& made = runtime->Instantiate(
        [atlas](engine::GameObject& root) { Vortanas::LeaderboardUI::BuildTemplate(root, atlas); },
        "Leaderboard", runtime->Find("Canvas"), {5 * w, h / 2, 0});
    std::vector<Vortanas::FamilyPlayer> players(4);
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

}  // namespace
