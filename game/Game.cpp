#include "Game.h"

#include "engine/Runtime.h"
#include "shell/ShellScenes.h"
#include "single/BoostersSceneBuilder.h"
#include "single/SingleFinalWheelSceneBuilder.h"
#include "single/SinglePlayerSceneBuilder.h"
#include "ui/PlayerNotices.h"
#include "wheels/BoardAndWheelPlayground.h"

namespace Vortanas {

Game::Game(engine::Runtime& runtime)
    : runtime_(runtime),
      soundManager_(runtime.preferences()),
      singlePlayerData_(runtime.preferences(), runtime.dataDirectory()) {
    runtime_.RegisterDataAsset("SinglePlayerData", [this] { return singlePlayerData_.ToJson(); });
    RegisterShellScenes(runtime_, soundManager_, singlePlayerData_);
    RegisterSinglePlayerScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterBoosterScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterSingleFinalScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterBoardAndWheelPlayground(runtime_, soundManager_);
    PlayerNotices::Create(runtime_);
}

Game::~Game() {
    runtime_.SetSceneUnavailableHandler(nullptr);
}

}  // namespace Vortanas
