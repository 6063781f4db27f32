#pragma once
// Full-screen ads between games, on each screen that ends a game or a round. The
// screen calls ShowInterstitial at its end point; an ad is shown only when the ads
// manager's pacing allows it and a network has one, and the two networks take
// turns. Works through AdsManager::Instance(); without a manager it does nothing.

#include <memory>
#include <string>

#include "ads/AdUnitSdk.h"
#include "engine/Component.h"

namespace MyUtilities {

class AdsManager;

class InterstitialAds : public engine::Component {
public:
    /// Placement shown when PlacementId is empty.
    static constexpr char PlacementDefault[] = "video";
    /// The ad-unit SDK's published test id: used when AdUnitId is empty or in test mode.
    static constexpr char AdUnitSample[] = "ca-app-pub-3940256099942544/1033173712";

    /// Empty: the manager's setting, then PlacementDefault.
    std::string PlacementId;
    /// Empty: the manager's setting, then AdUnitSample.
    std::string AdUnitId;

    /// Shows an interstitial when test mode is on or more than seven minutes were
    /// counted since the last ad, asking CurrentNetwork first; otherwise nothing.
    void ShowInterstitial();
    /// The ad-unit ad when loaded (the next turn goes to the other network), else
    /// the placement ad when ready (the turn stays). Restarts the pacing.
    void ShowAdUnitFirst();
    /// The mirror of ShowAdUnitFirst.
    void ShowPlacementFirst();
    /// Shows the loaded ad-unit interstitial, without pacing; false when none is loaded.
    bool ShowAdUnitInterstitial();
    /// Shows the ready placement ad, without pacing; false when none is ready.
    bool ShowPlacementInterstitial();

    /// Creates the ad-unit interstitial and loads it when test mode is on or the
    /// pacing allows an ad at this moment. Run once, before the first frame.
    void InitAdUnitInterstitial();
    AdRequest CreateRequest() const;

    /// The placement id in use (PlacementDefault when none is set).
    std::string EffectivePlacementId() const;
    /// The ad-unit interstitial, or null before Start and after being disabled.
    AdUnitInterstitial* Interstitial() const { return _interstitial.get(); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    bool IsAdUnitLoaded() const;
    bool IsPlacementReady() const;

    std::unique_ptr<AdUnitInterstitial> _interstitial;
};

}  // namespace MyUtilities
