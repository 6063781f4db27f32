#pragma once
// Scenes of the application shell and their registration.

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

/// Name of the start-up scene, the first scene of the application.
inline constexpr char START_UP_SCENE[] = "StartUpLoadingScene";

/// Builds the start-up screen: background, title, version label and the
/// controller, whose NextScene is the main menu.
void BuildStartUpScene(engine::Scene& scene);

/// Registers the shell's scenes with `runtime`.
void RegisterShellScenes(engine::Runtime& runtime);

}  // namespace Vortanas
