#pragma once
// Scenes of the application shell and their registration.

namespace engine {
class GameObject;
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class FamilyGameData;
class TournamentGameData;
class SinglePlayerData;
class SoundManager;

/// Name of the start-up scene, the first scene of the application.
inline constexpr char START_UP_SCENE[] = "StartUpLoadingScene";

/// Builds the start-up screen: background, title, version label and the
/// controller, whose NextScene is the main menu.
void BuildStartUpScene(engine::Scene& scene);

/// Builds the main menu: the title, the single-player, family, tournament,
/// trophies, my-games, profiles, settings and quit buttons, the hint (hidden) and
/// the controller. The shared data must outlive the scene; `familyGame` and
/// `tournament` may be null (no family, tournament and trophies buttons then).
void BuildMainScene(engine::Scene& scene, SoundManager& soundManager,
                    SinglePlayerData& singlePlayer, FamilyGameData* familyGame = nullptr,
                    TournamentGameData* tournament = nullptr);
/// Builds the my-games screen: a store link per game and the exit button.
void BuildMyGamesScene(engine::Scene& scene);

/// Builds the settings screen: the about panel, the sound switch and the way to the
/// accessibility panel, the tap-or-swipe choice, the number of puzzles of a family
/// game, the links, the consent button and the exit button. `soundManager` must outlive the scene.
void BuildSettingsScene(engine::Scene& scene, SoundManager& soundManager);
/// Fills the accessibility panel of the settings screen (a template root): a
/// switch per accessibility setting and the close button, over a shade.
void BuildAccessibilityPanel(engine::GameObject& root);

/// Registers the shell scenes that need no shared data (the start-up screen).
void RegisterShellScenes(engine::Runtime& runtime);
/// The start-up screen, the main menu and the settings, on the shared data assets.
void RegisterShellScenes(engine::Runtime& runtime, SoundManager& soundManager,
                         SinglePlayerData& singlePlayer, FamilyGameData& familyGame,
                         TournamentGameData& tournament);

}  // namespace Vortanas
