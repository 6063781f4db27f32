/*
 * Simulates an ad-unit network as a table of slots keyed by serial number; the ad objects handed
 * out hold a serial and a shared link back to the SDK. Load puts a slot in Loading, Update moves
 * it to Loaded once its time has come, Show to Showing, and the closing overlay to Spent, from
 * where a new Load starts over. One overlay pointer serves all slots, so one ad is on screen at a
 * time. The link is nulled when the SDK dies, which turns later calls from ad objects and overlays
 * into no-ops.
 */
#include "ads/DesktopAdUnitSdk.h"

#include <utility>

#include "ads/AdOverlay.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace MyUtilities {
namespace {

std::string DescribeRequest(const AdRequest& request) {
    if (request.extras.empty())
        return "Αίτημα χωρίς παραμέτρους συναίνεσης";
    std::string text = "Αίτημα:";
    // A space goes before the first pair and a comma before later ones, so extras a=1 and b=2 read
    // " a=1, b=2" after the heading.
    const char* separator = " ";
    for (const auto& [key, value] : request.extras) {
        text += separator + key + "=" + value;
        separator = ", ";
    }
    return text;
}

class SimInterstitial : public AdUnitInterstitial {
public:
    SimInterstitial(std::shared_ptr<DesktopAdUnitSdk::Link> link, std::uint64_t serial)
        : link_(std::move(link)), serial_(serial) {}
    ~SimInterstitial() override { Destroy(); }
    void LoadAd(const AdRequest& request) override {
        if (link_->sdk != nullptr && !destroyed_)
            link_->sdk->Load(serial_, request);
    }
    bool IsLoaded() const override {
        return link_->sdk != nullptr && !destroyed_ && link_->sdk->IsLoaded(serial_);
    }
    void Show() override {
        if (link_->sdk != nullptr && !destroyed_)
            link_->sdk->Show(serial_);
    }
    void Destroy() override {
        if (destroyed_)
            return;
        // Set before the release, so the destructor that follows an explicit Destroy returns
        // early, and later loads and shows are ignored.
        destroyed_ = true;
        if (link_->sdk != nullptr)
            link_->sdk->Release(serial_);
    }

private:
    std::shared_ptr<DesktopAdUnitSdk::Link> link_;
    std::uint64_t serial_;
    bool destroyed_ = false;
};

class SimRewardedAd : public AdUnitRewardedAd {
public:
    explicit SimRewardedAd(std::shared_ptr<DesktopAdUnitSdk::Link> link) : link_(std::move(link)) {}
    // The slot keeps a raw pointer to this object for its events, so the slot must go when the
    // object does; otherwise Update could raise OnAdLoaded on a dead ad.
    ~SimRewardedAd() override {
        if (link_->sdk != nullptr)
            link_->sdk->Release(serial_);
    }
    void SetSerial(std::uint64_t serial) { serial_ = serial; }
    void LoadAd(const AdRequest& request) override {
        if (link_->sdk != nullptr)
            link_->sdk->Load(serial_, request);
    }
    bool IsLoaded() const override {
        return link_->sdk != nullptr && link_->sdk->IsLoaded(serial_);
    }
    void Show() override {
        if (link_->sdk != nullptr)
            link_->sdk->Show(serial_);
    }

private:
    std::shared_ptr<DesktopAdUnitSdk::Link> link_;
    // AddSlot numbers from 1, so 0 matches no slot until SetSerial is called.
    std::uint64_t serial_ = 0;
};

}  // namespace

DesktopAdUnitSdk::DesktopAdUnitSdk() : link_(std::make_shared<Link>()) {
    link_->sdk = this;
}

DesktopAdUnitSdk::~DesktopAdUnitSdk() {
    link_->sdk = nullptr;
    for (auto& [serial, slot] : slots_)
        slot.rewarded = nullptr;
}

void DesktopAdUnitSdk::Initialize(std::function<void(const std::string& status)> onInitialized) {
    // Update takes a non-empty pendingInit_ as the signal to set initialized_, so a missing
    // callback is replaced by one that does nothing. A second call before that Update replaces the
    // first callback.
    if (onInitialized)
        pendingInit_ = std::move(onInitialized);
    else
        pendingInit_ = [](const std::string&) {};
}

std::unique_ptr<AdUnitInterstitial> DesktopAdUnitSdk::CreateInterstitial(
    const std::string& adUnitId) {
    return std::make_unique<SimInterstitial>(link_, AddSlot(adUnitId, nullptr));
}

std::unique_ptr<AdUnitRewardedAd> DesktopAdUnitSdk::CreateRewardedAd(const std::string& adUnitId) {
    // The ad is built before its slot because the slot stores its address; the serial is then
    // handed back to the ad.
    auto ad = std::make_unique<SimRewardedAd>(link_);
    ad->SetSerial(AddSlot(adUnitId, ad.get()));
    return ad;
}

std::uint64_t DesktopAdUnitSdk::AddSlot(std::string adUnitId, AdUnitRewardedAd* rewarded) {
    // Serials are not reused after a release, so an old handle cannot reach a newer ad's slot.
    const std::uint64_t serial = ++lastSerial_;
    Slot& slot = slots_[serial];
    slot.adUnitId = std::move(adUnitId);
    slot.rewarded = rewarded;
    return serial;
}

void DesktopAdUnitSdk::Load(std::uint64_t serial, const AdRequest& request) {
    const auto it = slots_.find(serial);
    if (it == slots_.end())
        return;
    Slot& slot = it->second;
    // Recorded before the Showing check, so Loads() also lists a request made while the ad is on
    // screen, which has no other effect.
    loads_.push_back({slot.adUnitId, slot.rewarded != nullptr, request});
    if (slot.state == State::Showing)
        return;
    slot.request = request;
    slot.state = State::Loading;
    // A load at time 10 with a delay of 1.5 is due at 11.5. Loading an ad that is already Loaded
    // sends it back to Loading and restarts the wait.
    slot.readyAt = time() + InventoryDelaySeconds;
}

bool DesktopAdUnitSdk::IsLoaded(std::uint64_t serial) const {
    const auto it = slots_.find(serial);
    return it != slots_.end() && it->second.state == State::Loaded;
}

void DesktopAdUnitSdk::Show(std::uint64_t serial) {
    const auto it = slots_.find(serial);
    if (it == slots_.end() || it->second.state != State::Loaded) {
        engine::Log::Warning("Ad-unit network: no loaded ad to show");
        return;
    }
    // A refused show leaves the slot Loaded, so it can be shown once the other overlay has closed.
    if (overlay_ != nullptr) {
        engine::Log::Warning("Ad-unit network: an ad is already on screen");
        return;
    }
    Slot& slot = it->second;
    slot.state = State::Showing;
    shown_.push_back(slot.adUnitId);
    AdOverlayContent content;
    content.rewarded = slot.rewarded != nullptr;
    content.networkName = "Δίκτυο μονάδων διαφήμισης";
    content.adId = slot.adUnitId;
    content.requestInfo = DescribeRequest(slot.request);
    content.testMode = TestMode;
    content.seconds = content.rewarded ? RewardedVideoSeconds : InterstitialSeconds;
    // The callback holds the link and the serial rather than this and the slot, since the SDK may
    // die or the ad be released while the overlay is open.
    const std::shared_ptr<Link> link = link_;
    overlay_ = &AdOverlay::Open(gameObject(), content, [link, serial](bool finished) {
        if (link->sdk != nullptr)
            link->sdk->OnOverlayClosed(serial, finished);
    });
}

void DesktopAdUnitSdk::OnOverlayClosed(std::uint64_t serial, bool finished) {
    // Cleared even when the slot is already gone; otherwise Show would go on refusing every ad.
    overlay_ = nullptr;
    const auto it = slots_.find(serial);
    if (it == slots_.end())
        return;
    // Set before the reward is raised, so a handler that loads the same ad again leaves it in
    // Loading instead of having it overwritten with Spent.
    it->second.state = State::Spent;
    if (finished && it->second.rewarded != nullptr)
        it->second.rewarded->OnUserEarnedReward.Raise();
}

void DesktopAdUnitSdk::Release(std::uint64_t serial) {
    slots_.erase(serial);
}

AdOverlay* DesktopAdUnitSdk::OpenOverlay() const {
    return overlay_;
}

void DesktopAdUnitSdk::Update() {
    if (pendingInit_) {
        const auto report = std::move(pendingInit_);
        // A moved-from std::function has an unspecified value, so it is emptied by hand to report
        // once. Doing this before the call lets the callback run Initialize again without losing
        // the new request.
        pendingInit_ = nullptr;
        initialized_ = true;
        report("Ready");
    }
    if (!HasInventory)
        return;
    // Serials are gathered first because OnAdLoaded handlers may create or release ads, and
    // erasing a slot during the map walk could invalidate the iterator.
    std::vector<std::uint64_t> due;
    for (const auto& [serial, slot] : slots_) {
        if (slot.state == State::Loading && time() + engine::Clock::kEpsilon >= slot.readyAt)
            due.push_back(serial);
    }
    for (const std::uint64_t serial : due) {
        // Looked up again for each serial, as an earlier handler in this loop may have released
        // the ad.
        const auto it = slots_.find(serial);
        if (it == slots_.end() || it->second.state != State::Loading)
            continue;
        it->second.state = State::Loaded;
        if (it->second.rewarded != nullptr)
            it->second.rewarded->OnAdLoaded.Raise();
    }
}

}  // namespace MyUtilities
