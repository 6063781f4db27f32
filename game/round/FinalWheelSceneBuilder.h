#pragma once
// The screen shared by the final rounds, portrait: the board at the top; the exit
// button, the round, game score and best score displays; the computer's five lamps
// and the player's five lamps; the countdown and the jackpot indicator beside the
// wheel's display; the final wheel sliding in from below the screen with the spin
// button of tap mode over its hub; the keyboard sliding up from the bottom. The
// objects the controller refers to carry the names of its fields (roundUI,
// gameScoreUI, bestScoreUI, TimerUI, JackpotUI, ComputerLed0 … 4, PlayerLed0 … 4,
// TurnWheelButton; the exit button is ExitButton). Dialogs are placed under
// "Canvas/Overlay", which with the keyboard is drawn above the lifted card. The
// scene also holds the run's puzzle generator and swipe detector.

#include "engine/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Vortanas {

class FinalWheelScene;
class SoundManager;

class FinalWheelSceneBuilder {
public:
    FinalWheelSceneBuilder() = delete;

    /// Where a subclass's own piece (the present box) goes: right of the display.
    static constexpr engine::Vector2 SIDE_SLOT{940, 935};

    /// Builds the screen into `scene` around `controller` (already on its object,
    /// which also receives the sounds and the interstitial). `soundManager` must
    /// outlive the scene. Returns the canvas.
    static engine::GameObject& Build(engine::Scene& scene, FinalWheelScene& controller,
                                     Vortanas::SoundManager& soundManager);
};

}  // namespace Vortanas
