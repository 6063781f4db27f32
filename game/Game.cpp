#include "Game.h"

#include "engine/Runtime.h"
#include "shell/ShellScenes.h"

namespace Vortanas {

Game::Game(engine::Runtime& runtime) : runtime_(runtime), soundManager_(runtime.preferences()) {
    RegisterShellScenes(runtime_);
}

Game::~Game() = default;

}  // namespace Vortanas
