/*
 * Picks which of two networks serves a full-screen ad and falls back to the other when the first
 * has none. Start settles the ids and creates the ad-unit interstitial; ShowInterstitial later
 * checks the manager's pacing and asks the network whose turn it is. The turn and the pacing
 * counter live in the manager, so they are shared by whatever uses it.
 */
#include "ads/InterstitialAds.h"

#include "ads/AdsManager.h"
#include "ads/PlacementSdk.h"

namespace MyUtilities {

void InterstitialAds::Start() {
    if (AdsManager* manager = AdsManager::Instance()) {
        // Ids set on the component win over the settings. This must precede
        // InitAdUnitInterstitial, which fixes the ad-unit id when it creates the ad.
        if (PlacementId.empty())
            PlacementId = manager->Settings.InterstitialPlacementId;
        if (AdUnitId.empty())
            AdUnitId = manager->Settings.InterstitialAdUnitId;
    }
    InitAdUnitInterstitial();
}

void InterstitialAds::OnDisable() {
    if (_interstitial) {
        _interstitial->Destroy();
        // The null pointer makes IsAdUnitLoaded false, so later shows can turn only to the
        // placement network.
        _interstitial.reset();
    }
}

void InterstitialAds::InitAdUnitInterstitial() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr || manager->adUnitSdk == nullptr)
        return;
    // Test mode overrides even an id that was set, so the condition groups as (empty or testing).
    const std::string id =
        AdUnitId.empty() || manager->IsTestingOn ? std::string(AdUnitSample) : AdUnitId;
    _interstitial = manager->adUnitSdk->CreateInterstitial(id);
    if (_interstitial && manager->CanShowAd())
        _interstitial->LoadAd(CreateRequest());
}

AdRequest InterstitialAds::CreateRequest() const {
    const AdsManager* manager = AdsManager::Instance();
    return manager != nullptr ? manager->CreateRequest() : AdRequest{};
}

std::string InterstitialAds::EffectivePlacementId() const {
    return PlacementId.empty() ? std::string(PlacementDefault) : PlacementId;
}

bool InterstitialAds::IsAdUnitLoaded() const {
    return _interstitial && _interstitial->IsLoaded();
}

bool InterstitialAds::IsPlacementReady() const {
    const AdsManager* manager = AdsManager::Instance();
    return manager != nullptr && manager->placementSdk != nullptr &&
           manager->placementSdk->IsReady(EffectivePlacementId());
}

void InterstitialAds::ShowInterstitial() {
    AdsManager* manager = AdsManager::Instance();
    // Pacing is checked here alone; calling ShowAdUnitFirst or ShowPlacementFirst directly
    // bypasses it.
    if (manager == nullptr || !manager->CanShowAd())
        return;
    if (manager->CurrentNetwork == AdsNetworks::PlacementNetwork)
        ShowPlacementFirst();
    else
        ShowAdUnitFirst();
}

void InterstitialAds::ShowAdUnitFirst() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr)
        return;
    if (IsAdUnitLoaded()) {
        // The turn passes on only when the network asked first delivers. If the placement fills in
        // below, the ad-unit network is still asked first next time.
        manager->NextNetwork();
        manager->ResetMinutes();
        ShowAdUnitInterstitial();
    } else if (IsPlacementReady()) {
        manager->ResetMinutes();
        ShowPlacementInterstitial();
    }
}

void InterstitialAds::ShowPlacementFirst() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr)
        return;
    if (IsPlacementReady()) {
        manager->NextNetwork();
        manager->ResetMinutes();
        ShowPlacementInterstitial();
    } else if (IsAdUnitLoaded()) {
        manager->ResetMinutes();
        ShowAdUnitInterstitial();
    }
}

bool InterstitialAds::ShowAdUnitInterstitial() {
    if (!IsAdUnitLoaded())
        return false;
    _interstitial->Show();
    return true;
}

bool InterstitialAds::ShowPlacementInterstitial() {
    if (!IsPlacementReady())
        return false;
    // Instance() needs no null check here, because IsPlacementReady has just returned true, which
    // requires both the manager and its placementSdk.
    AdsManager::Instance()->placementSdk->Show(EffectivePlacementId());
    return true;
}

}  // namespace MyUtilities
