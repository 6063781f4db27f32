#pragma once
// The game's entry point for the executable and the tests: the shared data
// assets that live for the whole run, and the registration of every scene.

#include "core/SoundManager.h"
#include "single/SinglePlayerData.h"

namespace engine {
class Runtime;
}

namespace Vortanas {

/// Owned by the caller; must outlive the runtime's scenes (create it after the
/// runtime, destroy it before).
class Game {
public:
    /// Creates the shared data assets and registers every scene with `runtime`.
    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Name of the first scene of the application.
    static constexpr const char* kFirstScene = "StartUpLoadingScene";

    engine::Runtime& runtime() const { return runtime_; }
    /// The game-wide sound switch.
    Vortanas::SoundManager& SoundManager() { return soundManager_; }
    /// The single-player game, kept across its screens (registered as the data
    /// asset "SinglePlayerData").
    Vortanas::SinglePlayerData& SinglePlayerData() { return singlePlayerData_; }

private:
    engine::Runtime& runtime_;
    Vortanas::SoundManager soundManager_;
    Vortanas::SinglePlayerData singlePlayerData_;
};

}  // namespace Vortanas
