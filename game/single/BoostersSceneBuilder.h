#pragma once
// The boosters screen ("BoosterScene"), portrait: the title; the spins, diamonds
// and score displays; the six booster lamps; the booster wheel sliding in from the
// right with the spin button of tap mode over its hub; the diamond offer and the
// video offer; the exit button (the screen's back button) and the continue button.
// The objects the controller refers to carry the names of its fields
// (TurnWheelButton, SpinsUI, DiamondsUI, GameScoreUI, DoubleScoreUI, ...); the
// buttons are ActivateAllBoostersButton, ShowRewardedVideoButton, ExitButton and
// ContinueButton. The scene also holds the run's swipe detector, which keeps only
// the first one made, and the screen's rewarded video.

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class SinglePlayerData;
class SoundManager;

/// Builds the boosters screen into `scene`. `playerSM` and `soundManager` (the
/// game's shared assets) must outlive the scene.
void BuildBoostersScene(engine::Scene& scene, SinglePlayerData& playerSM,
                        SoundManager& soundManager);

/// Registers "BoosterScene" with `runtime`, bound to the assets of `game` (which
/// must outlive the runtime's scenes).
void RegisterBoosterScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                           SoundManager& soundManager);

}  // namespace Vortanas
