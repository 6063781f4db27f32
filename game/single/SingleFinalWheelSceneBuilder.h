#pragma once
// The scenes of the single-player final round ("SingleFinalWheelScene": the shared
// final-round screen with the present box beside the wheel's display) and of the
// presents room ("PresentsRoomScene").

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class SinglePlayerData;
class SoundManager;

/// Builds the final round into `scene`; `playerSM` and `soundManager` must outlive it.
void BuildSingleFinalWheelScene(engine::Scene& scene, SinglePlayerData& playerSM,
                                SoundManager& soundManager);

/// Builds the presents room into `scene`: a title, nine cells (GiftCell0 … 8, by
/// present index) and the exit button "ExitButton".
void BuildPresentsRoomScene(engine::Scene& scene);

/// Registers "SingleFinalWheelScene" and "PresentsRoomScene" with `runtime`, bound to
/// the game's assets (which must outlive the runtime's scenes).
void RegisterSingleFinalScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                               SoundManager& soundManager);

}  // namespace Vortanas
