/*
 * Assembles the desktop ads object: both simulated networks are attached to one game object and
 * configured from a single AdsSettings, then the manager is added and pointed at them. The
 * networks come first because the manager needs their addresses.
 */
#include "ads/DesktopAds.h"

#include "ads/AdsManager.h"
#include "ads/DesktopAdUnitSdk.h"
#include "ads/DesktopPlacementSdk.h"
#include "ads/InterstitialAds.h"
#include "ads/VideoRewardedAds.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace MyUtilities {

AdsManager& BuildDesktopAdsManager(engine::GameObject& root, const AdsSettings& settings) {
    auto& adUnit = root.AddComponent<DesktopAdUnitSdk>();
    adUnit.InventoryDelaySeconds = settings.InventoryDelaySeconds;
    adUnit.InterstitialSeconds = settings.InterstitialSeconds;
    adUnit.RewardedVideoSeconds = settings.RewardedVideoSeconds;
    adUnit.TestMode = settings.IsTestingOn;

    // Test mode is not set here as it is for the ad-unit network; this SDK receives it as an
    // argument of Initialize.
    auto& placement = root.AddComponent<DesktopPlacementSdk>();
    placement.InventoryDelaySeconds = settings.InventoryDelaySeconds;
    placement.InterstitialSeconds = settings.InterstitialSeconds;
    placement.RewardedVideoSeconds = settings.RewardedVideoSeconds;
    // Falls back to the constant InterstitialAds itself uses, so with no id set anywhere both
    // sides agree on "video".
    const std::string interstitialPlacement = settings.InterstitialPlacementId.empty()
                                                  ? InterstitialAds::PlacementDefault
                                                  : settings.InterstitialPlacementId;
    const std::string rewardedPlacement = settings.RewardedPlacementId.empty()
                                              ? VideoRewardedAds::PlacementDefault
                                              : settings.RewardedPlacementId;
    // Both ids need an entry here to get ads at all; the second list just selects the rewarded
    // look and length. These lists replace the defaults and must be set before Initialize reads
    // them.
    placement.Placements = {interstitialPlacement, rewardedPlacement};
    placement.RewardedPlacements = {rewardedPlacement};

    auto& manager = root.AddComponent<AdsManager>();
    manager.adUnitSdk = &adUnit;
    manager.placementSdk = &placement;
    manager.Settings = settings;
    manager.IsTestingOn = settings.IsTestingOn;
    manager.PlacementAppId = settings.PlacementAppId;
    return manager;
}

AdsManager& AddDesktopAdsManager(engine::Scene& scene, const AdsSettings& settings) {
    return BuildDesktopAdsManager(scene.CreateObject(ADS_MANAGER_OBJECT), settings);
}

}  // namespace MyUtilities
