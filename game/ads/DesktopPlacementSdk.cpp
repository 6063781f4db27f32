/*
 * Runs on two pieces of state: a map of placements that become ready with time, and a queue of
 * reports for the listeners. Show, AddListener and the closing overlay add to the queue, and
 * Update empties it, so listeners are called from one place. Initialize has to come first, since
 * it fills the map; before that a show ends in an error and a failed result. Showing uses up a
 * placement's readiness, and closing its overlay starts the next wait.
 */
#include "ads/DesktopPlacementSdk.h"

#include <algorithm>

#include "ads/AdOverlay.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace MyUtilities {

DesktopPlacementSdk::~DesktopPlacementSdk() {
    *self_ = nullptr;
}

void DesktopPlacementSdk::Initialize(const std::string& appId, bool testMode) {
    appId_ = appId;
    testMode_ = testMode;
    initialized_ = true;
    // Calling this again puts the listed placements back to waiting, even ready ones.
    for (const std::string& id : Placements)
        placements_[id] = Placement{false, false, time() + InventoryDelaySeconds};
}

void DesktopPlacementSdk::SetMetaData(const PlacementMetaData& metaData) {
    metaData_.push_back(metaData);
}

bool DesktopPlacementSdk::IsReady(const std::string& placementId) const {
    // Inventory is checked at each query and the ready flag is left alone, so switching
    // HasInventory back on makes a ready placement available at once.
    if (!initialized_ || !HasInventory)
        return false;
    const auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.ready;
}

void DesktopPlacementSdk::Show(const std::string& placementId) {
    // A ready placement is refused too while an overlay is open, and stays ready. The error
    // carries the message, and the Failed result gives listeners waiting for an end their answer.
    if (!IsReady(placementId) || overlay_ != nullptr) {
        reports_.push_back({Kind::Error, "Placement " + placementId + " is not ready"});
        reports_.push_back({Kind::Finished, placementId, PlacementShowResult::Failed});
        return;
    }
    Placement& placement = placements_[placementId];
    placement.ready = false;
    // Update skips a showing placement; without this flag its old readyAt, already past, would
    // make it ready again under its own overlay.
    placement.showing = true;
    shown_.push_back(placementId);
    reports_.push_back({Kind::Started, placementId});

    AdOverlayContent content;
    content.rewarded = std::find(RewardedPlacements.begin(), RewardedPlacements.end(),
                                 placementId) != RewardedPlacements.end();
    content.networkName = "Δίκτυο τοποθετήσεων";
    content.adId = placementId;
    content.requestInfo = DescribeMetaData();
    content.testMode = testMode_;
    content.seconds = content.rewarded ? RewardedVideoSeconds : InterstitialSeconds;
    // The shared holder outlives the SDK and is nulled by its destructor, so the callback can test
    // it before calling back.
    const std::shared_ptr<DesktopPlacementSdk*> self = self_;
    overlay_ = &AdOverlay::Open(gameObject(), content, [self, placementId](bool finished) {
        if (*self != nullptr)
            (*self)->OnOverlayClosed(placementId, finished);
    });
}

void DesktopPlacementSdk::OnOverlayClosed(const std::string& placementId, bool finished) {
    overlay_ = nullptr;
    Placement& placement = placements_[placementId];
    placement.showing = false;
    // The wait counts from the closing, not from the show: closed at 20 with a delay of 1.5, the
    // placement is due at 21.5.
    placement.readyAt = time() + InventoryDelaySeconds;
    reports_.push_back({Kind::Finished, placementId,
                        finished ? PlacementShowResult::Finished : PlacementShowResult::Skipped});
}

void DesktopPlacementSdk::AddListener(PlacementListener& listener) {
    if (IsListening(&listener))
        return;
    listeners_.push_back(&listener);
    for (const auto& [id, placement] : placements_) {
        // Addressed to the new listener alone, because the others are not to hear of the same
        // readiness twice. The Failed value merely fills the field; Ready reports do not pass it
        // on.
        if (placement.ready && HasInventory)
            reports_.push_back({Kind::Ready, id, PlacementShowResult::Failed, &listener});
    }
}

void DesktopPlacementSdk::RemoveListener(PlacementListener& listener) {
    std::erase(listeners_, &listener);
}

bool DesktopPlacementSdk::IsListening(const PlacementListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

std::string DesktopPlacementSdk::DescribeMetaData() const {
    if (metaData_.empty())
        return "Χωρίς μεταδεδομένα συναίνεσης";
    std::string text = "Μεταδεδομένα:";
    const char* separator = " ";
    for (const PlacementMetaData& data : metaData_) {
        for (const auto& [key, value] : data.values) {
            // Category c with key k and value v gives "c.k=v".
            text += separator + data.category + "." + key + "=" + value;
            separator = ", ";
        }
    }
    return text;
}

void DesktopPlacementSdk::Update() {
    if (initialized_ && HasInventory) {
        // Runs before the queue is emptied, so a placement that becomes ready is reported in the
        // same frame.
        for (auto& [id, placement] : placements_) {
            if (!placement.ready && !placement.showing &&
                time() + engine::Clock::kEpsilon >= placement.readyAt) {
                placement.ready = true;
                reports_.push_back({Kind::Ready, id});
            }
        }
    }
    if (reports_.empty())
        return;
    std::vector<Report> due;
    // Reports queued by listeners during delivery land in the emptied reports_ and wait for the
    // next Update, leaving the vector being walked untouched.
    due.swap(reports_);
    for (const Report& report : due)
        Deliver(report);
}

void DesktopPlacementSdk::Deliver(const Report& report) {
    // A copy, since a callback may add or remove listeners while the loop runs.
    const std::vector<PlacementListener*> targets =
        report.only != nullptr ? std::vector<PlacementListener*>{report.only} : listeners_;
    for (PlacementListener* listener : targets) {
        // A listener removed since the report was queued, or by an earlier callback, may already
        // be destroyed; the check compares its address without using the object.
        if (!IsListening(listener))
            continue;
        switch (report.kind) {
            case Kind::Ready:
                listener->OnPlacementReady(report.text);
                break;
            case Kind::Error:
                listener->OnPlacementError(report.text);
                break;
            case Kind::Started:
                listener->OnPlacementStarted(report.text);
                break;
            case Kind::Finished:
                listener->OnPlacementFinished(report.text, report.result);
                break;
        }
    }
    if (report.kind == Kind::Error)
        engine::Log::Warning("Placement network: " + report.text);
}

}  // namespace MyUtilities
