#pragma once
// The scene of the family final round ("FamilyFinalWheelScene"): the shared
// final-round screen with the winner's picture, name and stars ("PlayerUI") right
// of the wheel's display, the jackpot indicator moved between the countdown and
// the display, and the pop-up of the computer's solving attempts over the board.

namespace engine {
class Scene;
}

namespace Vortanas {

class AvatarsAtlas;
class FamilyGameData;
class SoundManager;

/// Builds the family final round into `scene`; the shared data must outlive it.
void BuildFamilyFinalWheelScene(engine::Scene& scene, FamilyGameData& game,
                                const AvatarsAtlas& atlas, SoundManager& soundManager);

}  // namespace Vortanas
