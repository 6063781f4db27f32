#pragma once
// The family game's scenes and their registration.

#include <array>

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class AvatarsAtlas;
class FamilyGameData;
class FamilyPlayerData;
class GameProfiles;
class SoundManager;

/// Builds the choice of players: the four slots, the number of puzzles, the
/// continue and close buttons, the candidate list (hidden) and the controller.
/// The shared data must outlive the scene.
void BuildSelectPlayersScene(engine::Scene& scene, FamilyGameData& game,
                             std::array<FamilyPlayerData, 4>& slots, GameProfiles& profiles,
                             const AvatarsAtlas& atlas);

/// Registers "SelectPlayersScene", "FamilyModeScene" and "FamilyFinalWheelScene" on the shared
/// data.
void RegisterFamilyScenes(engine::Runtime& runtime, FamilyGameData& game,
                          std::array<FamilyPlayerData, 4>& slots, GameProfiles& profiles,
                          const AvatarsAtlas& atlas, SoundManager& soundManager);

}  // namespace Vortanas
