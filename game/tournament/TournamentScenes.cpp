#include "tournament/TournamentScenes.h"

#include "core/GameKeys.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "tournament/TurnamentWheelSceneBuilder.h"

namespace Vortanas {

void RegisterTournamentScenes(engine::Runtime& runtime, TournamentGameData& gameData,
                              std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots,
                              GameProfiles& profiles, const AvatarsAtlas& avatars,
                              SoundManager& soundManager) {
    (void)slots;
    (void)profiles;
    runtime.RegisterScene(GameKeys::TOURNAMENT_WHEEL_SCENE,
                          [&gameData, &avatars, &soundManager](engine::Scene& scene) {
                              BuildTurnamentWheelScene(scene, gameData, avatars, soundManager);
                          });
}

}  // namespace Vortanas
