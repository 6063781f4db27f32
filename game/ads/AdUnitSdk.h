#pragma once
// What the game needs of the ad-unit network's SDK: ads loaded by ad-unit id with a
// request carrying extra string parameters. Callbacks (initialisation, loaded,
// reward earned) arrive on the main thread from the SDK's own per-frame work, never
// inside the call that caused them. An ad object may be destroyed at any time; its
// pending callbacks are dropped then.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/AdEvent.h"

namespace MyUtilities {

/// One ad request: extra string parameters in the order they were added.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;

    void AddExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
    }
    /// The value of `key`, or null when the request has no such extra.
    const std::string* Extra(std::string_view key) const {
        for (const auto& [k, v] : extras) {
            if (k == key)
                return &v;
        }
        return nullptr;
    }
};

/// A full-screen ad shown between games; owned by the component that created it.
class AdUnitInterstitial {
public:
    virtual ~AdUnitInterstitial() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded ad; does nothing when none is loaded. An ad is shown once.
    virtual void Show() = 0;
    /// Releases the ad; the object does nothing afterwards.
    virtual void Destroy() = 0;
};

/// A video watched for a reward; owned by the component that created it.
class AdUnitRewardedAd {
public:
    virtual ~AdUnitRewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded video; does nothing when none is loaded. A video is shown once.
    virtual void Show() = 0;

    /// Raised when a load has completed.
    AdEvent<> OnAdLoaded;
    /// Raised when the player has watched the video to its end; a video closed
    /// earlier raises nothing.
    AdEvent<> OnUserEarnedReward;
};

class AdUnitSdk {
public:
    virtual ~AdUnitSdk() = default;
    /// Starts the SDK; `onInitialized` later receives a status text.
    virtual void Initialize(std::function<void(const std::string& status)> onInitialized) = 0;
    virtual std::unique_ptr<AdUnitInterstitial> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<AdUnitRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace MyUtilities
