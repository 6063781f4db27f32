#pragma once
// Registration of the tournament's scenes with the data assets they share.

#include <array>

#include "profiles/FamilyPlayerData.h"

namespace engine {
class Runtime;
}

namespace Vortanas {

class AvatarsAtlas;
class GameProfiles;
class SoundManager;
class TournamentGameData;

void RegisterTournamentScenes(engine::Runtime& runtime, TournamentGameData& gameData,
                              std::array<FamilyPlayerData, FamilyPlayerData::SLOTS>& slots,
                              GameProfiles& profiles, const AvatarsAtlas& avatars,
                              SoundManager& soundManager);

}  // namespace Vortanas
