#include "Game.h"

#include "daypuzzle/DayPuzzleScenes.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "family/FamilyScenes.h"
#include "profiles/CreateProfilesSceneBuilder.h"
#include "shell/ShellScenes.h"
#include "single/BoostersSceneBuilder.h"
#include "single/SingleFinalWheelSceneBuilder.h"
#include "single/SinglePlayerSceneBuilder.h"
#include "tournament/TournamentScenes.h"
#include "ui/PlayerNotices.h"
#include "ui/Style.h"

namespace Vortanas {

Game::Game(engine::Runtime& runtime)
    : runtime_(runtime),
      soundManager_(runtime.preferences()),
      singlePlayerData_(runtime.preferences(), runtime.dataDirectory()),
      familyGameData_(runtime.dataDirectory()),
      tournamentGameData_(runtime.dataDirectory()),
      avatarsAtlas_(runtime.assets()),
      dayPuzzleData_(runtime.preferences(), runtime.dataDirectory()) {
    runtime_.events().minHitSize =
        ui_style::MinTouchTarget(static_cast<float>(runtime_.ScreenWidth()));
    runtime_.RegisterDataAsset("SinglePlayerData", [this] { return singlePlayerData_.ToJson(); });
    runtime_.RegisterDataAsset("GameProfiles", [this] { return gameProfiles_.ToJson(); });
    runtime_.RegisterDataAsset("FamilyGameData", [this] { return familyGameData_.ToJson(); });
    runtime_.RegisterDataAsset("FamilyPlayerData", [this] {
        std::string json = "[";
        for (const FamilyPlayerData& slot : familySlots_)
            json += (json.size() > 1 ? "," : "") + engine::json::Write(slot);
        return json + "]";
    });
    runtime_.RegisterDataAsset("TournamentGameData",
                               [this] { return tournamentGameData_.ToJson(); });
    runtime_.RegisterDataAsset("DayPuzzleData",
                               [this] { return dayPuzzleData_.ToJson(runtime_.today()); });
    RegisterProfileScenes(runtime_, gameProfiles_, avatarsAtlas_, soundManager_);
    RegisterFamilyScenes(runtime_, familyGameData_, familySlots_, gameProfiles_, avatarsAtlas_,
                         soundManager_);
    RegisterShellScenes(runtime_, soundManager_, singlePlayerData_, familyGameData_,
                        tournamentGameData_);
    RegisterTournamentScenes(runtime_, tournamentGameData_, familySlots_, gameProfiles_,
                             avatarsAtlas_, soundManager_);
    RegisterSinglePlayerScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterBoosterScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterSingleFinalScenes(runtime_, singlePlayerData_, soundManager_);
    RegisterDayPuzzleScenes(runtime_, dayPuzzleData_, soundManager_);
    PlayerNotices::Create(runtime_);
}

Game::~Game() {
    runtime_.SetSceneUnavailableHandler(nullptr);
}

}  // namespace Vortanas
