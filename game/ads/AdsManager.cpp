/*
 * Keeps one ads manager for the run, starts the two networks and answers when an interstitial may
 * be shown. Awake settles which object is the instance, and Start and Update do nothing on any
 * other. The consent answer is kept in the preferences and read anew for each query, while the
 * minute count and the current network live only in memory. Start-up passes the consent to the
 * placement network as metadata; the ad-unit network gets it with each request instead.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/PlacementSdk.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace MyUtilities {

void AdsManager::Awake() {
    if (instance_ != nullptr && instance_ != this) {
        // A duplicate is disabled as well as destroyed, and the instance checks in Start and
        // Update cover it should they still run.
        SetEnabled(false);
        runtime().Destroy(gameObject());
        return;
    }
    instance_ = this;
    runtime().DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the live manager.
    if (instance_ == this)
        instance_ = nullptr;
}

void AdsManager::Start() {
    if (instance_ != this)
        return;
    minutes = 0;
    InitializeAdsNetworks(IsTestingOn);
}

void AdsManager::Update() {
    if (instance_ != this)
        return;
    _deltaTime += deltaTime();
    if (_deltaTime >= SECONDS_PER_MINUTE) {
        // Time beyond the full minute is dropped, so a counted minute lasts at least 60 seconds: a
        // frame that reaches 60.4 starts the next one at 0.
        _deltaTime = 0;
        ++minutes;
    }
}

MyUtilities::UserConsent AdsManager::ReadUserConsent(const engine::Preferences& preferences) {
    if (!preferences.HasKey(KEY_USER_CONSENT))
        return MyUtilities::UserConsent::None;
    // The stored number is cast without a range check; a value such as 7 gets no extras in
    // CreateRequest and does not count as None.
    return static_cast<MyUtilities::UserConsent>(preferences.GetInt(KEY_USER_CONSENT, 0));
}

void AdsManager::StoreUserConsent(engine::Preferences& preferences,
                                  MyUtilities::UserConsent consent) {
    preferences.SetInt(KEY_USER_CONSENT, static_cast<int>(consent));
    preferences.Save();
}

MyUtilities::UserConsent AdsManager::GetUserConsent() const {
    return ReadUserConsent(runtime().preferences());
}

void AdsManager::SetUserConsent(MyUtilities::UserConsent consent) {
    StoreUserConsent(runtime().preferences(), consent);
}

bool AdsManager::ShouldShowPrivacyPanel() const {
    return GetUserConsent() == MyUtilities::UserConsent::None;
}

AdRequest AdsManager::CreateRequest(MyUtilities::UserConsent consent) {
    AdRequest request;
    switch (consent) {
        case MyUtilities::UserConsent::No:
            request.AddExtra("npa", "1");
            request.AddExtra("rdp", "1");
            break;
        case MyUtilities::UserConsent::Yes:
            request.AddExtra("npa", "0");
            request.AddExtra("rdp", "0");
            break;
        case MyUtilities::UserConsent::None:
            break;
    }
    return request;
}

bool AdsManager::CanShowAd() const {
    // Minutes are whole, so with a limit of 7 the first count that passes is 8.
    return IsTestingOn || static_cast<float>(minutes) > MINUTES_BETWEEN_ADS;
}

void AdsManager::NextNetwork() {
    CurrentNetwork = CurrentNetwork == AdsNetworks::AdUnitNetwork ? AdsNetworks::PlacementNetwork
                                                                  : AdsNetworks::AdUnitNetwork;
}

bool AdsManager::HasNetwork(AdsNetworks network) const {
    return std::find(_adsNetworksList.begin(), _adsNetworksList.end(), network) !=
           _adsNetworksList.end();
}

void AdsManager::CheckAdsNetworks() {
    _adsNetworksList = {AdsNetworks::AdUnitNetwork, AdsNetworks::PlacementNetwork};
    CurrentNetwork = AdsNetworks::AdUnitNetwork;
}

void AdsManager::ShowAdsNetworksInfo() {
    if (placementSdk != nullptr)
        engine::Log::Info("Placement Network Version: " + placementSdk->Version());
    engine::Log::Info(std::string("Is Testing On: ") + (IsTestingOn ? "True" : "False"));
    engine::Log::Info("Activated Ads Networks: ");
    for (AdsNetworks network : _adsNetworksList)
        engine::Log::Info(AdsNetworkName(network));
}

void AdsManager::InitializeAdsNetworks(bool isTestingOn) {
    engine::Log::Info("Initializing Ads Networks...");
    // The flag is set first because the log and the placement start read it, and the network list
    // must be filled before HasNetwork is asked.
    IsTestingOn = isTestingOn;
    CheckAdsNetworks();
    ShowAdsNetworksInfo();
    if (HasNetwork(AdsNetworks::PlacementNetwork) && !PlacementAppId.empty())
        InitPlacementNetwork(PlacementAppId, IsTestingOn, GetUserConsent());
    if (HasNetwork(AdsNetworks::AdUnitNetwork))
        InitAdUnitNetwork();
    engine::Log::Info("Initializing Finshed...");
}

void AdsManager::InitAdUnitNetwork() {
    if (adUnitSdk == nullptr) {
        engine::Log::Warning("The ad-unit network has no SDK; it serves no ads");
        return;
    }
    // The status arrives later, and the lambda captures nothing, so it does not depend on this
    // manager still being there.
    adUnitSdk->Initialize([](const std::string& status) {
        engine::Log::Info("Ad-unit network initialization status: " + status);
    });
}

void AdsManager::InitPlacementNetwork(const std::string& appId, bool isTestingOn,
                                      MyUtilities::UserConsent consent) {
    if (placementSdk == nullptr) {
        engine::Log::Warning("The placement network has no SDK; it serves no ads");
        return;
    }
    placementSdk->Initialize(appId, isTestingOn);
    // Without a Yes or No the "gdpr" data is left out, whereas the "privacy" data below is sent in
    // each case, with "false" for anything but Yes.
    if (consent == MyUtilities::UserConsent::Yes || consent == MyUtilities::UserConsent::No) {
        PlacementMetaData gdpr("gdpr");
        gdpr.Set("consent", consent == MyUtilities::UserConsent::Yes ? "true" : "false");
        placementSdk->SetMetaData(gdpr);
    }
    PlacementMetaData privacy("privacy");
    privacy.Set("consent", consent == MyUtilities::UserConsent::Yes ? "true" : "false");
    placementSdk->SetMetaData(privacy);
}

}  // namespace MyUtilities
