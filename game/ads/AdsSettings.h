#pragma once
// Configuration of the ads: ad ids, test mode, the placement network's application
// id, the privacy-policy address and the timings of the desktop simulation of the
// two networks. An empty id makes the component use its built-in default (the
// published sample ad-unit ids, the default placement ids).

#include <string>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace MyUtilities {

struct AdsSettings {
    /// Application id the desktop placement network is started with.
    static constexpr char DEFAULT_PLACEMENT_APP_ID[] = "vortana-desktop";
    /// Site that serves the privacy-policy page.
    static constexpr char DEFAULT_PRIVACY_POLICY_ADDRESS[] = "https://www.orbelline.com";
    /// Path of the privacy-policy page on that site.
    static constexpr char PRIVACY_POLICY_PATH[] = "/privacy-policy";

    /// Test ads, and no pacing of interstitials.
    bool IsTestingOn = false;
    /// Empty: the placement network is not started.
    std::string PlacementAppId = DEFAULT_PLACEMENT_APP_ID;
    std::string InterstitialAdUnitId;
    std::string InterstitialPlacementId;
    std::string RewardedAdUnitId;
    std::string RewardedPlacementId;
    std::string PrivacyPolicyAddress = DEFAULT_PRIVACY_POLICY_ADDRESS;

    // Desktop simulation.
    /// Seconds from a load (or the start of the placement network) to a ready ad.
    float InventoryDelaySeconds = 1.5f;
    /// Length of a simulated interstitial; closing earlier skips it.
    float InterstitialSeconds = 3;
    /// Length of a simulated rewarded video; it must be watched this long to finish.
    float RewardedVideoSeconds = 5;

    /// The privacy-policy page.
    std::string PrivacyPolicyUrl() const { return PrivacyPolicyAddress + PRIVACY_POLICY_PATH; }

    /// Name of the optional settings file in the data directory.
    static constexpr char FILE_NAME[] = "AdsSettings.json";
    /// Where a damaged settings file is moved.
    static constexpr char DAMAGED_FILE_NAME[] = "AdsSettings.json.damaged";
    /// Longest simulated delay or ad, in seconds.
    static constexpr float MAX_SECONDS = 3600;
    /// The defaults overwritten by the keys of FILE_NAME when it exists; a file that
    /// cannot be read is logged and the defaults stay; a damaged one (not JSON, a
    /// value of another type, a time outside 0..MAX_SECONDS) is also moved to
    /// DAMAGED_FILE_NAME.
    static AdsSettings Load(const engine::DataDirectory& directory);

    bool Check(std::string& error) const {
        for (const float seconds :
             {InventoryDelaySeconds, InterstitialSeconds, RewardedVideoSeconds}) {
            if (!(seconds >= 0 && seconds <= MAX_SECONDS)) {
                error =
                    "a time is outside 0.." + std::to_string(static_cast<int>(MAX_SECONDS)) + " s";
                return false;
            }
        }
        return true;
    }

    template <class V>
    void Fields(V& v) {
        v("IsTestingOn", IsTestingOn);
        v("PlacementAppId", PlacementAppId);
        v("InterstitialAdUnitId", InterstitialAdUnitId);
        v("InterstitialPlacementId", InterstitialPlacementId);
        v("RewardedAdUnitId", RewardedAdUnitId);
        v("RewardedPlacementId", RewardedPlacementId);
        v("PrivacyPolicyAddress", PrivacyPolicyAddress);
        v("InventoryDelaySeconds", InventoryDelaySeconds);
        v("InterstitialSeconds", InterstitialSeconds);
        v("RewardedVideoSeconds", RewardedVideoSeconds);
    }
};

inline AdsSettings AdsSettings::Load(const engine::DataDirectory& directory) {
    AdsSettings settings;
    const engine::FileText text = directory.ReadAllText(FILE_NAME);
    if (text.absent())
        return settings;
    if (text.unreadable()) {
        engine::Log::Error(std::string("The ads settings in ") + FILE_NAME + " can not be read (" +
                           text.error() + "); using the defaults");
        return settings;
    }
    if (const auto result = engine::json::Read(*text, settings); !result) {
        engine::Log::Error(std::string("The ads settings in ") + FILE_NAME + " are damaged (" +
                           result.error + "); using the defaults");
        if (directory.Move(FILE_NAME, DAMAGED_FILE_NAME))
            engine::Log::Warning(std::string("The damaged ") + FILE_NAME + " was moved to " +
                                 DAMAGED_FILE_NAME);
    }
    return settings;
}

}  // namespace MyUtilities
