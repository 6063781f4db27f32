#pragma once
// The placement network simulated on the desktop. Once initialised, each of
// Placements becomes ready after InventoryDelaySeconds (never while HasInventory
// is false) and again that long after each show. A shown ad opens an AdOverlay
// under this component's object; the listeners learn that it started and, when
// the overlay closes, whether it was finished or skipped. Showing a placement that
// is not ready reports an error and a failed show. The metadata handed over is
// recorded. Listener callbacks are delivered from Update.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/PlacementSdk.h"
#include "engine/Component.h"

namespace MyUtilities {

class AdOverlay;

class DesktopPlacementSdk : public engine::Component, public PlacementSdk {
public:
    static constexpr char VERSION[] = "desktop-simulation-1.0";

    ~DesktopPlacementSdk() override;

    /// Placement ids that get ads.
    std::vector<std::string> Placements{"video", "rewardedVideo"};
    /// Placements drawn as rewarded videos.
    std::vector<std::string> RewardedPlacements{"rewardedVideo"};
    float InventoryDelaySeconds = 1.5f;
    float InterstitialSeconds = 3;
    float RewardedVideoSeconds = 5;
    bool HasInventory = true;

    std::string Version() const override { return VERSION; }
    void Initialize(const std::string& appId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    void SetMetaData(const PlacementMetaData& metaData) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;
    void AddListener(PlacementListener& listener) override;
    void RemoveListener(PlacementListener& listener) override;

    const std::string& AppId() const { return appId_; }
    bool TestMode() const { return testMode_; }
    /// Metadata in the order handed over.
    const std::vector<PlacementMetaData>& MetaData() const { return metaData_; }
    /// Placement ids shown, oldest first.
    const std::vector<std::string>& Shown() const { return shown_; }
    std::size_t ListenerCount() const { return listeners_.size(); }
    AdOverlay* OpenOverlay() const { return overlay_; }

protected:
    void Update() override;

private:
    enum class Kind { Ready, Error, Started, Finished };
    struct Report {
        Kind kind;
        std::string text;  ///< placement id, or the error message
        PlacementShowResult result = PlacementShowResult::Failed;
        PlacementListener* only = nullptr;  ///< null: every listener
    };
    struct Placement {
        bool ready = false;
        bool showing = false;
        double readyAt = 0;
    };
    bool IsListening(const PlacementListener* listener) const;
    void Deliver(const Report& report);
    std::string DescribeMetaData() const;
    void OnOverlayClosed(const std::string& placementId, bool finished);

    std::map<std::string, Placement> placements_;
    std::vector<PlacementListener*> listeners_;
    std::vector<Report> reports_;
    std::vector<PlacementMetaData> metaData_;
    std::vector<std::string> shown_;
    std::string appId_;
    bool testMode_ = false;
    bool initialized_ = false;
    AdOverlay* overlay_ = nullptr;
    /// Cleared when the SDK dies, so a closing overlay reports nothing.
    std::shared_ptr<DesktopPlacementSdk*> self_ = std::make_shared<DesktopPlacementSdk*>(this);
};

}  // namespace MyUtilities
