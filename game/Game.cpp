#include "Game.h"

#include "engine/Runtime.h"
#include "shell/PlayerNotices.h"
#include "shell/ShellScenes.h"
#include "single/BoostersSceneBuilder.h"
#include "single/SinglePlayerSceneBuilder.h"
#include "wheels/BoardAndWheelPlayground.h"

namespace Vortanas {

Game::Game(engine::Runtime& runtime)
    : runtime_(runtime),
      soundManager_(runtime.preferences()),
      singlePlayerData_(runtime.preferences(), runtime.dataDirectory()) {
    runtime_.RegisterDataAsset("SinglePlayerData", [this] { return singlePlayerData_.ToJson(); });
    RegisterShellScenes(*this);
    RegisterSinglePlayerScenes(runtime_, *this);
    RegisterBoosterScenes(runtime_, *this);
    RegisterBoardAndWheelPlayground(runtime_, soundManager_);
    PlayerNotices::Create(runtime_);
}

Game::~Game() {
    runtime_.SetSceneUnavailableHandler(nullptr);
}

}  // namespace Vortanas
