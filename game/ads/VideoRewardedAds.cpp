/*
 * Offers a reward video from two ad networks and reports both through the same pair of static
 * events. Start fills in missing ids, listens to the placement SDK and loads an ad-unit video; the
 * SDK callbacks then set a ready flag per network, and ShowRewardedVideo picks a network from
 * those flags. The ad-unit handlers are removed when the component is disabled, the placement
 * listener when it is destroyed.
 */
#include "ads/VideoRewardedAds.h"

#include "ads/AdsManager.h"
#include "engine/Random.h"

namespace MyUtilities {

void VideoRewardedAds::Start() {
    _rewardAdUnitReady = false;
    _rewardPlacementReady = false;
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr)
        return;
    if (PlacementId.empty())
        PlacementId = manager->Settings.RewardedPlacementId;
    // The id has to be filled in before InitAdUnitRewardedVideo below reads it; a value already
    // set on the component is kept.
    if (AdUnitId.empty())
        AdUnitId = manager->Settings.RewardedAdUnitId;
    if (manager->placementSdk != nullptr) {
        listeningTo_ = manager->placementSdk;
        listeningTo_->AddListener(*this);
    }
    InitAdUnitRewardedVideo();
}

void VideoRewardedAds::OnDisable() {
    if (_rewardedAd) {
        _rewardedAd->OnAdLoaded.Remove(loadedToken_);
        _rewardedAd->OnUserEarnedReward.Remove(rewardToken_);
    }
}

// The pointers are compared before use: if the manager is gone or holds another SDK, the
// remembered one may no longer exist and is not touched.
void VideoRewardedAds::OnDestroy() {
    // The SDK keeps a plain reference to its listeners.
    if (listeningTo_ != nullptr && AdsManager::Instance() != nullptr &&
        AdsManager::Instance()->placementSdk == listeningTo_)
        listeningTo_->RemoveListener(*this);
    listeningTo_ = nullptr;
}

void VideoRewardedAds::InitAdUnitRewardedVideo() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr || manager->adUnitSdk == nullptr)
        return;
    // Test mode wins over a configured id: with IsTestingOn set, the sample is used even when
    // AdUnitId is filled in.
    const std::string id =
        AdUnitId.empty() || manager->IsTestingOn ? std::string(AdUnitSample) : AdUnitId;
    _rewardedAd = manager->adUnitSdk->CreateRewardedAd(id);
    if (!_rewardedAd)
        return;
    // The handlers go on before LoadAd, so a load that finishes at once is still reported.
    loadedToken_ = _rewardedAd->OnAdLoaded.Add(Bind([this] { HandleRewardedAdLoaded(); }));
    rewardToken_ = _rewardedAd->OnUserEarnedReward.Add(Bind([this] { HandleUserEarnedReward(); }));
    _rewardedAd->LoadAd(CreateRequest());
}

AdRequest VideoRewardedAds::CreateRequest() const {
    const AdsManager* manager = AdsManager::Instance();
    return manager != nullptr ? manager->CreateRequest() : AdRequest{};
}

std::string VideoRewardedAds::EffectivePlacementId() const {
    return PlacementId.empty() ? std::string(PlacementDefault) : PlacementId;
}

void VideoRewardedAds::HandleRewardedAdLoaded() {
    _rewardAdUnitReady = true;
    DidIsReadyRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
}

void VideoRewardedAds::HandleUserEarnedReward() {
    DidCompleteRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, true);
}

void VideoRewardedAds::OnPlacementReady(const std::string&) {
    _rewardPlacementReady = true;
    DidIsReadyRewardedVideo.Raise(AdsNetworks::PlacementNetwork, true);
}

void VideoRewardedAds::OnPlacementError(const std::string&) {}

void VideoRewardedAds::OnPlacementStarted(const std::string&) {}

void VideoRewardedAds::OnPlacementFinished(const std::string&, PlacementShowResult result) {
    DidCompleteRewardedVideo.Raise(AdsNetworks::PlacementNetwork,
                                   result == PlacementShowResult::Finished);
}

void VideoRewardedAds::ShowRewardedVideo() {
    const bool adUnit = _rewardAdUnitReady;
    const bool placement = _rewardPlacementReady;
    if (adUnit && placement) {
        // A draw of 42 leaves remainder 0 and tries the ad-unit video; 57 leaves 1 and tries the
        // placement one.
        if (engine::Random::Range(0, 100) % 2 == 0)
            ShowAdUnitFirst();
        else
            ShowPlacementFirst();
    } else if (adUnit) {
        ShowAdUnitFirst();
    } else if (placement) {
        ShowPlacementFirst();
    } else {
        // The caller still gets an answer when nothing is ready; the event needs a network, and
        // the ad-unit one is named.
        DidCompleteRewardedVideo.Raise(AdsNetworks::AdUnitNetwork, false);
    }
}

void VideoRewardedAds::ShowAdUnitFirst() {
    if (AdsManager* manager = AdsManager::Instance())
        manager->ResetMinutes();
    if (_rewardedAd)
        _rewardedAd->Show();
}

void VideoRewardedAds::ShowPlacementFirst() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr)
        return;
    manager->ResetMinutes();
    if (manager->placementSdk != nullptr)
        manager->placementSdk->Show(EffectivePlacementId());
}

}  // namespace MyUtilities
