#pragma once
// The scene of the family round ("FamilyModeScene"), portrait, in the round
// screens' shared look: the board at the top; the HUD band with the exit button,
// the round ("2 / 5"), round score and game score displays, the current player's
// picture, name and skill stars, the best score, the row of the players' pictures
// in turn order and the three bonus lamps; the wheel sliding in from below with
// the buy-vowel and solve buttons (under "SidePanel") beside its display and the
// spin button of tap mode over its hub; the pop-up and the outcome banner over the
// board and the keyboard sliding up from the bottom. The objects the controller
// refers to carry the names of its fields (roundUI, DoubleScoreUI, PlayerUI,
// AvatarsUI, PopUpUI, BuyVowelButton, ...; the exit button is ExitButton). The
// scene also holds the run's puzzle generator and swipe detector.

namespace engine {
class Scene;
}  // namespace engine

namespace Vortanas {

class AvatarsAtlas;
class FamilyGameData;
class SoundManager;

/// Builds the family round into `scene`. The shared assets must outlive the scene.
void BuildFamilyModeScene(engine::Scene& scene, FamilyGameData& game, const AvatarsAtlas& atlas,
                          SoundManager& soundManager);

}  // namespace Vortanas
