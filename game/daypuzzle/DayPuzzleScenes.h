#pragma once
// The scenes of the puzzle of the day: its screen with the calendar
// ("DayPuzzleScene") and its round on the main wheel ("DayPuzzleRound").

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class DayPuzzleData;
class SoundManager;

void BuildDayPuzzleScene(engine::Scene& scene, DayPuzzleData& day, SoundManager& soundManager);
void BuildDayPuzzleRound(engine::Scene& scene, DayPuzzleData& day, SoundManager& soundManager);
/// Registers both scenes; `day` and `soundManager` outlive the runtime's scenes.
void RegisterDayPuzzleScenes(engine::Runtime& runtime, DayPuzzleData& day,
                             SoundManager& soundManager);

}  // namespace Vortanas
