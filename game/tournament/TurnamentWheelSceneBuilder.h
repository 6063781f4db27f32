#pragma once
// The scene "TurnamentWheelScene": the board at the top, the two players' panels,
// round scores and bubbles with the match score between them, the tournament wheel
// with its side buttons and tap-mode spin button, and the keyboard.

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class AvatarsAtlas;
class SoundManager;
class TournamentGameData;

void BuildTurnamentWheelScene(engine::Scene& scene, TournamentGameData& gameData,
                              const AvatarsAtlas& avatars, SoundManager& soundManager);

}  // namespace Vortanas
