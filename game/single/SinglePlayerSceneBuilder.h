#pragma once
// The scene of the single-player round ("SinglePlayer"), portrait: the board at the
// top, the round, round score, spins, game score and best score displays with the
// exit button, the six booster lamps, the wheel sliding in from below the screen
// with the buy-vowel and solve buttons beside its display, the spin button of tap
// mode over its hub, and the keyboard sliding up from the bottom. The objects the
// controller refers to carry the names of its fields (BuyVowelButton,
// SolvePuzzleButton, TurnWheelButton, roundUI, DoubleScoreUI, ...; the exit button
// is ExitButton). The scene also holds the run's puzzle generator and swipe
// detector, which keep only the first ones made.

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class SinglePlayerData;
class SoundManager;

/// Builds the round's scene into `scene`. `playerSM` and `soundManager` (the game's
/// shared assets) must outlive the scene.
void BuildSinglePlayerScene(engine::Scene& scene, SinglePlayerData& playerSM,
                            SoundManager& soundManager);

/// Registers "SinglePlayer" with `runtime`, bound to the assets of `game` (which
/// must outlive the runtime's scenes).
void RegisterSinglePlayerScenes(engine::Runtime& runtime, SinglePlayerData& playerSM,
                                SoundManager& soundManager);

}  // namespace Vortanas
