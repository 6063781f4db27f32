#pragma once
// The game on a headless harness for the profiles screen and the choice of
// players, with helpers to write the profiles and slot files a test starts from.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "profiles/Avatar.h"
#include "profiles/FamilyPlayerData.h"
#include "profiles/GameProfiles.h"
#include "support/Harness.h"

namespace profiles_fixture {

class ProfilesFixture : public ::testing::Test {
protected:
    ProfilesFixture() { MakeGame(); }

    void MakeGame() {
        game = std::make_unique<Vortanas::Game>(harness.runtime());
        runtime().RegisterScene(Vortanas::GameKeys::FAMILY_MODE_SCENE,
                                [](engine::Scene& scene) { scene.CreateObject("StandIn"); });
    }
    /// A new run of the game on the same data directory.
    void Restart() {
        game.reset();
        harness.Restart();
        MakeGame();
    }

    engine::Runtime& runtime() { return harness.runtime(); }
    const engine::DataDirectory& Files() { return runtime().dataDirectory(); }
    std::string Current() { return runtime().currentScene()->name(); }
    /// Opens `scene` and runs its first frames.
    void Open(const char* scene) {
        ASSERT_TRUE(runtime().LoadSceneNow(scene));
        harness.RunFor(0.1);
    }
    void WriteProfiles(Vortanas::Avatar main, std::vector<Vortanas::Avatar> family) {
        Vortanas::GameProfiles profiles;
        profiles.MainProfile = std::move(main);
        profiles.Profiles = std::move(family);
        ASSERT_TRUE(profiles.Save(Files()));
    }
    void WriteSlot(int slot, int id, Vortanas::PlayerType type, std::string name = "Π") {
        Vortanas::FamilyPlayerData data;
        data.IsActive = true;
        data.Avatar = {std::move(name), id};
        data.PlayerType = type;
        ASSERT_TRUE(data.Save(Files(), slot, Vortanas::GameKeys::AVATAR_FM_SAVE_FILE));
    }
    static std::string SlotFile(int slot) {
        return std::to_string(slot) + Vortanas::GameKeys::AVATAR_FM_SAVE_FILE;
    }

    testing_support::Harness harness;
    std::unique_ptr<Vortanas::Game> game;
};

}  // namespace profiles_fixture
