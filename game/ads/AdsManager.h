#pragma once
// The ads manager: one instance for the whole run. It starts the two ad networks,
// keeps the player's consent answer and the minute clock that paces interstitials,
// and builds the ad requests that carry the consent. The first AdsManager awoken
// becomes the instance and its object (a root object of its scene) is kept across
// scene loads; any later one destroys its own object and does nothing.
//
// The SDKs are set by whoever builds the object (the desktop simulation, see
// DesktopAds.h) and must live as long as the manager; either may be null, and
// that network then serves nothing.

#include <string>
#include <vector>

#include "ads/AdUnitSdk.h"
#include "ads/AdsNetworks.h"
#include "ads/AdsSettings.h"
#include "engine/Component.h"

namespace engine {
class Preferences;
}

namespace MyUtilities {

class PlacementSdk;

class AdsManager : public engine::Component {
public:
    /// Preference key of the consent answer.
    static constexpr char KEY_USER_CONSENT[] = "KeyUserConsentVersion1.3.5";
    /// Interstitials need more than this many counted minutes since the last ad.
    static constexpr float MINUTES_BETWEEN_ADS = 7.0f;
    /// Seconds of one counted minute.
    static constexpr float SECONDS_PER_MINUTE = 60.0f;

    /// The live instance, or null before the first manager awoke and after it died.
    static AdsManager* Instance() { return instance_; }

    // Set by the builder.
    AdUnitSdk* adUnitSdk = nullptr;
    PlacementSdk* placementSdk = nullptr;
    /// Ad ids and addresses the ad components fall back to (see AdsSettings).
    AdsSettings Settings;
    /// Test ads, and no pacing.
    bool IsTestingOn = false;
    /// Empty: the placement network is not started.
    std::string PlacementAppId;

    /// Network asked first for the next interstitial.
    AdsNetworks CurrentNetwork = AdsNetworks::AdUnitNetwork;

    // --- consent ---
    /// The stored answer; None when the key is missing.
    MyUtilities::UserConsent UserConsent() const { return GetUserConsent(); }
    MyUtilities::UserConsent GetUserConsent() const;
    /// Stores the answer and saves the store. Requests built afterwards carry it;
    /// the placement network's metadata takes it at the next start.
    void SetUserConsent(MyUtilities::UserConsent consent);
    bool ShouldShowPrivacyPanel() const;
    /// The answer stored in `preferences` (None when missing).
    static MyUtilities::UserConsent ReadUserConsent(const engine::Preferences& preferences);
    static void StoreUserConsent(engine::Preferences& preferences,
                                 MyUtilities::UserConsent consent);
    /// A request for the ad-unit network with the consent extras: No gives "npa"
    /// and "rdp" "1", Yes gives them "0", any other answer no extras.
    static AdRequest CreateRequest(MyUtilities::UserConsent consent);
    AdRequest CreateRequest() const { return CreateRequest(GetUserConsent()); }

    // --- pacing ---
    void ResetMinutes() { minutes = 0; }
    /// Test mode, or more than MINUTES_BETWEEN_ADS counted minutes.
    bool CanShowAd() const;
    /// Switches CurrentNetwork to the other network.
    void NextNetwork();
    int Minutes() const { return minutes; }

    // --- start-up steps (run once, before the first frame) ---
    void CheckAdsNetworks();
    void ShowAdsNetworksInfo();
    void InitializeAdsNetworks(bool isTestingOn);
    void InitAdUnitNetwork();
    void InitPlacementNetwork(const std::string& appId, bool isTestingOn,
                              MyUtilities::UserConsent consent);
    const std::vector<AdsNetworks>& AdsNetworksList() const { return _adsNetworksList; }
    bool HasNetwork(AdsNetworks network) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline AdsManager* instance_ = nullptr;

    std::vector<AdsNetworks> _adsNetworksList;
    float _deltaTime = 0;
    int minutes = 0;
};

}  // namespace MyUtilities
