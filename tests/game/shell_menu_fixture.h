#pragma once
// The game on a headless harness, for the main menu and the settings screen. The
// scenes the menu opens are replaced by stand-ins that record, when each is built,
// whether the save file was still there and what the single-player game held.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "ads/AdsManager.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "single/SinglePlayerData.h"
#include "support/Harness.h"

namespace shell_menu {

struct SceneVisit {
    std::string scene;
    bool saveFileExisted;
    int round;
    std::string currentScene;
    bool continueGame;
};

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() : game(std::make_unique<Vortanas::Game>(harness.runtime())) {
        for (const char* name :
             {Vortanas::GameKeys::SINGLE_PLAYER_SCENE, Vortanas::GameKeys::BOOSTERS_SCENE,
              Vortanas::GameKeys::SINGLE_FINAL_WHEEL_SCENE}) {
            runtime().RegisterScene(name, [this, name](engine::Scene& scene) {
                scene.CreateObject("StandIn");
                visits.push_back({name, runtime().dataDirectory().Exists(SaveFile), Player().Round,
                                  Player().CurrentScene, Player().ContinueGame});
            });
        }
    }

    static constexpr const char* SaveFile = Vortanas::GameKeys::PLAYER_SM_SAVE_FILE;

    engine::Runtime& runtime() { return harness.runtime(); }
    Vortanas::SinglePlayerData& Player() { return game->SinglePlayerData(); }
    std::string Current() { return runtime().currentScene()->name(); }

    void AnswerConsent(MyUtilities::UserConsent answer = MyUtilities::UserConsent::Yes) {
        MyUtilities::AdsManager::StoreUserConsent(runtime().preferences(), answer);
    }
    /// Opens `scene` and runs its first frame.
    void Open(const char* scene) {
        ASSERT_TRUE(runtime().LoadSceneNow(scene));
        harness.Step();
    }
    /// Runs until `scene` is the current one (a loading bar takes a few frames).
    bool ReachScene(const std::string& scene) {
        return harness.RunUntil([&] { return Current() == scene; }, 3);
    }
    /// Writes a single-player save with `round` and `currentScene`.
    void WriteSave(int round, const std::string& currentScene) {
        Vortanas::SinglePlayerData saved(runtime().preferences(), runtime().dataDirectory());
        saved.Round = round;
        saved.CurrentScene = currentScene;
        saved.GameScore = 12500;
        ASSERT_TRUE(saved.SaveToFile());
    }

    testing_support::Harness harness;
    std::unique_ptr<Vortanas::Game> game;
    std::vector<SceneVisit> visits;
};

}  // namespace shell_menu
