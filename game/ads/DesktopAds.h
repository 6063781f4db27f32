#pragma once
// The ads manager as the desktop build makes it: a root object "AdsManager" with
// the manager and the simulated ad-unit and placement networks, configured from
// one AdsSettings. Put it in the first scene of the run; the manager keeps the
// object across scene loads (a second one destroys itself).

#include "ads/AdsSettings.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace MyUtilities {

class AdsManager;

/// Name of the manager's root object.
inline constexpr char ADS_MANAGER_OBJECT[] = "AdsManager";

/// Fills `root` (a root object) with the manager and both simulated networks.
AdsManager& BuildDesktopAdsManager(engine::GameObject& root, const AdsSettings& settings = {});
/// Creates the root object in `scene` and fills it as above.
AdsManager& AddDesktopAdsManager(engine::Scene& scene, const AdsSettings& settings = {});

}  // namespace MyUtilities
