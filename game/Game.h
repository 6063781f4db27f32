#pragma once
// The game's entry point for the executable and the tests: the shared data
// assets and the registration of every scene.

#include <memory>

namespace engine {
class Runtime;
}

namespace Vortanas {

struct GameData;

/// Everything the game keeps for the whole run. Owned by the caller; must
/// outlive the runtime's scenes.
class Game {
public:
    explicit Game(engine::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Name of the first scene of the application.
    static constexpr const char* kFirstScene = "StartUpLoadingScene";

    engine::Runtime& runtime() const { return runtime_; }

private:
    engine::Runtime& runtime_;
};

}  // namespace Vortanas
