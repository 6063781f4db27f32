#pragma once
// The profiles screen ("CreateProfilesScene") and its registration.

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Vortanas {

class AvatarsAtlas;
class GameProfiles;
class SoundManager;

/// Builds the profiles screen: the main profile, the family profiles, the new
/// profile and exit buttons, the profile editor (hidden) with its keyboard, and
/// the controller. The shared data must outlive the scene.
void BuildCreateProfilesScene(engine::Scene& scene, GameProfiles& profiles,
                              const AvatarsAtlas& atlas, SoundManager* soundManager);

/// Registers "CreateProfilesScene" on the shared data.
void RegisterProfileScenes(engine::Runtime& runtime, GameProfiles& profiles,
                           const AvatarsAtlas& atlas, SoundManager& soundManager);

}  // namespace Vortanas
