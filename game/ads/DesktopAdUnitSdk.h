#pragma once
// The ad-unit network simulated on the desktop. A loaded ad becomes ready after
// InventoryDelaySeconds (never while HasInventory is false); a shown ad opens an
// AdOverlay under this component's object, and a rewarded video closed after its
// full length earns the reward. Every load is recorded with its request, so the
// consent extras can be checked. Callbacks are delivered from Update.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdUnitSdk.h"
#include "engine/Component.h"

namespace MyUtilities {

class AdOverlay;

class DesktopAdUnitSdk : public engine::Component, public AdUnitSdk {
public:
    struct LoadRecord {
        std::string adUnitId;
        bool rewarded = false;
        AdRequest request;
    };

    DesktopAdUnitSdk();
    ~DesktopAdUnitSdk() override;

    float InventoryDelaySeconds = 1.5f;
    float InterstitialSeconds = 3;
    float RewardedVideoSeconds = 5;
    /// False: loads never complete (no ad to serve).
    bool HasInventory = true;
    bool TestMode = false;

    void Initialize(std::function<void(const std::string& status)> onInitialized) override;
    std::unique_ptr<AdUnitInterstitial> CreateInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<AdUnitRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    bool IsInitialized() const { return initialized_; }
    /// Every load, oldest first.
    const std::vector<LoadRecord>& Loads() const { return loads_; }
    /// Ad-unit ids of the ads shown, oldest first.
    const std::vector<std::string>& Shown() const { return shown_; }
    /// The overlay on screen, or null.
    AdOverlay* OpenOverlay() const;

    /// Shared with the ad objects, which outlive the SDK safely through it.
    struct Link {
        DesktopAdUnitSdk* sdk = nullptr;
    };

    // Called by the ad objects.
    void Load(std::uint64_t serial, const AdRequest& request);
    bool IsLoaded(std::uint64_t serial) const;
    void Show(std::uint64_t serial);
    void Release(std::uint64_t serial);

protected:
    void Update() override;

private:
    enum class State { Idle, Loading, Loaded, Showing, Spent };
    struct Slot {
        std::string adUnitId;
        AdUnitRewardedAd* rewarded = nullptr;  ///< the handle, for its events
        State state = State::Idle;
        double readyAt = 0;
        AdRequest request;
    };
    std::uint64_t AddSlot(std::string adUnitId, AdUnitRewardedAd* rewarded);
    void OnOverlayClosed(std::uint64_t serial, bool finished);

    std::shared_ptr<Link> link_;
    std::map<std::uint64_t, Slot> slots_;
    std::uint64_t lastSerial_ = 0;
    std::function<void(const std::string&)> pendingInit_;
    bool initialized_ = false;
    std::vector<LoadRecord> loads_;
    std::vector<std::string> shown_;
    AdOverlay* overlay_ = nullptr;
};

}  // namespace MyUtilities
