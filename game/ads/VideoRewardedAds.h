#pragma once
// A video the player chooses to watch for a reward (the boosters screen). The
// screen subscribes to the two events while it is enabled and unsubscribes when
// disabled:
//   DidIsReadyRewardedVideo(network, true)  a network has a video ready;
//   DidCompleteRewardedVideo(network, true) the video was watched to its end;
//   DidCompleteRewardedVideo(network, false) no video could be shown, or a
//     placement video was not finished. An ad-unit video closed before its end
//     reports nothing.
// Works through AdsManager::Instance(); without a manager nothing becomes ready.

#include <memory>
#include <string>

#include "ads/AdEvent.h"
#include "ads/AdUnitSdk.h"
#include "ads/AdsNetworks.h"
#include "ads/PlacementSdk.h"
#include "engine/Component.h"

namespace MyUtilities {

class VideoRewardedAds : public engine::Component, public PlacementListener {
public:
    /// Placement shown when PlacementId is empty.
    static constexpr char PlacementDefault[] = "rewardedVideo";
    /// The ad-unit SDK's published test id: used when AdUnitId is empty or in test mode.
    static constexpr char AdUnitSample[] = "ca-app-pub-3940256099942544/5224354917";

    static inline AdEvent<AdsNetworks, bool> DidCompleteRewardedVideo;
    static inline AdEvent<AdsNetworks, bool> DidIsReadyRewardedVideo;

    /// Empty: the manager's setting, then PlacementDefault.
    std::string PlacementId;
    /// Empty: the manager's setting, then AdUnitSample.
    std::string AdUnitId;

    /// Shows a ready video: the only one ready, or, with both ready, the ad-unit one
    /// on an even draw of 0..99 and the placement one on an odd draw. Restarts the
    /// pacing. With none ready, raises DidCompleteRewardedVideo(AdUnitNetwork, false).
    void ShowRewardedVideo();
    void ShowAdUnitFirst();
    void ShowPlacementFirst();

    /// Creates the ad-unit rewarded ad, adds its handlers and loads it.
    void InitAdUnitRewardedVideo();
    AdRequest CreateRequest() const;
    std::string EffectivePlacementId() const;

    bool IsAdUnitVideoReady() const { return _rewardAdUnitReady; }
    bool IsPlacementVideoReady() const { return _rewardPlacementReady; }
    /// The ad-unit rewarded ad, or null before Start.
    AdUnitRewardedAd* RewardedAd() const { return _rewardedAd.get(); }

    // PlacementListener: ready and finished reports of any placement count.
    void OnPlacementReady(const std::string& placementId) override;
    void OnPlacementError(const std::string& message) override;
    void OnPlacementStarted(const std::string& placementId) override;
    void OnPlacementFinished(const std::string& placementId, PlacementShowResult result) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward();

    std::unique_ptr<AdUnitRewardedAd> _rewardedAd;
    AdEvent<>::Token loadedToken_ = 0;
    AdEvent<>::Token rewardToken_ = 0;
    PlacementSdk* listeningTo_ = nullptr;
    bool _rewardAdUnitReady = false;
    bool _rewardPlacementReady = false;
};

}  // namespace MyUtilities
